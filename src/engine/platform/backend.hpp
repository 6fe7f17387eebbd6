#pragma once
// Where frames come from and who calls them, as the platform provides them to the App: a
// window backend (registered by the window code), and in the browser a frame host that owns
// the loop and calls the App's frames one at a time.
#include <functional>
#include <memory>

#include "engine/core/options.hpp"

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

using BackendFactory = std::function<std::unique_ptr<Backend>(World&, const Options&)>;
// The windowed backend, provided by the presentation layer.
void setWindowBackend(BackendFactory factory);
const BackendFactory& windowBackend();

// A run one frame at a time (the App): start() builds the world and loads the first scene
// (false: it cannot); tick() runs one frame (false: the run is over); finish() gives the
// exit code.
class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    virtual bool start() = 0;
    virtual bool tick() = 0;
    virtual int finish() = 0;
    virtual const Options& options() const = 0;
    // The running world (null before start()).
    virtual World* world() const = 0;
};

// Who calls the frames when the platform owns the loop (the browser's animation frames).
using FrameHost = std::function<int(std::unique_ptr<FrameLoop>)>;
void setFrameHost(FrameHost host);
const FrameHost& frameHost();

}  // namespace engine
