#pragma once
// Moments the conveyor tells the scene's presentation about, so the juice can follow a tap
// without the rules knowing what it looks like. One listener at a time; none is fine.
#include "engine/core/math.hpp"

namespace engine {
class SceneObject;
}

namespace moments {

class Listener {
  public:
    virtual ~Listener() = default;
    // A conveyor item was just judged, right or wrong, before its flight to the cauldron.
    virtual void judged(engine::SceneObject& item, bool right) = 0;
    // A judged item reached the cauldron at `where` (world position).
    virtual void landed(engine::Vec3 where, bool right) = 0;
};

// Null removes it; a listener removes itself when it goes.
inline Listener*& listener() {
    static Listener* current = nullptr;
    return current;
}

inline void judged(engine::SceneObject& item, bool right) {
    if (listener()) listener()->judged(item, right);
}

inline void landed(engine::Vec3 where, bool right) {
    if (listener()) listener()->landed(where, right);
}

}  // namespace moments
