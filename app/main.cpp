// brewmire: the game, in a window or headless.
#include "engine/app/app.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brewmire: %s\n\n%s", parsed.error.c_str(), engine::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::usage().c_str(), stdout);
        return 0;
    }
    // A player starts at the splash; --scene NAME starts anywhere.
    if (parsed.options.scene.empty()) parsed.options.scene = "Splash";
    return engine::App(parsed.options).run();
}
