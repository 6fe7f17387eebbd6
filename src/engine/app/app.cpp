#include "engine/app/app.hpp"

#include "engine/app/fixed_step.hpp"
#include "engine/app/frame_trace.hpp"
#include "engine/app/output_paths.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/run_control.hpp"
#include "engine/scene/world.hpp"
#include "engine/scene/world_setups.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>

namespace engine {
namespace {

std::vector<App::Ending>& endings() {
    static std::vector<App::Ending> e;
    return e;
}

// Set from a signal handler: the loop ends with this frame, as a closed window does.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void onStopSignal(int sig) { stopSignal = sig; }

// SIGTERM (a desktop logging out, `kill`) and SIGINT (Ctrl+C) end the run cleanly, so what
// the game earned is kept; a second one ends the process at once.
void catchStopSignals() {
#ifndef __EMSCRIPTEN__
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
#endif
}

std::vector<OptionSpec>& optionSpecs() {
    static std::vector<OptionSpec> o;
    return o;
}

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float dt) : dt_(dt) {}
    bool beginFrame(World&) override { return true; }
    float frameTime() override { return dt_; }

private:
    float dt_;
};

// One line in the log, and on stderr too when the log goes to a file: the player must see it.
bool fail(const std::string& line, bool logInFile = false) {
    log::error("{0}", line);
    if (logInFile) log::tellPlayer(line);
    return false;
}

}  // namespace

void App::addOption(OptionSpec option) { optionSpecs().push_back(std::move(option)); }

const std::vector<OptionSpec>& App::registeredOptions() { return optionSpecs(); }

App::App(Options options) : options_(std::move(options)), steps_(std::make_unique<FixedStep>(options_.fixedDt)) {}
App::~App() = default;
App::App(App&&) noexcept = default;

void App::addEnding(Ending ending) { endings().push_back(std::move(ending)); }

bool App::shouldStop(const World& world) const {
    if (options_.frames && static_cast<long>(world.frameCount()) >= *options_.frames) return true;
    if (options_.seconds && world.time() >= *options_.seconds - 1e-9) return true;
    if (stopSignal) return true;
    return runControl::quitRequested();
}

int App::run() {
    if (frameHost()) return frameHost()(std::make_unique<App>(std::move(*this)));
    if (!start()) return 1;
    while (tick()) {
    }
    return finish();
}

bool App::start() {
    runControl::reset();  // a quit asked of an earlier run (in the same process) is not this one's
    catchStopSignals();
    if (auto bad = unwritableOutput(options_)) return fail(*bad);
    if (!options_.logFile.empty() && !log::toFile(options_.logFile)) return false;  // it said why
    trace_ = std::make_unique<FrameTrace>(options_.frameTimes);
    seed_ = options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    random::seed(seed_);

    world_ = std::make_unique<World>();
    for (const Preparation& prepare : preparations_) prepare(*world_);
    // The window first: without a display nothing else (sound, data) is worth starting.
    if (!options_.headless && windowBackend()) {
        backend_ = windowBackend()(*world_, options_);
        // Running on unseen would look like a hang.
        if (!backend_)
            return fail("no display to open a window on; run with --headless to play without one",
                        !options_.logFile.empty());
    }
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>(options_.fixedDt);
    trace_->markDrawingFirst(*world_);
    WorldSetups::run(*world_, options_);
    // A setup that cannot give the game what it needs (content it cannot be played with)
    // has said why; the first scene is not started broken.
    if (runControl::failed()) return false;
    backend_->worldReady(*world_);
    trace_->markDrawingLast(*world_);
    if (!world_->loadSceneNow(options_.scene)) return false;
    log::info("Scene \"{0}\" started (seed {1})", options_.scene, seed_);
    return true;
}

bool App::tick() {
    if (shouldStop(*world_)) return false;
    trace_->frameBegins();
    if (!backend_->beginFrame(*world_)) return false;
    trace_->stepBegins();
    // The game moves in whole fixed steps whatever the frame took, and is drawn after them.
    const int steps = steps_->stepsFor(backend_->frameTime()) * runControl::speed();
    for (int i = 0; i < steps; ++i) {
        world_->step(steps_->step(), i + 1 == steps);
        if (i + 1 < steps && shouldStop(*world_)) {
            world_->redraw();
            break;
        }
    }
    if (steps == 0) world_->redraw();
    trace_->presentBegins();
    backend_->endFrame(*world_);
    trace_->frameEnds();
    return true;
}

int App::finish() {
    if (stopSignal) log::info("Stopped by signal {0}", static_cast<int>(stopSignal));
    for (auto& ending : endings()) ending(*world_);
    log::info("Ran {0} frames, {1:g} s of game time", world_->frameCount(), world_->time());
    if (trace_) trace_->write();
    return runControl::failed() ? 1 : 0;
}

}  // namespace engine
