#pragma once
// Runs the game: builds the world, plugs in the services of the chosen backend and
// drives the frame loop until a stop condition or a quit request.
#include "engine/app/options.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class World;

// Where frames come from: a window with real time, or a headless fixed step.
class Backend {
public:
    virtual ~Backend() = default;
    // The world's services are in place (the window hands its renderer to the drawing).
    virtual void worldReady(World& /*world*/) {}
    // Collects input for the next frame; false when the player closed the window.
    virtual bool beginFrame(World& world) = 0;
    // The real time the frame took (headless: exactly one step).
    virtual float frameTime() = 0;
    // Shows the frame (after the world stepped).
    virtual void endFrame(World& /*world*/) {}
};

class FrameTrace;
class FixedStep;

class App {
public:
    explicit App(Options options);
    ~App();
    App(App&&) noexcept;
    // Runs the whole game and returns the process exit code; when a frame host is set
    // (the browser), hands the app to it instead.
    int run();

    // The same run in three steps, for a host that calls one frame at a time:
    // start() builds the world and loads the first scene (false: it cannot);
    // tick() runs one frame (false: the run is over); finish() gives the exit code.
    bool start();
    bool tick();
    int finish();

    const Options& options() const { return options_; }
    // The running world (null before start()).
    World* world() const { return world_.get(); }
    // Game code asks to leave (the quit button, a double back press).
    static void requestQuit();
    static bool quitRequested();
    // A service could not deliver what the command line asked for (the screenshot did not
    // get written): the run ends as usual, with a failing exit code. Reported by a setup,
    // it stops the run before the first scene.
    static void reportFailure();
    // Runs this many steps for each step's worth of real time (watching a replay faster).
    static void setSpeed(int stepsPerStep);

    // A command-line option of the game's (the engine knows only its own); its value reaches
    // the setups in Options::extra.
    static void addOption(OptionSpec option);
    static const std::vector<OptionSpec>& registeredOptions();

    // Code that plugs services into every new world (rendering, audio, game helpers).
    using Setup = std::function<void(World&, const Options&)>;
    static void addSetup(int order, Setup setup);
    // Code that runs as a run ends, however it ends (the window closed, a quit, SIGTERM or
    // SIGINT, the end of --frames or --seconds), with the world still there.
    using Ending = std::function<void(World&)>;
    static void addEnding(Ending ending);
    // The windowed backend, provided by the presentation layer.
    using BackendFactory = std::function<std::unique_ptr<Backend>(World&, const Options&)>;
    static void setWindowBackend(BackendFactory factory);
    // Who calls the frames when the platform owns the loop (the browser's animation frames).
    using FrameHost = std::function<int(std::unique_ptr<App>)>;
    static void setFrameHost(FrameHost host);
    // Runs every registered setup on a world (tests use it to get the real services).
    static void setUp(World& world, const Options& options);

private:
    bool shouldStop(const World& world) const;
    Options options_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<World> world_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameTrace> trace_;
    std::unique_ptr<FixedStep> steps_;
};

}  // namespace engine
