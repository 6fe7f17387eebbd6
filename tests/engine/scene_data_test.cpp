#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

using engine::Ref;
using engine::Resources;
using engine::SceneObject;
using engine::World;

namespace {

enum class Mode { Slow, Fast };
BREW_ENUM_NAMES(Mode, "Slow", "Fast")

struct TestProbe : engine::Component {
    float speed = 1;
    std::string label;
    Ref<SceneObject> target;
    Mode mode = Mode::Slow;
    bool persist = false;
    bool targetSeenAtAwake = false;
    void awake() override {
        targetSeenAtAwake = static_cast<bool>(target);
        if (persist) world().keepAcrossScenes(object());
    }
};

BREW_COMPONENT(TestProbe, "TestProbe") {
    type.field("speed", &TestProbe::speed)
        .field("label", &TestProbe::label)
        .field("target", &TestProbe::target)
        .field("mode", &TestProbe::mode)
        .field("persist", &TestProbe::persist);
}

struct SceneDataTest : ::testing::Test {
    void SetUp() override {
        savedRoot = Resources::root();
        Resources::setRoot(BREWMIRE_TEST_DATA "/assets");
        engine::log::setQuiet(true);
    }
    void TearDown() override {
        Resources::setRoot(savedRoot);
        engine::log::setQuiet(false);
    }
    std::string savedRoot;
    engine::log::Capture log;
    World world;
};

TEST_F(SceneDataTest, MissingResourceIsNone) {
    EXPECT_EQ(Resources::load("Prefabs/Nothing Here"), nullptr);
    EXPECT_EQ(Resources::load("../outside"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneDataTest, InstancesAreDeepCopiesWithFieldsAndReferences) {
    auto t = Resources::load("Prefabs/Box");
    ASSERT_TRUE(t);
    SceneObject* a = engine::instantiate(world, *t);
    SceneObject* b = engine::instantiate(world, *t);
    ASSERT_TRUE(a && b);
    auto* pa = a->get<TestProbe>();
    auto* pb = b->get<TestProbe>();
    EXPECT_FLOAT_EQ(pa->speed, 2.5f);
    EXPECT_EQ(pa->mode, Mode::Fast);
    EXPECT_EQ(pa->target.get(), a->find("Lid"));  // each copy points into itself
    EXPECT_EQ(pb->target.get(), b->find("Lid"));
    EXPECT_TRUE(pa->targetSeenAtAwake);           // references are wired before awake
    pa->label = "changed";
    EXPECT_EQ(pb->label, "box");
    EXPECT_EQ(a->localPosition, (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(pa->typeName(), "TestProbe");
}

TEST_F(SceneDataTest, ANestedTemplateIsReadOnceForAllCopies) {
    auto t = Resources::load("Prefabs/Crate");
    ASSERT_TRUE(t);
    const int before = Resources::loadCount();
    SceneObject* a = engine::instantiate(world, *t);
    SceneObject* b = engine::instantiate(world, *t);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Resources::loadCount(), before + 1);
    SceneObject* inner = b->find("Inner");
    ASSERT_TRUE(inner);
    ASSERT_TRUE(inner->get<TestProbe>());
    EXPECT_EQ(inner->get<TestProbe>()->target.get(), inner->find("Lid"));
}

TEST_F(SceneDataTest, MalformedDataIsReportedAndTheRestLoads) {
    EXPECT_EQ(Resources::load("Prefabs/Broken"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Prefabs/Broken.json: malformed JSON");

    log.clear();
    auto mixed = Resources::load("Prefabs/Mixed");
    ASSERT_TRUE(mixed);
    // Later copies skip what the first looked up and checked; they come out the same, untold.
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy);
        SceneObject* m = engine::instantiate(world, *mixed);
        ASSERT_TRUE(m);
        ASSERT_EQ(m->components().size(), 1u);
        EXPECT_EQ(m->get<TestProbe>()->label, "kept");
        EXPECT_FLOAT_EQ(m->get<TestProbe>()->speed, 1);
        EXPECT_EQ(m->get<TestProbe>()->typeName(), "TestProbe");
        EXPECT_NE(m->find("Child"), nullptr);
    }
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Prefabs/Mixed.json: field \"TestProbe.colour\": unknown field",
                               "Prefabs/Mixed.json: field \"TestProbe.speed\": expected a number",
                               "Prefabs/Mixed.json: field \"components\": unknown component \"NoSuchThing\"",
                           }));
}

TEST_F(SceneDataTest, ScenesResolvePathsAcrossTheFileAndPersistentObjectsSurvive) {
    ASSERT_TRUE(world.loadSceneNow("Start"));
    SceneObject* box = world.find("Holder/Box A");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->localPosition, (engine::Vec3{1, 2, 3}));  // the scene overrides the template
    auto* watcher = world.find("Watcher")->get<TestProbe>();
    EXPECT_EQ(watcher->target.get(), world.find("Holder/Box A/Lid"));

