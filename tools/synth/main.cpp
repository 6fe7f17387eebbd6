// brewmire_synth <asset folder>: renders every sound effect, both music loops and the sound tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "buffer_ops.hpp"
#include "music.hpp"
#include "output.hpp"
#include "sfx.hpp"
#include "sound_table.hpp"

namespace fs = std::filesystem;
using namespace synth;

namespace {

constexpr Encoding kEffectEncoding{0.4};
constexpr Encoding kMusicEncoding{0.3};

// Turns the writer's result into a success flag: an empty error string means the file was written.
// The write has already happened when this runs, as it is evaluated as an argument.
bool report(const std::string& error, const fs::path& file, double seconds, float peak) {
    if (!error.empty()) {
        std::fprintf(stderr, "brewmire_synth: %s\n", error.c_str());
        return false;
    }
    // The floor of 1e-9 keeps the logarithm finite for silence, which prints as -180 dBFS. A peak
    // of 0.5 prints as -6.0.
    std::printf("%-60s %6.2f s  peak %5.1f dBFS\n", file.string().c_str(), seconds,
                20.0 * std::log10(std::max(peak, 1e-9f)));
    return true;
}

// Stops at the first failure and leaves the files written before it in place. The peak and length
// shown are those of the finished buffer, before encoding.
bool writeEffects(const fs::path& assets) {
    for (const EffectRecipe& r : effectRecipes()) {
        Mono m = finishEffect(r.render());
        fs::path file = assets / "Sounds" / "SFX" / (r.file + soundExtension());
        if (!report(writeMono(file, m, kEffectEncoding), file, timeOf(m.size()), peakOf(m)))
            return false;
    }
    return true;
}

bool writeSong(const fs::path& file, const Song& song) {
    Stereo s = renderLoop(song);
    return report(writeStereo(file, s, kMusicEncoding), file, timeOf(s.frames()), peakOf(s));
}

// The && chain renders the songs in order and skips the remaining ones once a write fails.
bool writeMusic(const fs::path& assets) {
    fs::path bgm = assets / "Sounds" / "BGM";
    return writeSong(bgm / ("BGM-MainMenu" + soundExtension()), menuSong()) &&
           writeSong(bgm / ("BGM-Gameplay-batlake" + soundExtension()), gameplaySong()) &&
           writeSong(bgm / ("BGM-GameOver" + soundExtension()), gameOverSong());
}

bool writeTables(const fs::path& assets) {
    for (const SoundDatabase& db : soundDatabases()) {
        std::string error = writeDatabase(assets, db);
        if (!error.empty()) {
            std::fprintf(stderr, "brewmire_synth: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brewmire_synth <asset folder>\n");
        return 2;
    }
    fs::path assets = argv[1];
    // Checked before any rendering, so a mistyped path fails at once.
    if (!fs::is_directory(assets)) {
        std::fprintf(stderr, "brewmire_synth: no such folder: %s\n", assets.c_str());
        return 1;
    }
    try {
        // Tables come last and are written only when the effects and music before them succeeded.
        // The exit code is 0 on success, 1 on failure and 2 for wrong usage.
        bool ok = writeEffects(assets) && writeMusic(assets) && writeTables(assets);
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // A typo in a pattern or chord lands here.
        std::fprintf(stderr, "brewmire_synth: %s\n", e.what());
        return 1;
    }
}
