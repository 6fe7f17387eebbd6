// Damaged scene and template data: one line naming the file and what is wrong, the rest
// loads, and nothing crashes however the data loops, nests or overflows.
#include "engine/core/json_text.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

#include <fstream>

using engine::Resources;
using engine::SceneObject;

namespace {

// Two enumerators only, so 999 and -5 name neither and have to be refused when read from JSON.
enum class Speed { Slow, Fast };
BREW_ENUM_NAMES(Speed, "Slow", "Fast")

struct DamageProbe : engine::Component {
    // These defaults are the values the refused-number test expects to find unchanged, so altering
    // one means altering its expectations too.
    float weight = 1;
    // Sixteen signed bits hold at most 32767, which leaves 70000 out of range here although an int
    // would take it.
    std::int16_t count = 1;
    Speed speed = Speed::Slow;
    engine::Vec2 size{1, 1};
};

// The names given here are the keys used in the JSON, and they come back in the log after the
// type, as in "DamageProbe.weight".
BREW_COMPONENT(DamageProbe, "DamageProbe") {
    type.field("weight", &DamageProbe::weight)
        .field("count", &DamageProbe::count)
        .field("speed", &DamageProbe::speed)
        .field("size", &DamageProbe::size);
}

// Each test writes its own JSON into a temporary folder, loads it as game data and compares the
// captured log. gtest builds a new fixture for every test, so files, log lines and world never
// carry over. Members are destroyed in reverse order, so the world goes before the capture and the
// folder.
struct DamagedDataTest : ::testing::Test {
    void SetUp() override {
        // The root and the quiet switch are shared by the whole process, so TearDown puts them
        // back for the tests that run after this one.
        savedRoot = Resources::root();
        Resources::setRoot(folder.path().string());
        engine::log::setQuiet(true);
    }
    void TearDown() override {
        Resources::setRoot(savedRoot);
        engine::log::setQuiet(false);
    }
    // An ofstream does not create directories, so they are made first. The stream is a temporary
    // that closes at the end of its statement, which puts the whole text on disk before a load
    // follows.
    void write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        std::ofstream(folder.path() / file) << text;
    }
    // Takes the resource path without ".json" and gives null when the template does not load; the
    // copy belongs to the fixture's world.
    SceneObject* copy(const std::string& path) {
        auto t = Resources::load(path);
        return t ? engine::instantiate(world, *t) : nullptr;
    }
    engine::TestDataFolder folder;
    std::string savedRoot;
    engine::log::Capture log;
    engine::World world;
};

TEST_F(DamagedDataTest, ATemplateThatIncludesItselfIsToldOnceAndLeftOut) {
    write("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"name": "Kept"}, {"prefab": "Prefabs/Loop"}]})");
    write("Prefabs/Ping.json", R"({"name": "Ping", "children": [{"prefab": "Prefabs/Pong"}]})");
    write("Prefabs/Pong.json", R"({"name": "Pong", "children": [{"prefab": "Prefabs/Ping"}]})");
    auto loop = Resources::load("Prefabs/Loop");
    ASSERT_TRUE(loop);
    // Three copies are made but the log below holds a single line for Loop. Each copy keeps only
    // "Kept", since the child that names its own template is dropped.
    for (int i = 0; i < 3; ++i) {
        SceneObject* a = engine::instantiate(world, *loop);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->childCount(), 1u);
        EXPECT_NE(a->find("Kept"), nullptr);
    }
    // The cycle is cut where it closes: Ping still gets its Pong, and only the Ping inside that
    // Pong is left out. That is why the message names Pong.json, the file holding the closing
    // reference.
    SceneObject* ping = copy("Prefabs/Ping");
    ASSERT_TRUE(ping);
    EXPECT_NE(ping->find("Pong"), nullptr);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{
                               "Prefabs/Loop.json: field \"prefab\": template \"Prefabs/Loop\" includes itself "
                               "(Prefabs/Loop > Prefabs/Loop); left out",
                               "Prefabs/Pong.json: field \"prefab\": template \"Prefabs/Ping\" includes itself "
                               "(Prefabs/Ping > Prefabs/Pong > Prefabs/Ping); left out",
                           }));
}

TEST_F(DamagedDataTest, AMissingNestedTemplateIsToldOnceForAllCopies) {
    write("Prefabs/Box.json", R"({"name": "Box", "children": [{"prefab": "Prefabs/Gone"}, {"name": "Lid"}]})");
    auto box = Resources::load("Prefabs/Box");
    ASSERT_TRUE(box);
    // Every copy must still have the sibling listed after the missing template, while the
    // complaint is logged for the first copy alone.
    for (int i = 0; i < 4; ++i) ASSERT_NE(engine::instantiate(world, *box)->find("Lid"), nullptr);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Prefabs/Box.json: field \"prefab\": no template \"Prefabs/Gone\""});
}

