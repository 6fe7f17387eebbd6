// The buff indicators and the music tempo: each change of a buff's status shows or hides
// its indicator, plays its sound and changes the pitch of the music channel once.
#include <gtest/gtest.h>

#include <functional>

#include "audio/channel_fixture.hpp"
#include "game/game_scene.hpp"
#include "audio/game_sounds.hpp"
#include "hud/buff_script.hpp"
#include "hud/ui_manager.hpp"

namespace {

using gametest::GameScene;

// Puts buffs straight into the session, has the session tell the HUD, runs the scene for a while,
// and then reads the indicator's last trigger, the sounds asked for and the pitch of the music
// channel. BuffHud holds the running scene and the sound list for this. The music tests follow the
// pitch through its three levels: 1 as normal, 1.35 when hurried and 0.5 when slowed. The last
// test needs no game scene and measures the frequency of the recorded sound instead.
constexpr const char* kShieldOff = "SFX/sfx-shield-off";
constexpr const char* kSlowEnded = "SFX/sfx-freeza-time-ended";

// A running order with time to spare, the sounds asked for, and the music channel's pitch.
struct BuffHud {
    // The listener keeps a pointer to this object, so a BuffHud has to stay where it was built.
    // Each sound is stored as "db/name", the form the constants above use.
    BuffHud() {
        game_sounds::setListener(s.world(), [this](std::string_view db, std::string_view name) {
            sounds.push_back(std::string(db) + "/" + std::string(name));
        });
    }
    bool start() {
        if (!s.startFirstOrder()) return false;
        // With 600 seconds on the clock, no order runs out or reaches the hurry point during a
        // test, unless the test sets its own times.
        gm().session().currentTimer = gm().session().maxTimer = 600;
        tell();
        // Sounds from the scene's start are dropped so that the counts begin at zero.
        sounds.clear();
        return true;
    }
    GameManager& gm() { return s.gm(); }
    UiManager& ui() { return *UiManager::of(gm().world()); }
    float pitch() { return MusicMixer::getMusicPlayer(s.world(), MusicMixer::MUSIC_1)->source()->pitch(); }
    // Returns the entry held in the session, not the local buff, so a caller can go on changing
    // it. The HUD has been told by then, but tweens and animations need frames to run.
    ActiveBuff& give(Buff::TYPE t, int stack, float stackTime) {
        ActiveBuff b(t);
        b.stack = stack;
        b.stackTime = stackTime;
        gm().session().activeBuffs.Apply(b);
        tell();
        return *gm().session().activeBuffs.Find(t);
    }
    // The round's buffs and clock were set by hand: the round tells the HUD, as its operations do.
    void tell() { gm().session().TellClock(); }
    int heard(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    // Declared before the scene, so it is destroyed after it: a sound asked for while the scene
    // shuts down still has a list to go to.
    std::vector<std::string> sounds;
    GameScene s{6};
};

// The HUD's indicator of that buff, found as the HUD finds it.
engine::Ref<BuffScript> indicator(UiManager& ui, Buff::TYPE type) { return engine::Ref<BuffScript>(ui.IndicatorFor(type)); }

// The animator keeps the name of its last trigger after the animation has ended, so this tells
// what fired last, not what is playing.
std::string trigger(const engine::Ref<BuffScript>& indicator) {
    return indicator->animator->currentTrigger();
}

TEST(BuffIndicators, StartHiddenAtOnceWithTheirOwnPrefix) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    EXPECT_EQ(trigger(indicator(hud.ui(), Buff::GUARD)), "Shield v2 Off");
    EXPECT_EQ(trigger(indicator(hud.ui(), Buff::TIME_SLOW)), "Time Slow v2 Off");
    EXPECT_EQ(trigger(indicator(hud.ui(), Buff::COMBO_TIME_SHOW_GUARD)), "Combo v2 Off");
    // The scale is already zero with no frame run since the start, so the indicators do not flash
    // up before hiding.
    EXPECT_FLOAT_EQ(indicator(hud.ui(), Buff::GUARD)->object().localScale.x, 0);
}

TEST(BuffIndicators, SetBuffStatusReportsOnlyChanges) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    BuffScript& guard = *indicator(hud.ui(), Buff::GUARD);
    // Driven by hand here, not by the refresh.
    guard.object().setParent(nullptr);
    EXPECT_TRUE(guard.SetBuffStatus(true));
    EXPECT_EQ(guard.animator->currentTrigger(), "Shield v2 Show");
    // The show animation has to end first; otherwise the check after the repeated call could not
    // tell a restart from the first run.
    hud.s.h.run(1);
    EXPECT_FALSE(guard.animator->isPlaying());
    EXPECT_FALSE(guard.SetBuffStatus(true));
    EXPECT_FALSE(guard.animator->isPlaying());
    // A kind without an indicator tracks its status but fires nothing.
    guard.SetBuff(Buff::PROTECTION);
    // The status changes from true to false, so the call reports a change, yet the last trigger is
    // still the earlier "Show".
    EXPECT_TRUE(guard.SetBuffStatus(false));
    EXPECT_EQ(guard.animator->currentTrigger(), "Shield v2 Show");
}

