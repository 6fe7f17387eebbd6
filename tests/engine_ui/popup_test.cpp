// The popup facility: made by name, filled, shown, closed by its own control.
#include "support/harness.hpp"

#include "engine/ui/hit_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/scene/resources.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Popups, FilledShownAndClosedByTheirOwnControl) {
    testing_support::Harness h;
    Popup* popup = Popup::create("Message", *h.world);
    ASSERT_NE(popup, nullptr);
    // The popup destroys its object once hidden, which leaves the raw pointer dangling. The Ref
    // turns false instead, so it is what the last check asks.
    Ref<SceneObject> obj(&popup->object());
    EXPECT_FALSE(obj->activeSelf()) << "hidden until shown";
    // The texts go to the labels in order, the first to the title, and labels() returns them in
    // that same order.
    popup->setLabels({"New Candy", "Peanut Butter Cup"});
    auto labels = popup->labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text, "New Candy");
    EXPECT_EQ(labels[1]->text, "Peanut Butter Cup");
    // content() gives the first component of the type asked for.
    EXPECT_EQ(popup->content<Label>(), labels[0]);

    bool hidden = false;
    // Registered before show(), so the callback can't be missed. It only sets a flag, to tell the
    // start of hiding from its end.
    popup->hidden().then([&] { hidden = true; });
    popup->show();
    h.run(0.5f);
    EXPECT_TRUE(obj->activeSelf());

    // The close control sits at the panel's top-right; a tap on the backdrop does nothing.
    h.tap({100, 100});
    h.step();
    EXPECT_FALSE(popup->isHiding());
    h.tap({540 + 390, 1000 + 220});
    // Taps wait in the input until a step handles them, so each tap is followed by one before
    // anything is checked.
    h.step();
    EXPECT_TRUE(popup->isHiding());
    EXPECT_FALSE(hidden) << "not before the hide animation has run";
    h.tap({540 + 390, 1000 + 220});  // a second close does not hide twice
    // Long enough for the hide animation to end; only then do the callback run and the object go.
    h.run(0.3f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(obj) << "gone once hidden";
}

TEST(Popups, KeyboardClosesAndUnknownDesignsAreLogged) {
    testing_support::Harness h;
    Popup* popup = Popup::create("Message", *h.world);
    ASSERT_NE(popup, nullptr);
    popup->show();
    h.run(0.3f);
    h.press(Action::Confirm);
    h.step();
    EXPECT_TRUE(popup->isHiding());
    // Back closes the card on top too, and counts as taken (no first press of a quit).
    Popup* second = Popup::create("Message", *h.world);
    ASSERT_NE(second, nullptr);
    // The first popup has only just begun to hide, so Back has to find the second one while both
    // still exist.
    second->show();
    h.run(0.3f);
    h.press(Action::Back);
    h.step();
    EXPECT_TRUE(second->isHiding());
    EXPECT_TRUE(h.world->subsystem<UiSystem>()->actionTaken(Action::Back));
    // An unknown name gives nullptr, so callers must check the result; the log says where the
    // design was looked for.
    EXPECT_EQ(Popup::create("No Such Popup", *h.world), nullptr);
    EXPECT_TRUE(h.logged("Popup \"No Such Popup\": no design at Prefabs/Popups/No Such Popup"));
}

TEST(Popups, PopupsDrawAboveTheScene) {
    testing_support::Harness h;
    SceneObject& scene = h.world->create("Scene Button");
    scene.localPosition = {540, 1000, 0};
    auto& b = scene.add<Button>();
    b.size = {1080, 1920};
    // A high order within the scene, to show that popups lie above it whatever the scene's own
    // numbers are.
    scene.sortOrder = 999;
    Popup* popup = Popup::create("Message", *h.world);
    popup->show();
    h.run(0.3f);
    h.tap({540, 400});
    h.step();
    EXPECT_EQ(b.clicks(), 0) << "the popup's backdrop covers the scene";
}

}  // namespace

namespace {

// "opens" and "closes" name views in data, with no code in between: one tap brings Options in and
// sends Main away.
TEST(Views, ButtonsFromDataOpenAndCloseThem) {
    testing_support::Harness h;
    auto t = std::make_shared<const Template>(Template{"Menu", nlohmann::json::parse(R"({
      "name": "Menu",
      "children": [
        { "name": "Main", "components": [ { "type": "View" } ],
          "children": [ { "name": "Options Button", "position": [540, 300, 0],
                          "components": [ { "type": "Button", "size": [200, 100], "opens": ["Options"], "closes": ["Main"] } ] } ] },
        { "name": "Options", "active": false, "components": [ { "type": "View", "alpha": 0 } ] }
      ] })")});
    SceneObject* menu = instantiate(*h.world, *t);
    ASSERT_NE(menu, nullptr);
    // find() also reaches inactive objects, which this relies on: Options starts switched off.
    auto* options = menu->find("Options")->get<View>();
    auto* main = menu->find("Main")->get<View>();
    h.step();
    h.tap({540, 300});
    // Long enough for both fades, the one coming in and the one going out.
    h.run(0.3f);
    EXPECT_TRUE(options->shown());
    EXPECT_FLOAT_EQ(options->opacity(), 1);
    EXPECT_FALSE(main->shown()) << "closed after its fade";
}

}  // namespace
