// Animators with named triggers, and the timeline player with its marks.
#include "support/harness.hpp"

#include "engine/ui/animator.hpp"
#include "engine/ui/clip_player.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/hooks.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/timeline.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each track covers a different kind of value: a vector, a number with easing, an on/off switch
// and an opacity. All run within the one second length, so the test can check them at the same
// moment.
const char* kClip = R"({
  "length": 1.0,
  "tracks": [
    { "target": "", "property": "position", "keys": [ {"t": 0, "v": [0, 0]}, {"t": 1, "v": [100, 50]} ] },
    { "target": "Icon", "property": "scale", "keys": [ {"t": 0, "v": 0, "ease": "OutQuad"}, {"t": 1, "v": 2} ] },
    { "target": "Icon", "property": "active", "keys": [ {"t": 0, "v": false}, {"t": 0.5, "v": true} ] },
    { "target": "", "property": "opacity", "keys": [ {"t": 0, "v": 0}, {"t": 1, "v": 1} ] }
  ]
})";

// Remembers the hooks marks call on it.
class HookLog : public Component, public HookReceiver {
public:
    // Returning true tells the caller the hook was taken. The number is scaled by ten and cut to
    // an int so that fractions show in plain text: 1.2 is logged as 12 and 0.1 as 1, with the text
    // argument straight after it.
    bool onHook(std::string_view name, const HookArg& arg) override {
        if (name == "Unknown") return false;
        calls.push_back(std::string(name) + "(" + std::to_string(static_cast<int>(arg.number * 10)) + arg.text + ")");
        return true;
    }
    // Grows in the order the hooks arrive, so comparing the whole vector checks order and count
    // together.
    std::vector<std::string> calls;
};

TEST(Clips, PlayKeysWithEasingOnTheSubtree) {
    testing_support::Harness h;
    auto clip = parseClip(nlohmann::json::parse(kClip), "test");
    ASSERT_TRUE(clip);
    SceneObject& root = h.world->create("Root");
    root.add<FadePanel>();
    SceneObject& icon = h.world->create("Icon", &root);
    ClipPlayer player;
    player.start(clip, root);
    // Nothing has advanced yet: start() itself puts the pose of time 0 on the objects, including
    // the inactive Icon.
    EXPECT_FALSE(icon.activeSelf());
    // Half way through: the position is half of (100, 50), and the "active" key at exactly 0.5
    // already counts. The empty braces pass no mark handlers.
    player.advance(0.5f, {});
    EXPECT_FLOAT_EQ(root.localPosition.x, 50);
    EXPECT_FLOAT_EQ(root.localPosition.y, 25);
    // The ease on the first key shapes the span that follows it. The expected value goes through
    // ease() because a straight line would give 1 here.
    EXPECT_FLOAT_EQ(icon.localScale.x, 2 * ease(Ease::OutQuad, 0.5f));
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FLOAT_EQ(root.get<FadePanel>()->opacity(), 0.5f);
    // 0.5 + 0.75 is 1.25, past the length of 1, so advance() returns false and the pose stays at
    // the last keys instead of running on beyond them.
    EXPECT_FALSE(player.advance(0.75f, {})) << "ended";
    EXPECT_FLOAT_EQ(root.localPosition.x, 100) << "holds its last pose";
}

