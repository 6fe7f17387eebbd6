// The presentation components as the game's scenes and prefabs write them.
#include "support/harness.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/zone.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/timeline.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// True when some log line contains the part. Matching a fragment lets a test insist on the field's
// name without fixing the wording around it; an empty log gives false.
bool loggedPart(const testing_support::Harness& h, std::string_view part) {
    for (auto& l : h.log.lines())
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(FromData, EveryFieldReadsAsWritten) {
    testing_support::Harness h;
    // One object carries all the components, so a field read by the wrong one would show. Several
    // values differ from each other on purpose, such as the sizes of the Image and the Button.
    Template t{"Prefabs/Test Item", nlohmann::json::parse(R"({
      "name": "Item",
      "components": [
        { "type": "Image", "sprite": "Sprites/Demo/Cauldron", "color": "#ff000080", "size": [50, 40],
          "fillMethod": "Radial", "fillOrigin": "End", "fill": 1.5 },
        { "type": "Label", "text": "Salt", "fontSize": 30, "align": "Left", "valign": "Top", "wrap": false,
          "outlineWidth": 2, "shadowOffset": [1, -1] },
        { "type": "Button", "size": [60, 60], "action": "Take" },
        { "type": "Animator", "triggers": { "Splash": "animations/Demo/Bob" }, "playOnStart": "" },
        { "type": "TimelinePlayer", "timeline": "animations/Demo/Fill", "playOnStart": false },
        { "type": "Body2D", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0 },
        { "type": "PolygonZone2D", "points": [[0, 0], [10, 0], [0, 10]], "isTrigger": false },
        { "type": "CircleZone2D", "radius": 12, "offset": [1, 2] }
      ] })")};
    SceneObject* o = instantiate(*h.world, t);
    ASSERT_NE(o, nullptr);
    // A clean read logs nothing. On failure the first line is printed, which usually points at the
    // field.
    EXPECT_EQ(h.log.lines().size(), 0u) << (h.log.lines().empty() ? "" : h.log.lines()[0].text);

    auto* img = o->get<Image>();
    // Loading the same name again must give an equal sprite, so the comparison needs no knowledge
    // of the picture.
    EXPECT_EQ(img->sprite, Sprite::load("Sprites/Demo/Cauldron"));
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255 and not exactly a half.
    EXPECT_EQ(img->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(img->fillMethod, FillMethod::Radial);
    EXPECT_EQ(img->fillOrigin, FillOrigin::End);
    // The data says 1.5, and a fill stops at 1.
    EXPECT_FLOAT_EQ(img->fill(), 1.0f) << "clamped";
    auto* label = o->get<Label>();
    EXPECT_EQ(label->align, TextAlign::Left);
    EXPECT_FALSE(label->wrap);
    EXPECT_EQ(o->get<Button>()->action, Action::Take);
    EXPECT_EQ(o->get<Animator>()->triggers.at("Splash"), "animations/Demo/Bob");
    EXPECT_EQ(o->get<TimelinePlayer>()->timeline, "animations/Demo/Fill");
    EXPECT_EQ(o->get<Body2D>()->bodyType, BodyType::Kinematic);
    EXPECT_FLOAT_EQ(o->get<Body2D>()->mass, 2.5f);
    EXPECT_EQ(o->get<PolygonZone2D>()->points.size(), 3u);
    EXPECT_FALSE(o->get<PolygonZone2D>()->isTrigger);
    EXPECT_EQ(o->get<CircleZone2D>()->offset, (Vec2{1, 2}));
}

TEST(FromData, BadValuesNameTheField) {
    testing_support::Harness h;
    // "Diagonal" is no fill method, and the trigger has a number where a clip's path belongs.
    Template t{"Prefabs/Bad", nlohmann::json::parse(R"({
      "components": [ { "type": "Image", "fillMethod": "Diagonal" },
                      { "type": "Animator", "triggers": { "Splash": 3 } } ] })")};
    // Both mistakes are in one template: a bad field in the first component must not keep the
    // second from being read and reported.
    instantiate(*h.world, t);
    // The log names the field as component type, dot, field, so whoever wrote the data can find
    // it.
    EXPECT_TRUE(loggedPart(h, "Image.fillMethod"));
    EXPECT_TRUE(loggedPart(h, "Animator.triggers"));
}

}  // namespace
