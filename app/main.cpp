// brewmire: the game, in a window or headless.
#include "engine/app/app.hpp"
#include "engine/platform/data_folder.hpp"
#include "records/achievements.hpp"
#include "records/records_file.hpp"
#include "records/stats_text.hpp"
#include "replay/flags.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The player's statistics, top 10 and achievements, read from the data folder.
int printStats() {
    std::fputs(records::statsText(records::load(engine::dataFolder().path()), records::shippedAchievements()).c_str(),
               stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--stats") return printStats();
    const auto& registered = engine::App::registeredOptions();
    auto parsed = engine::parseOptions(args, registered);
    const std::string usage = engine::usage(registered);
    std::string error;
    const replay::Flags replays = replay::flagsOf(parsed.options, error);
    if (!parsed.error.empty()) error = parsed.error;
    if (!error.empty()) {
        std::fprintf(stderr, "brewmire: %s\n\n%s", error.c_str(), usage.c_str());
        return 1;
    }
    if (parsed.options.help) {
        std::fputs(usage.c_str(), stdout);
        return 0;
    }
    // The daily game is where the run starts, unless a scene is asked for.
    if (parsed.options.value("--daily") && parsed.options.scene.empty()) parsed.options.scene = "Game";
    // A player starts at the splash; --scene NAME starts anywhere.
    if (parsed.options.scene.empty()) parsed.options.scene = "Splash";
    replay::Plan plan;
    if (auto code = replay::prepare(replays, parsed.options, plan)) return *code;
    engine::App app(parsed.options);
    replay::usePlan(app, std::move(plan));
    return app.run();
}