// The value of a track of many keys wherever the clip goes: forward a frame at a time,
// jumping over keys, back by a seek, and round a loop.
TEST(Clips, ManyKeysSampleRightGoingForwardBackAndRound) {
    testing_support::Harness h;
    auto clip = parseClip(nlohmann::json::parse(R"({
      "length": 1.0, "loop": true,
      "tracks": [ { "target": "", "property": "position", "keys": [
        {"t": 0, "v": [0, 0]}, {"t": 0.25, "v": [10, 0]}, {"t": 0.5, "v": [30, 0]}, {"t": 1, "v": [100, 0]} ] } ]
    })"), "keys");
    ASSERT_TRUE(clip);
    SceneObject& root = h.world->create("Root");
    ClipPlayer player;
    player.start(clip, root);
    struct Step {
        const char* what;
        float seekTo;  // < 0: advance by dt instead
        float dt;
        float x;
    };
    // The steps build on each other, as one player runs through them all. The clip time goes
    // 0.125, 0.375, 0.875, back to 0.125, 0.375, then 1.125, which wraps to 0.125. At 0.875 the
    // last span is three quarters done: 30 + 0.75 * 70 = 82.5.
    const Step steps[] = {
        {"within the first span", -1, 0.125f, 5},  {"into the second", -1, 0.25f, 20},
        {"over a key to the last span", -1, 0.5f, 82.5f}, {"back by a seek", 0.125f, 0, 5},
        {"forward again", -1, 0.25f, 20},           {"round the loop", -1, 0.75f, 5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // No advance follows a seek here, so seek() has to pose the object by itself.
        if (s.seekTo >= 0) player.seek(s.seekTo);
        else player.advance(s.dt, {});
        EXPECT_NEAR(root.localPosition.x, s.x, 1e-4f);
    }
}

// Four ways to fail: an unknown property, an unknown ease, a clip that is not there, and a key
// time that does not fit.
TEST(Clips, BadClipsAreOneLogLine) {
    log::Capture log;
    EXPECT_FALSE(parseClip(nlohmann::json::parse(R"({"tracks": [{"property": "wobble", "keys": [{"t":0,"v":1}]}]})"), "bad"));
    EXPECT_FALSE(parseClip(nlohmann::json::parse(R"({"tracks": [{"property": "scale", "keys": [{"t":0,"v":1,"ease":"Wobbly"}]}]})"), "bad2"));
    EXPECT_FALSE(loadClip("animations/Missing Clip"));
    // 1e39 is valid JSON and fits a double, but is beyond the largest float (about 3.4e38).
    EXPECT_FALSE(parseClip(nlohmann::json::parse(R"({"tracks": [{"property": "scale", "keys": [{"t":1e39,"v":1}]}]})"), "bad3"));
    // The capture spans all four attempts, so a failure that logged twice or stayed silent would
    // change the count.
    EXPECT_EQ(log.lines().size(), 4u);
}

// A length of -3 does not reject the clip: the last key's time, 0.5, takes its place, and one line
// is logged about it.
TEST(Clips, ANegativeLengthEndsWithTheLastKey) {
    log::Capture log;
    auto clip = parseClip(nlohmann::json::parse(R"({"length": -3, "tracks": [{"property": "scale", "keys": [{"t":0,"v":1},{"t":0.5,"v":2}]}]})"), "neg");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_EQ(log.lines().size(), 1u);
    testing_support::Harness h;
    SceneObject& obj = h.world->create("Target");
    ClipPlayer player;
    // Starting at 7, well past the corrected end of 0.5, poses the target at the last key at once,
    // without an advance.
    player.start(clip, obj, 7);
    EXPECT_FLOAT_EQ(obj.localScale.x, 2);
}

TEST(Animator, TriggersPlayTheirClipsAndUnknownOnesDoNothing) {
    testing_support::Harness h;
    SceneObject& root = h.world->create("Cauldron");
    auto& anim = root.add<Animator>();
    anim.triggers["Splash"] = "animations/Demo/Bob";
    // No clip is listed under this name, so after a step nothing plays and the object has not
    // moved.
    anim.setTrigger("Failed");
    h.step();
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(root.localPosition, (Vec3{}));
    anim.setTrigger("Splash");
    // A known trigger counts as playing straight away, before the next step of the world.
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_EQ(anim.currentTrigger(), "Splash");
    h.run(0.5f);
    EXPECT_GT(root.localPosition.y, 1) << "the clip moves it";
}

TEST(Timeline, MarksFireOnceEachInOrder) {
    testing_support::Harness h;
    SceneObject& screen = h.world->create("Game Over");
    auto& hooks = screen.add<HookLog>();
    std::vector<std::string> bound;
    // The marks are listed out of time order on purpose: they must fire by time. Two share 0.5,
    // one sits at the very start and one exactly on the end, the places where a mark is easily
    // lost or fired twice.
    auto clip = parseClip(nlohmann::json::parse(R"({
      "length": 2,
      "marks": [ {"t": 1.5, "hook": "OnTimelineComplete"}, {"t": 0, "hook": "Start", "arg": 0.1},
                 {"t": 0.5, "hook": "DoCountingOrderComplete", "arg": 1.2}, {"t": 0.5, "hook": "Bound", "arg": "x"},
                 {"t": 2, "hook": "End", "arg": "!"} ]
    })"),
                          "timeline");
    ClipPlayer player;
    player.start(clip, screen);
    // A name with a handler here goes to the handler and not to the component, which is why
    // "Bound" is missing from hooks.calls below. The transparent comparator allows lookup by
    // string_view.
    std::map<std::string, ClipPlayer::Handler, std::less<>> handlers{{"Bound", [&](const HookArg& a) { bound.push_back(a.text); }}};
    // 200 frames are about 3.3 s, well past the length of 2, so marks that fired again after the
    // end would show up.
    for (int i = 0; i < 200; ++i) player.advance(1.0f / 60, handlers);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Start(1)", "DoCountingOrderComplete(12)", "OnTimelineComplete(0)", "End(0!)"}));
    EXPECT_EQ(bound, (std::vector<std::string>{"x"}));

    // Seeking past marks skips them; seeking back replays them.
    hooks.calls.clear();
    player.seek(1.0f);
    // One large advance from 1 crosses both 1.5 and the end at 2, and each mark on the way still
    // fires, in order.
    player.advance(2, handlers);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"OnTimelineComplete(0)", "End(0!)"}));
    hooks.calls.clear();
    player.seek(0);
    // 0.6 takes in the marks at 0 and 0.5 but stops short of 1.5.
    player.advance(0.6f, handlers);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Start(1)", "DoCountingOrderComplete(12)"}));
}

TEST(Timeline, PlayerComponentSetsTimePlaysAndStops) {
    testing_support::Harness h;
    SceneObject& screen = h.world->create("Demo");
    SceneObject& fill = h.world->create("Fill", &screen);
    auto& img = fill.add<Image>();
    auto& tl = screen.add<TimelinePlayer>();
    tl.timeline = "animations/Demo/Fill";
    // Setting the time poses the objects without playing: the fill takes its starting value of 0.1
    // before any frame has run.
    tl.setTime(0);
    EXPECT_FLOAT_EQ(img.fill(), 0.1f);
    tl.play();
    h.run(1.5f);
    // The tolerance leaves room for a frame more or less, since the run is made of whole frames.
    EXPECT_NEAR(img.fill(), 1.0f, 0.02f);
    tl.pause();
    h.run(0.5f);
    // Half a second passes while paused, and the time must still be where pause() left it.
    EXPECT_NEAR(tl.time(), 1.5f, 0.02f);
    EXPECT_FLOAT_EQ(tl.duration(), 3.0f);
}

}  // namespace
