#include "engine/platform/backend.hpp"

#include <utility>

namespace engine {
namespace {

// Each set once, from a static initialiser of the platform's own code.
BackendFactory& windowFactory() {
    static BackendFactory f;
    return f;
}

FrameHost& host() {
    static FrameHost h;
    return h;
}

}  // namespace

void setWindowBackend(BackendFactory factory) { windowFactory() = std::move(factory); }
const BackendFactory& windowBackend() { return windowFactory(); }

void setFrameHost(FrameHost h) { host() = std::move(h); }
const FrameHost& frameHost() { return host(); }

}  // namespace engine
