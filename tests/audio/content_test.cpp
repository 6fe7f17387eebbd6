// The game's own sounds and music, rendered one by one: each must be heard and none may clip.
// Skips while the content is not there yet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/music_data.hpp"
#include "audio/music_mixer.hpp"
#include "audio/music_player.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/sounds.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "support/audio_probe.hpp"
#include "support/harness.hpp"

namespace {

using testing_support::audio::peak;

// Each pair is the database and the sound name handed to Sounds::play. A pair from a further
// database also needs a present() check in the test below, or its absence fails the test where it
// should skip.
const std::vector<std::pair<std::string_view, std::string_view>> kEffects = {
    {MusicData::SFX_DATABASE, MusicData::SFX_BUTTON_CLICK},
    {MusicData::SFX_DATABASE, MusicData::SFX_CAULDRON1},
    {MusicData::SFX_DATABASE, MusicData::SFX_CAULDRON2},
    {MusicData::SFX_DATABASE, MusicData::SFX_INGREDIENT_WRONG},
    {MusicData::SFX_DATABASE, MusicData::SFX_INGREDIENT_CLICK},
    {MusicData::SFX_DATABASE, MusicData::SFX_INGREDIENT_DROP},
    {MusicData::SFX_DATABASE, MusicData::SFX_INGREDIENT_RIGHT},
    {MusicData::SFX_DATABASE, MusicData::SFX_NEW_QUEST_ORDER},
    {MusicData::SFX_DATABASE, MusicData::SFX_QUEST_ORDER_CLEARED},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_COMBO_SHIELD_TIME},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_FREEZA_TIME_ENDED},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_FREEZE_TIME},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_GAMEOVER},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_SHIELD_ACTIVATE},
    {MusicData::SFX_DATABASE, MusicData::SFX_SFX_SHIELD_OFF},
    {MusicData::SFX_DATABASE, MusicData::SFX_WINDOW_UI_SHOW},
    {MusicData::SFX_DATABASE, "splash_sting"},
    {"Example Alerts", "Cartoon Blooper"},
};

bool present(std::string_view database) {
    // Only the database's JSON file is looked for; a sound missing from an existing database still
    // fails the test.
    return engine::Resources::findFile("Sounds/" + std::string(database), {".json"}).has_value();
}

// Where the renders go: $BREWMIRE_SOUND_RENDERS to keep them for listening, else a temp folder
// of this run's own (parallel runs never write the same file), removed when the run ends.
std::filesystem::path renderFolder() {
    const char* keep = std::getenv("BREWMIRE_SOUND_RENDERS");
    // A variable that is set but empty counts as not set.
    if (!keep || !*keep) {
        // Static, so every save of the run shares one folder, which lasts until the program exits.
        static engine::TestDataFolder scratch;
        return scratch.path();
    }
    std::filesystem::path dir(keep);
    std::filesystem::create_directories(dir);
    return dir;
}

// Both channels at once: the loudest sample and whether any reached full scale.
struct Level {
    float peak = 0;
    int atFullScale = 0;
};
Level level(const std::vector<float>& stereo) {
    Level l;
    // The samples of the two channels alternate in one vector, so a single pass covers both.
    for (float v : stereo) {
        l.peak = std::max(l.peak, std::fabs(v));
        // The limit sits just under 1 so that a sample rounded slightly below full scale still
        // counts; fabs catches the negative side as well.
        if (std::fabs(v) >= 0.999f) ++l.atFullScale;
    }
    return l;
}

void save(const std::string& name, const std::vector<float>& stereo) {
    std::string file = name;
    // Slashes would be taken as folders, so they become underscores along with spaces and
    // ampersands: "Cartoon Blooper" is written as Cartoon_Blooper.wav.
    for (char& c : file)
        if (c == '/' || c == '&' || c == ' ') c = '_';
    engine::audio_detail::WavFile wav((renderFolder() / (file + ".wav")).string(),
                                      engine::Audio::kSampleRate);
    // The writer is given frames, not samples: 96000 interleaved values are 48000 stereo frames.
    wav.write(stereo.data(), static_cast<long>(stereo.size() / 2));
}

}  // namespace

// Renders each effect from start to end, checks its level and compares it with all those before
// it.
TEST(GameSounds, EveryEffectIsHeardUnclippedAndDistinct) {
    if (!present("SFX") || !present("Example Alerts"))
        GTEST_SKIP() << "sound databases not generated yet";
    engine::Sounds::forget();
    std::vector<std::vector<float>> renders;
    for (auto [database, name] : kEffects) {
        SCOPED_TRACE(std::string(name));
        // A new world for each effect keeps the tail of one sound out of the next one's capture.
        testing_support::Harness h;
        auto& audio = *h.world->subsystem<engine::Audio>();
        audio.setCapture(true);
        EXPECT_TRUE(engine::Sounds::play(*h.world, database, name));
        // Stops as soon as the effect has ended. The cap of 600 frames keeps an effect that never
        // ends from hanging the run; the next check then reports it.
        for (int frame = 0; frame < 60 * 10 && audio.oneShotsPlaying() > 0; ++frame) h.step();
        EXPECT_EQ(audio.oneShotsPlaying(), 0) << "an effect longer than 10 s";
        Level l = level(audio.captured());
        EXPECT_GT(l.peak, 0.05f) << "too quiet to hear";
        EXPECT_EQ(l.atFullScale, 0) << "clipped, peak " << l.peak;
        save(std::string(name), audio.captured());
        // The comparison is sample for sample, so it finds two names that play the same recording,
        // not sounds that are merely alike.
        for (auto& other : renders)
            EXPECT_NE(other, audio.captured()) << "sounds like an earlier effect";
        renders.push_back(audio.captured());
    }
}

// Plays each track past its end through a music channel. A track that is missing skips the rest of
// the test, including any track after it.
TEST(GameSounds, BothMusicTracksLastHalfAMinuteAndPlayCleanly) {
    for (auto path : {MusicData::RESOURCE_BGM_MAINMENU, MusicData::RESOURCE_BGM_GAMEPLAY}) {
        SCOPED_TRACE(std::string(path));
        auto clip = engine::audio::loadClip(std::string(path));
        if (!clip) GTEST_SKIP() << "music not generated yet";
        EXPECT_GE(clip->length(), 30.0f);
        testing_support::Harness h;
        auto& audio = *h.world->subsystem<engine::Audio>();
        audio.setCapture(true);
        MusicPlayer* music = MusicMixer::getMusicPlayer(*h.world, MusicMixer::MUSIC_1);
        // Set before play, so that the fade-in rises to 0.9 instead of the channel's starting
        // volume of 1.
        music->setVolume(0.9f, 0);
        music->play(path, 0, 0.25f);
        // Across the loop point, so the wrap is rendered too.
        h.run(clip->length() + 2);
        // Two seconds past the clip's length, a channel that is still playing must have looped.
        EXPECT_TRUE(music->isPlaying());
        // Taken over the whole capture, so one clipped sample anywhere, the loop point included,
        // fails the check.
        Level l = level(audio.captured());
        EXPECT_GT(l.peak, 0.05f);
        EXPECT_EQ(l.atFullScale, 0) << "clipped, peak " << l.peak;
        save(clip->name, audio.captured());
    }
}