    Ref<SceneObject> keeper(world.find("Keeper")), holder(world.find("Holder"));
    world.loadScene("Next");
    EXPECT_TRUE(holder);  // the load waits for the end of the frame
    world.step(0.1f);
    EXPECT_EQ(world.sceneName(), "Next");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(holder);
    EXPECT_NE(world.findWithTag("Fresh"), nullptr);
}

// A scene whose files are still on their way waits, frame after frame, on the current one;
// the hold is asked about the scene that waits, so one with all it needs goes at once.
TEST_F(SceneDataTest, AHeldSceneLoadWaitsOnTheCurrentSceneUntilItsFilesAreThere) {
    ASSERT_TRUE(world.loadSceneNow("Start"));
    bool arrived = false;
    std::vector<std::string> asked;
    world.holdSceneLoadsUntil([&](const std::string& scene) {
        asked.push_back(scene);
        return arrived || scene == "Start";
    });
    world.loadScene("Next");
    for (int i = 0; i < 3; ++i) world.step(0.1f);
    EXPECT_EQ(world.sceneName(), "Start");
    EXPECT_NE(world.find("Holder/Box A"), nullptr) << "the current scene plays on";
    EXPECT_EQ(asked, (std::vector<std::string>{"Next", "Next", "Next"}));
    Ref<SceneObject> before(world.find("Holder"));
    world.loadScene("Start");
    world.step(0.1f);
    EXPECT_FALSE(before) << "a scene that needs nothing on its way loads at once";
    world.loadScene("Next");
    arrived = true;
    world.step(0.1f);
    EXPECT_EQ(world.sceneName(), "Next");
}

TEST_F(SceneDataTest, AMissingSceneIsAnErrorAndKeepsTheCurrentOne) {
    ASSERT_TRUE(world.loadSceneNow("Next"));
    EXPECT_FALSE(world.loadSceneNow("Nowhere"));
    EXPECT_NE(world.findWithTag("Fresh"), nullptr);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"scenes/Nowhere.json: no such scene \"Nowhere\""}));
}

// A template's copy changed inside: objects of the copy named by path get new placement,
// fields of their components and children of their own; a path naming nothing refuses.
bool buildTestScene(World& world, const std::string& json) {
    return engine::buildScene(world, "scenes/Test.json", nlohmann::json::parse(json));
}

TEST_F(SceneDataTest, ChangesAndAddsInsideOneCopyOnly) {
    ASSERT_TRUE(buildTestScene(world, R"({"objects": [
        {"name": "Card", "prefab": "Prefabs/Crate", "inside": [
            {"path": "Inner/Lid", "position": [7, 8, 0],
             "children": [{"name": "Extra", "components": [{"type": "TestProbe", "target": "Card/Inner"}]}]},
            {"path": "Inner", "components": [{"type": "TestProbe", "label": "changed"}]}]},
        {"name": "Plain", "prefab": "Prefabs/Crate"}]})"));
    EXPECT_TRUE(log.lines().empty());
    SceneObject* inner = world.find("Card/Inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->find("Lid")->localPosition, (engine::Vec3{7, 8, 0}));
    SceneObject* extra = world.find("Card/Inner/Lid/Extra");
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->get<TestProbe>()->target.get(), inner) << "paths of what is added are the scene's";
    // The field is the copy's own component's, the rest of it as the template has it.
    ASSERT_EQ(inner->components().size(), 1u);
    EXPECT_EQ(inner->get<TestProbe>()->label, "changed");
    EXPECT_FLOAT_EQ(inner->get<TestProbe>()->speed, 2.5f);
    EXPECT_EQ(inner->get<TestProbe>()->target.get(), inner->find("Lid"));
    // Another copy, in the scene or made later, is the template as it is.
    for (SceneObject* other : {world.find("Plain/Inner"), engine::instantiate(world, *Resources::load("Prefabs/Crate"))->find("Inner")}) {
        ASSERT_TRUE(other);
        EXPECT_EQ(other->get<TestProbe>()->label, "box");
        EXPECT_EQ(other->find("Lid")->localPosition, (engine::Vec3{0, 5, 0}));
        EXPECT_EQ(other->find("Lid/Extra"), nullptr);
    }
}