TEST_F(DamagedDataTest, ObjectsNestingTooDeepAreCutWithOneLine) {
    std::string deep;
    const int levels = 100;  // within the JSON depth limit, past the objects' own
    // Each turn opens an object and its children array, two JSON levels for one object level. With
    // the outer object, the "objects" array and the innermost braces the text nests 2 * 100 + 3 =
    // 203 deep.
    for (int i = 0; i < levels; ++i) deep += R"({"name": "d", "children": [)";
    deep += "{}";
    for (int i = 0; i < levels; ++i) deep += "]}";
    write("scenes/Deep.json", R"({"objects": [)" + deep + R"(, {"name": "After"}]})");
    ASSERT_TRUE(world.loadSceneNow("Deep"));
    // "After" follows the deep object in the same list, so finding it shows that the cut ends that
    // branch and not the scene.
    EXPECT_NE(world.find("After"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.texts()[0],
              "scenes/Deep.json: field \"children\": objects nest deeper than 64 levels; the deeper ones are left out");
}

TEST_F(DamagedDataTest, NumbersPastTheirTypeAreRefusedAndTheDefaultsStay) {
    struct Case {
        const char* json;
        const char* field;
    };
    // 1e39 and -1e300 fit a double but not a float, whose largest value is about 3.4e38. Plain
    // narrowing to sixteen bits would turn 70000 into 4464 and 18446744073709551615 into -1, both
    // believable counts, so they must be refused before conversion.
    const Case cases[] = {
        {R"("position": [1e39, 0])", "position"},
        {R"("rotation": 1e39)", "rotation"},
        {R"("scale": -1e300)", "scale"},
        {R"("components": [{"type": "DamageProbe", "weight": 1e39}])", "DamageProbe.weight"},
        {R"("components": [{"type": "DamageProbe", "size": [1e39, 1e39]}])", "DamageProbe.size"},
        {R"("components": [{"type": "DamageProbe", "count": 70000}])", "DamageProbe.count"},
        {R"("components": [{"type": "DamageProbe", "count": 18446744073709551615}])", "DamageProbe.count"},
        {R"("components": [{"type": "DamageProbe", "speed": 999}])", "DamageProbe.speed"},
        {R"("components": [{"type": "DamageProbe", "speed": -5}])", "DamageProbe.speed"},
    };
    for (const Case& c : cases) {
        log.clear();
        // Every round overwrites the same file, so the load that follows has to see the new text
        // and not an earlier template.
        write("Prefabs/Odd.json", std::string(R"({"name": "Odd", )") + c.json + "}");
        SceneObject* odd = copy("Prefabs/Odd");
        ASSERT_TRUE(odd) << c.json;
        EXPECT_EQ(odd->localPosition, (engine::Vec3{0, 0, 0})) << c.json;
        EXPECT_EQ(odd->localRotation, (engine::Vec3{0, 0, 0})) << c.json;
        EXPECT_EQ(odd->localScale, (engine::Vec3{1, 1, 1})) << c.json;
        // The first three cases carry no component, so the probe is looked at only where there is
        // one.
        if (auto* p = odd->get<DamageProbe>()) {
            EXPECT_EQ(p->weight, 1) << c.json;
            EXPECT_EQ(p->count, 1) << c.json;
            EXPECT_EQ(p->speed, Speed::Slow) << c.json;
            EXPECT_EQ(p->size, (engine::Vec2{1, 1})) << c.json;
        }
        ASSERT_EQ(log.lines().size(), 1u) << c.json;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
        // Only the file and field are matched, which leaves the wording of the reason free to
        // differ by type.
        EXPECT_NE(log.texts()[0].find(std::string("Prefabs/Odd.json: field \"") + c.field + "\""), std::string::npos)
            << log.texts()[0];
    }
}

}  // namespace

namespace {

// A few megabytes of brackets would be millions of nested values: refused before parsing.
TEST_F(DamagedDataTest, JsonNestedTooDeeplyIsOneLineNamingTheFile) {
    // Gives balanced arrays, so nested(3) is "[[[]]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        int depth;
        bool parses;
    };
    for (const Case c : {Case{engine::kMaxJsonDepth, true}, Case{engine::kMaxJsonDepth + 1, false}, Case{2'000'000, false}}) {
        SCOPED_TRACE(c.depth);
        // The enclosing object is itself one level, hence one bracket pair fewer than the depth
        // under test.
        write("Prefabs/Deep.json", R"({"name": "Deep", "x": )" + nested(c.depth - 1) + "}");
        // Brackets inside a string are text, not nesting.
        write("Prefabs/Quoted.json", R"({"name": "[[[[\"[[[[" , "x": 1})");
        log.clear();
        EXPECT_EQ(Resources::load("Prefabs/Deep") != nullptr, c.parses);
        EXPECT_NE(Resources::load("Prefabs/Quoted"), nullptr);
        if (c.parses) continue;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text,
                  "Prefabs/Deep.json: nests deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels");
    }
}

}  // namespace
