#pragma once
// Plays one clip on a subtree: evaluates its tracks at a time and fires its marks once
// each as time passes them.
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/clip.hpp"

#include <functional>
#include <map>

namespace engine {

class ClipPlayer {
public:
    using Handler = std::function<void(const HookArg&)>;

    // Binds the clip to a root object; targets are found now.
    void start(ClipPtr clip, SceneObject& root, float time = 0);
    void clear() { clip_.reset(); }
    bool hasClip() const { return clip_ != nullptr; }
    const ClipPtr& clip() const { return clip_; }

    float time() const { return time_; }
    // Jumps to a time: the pose there is applied; marks before it count as passed.
    void seek(float t);
    // Moves forward, firing passed marks in order; false once a clip that does not loop ended.
    bool advance(float dt, const std::map<std::string, Handler, std::less<>>& handlers);

private:
    void apply(float t);
    void fire(const ClipMark& m, const std::map<std::string, Handler, std::less<>>& handlers);
    SceneObject* resolve(const std::string& target) const;

    struct Bound {
        Ref<SceneObject> target;
        float base[3] = {0, 0, 0};
        std::size_t key = 0;  // the key after the time sampled last
    };
    ClipPtr clip_;
    Ref<SceneObject> root_;
    std::vector<Bound> bound_;
    std::size_t nextMark_ = 0;
    float time_ = 0;
};

}  // namespace engine