TEST_F(SceneDataTest, AnEntryThatNamesNothingOfTheCopyRefusesTheScene) {
    const struct {
        const char* entry;
        const char* line;
    } cases[] = {
        {R"("prefab": "Prefabs/Crate", "inside": [{"path": "Inner", "position": [1, 1, 0]}, {"path": "Inner/Nope"}])",
         R"(scenes/Test.json: field "inside": no object "Inner/Nope" in "Prefabs/Crate"; the file is refused)"},
        {R"("prefab": "Prefabs/Crate", "inside": [{"position": [1, 1, 0]}])",
         R"(scenes/Test.json: field "inside": an entry needs the "path" of an object of the copy; the file is refused)"},
        {R"("prefab": "Prefabs/Crate", "inside": {"path": "Inner"})",
         R"(scenes/Test.json: field "inside": expected a list of entries, each with a "path"; the file is refused)"},
        {R"("inside": [{"path": "Inner"}])",
         R"(scenes/Test.json: field "inside": only a template's copy has objects inside to change; the file is refused)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        const std::string scene = std::string(R"({"objects": [{"name": "Before"}, {"name": "Card", )") + c.entry +
                                  R"(}, {"name": "After"}]})";
        EXPECT_FALSE(buildTestScene(world, scene));
        EXPECT_EQ(log.texts(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(world.find("Before"), nullptr) << "nothing of a refused scene stays";
        EXPECT_EQ(world.find("Card"), nullptr);
        EXPECT_EQ(world.find("After"), nullptr);
    }
}


// Met later in a run, a scene that would be refused is refused before the running scene
// goes: that one plays on as it was, and only the one line is told. The bad entry may be
// the scene's own or sit in a template two copies down.
TEST_F(SceneDataTest, ARefusedSceneLeavesTheRunningSceneAsItWas) {
    const struct {
        const char* scene;
        const char* line;
    } cases[] = {
        {"Wrong Inside",
         R"(scenes/Wrong Inside.json: field "inside": no object "Inner/Nope" in "Prefabs/Crate"; the file is refused)"},
        {"Wrong Inside Template",
         R"(Prefabs/Wrong Crate.json: field "inside": no object "Inner/Nope" in "Prefabs/Crate"; the file is refused)"},
    };
    ASSERT_TRUE(world.loadSceneNow("Start"));
    world.step(0.1f);
    Ref<SceneObject> holder(world.find("Holder/Box A"));
    const auto loads = world.scenesLoaded();
    int heard = 0;
    auto connection = world.sceneLoading.connect([&](const std::string&) { ++heard; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        log.clear();
        world.loadScene(c.scene);
        world.step(0.1f);
        world.step(0.1f);
        EXPECT_EQ(log.texts(), (std::vector<std::string>{c.line}));
        EXPECT_EQ(world.sceneName(), "Start");
        EXPECT_EQ(world.scenesLoaded(), loads);
        EXPECT_EQ(heard, 0) << "no scene began";
        ASSERT_TRUE(holder) << "the running scene stays";
        EXPECT_FALSE(holder->destroyed());
        EXPECT_EQ(world.find("Newcomer"), nullptr) << "nothing of the refused scene is there";
        EXPECT_EQ(world.find("Card"), nullptr);
    }
    // And the next good scene loads as ever.
    EXPECT_TRUE(world.loadSceneNow("Next"));
    EXPECT_EQ(world.sceneName(), "Next");
}

}  // namespace
