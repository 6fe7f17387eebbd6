#pragma once
// Runs the game: builds the world, plugs in the services of the chosen backend and
// drives the frame loop until a stop condition or a quit request.
#include "engine/core/options.hpp"
#include "engine/platform/backend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class World;
class FrameTrace;
class FixedStep;

class App final : public FrameLoop {
public:
    explicit App(Options options);
    ~App() override;
    App(App&&) noexcept;
    // Runs the whole game and returns the process exit code; when a frame host is set
    // (the browser), hands the app to it instead.
    int run();

    // The same run in three steps, for a host that calls one frame at a time:
    // start() builds the world and loads the first scene (false: it cannot);
    // tick() runs one frame (false: the run is over); finish() gives the exit code.
    // (Quitting, failing and the speed are runControl's, core/run_control.hpp; the world's
    // setups are WorldSetups', scene/world_setups.hpp; the window backend and the frame
    // host are the platform's, platform/backend.hpp.)
    bool start() override;
    bool tick() override;
    int finish() override;

    const Options& options() const override { return options_; }
    // The running world (null before start()).
    World* world() const override { return world_.get(); }

    // A command-line option of the game's (the engine knows only its own); its value reaches
    // the setups in Options::extra.
    static void addOption(OptionSpec option);
    static const std::vector<OptionSpec>& registeredOptions();

    // Code that runs as a run ends, however it ends (the window closed, a quit, SIGTERM or
    // SIGINT, the end of --frames or --seconds), with the world still there.
    using Ending = std::function<void(World&)>;
    static void addEnding(Ending ending);

    // Code that readies this app's world before its setups run (what the command line asked
    // of this run, say a replay to play). Call before start().
    using Preparation = std::function<void(World&)>;
    void prepareWorld(Preparation preparation) { preparations_.push_back(std::move(preparation)); }

private:
    bool shouldStop(const World& world) const;
    Options options_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<World> world_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameTrace> trace_;
    std::unique_ptr<FixedStep> steps_;
    std::vector<Preparation> preparations_;
};

}  // namespace engine