// Each case: what is given, what then changes, and what the player sees and hears after it.
struct Case {
    const char* name;
    std::function<void(BuffHud&)> give;
    float runFor;  // seconds between giving and changing
    float pitchBefore;
    std::function<void(BuffHud&)> change;
    const char* indicator;  // "guard", "slow", "combo"
    std::string triggerAfter;
    const char* sound;  // heard once after the change, or null for none
    float pitchAfter;
};

// Any name other than "guard" and "slow" gives the combo indicator, so a misspelt name in a case
// would not be noticed here.
engine::Ref<BuffScript> indicatorOf(UiManager& ui, const std::string& which) {
    if (which == "guard") return indicator(ui, Buff::GUARD);
    if (which == "slow") return indicator(ui, Buff::TIME_SLOW);
    return indicator(ui, Buff::COMBO_TIME_SHOW_GUARD);
}

TEST(BuffIndicators, EachStatusChangeFiresItsTriggerSoundAndTempoOnce) {
    // A buff can end by being used up or by being cleared from the map. Both hide the indicator
    // and bring the pitch back to 1, but only a used-up guard and an expired time slow play a
    // sound. The slow of 0.8 s is checked at 0.7 s, when the pitch has reached 0.5, and the 0.2 s
    // after that carry it past its end.
    const Case cases[] = {
        {"guard used up", [](BuffHud& h) { h.give(Buff::GUARD, 1, 0); }, 0.5f, 1,
         [](BuffHud& h) {
             // The entry stays in the map with no hits left, which counts as used up. Clearing the
             // map in the next case removes the entry itself and stays silent.
             h.gm().session().activeBuffs.Find(Buff::GUARD)->stack = 0;
             h.tell();
         }, "guard", "Shield v2 Hide",
         kShieldOff, 1},
        {"guard cleared from the map", [](BuffHud& h) { h.give(Buff::GUARD, 2, 0); }, 0.5f, 1,
         [](BuffHud& h) {
             h.gm().session().activeBuffs.Clear();
             h.tell();
         }, "guard", "Shield v2 Hide",
         nullptr, 1},
        {"time slow runs out", [](BuffHud& h) { h.give(Buff::TIME_SLOW, 0, 0.8f); }, 0.7f, 0.5f,
         [](BuffHud& h) { h.s.h.run(0.2f); }, "slow", "Time Slow v2 Hide", kSlowEnded, 1},
        {"time slow cleared from the map", [](BuffHud& h) { h.give(Buff::TIME_SLOW, 0, 5); }, 1,
         0.5f, [](BuffHud& h) {
             h.gm().session().activeBuffs.Clear();
             h.tell();
         }, "slow",
         "Time Slow v2 Hide", nullptr, 1},
        {"combo loses its last hit", [](BuffHud& h) { h.give(Buff::COMBO_TIME_SHOW_GUARD, 1, 5); },
         1, 0.5f, [](BuffHud& h) {
             // About four seconds of the combo are left at this point, so it is the lost hit that
             // turns it off and not the time.
             h.gm().session().activeBuffs.Find(Buff::COMBO_TIME_SHOW_GUARD)->stack = 0;
             h.tell();
         },
         "combo", "Combo v2 Hide", nullptr, 1},
        {"combo without hits never turns on",
         [](BuffHud& h) { h.give(Buff::COMBO_TIME_SHOW_GUARD, 0, 5); }, 1, 1,
         [](BuffHud& h) {
             h.gm().session().activeBuffs.Clear();
             h.tell();
         }, "combo",
         "Combo v2 Off", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffHud hud;
        ASSERT_TRUE(hud.start());
        c.give(hud);
        hud.s.h.run(c.runFor);
        EXPECT_NEAR(hud.pitch(), c.pitchBefore, 1e-4f);
        // Whatever giving the buff played is dropped, so only the sounds of the change are
        // counted.
        hud.sounds.clear();
        c.change(hud);
        hud.s.h.run(1);
        EXPECT_EQ(trigger(indicatorOf(hud.ui(), c.indicator)), c.triggerAfter);
        EXPECT_FALSE(indicatorOf(hud.ui(), c.indicator)->animator->isPlaying());
        const std::string sound = c.sound ? c.sound : "";
        // Both sounds are counted in every case, so one that plays for the wrong buff fails as
        // well as one that is missing or plays twice.
        EXPECT_EQ(hud.heard(kShieldOff), sound == kShieldOff ? 1 : 0);
        EXPECT_EQ(hud.heard(kSlowEnded), sound == kSlowEnded ? 1 : 0);
        EXPECT_NEAR(hud.pitch(), c.pitchAfter, 1e-4f);
    }
}

TEST(MusicTempo, TheMusicHurriesWhenTheTimeLeftFallsTo35Percent) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    GameManager& gm = hud.gm();
    gm.session().currentTimer = gm.session().maxTimer = 6;
    hud.tell();
    // 35 percent of 6 s is 2.1 s. The wait stops at 36 percent, just under 2.16 s, where the pitch
    // must still be normal. The next 0.1 s crosses the limit and starts the rise, and the 0.5 s
    // after that completes it.
    ASSERT_TRUE(hud.s.runUntil([&] { return gm.session().currentTimer / gm.session().maxTimer <= 0.36f; }, 5));
    EXPECT_FLOAT_EQ(hud.pitch(), 1);
    hud.s.h.run(0.1f);
    EXPECT_GT(hud.pitch(), 1);
    hud.s.h.run(0.5f);
    EXPECT_NEAR(hud.pitch(), 1.35f, 1e-4f);
}

