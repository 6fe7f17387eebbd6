// brewmire: the game, in a window or headless.
#include "engine/app/app.hpp"
#include "daily/daily_seed.hpp"
#include "engine/platform/data_folder.hpp"
#include "goals/daily_game.hpp"
#include "engine/scene/resources.hpp"
#include "records/achievements.hpp"
#include "records/records_file.hpp"
#include "records/stats_text.hpp"
#include "replay/flags.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The player's statistics, top 10 and achievements, read from the data folder.
int printStats() {
    const auto file = engine::Resources::findFile("goals/achievements", {".json"});
    const auto all = file ? records::loadAchievements(*file) : std::vector<records::Achievement>{};
    std::fputs(records::statsText(records::load(engine::dataFolder().path()), all).c_str(), stdout);
    return 0;
}

// --daily YYYY-MM-DD: the run's first game is that date's daily game.
bool takeDaily(std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); i++) {
        if (args[i] != "--daily") continue;
        daily::IsoDate date;
        if (i + 1 >= args.size() || !daily::ParseIsoDate(args[i + 1], date)) {
            std::fprintf(stderr, "brewmire: --daily needs a date as YYYY-MM-DD\n");
            return false;
        }
        goals::setDailyAtStart(args[i + 1]);
        args.erase(args.begin() + i, args.begin() + i + 2);
        // The daily game is where the run starts, unless a scene is asked for.
        if (std::find(args.begin(), args.end(), "--scene") == args.end()) args.insert(args.end(), {"--scene", "Game"});
        return true;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--stats") return printStats();
    if (!takeDaily(args)) return 1;
    auto replays = replay::takeFlags(args);
    auto parsed = engine::parseOptions(replays.rest, engine::App::registeredOptions());
    const std::string usage = engine::usage(engine::App::registeredOptions()) + replay::usage() + "  --daily YYYY-MM-DD  play that date's daily game\n";
    if (parsed.error.empty()) parsed.error = replays.error;
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brewmire: %s\n\n%s", parsed.error.c_str(), usage.c_str());
        return 1;
    }
    if (parsed.options.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    // A player starts at the splash; --scene NAME starts anywhere.
    if (parsed.options.scene.empty()) parsed.options.scene = "Splash";
    if (auto code = replay::prepare(replays.flags, parsed.options)) return *code;
    return engine::App(parsed.options).run();
}
