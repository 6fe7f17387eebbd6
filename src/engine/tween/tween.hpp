#pragma once
// Tweens: values, opacity, moves and paths over time, bound to a target object.
#include "engine/async/promise.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/frame_stage.hpp"
#include "engine/scene/handle.hpp"
#include "engine/tween/easing.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

enum class LoopType { Once, Loop, PingPong };
enum class Space { World, Local };

class Tween {
public:
    Tween(SceneObject* target, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease e) { ease_ = e; return *this; }
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    // cycles < 0 repeats for ever (no completion). A ping-pong cycle is there and back.
    Tween& setLoop(LoopType type, int cycles = -1) { loop_ = type; cycles_ = cycles; return *this; }
    // Value tweens pass their value; the others their eased progress.
    Tween& setOnUpdate(std::function<void(float)> f) { onUpdate_ = std::move(f); return *this; }
    Tween& setOnComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
    // Resolves when the tween completes; never when it is cancelled or its target dies.
    Promise done() const { return done_; }

    // Stops the tween; its completion does not run.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    bool finished() const { return finished_; }
    SceneObject* target() const;
    float duration() const { return duration_; }

    // Advances by dt. Returns the time left over once finished, or a negative value while running.
    virtual float advance(float dt);

protected:
    // Called once when the delay is over: capture start values here.
    virtual void begin() {}
    virtual void apply(float eased) { if (onUpdate_) onUpdate_(eased); }
    // Whether the target can still be driven (a missing opacity, say, ends the tween).
    virtual bool alive() const;
    std::function<void(float)> onUpdate_;

private:
    float progressAt(float elapsed, bool& over) const;

protected:
    void finish();

private:

    Ref<SceneObject> target_;
    bool hasTarget_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    LoopType loop_ = LoopType::Once;
    int cycles_ = 1;
    bool begun_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
    std::function<void()> onComplete_;
    Promise done_;
};

// Runs its steps one after another; completes after the last.
class Sequence : public Tween {
public:
    explicit Sequence(SceneObject* target) : Tween(target, 0) {}
    Sequence& append(std::unique_ptr<Tween> step);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> f);
    float advance(float dt) override;

private:
    std::vector<std::unique_ptr<Tween>> steps_;
    std::size_t current_ = 0;
};

// Building blocks, for sequences or for Tweens::play.
namespace tween {
std::unique_ptr<Tween> value(SceneObject* target, float from, float to, float duration,
                             std::function<void(float)> onUpdate);
std::unique_ptr<Tween> move(SceneObject& target, Vec3 to, float duration, Space space = Space::World);
std::unique_ptr<Tween> scale(SceneObject& target, Vec3 to, float duration);
std::unique_ptr<Tween> rotateZ(SceneObject& target, float toDegrees, float duration);
// Drives the first Fadeable component of the target.
std::unique_ptr<Tween> opacity(SceneObject& target, float to, float duration);
// Through the points in order, at even speed along the path.
std::unique_ptr<Tween> path(SceneObject& target, std::vector<Vec3> points, float duration,
                            Space space = Space::World);
std::unique_ptr<Tween> wait(SceneObject* target, float seconds);
}  // namespace tween

// The running tweens of a world, stepped once per frame (World::tweens() makes them on first
// use, here in the tween module, so the world needs no tween header).
class Tweens final : public FrameStage {
public:
    Tween& play(std::unique_ptr<Tween> t);

    Tween& value(SceneObject* target, float from, float to, float duration,
                 std::function<void(float)> onUpdate) {
        return play(tween::value(target, from, to, duration, std::move(onUpdate)));
    }
    Tween& move(SceneObject& target, Vec3 to, float duration, Space space = Space::World) {
        return play(tween::move(target, to, duration, space));
    }
    Tween& opacity(SceneObject& target, float to, float duration) {
        return play(tween::opacity(target, to, duration));
    }
    Tween& path(SceneObject& target, std::vector<Vec3> points, float duration, Space space = Space::World) {
        return play(tween::path(target, std::move(points), duration, space));
    }
    // A wait of N seconds: chain on its done() promise or its completion.
    Tween& wait(float seconds, SceneObject* target = nullptr) { return play(tween::wait(target, seconds)); }

    // Stops every tween bound to the target without running completions.
    void cancelAll(const SceneObject& target) override;
    bool isTweening(const SceneObject& target) const;
    std::size_t count() const { return active_.size() + incoming_.size(); }
    void clear() override;

    void step(float dt) override;

private:
    std::vector<std::unique_ptr<Tween>> active_;
    std::vector<std::unique_ptr<Tween>> incoming_;
    bool stepping_ = false;
};

}  // namespace engine