// A time slow that ends after the hurry point gives normal pitch back for the rest of the order.
TEST(MusicTempo, ATimeSlowEndingAfterTheHurryLeavesTheOrderAtNormalPitch) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    GameManager& gm = hud.gm();
    gm.session().maxTimer = 6;
    // 2.4 of 6 s is 40 percent, just above the hurry point, so the order crosses it while the time
    // slow is still on.
    gm.session().currentTimer = 2.4f;
    hud.tell();
    hud.give(Buff::TIME_SLOW, 0, 2);
    hud.s.h.run(1.5f);
    ASSERT_TRUE(gm.session().isAlreadySpeedUpBGM);
    hud.s.h.run(0.6f);
    EXPECT_FALSE(indicator(hud.ui(), Buff::TIME_SLOW)->isActive);
    EXPECT_EQ(hud.heard(kSlowEnded), 1);
    // Thirty frames in a row show that the hurry does not start again after the slow has ended,
    // although the time left is already below its limit.
    for (int i = 0; i < 30; ++i) {
        hud.s.h.step();
        EXPECT_FLOAT_EQ(hud.pitch(), 1);
    }
}

TEST(MusicTempo, ASlowDownStartsFromNormalEvenWhenTheMusicWasHurrying) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    // Called directly, since the 600 s order would not get to the hurry point. The 0.6 s lets the
    // rise finish before the slow-down begins.
    hud.ui().SpeedUpBGM();
    hud.s.h.run(0.6f);
    EXPECT_NEAR(hud.pitch(), 1.35f, 1e-4f);
    hud.give(Buff::TIME_SLOW, 0, 5);
    hud.s.h.step();
    // Both tweens drive the pitch; the speed-up has ended, so the slow-down's value stands.
    EXPECT_LT(hud.pitch(), 1.0f);
    // After one frame the pitch is just below 1. A slow-down that began at 1.35 would still be
    // well above 1 here.
    EXPECT_GT(hud.pitch(), 0.95f);
    hud.s.h.run(0.7f);
    EXPECT_NEAR(hud.pitch(), 0.5f, 1e-4f);
}

TEST(MusicTempo, TheFirstOfTwoSlowDownsToEndRestoresNormalPitch) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    hud.give(Buff::COMBO_TIME_SHOW_GUARD, 1, 5);
    hud.s.h.run(0.3f);
    // The time slow has 1.5 s and the combo 5 s. After the first second both are on; after the
    // next the slow has ended, with the combo only about 2.3 s old.
    hud.give(Buff::TIME_SLOW, 0, 1.5f);
    hud.s.h.run(1);
    EXPECT_NEAR(hud.pitch(), 0.5f, 1e-4f);
    // The time slow runs out while the combo is still on.
    hud.s.h.run(1);
    EXPECT_TRUE(indicator(hud.ui(), Buff::COMBO_TIME_SHOW_GUARD)->isActive);
    EXPECT_FALSE(indicator(hud.ui(), Buff::TIME_SLOW)->isActive);
    // The pitch goes back to normal although the combo is still active: active slow-downs are not
    // counted, and the first to end resets the tempo.
    EXPECT_NEAR(hud.pitch(), 1, 1e-4f);
}

