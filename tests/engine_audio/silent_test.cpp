// A headless run that nobody listens to does not mix; its voices' playheads must still
// say exactly what the mixer would: playing, paused, stopped, and where.
#include "audio_fixture.hpp"

#include <string>
#include <vector>

using namespace testing_support::audio;

namespace {

// One line per frame: the state and place of two sources and the one-shot count.
std::vector<std::string> script(bool capture, bool switchMidway) {
    // Each call builds its own world, so two scripts differ only in when the mixer runs.
    testing_support::Harness hh;
    auto& audio = *hh.world->subsystem<engine::Audio>();
    audio.setCapture(capture);
    auto& a = hh.world->create("A").add<engine::AudioSource>();
    a.setClip(sineClip(440, 0.5f));
    // With the steps below, the clip ends by itself: 15 frames at pitch 1.3 use 0.325 s of it, and
    // the remaining 0.175 s takes 14 frames at 0.75, ending near frame 39. With switchMidway that
    // falls while the mixer is running.
    a.setPitch(1.3f);
    auto& b = hh.world->create("B").add<engine::AudioSource>();
    b.setClip(sineClip(330, 0.2f));
    b.setLoop(true);
    std::vector<std::string> lines;
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 0) a.play(), b.play();
        if (frame == 10) a.pause(), a.playOneShot(sineClip(660, 0.1f), 1);
        if (frame == 20) a.play();
        if (frame == 25) a.setPitch(0.75f);
        if (frame == 60) a.stop(), a.play();
        if (frame == 75) b.stop();
        if (switchMidway && frame == 30) audio.setCapture(true);
        if (switchMidway && frame == 50) audio.setCapture(false);
        hh.step();
        auto place = [](const engine::AudioSource& s) {
            // The place is rounded to milliseconds and then halved, so tiny differences in the
            // playhead rarely show: 216.7 ms becomes 217, then 108.
            return std::to_string(s.isPlaying()) + std::to_string(s.isPaused()) + " " +
                   std::to_string(static_cast<int>(s.playbackTime() * 1000 + 0.5f) / 2);
        };
        lines.push_back(place(a) + " | " + place(b) + " | " + std::to_string(audio.oneShotsPlaying()));
    }
    // Rendered frames count simulated time even when nothing is mixed: 90 steps of 1/60 s are 1.5
    // s.
    EXPECT_EQ(audio.framesRendered(), 90 * kRate / 60);
    return lines;
}

// The size check comes first so that the index stays in range for both lists. ASSERT leaves this
// helper at the first frame that differs.
void expectSameFrames(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "frame " << i;
}

}  // namespace

TEST(SilentHeadless, PlayheadsSayWhatTheMixerWould) {
    const auto mixed = script(true, false);
    expectSameFrames(script(false, false), mixed);
    SCOPED_TRACE("taking over from the mixer and back");
    expectSameFrames(script(false, true), mixed);
}

TEST_F(AudioFixture, NothingIsMixedWhenNobodyListens) {
    // The fixture's constructor turned capture on, so it has to be turned off before the source
    // starts.
    audio().setCapture(false);
    speaker(sineClip(440, 1)).play();
    h.run(0.5f);
    EXPECT_EQ(audio().framesRendered(), kRate / 2);
    audio().setCapture(true);
    EXPECT_GT(peak(record(0.2f)), 0.1) << "the sound goes on once it is kept";
}
