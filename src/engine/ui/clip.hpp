#pragma once
// Authored animation clips (assets/animations/*.json): keyframed tracks on objects of a
// subtree, and marks that call named hooks. Used by animators and the timeline player.
//
//   { "length": 0.4, "loop": false,
//     "tracks": [ { "target": "Icon", "property": "scale",
//                   "keys": [ {"t": 0, "v": 0, "ease": "OutBack"}, {"t": 0.3, "v": 1} ] } ],
//     "marks": [ { "t": 0.4, "hook": "Done", "target": "", "arg": 1.5 } ] }
//
// A target is a path below the animated object ("" is the object itself) or, starting
// with '/', a path from the scene root. A key's ease shapes the way to the next key.
#include "engine/core/log.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/hooks.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ClipProperty { Position, Scale, Rotation, Opacity, Active, Fill };
BREW_ENUM_NAMES(ClipProperty, "position", "scale", "rotation", "opacity", "active", "fill")

struct ClipKey {
    float time = 0;
    float value[3] = {0, 0, 0};
    int count = 1;  // how many of value[] were given
    Ease ease = Ease::Linear;
};

struct ClipTrack {
    std::string target;
    ClipProperty property = ClipProperty::Position;
    // Values add to (position, rotation) or multiply (scale, opacity) what the target had at the start.
    bool relative = false;
    std::vector<ClipKey> keys;  // by time
};

struct ClipMark {
    float time = 0;
    std::string hook;
    std::string target;
    HookArg arg;
};

struct Clip {
    std::string path;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipMark> marks;  // by time
};
using ClipPtr = std::shared_ptr<const Clip>;

// The clip at a resource path ("animations/Buff Show"), cached; null (after a log line) when bad.
ClipPtr loadClip(const std::string& path);
// Reads a clip from JSON; null (after a log line naming `name`) when malformed.
ClipPtr parseClip(const nlohmann::json& j, const std::string& name);

}  // namespace engine