TEST(MusicTempo, ATimeSlowPaidWhileOneIsOnKeepsTheIndicatorAndPlaysAtNormalPitch) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    GameManager& gm = hud.gm();
    hud.give(Buff::TIME_SLOW, 0, 30);
    hud.s.h.run(1);
    ASSERT_NEAR(hud.pitch(), 0.5f, 1e-4f);
    // The reward is put on the running order, so completing it pays a second time slow while the
    // one of 30 s is still active.
    gm.session().currentOrder->rewardBuff = std::make_unique<ActiveBuff>(Buff::TIME_SLOW);
    gm.session().currentOrder->rewardBuff->stackTime = 5;
    // The order is checked again on each pass because the last delivery completes it, after which
    // currentOrder may be gone.
    while (gm.session().currentOrder && !gm.session().currentOrder->ingredients.empty())
        gm.PutIngredient(gm.session().currentOrder->ingredients.front());
    hud.s.h.run(1);
    EXPECT_TRUE(indicator(hud.ui(), Buff::TIME_SLOW)->isActive);
    EXPECT_EQ(trigger(indicator(hud.ui(), Buff::TIME_SLOW)), "Time Slow v2 Show");
    EXPECT_FALSE(indicator(hud.ui(), Buff::TIME_SLOW)->animator->isPlaying());
    // The indicator stays on without playing its animation again, but the music is back at normal
    // pitch even though time is still slowed.
    EXPECT_NEAR(hud.pitch(), 1, 1e-4f);
}

TEST(BuffIndicators, ShowTheGuardsHitsAndTheSlowedTimeLeft) {
    BuffHud hud;
    ASSERT_TRUE(hud.start());
    UiManager& ui = hud.ui();
    hud.give(Buff::GUARD, 2, 0);
    hud.give(Buff::TIME_SLOW, 0, 4);
    hud.s.h.run(1);
    // The label is held by reference across the later change: the refresh writes new text into the
    // same object.
    const engine::Label& hits = *indicator(ui, Buff::GUARD)->stackText;
    EXPECT_TRUE(hits.object().activeSelf());
    EXPECT_EQ(hits.text, "2");
    // One second of the four has passed, so the ring shows 3 / 4 = 0.75 of the buff's full time.
    EXPECT_NEAR(indicator(ui, Buff::TIME_SLOW)->timeRing->fill(), 0.75f, 0.01f);
    hud.gm().session().activeBuffs.Find(Buff::GUARD)->stack = 1;
    hud.tell();
    hud.s.h.step();
    EXPECT_EQ(hits.text, "1");
}

// The tempo heard: a 440 Hz tone on the music channel, sped up and slowed down.
TEST_F(ChannelFixture, TheTempoCallsChangeThePitchThatIsHeard) {
    // A bare object with a UiManager is enough, as the tempo calls need only the music channel of
    // this world.
    engine::SceneObject& host = h.world->create("Game Controller");
    UiManager& ui = host.add<UiManager>();
    MusicPlayer& music = channel();
    music.play(menu, 0, 0);
    ui.SpeedUpBGM();
    // Recording moves time on just as running does. The rise takes 0.5 s, so 0.25 s brings it
    // halfway: 1 + 0.35 / 2 = 1.175.
    record(0.25f);
    EXPECT_NEAR(music.source()->pitch(), 1.175f, 0.01f);
    run(0.3f);
    auto fast = record(0.3f);
    // The tone should be heard at 440 * 1.35 = 594 Hz, within half a percent or about 3 Hz. It is
    // recorded only after the rise has ended, so its frequency is steady.
    EXPECT_NEAR(testing_support::audio::frequency(fast), 440 * 1.35, 440 * 1.35 * 0.005);
    ui.NormalizedBGM();
    ui.SlowDownBGM();
    run(0.7f);
    auto slow = record(0.3f);
    EXPECT_NEAR(testing_support::audio::frequency(slow), 220, 220 * 0.005);
    ui.NormalizedBGM();
    auto normal = record(0.3f);
    // The first 0.02 s are cut off so that sound from around the change of pitch does not disturb
    // the measurement.
    EXPECT_NEAR(testing_support::audio::frequency(testing_support::audio::window(normal, 0.02, 0.3)),
                440, 440 * 0.005);
}

}  // namespace
