/*
 * Animates scene objects and plain values over time, one step per frame. The runner advances each
 * active tween, which counts down its delay, reads its start value, turns elapsed time into eased
 * progress and applies it. Advancing returns a negative number while a tween still runs and
 * otherwise the time it did not use, which a sequence hands to its next step. Finished and
 * cancelled tweens stay in the runner's list until the end of the step.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/fadeable.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// hasTarget_ records whether a target was given at all, so alive can tell a tween without one from
// a tween whose object is gone.
Tween::Tween(SceneObject* target, float duration)
    : target_(target), hasTarget_(target != nullptr), duration_(std::max(0.0f, duration)) {}

SceneObject* Tween::target() const { return target_.get(); }

bool Tween::alive() const {
    if (!hasTarget_) return true;
    SceneObject* t = target_.get();
    return t && !t->destroyed();
}

// The flag is set before the callback runs, so code called from there already sees the tween as
// finished; done_ resolves after it.
void Tween::finish() {
    finished_ = true;
    if (onComplete_) onComplete_();
    done_.resolve();
}

// Eased progress at a time since the start of the first cycle; `over` once all cycles ran.
float Tween::progressAt(float elapsed, bool& over) const {
    over = false;
    // Avoids dividing by zero. A negative cycle count means endless, so such a loop is not over
    // even at zero length.
    if (duration_ <= 0) {
        over = loop_ == LoopType::Once || cycles_ >= 0;
        return loop_ == LoopType::PingPong ? 0.0f : 1.0f;
    }
    float legs = elapsed / duration_;
    // A hair of slack so thirty frames of 1/60 s finish a 0.5 s tween on the thirtieth.
    constexpr float kSlack = 1e-5f;
    switch (loop_) {
        case LoopType::Once:
            over = legs >= 1 - kSlack;
            // The last update lands exactly on the end value (a count ends on its total).
            return ease(ease_, over ? 1.0f : legs);
        case LoopType::Loop:
            if (cycles_ >= 0 && legs >= static_cast<float>(cycles_) - kSlack) {
                over = true;
                return ease(ease_, 1.0f);
            }
            return ease(ease_, legs - std::floor(legs));
        // One cycle is two legs, out and back: 1.25 legs reads the curve at 2 - 1.25 = 0.75, and a
        // finished tween rests at its start value.
        case LoopType::PingPong: {
            if (cycles_ >= 0 && legs >= 2.0f * static_cast<float>(cycles_) - kSlack) {
                over = true;
                return ease(ease_, 0.0f);
            }
            float local = std::fmod(legs, 2.0f);
            return ease(ease_, local <= 1 ? local : 2 - local);
        }
    }
    return 1;
}

float Tween::advance(float dt) {
    if (cancelled_ || finished_) return 0;
    if (!alive()) {
        cancelled_ = true;  // dies silently with its target
        return 0;
    }
    // Time beyond the delay counts towards the motion: 0.1 s of delay and a dt of 0.25 leave 0.15
    // s to play.
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return -1;
        dt = -delay_;
        delay_ = 0;
    }
    // Start values are read only once the delay has passed, so a tween sets out from where earlier
    // ones left the object.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    elapsed_ += dt;
    bool over = false;
    float p = progressAt(elapsed_, over);
    apply(p);
    if (!over) return -1;
    float total = duration_ * (loop_ == LoopType::PingPong ? 2.0f : 1.0f) *
                  (loop_ == LoopType::Once ? 1.0f : static_cast<float>(std::max(cycles_, 1)));
    finish();
    // A 0.5 s tween that reached 0.6 s returns 0.1. The slack can end a tween just short of its
    // total, and a negative result would read as still running.
    return std::max(0.0f, elapsed_ - total);
}

// ---------------------------------------------------------------- sequences

Sequence& Sequence::append(std::unique_ptr<Tween> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) { return append(tween::wait(nullptr, seconds)); }

// The callback rides on a wait of zero length, so it fires through finish when its turn among the
// steps comes.
Sequence& Sequence::appendCallback(std::function<void()> f) {
    auto t = tween::wait(nullptr, 0);
    t->setOnComplete(std::move(f));
    return append(std::move(t));
}

// Several steps can run in one call: with dt 0.25, a 0.1 s wait returns 0.15 and the next step
// gets that. A step that died with its target returns 0, so the sequence moves on. The last
// remainder goes back to the caller, which lets sequences nest.
float Sequence::advance(float dt) {
    if (cancelled() || finished()) return 0;
    if (!alive()) {
        cancel();
        return 0;
    }
    while (current_ < steps_.size()) {
        float left = steps_[current_]->advance(dt);
        if (left < 0) return -1;
        ++current_;
        dt = left;
        if (cancelled()) return 0;  // a step's callback cancelled the whole sequence
    }
    finish();
    return dt;
}

// ---------------------------------------------------------------- kinds

namespace {

// apply replaces the base version, so the callback receives the blended value rather than the
// progress: from 10 to 20 at 0.25 it gets 12.5.
class ValueTween : public Tween {
public:
    ValueTween(SceneObject* target, float from, float to, float duration, std::function<void(float)> f)
        : Tween(target, duration), from_(from), to_(to) {
        onUpdate_ = std::move(f);
    }
    void apply(float e) override {
        if (onUpdate_) onUpdate_(from_ + (to_ - from_) * e);
    }

private:
    float from_, to_;
};

// advance checks alive before it calls begin and apply, so these kinds use target() without a null
// check.
class MoveTween : public Tween {
public:
    MoveTween(SceneObject& target, Vec3 to, float duration, Space space)
        : Tween(&target, duration), to_(to), space_(space) {}
    void begin() override { from_ = read(); }
    void apply(float e) override {
        write(Vec3::lerp(from_, to_, e));
        Tween::apply(e);
    }

private:
    Vec3 read() const {
        return space_ == Space::World ? target()->worldPosition() : target()->localPosition;
    }
    void write(Vec3 p) const {
        if (space_ == Space::World)
            target()->setWorldPosition(p);
        else
            target()->localPosition = p;
    }
    Vec3 from_, to_;
    Space space_;
};

class ScaleTween : public Tween {
public:
    ScaleTween(SceneObject& target, Vec3 to, float duration) : Tween(&target, duration), to_(to) {}
    void begin() override { from_ = target()->localScale; }
    void apply(float e) override {
        target()->localScale = Vec3::lerp(from_, to_, e);
        Tween::apply(e);
    }

private:
    Vec3 from_, to_;
};

// Angles blend as plain numbers, not by the shortest way round: 350 to 10 passes through 180.
// Curves that overshoot turn past the end angle before settling.
class RotateTween : public Tween {
public:
    RotateTween(SceneObject& target, float to, float duration) : Tween(&target, duration), to_(to) {}
    void begin() override { from_ = target()->localRotation.z; }
    void apply(float e) override {
        target()->localRotation.z = from_ + (to_ - from_) * e;
        Tween::apply(e);
    }

private:
    float from_ = 0, to_;
};

// The first fadeable component wins. OpacityTween asks again on each apply instead of keeping a
// pointer that could outlive the component.
Fadeable* findFadeable(SceneObject* obj) {
    if (!obj) return nullptr;
    for (auto& c : obj->components())
        if (auto* f = componentAs<Fadeable>(c.get())) return f;
    return nullptr;
}

class OpacityTween : public Tween {
public:
    OpacityTween(SceneObject& target, float to, float duration) : Tween(&target, duration), to_(to) {}
    void begin() override {
        if (auto* f = findFadeable(target())) from_ = f->opacity();
    }
    void apply(float e) override {
        if (auto* f = findFadeable(target())) f->setOpacity(from_ + (to_ - from_) * e);
        Tween::apply(e);
    }

private:
    // Full opacity is the start when begin finds nothing fadeable.
    float from_ = 1, to_;
};

// Moves by distance rather than by point, so long segments take a larger share of the progress.
// Segments of 3 and 1 give lengths_ 0, 3, 4; at 0.5 the distance is 2, two thirds along the first.
class PathTween : public Tween {
public:
    PathTween(SceneObject& target, std::vector<Vec3> points, float duration, Space space)
        : Tween(&target, duration), points_(std::move(points)), space_(space) {
        // This entry exists even without points, so lengths_ is never empty and pairs with points_
        // by index.
        lengths_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(lengths_.back() + (points_[i] - points_[i - 1]).length());
    }
    void apply(float e) override {
        if (!points_.empty()) write(at(e));
        Tween::apply(e);
    }

private:
    Vec3 at(float e) const {
        float total = lengths_.back();
        if (points_.size() == 1 || total <= 0) return points_.front();
        // Overshooting curves stop at the ends of the route instead of leaving it.
        float d = std::clamp(e, 0.0f, 1.0f) * total;
        std::size_t i = 1;
        while (i + 1 < points_.size() && lengths_[i] < d) ++i;
        float seg = lengths_[i] - lengths_[i - 1];
        // Repeated points make a segment of zero length, which must not be divided by.
        float t = seg > 0 ? (d - lengths_[i - 1]) / seg : 1.0f;
        return Vec3::lerp(points_[i - 1], points_[i], t);
    }
    void write(Vec3 p) const {
        if (space_ == Space::World)
            target()->setWorldPosition(p);
        else
            target()->localPosition = p;
    }
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
    Space space_;
};

}  // namespace

namespace tween {
std::unique_ptr<Tween> value(SceneObject* target, float from, float to, float duration,
                             std::function<void(float)> onUpdate) {
    return std::make_unique<ValueTween>(target, from, to, duration, std::move(onUpdate));
}
std::unique_ptr<Tween> move(SceneObject& target, Vec3 to, float duration, Space space) {
    return std::make_unique<MoveTween>(target, to, duration, space);
}
std::unique_ptr<Tween> scale(SceneObject& target, Vec3 to, float duration) {
    return std::make_unique<ScaleTween>(target, to, duration);
}
std::unique_ptr<Tween> rotateZ(SceneObject& target, float toDegrees, float duration) {
    return std::make_unique<RotateTween>(target, toDegrees, duration);
}
std::unique_ptr<Tween> opacity(SceneObject& target, float to, float duration) {
    return std::make_unique<OpacityTween>(target, to, duration);
}
std::unique_ptr<Tween> path(SceneObject& target, std::vector<Vec3> points, float duration, Space space) {
    return std::make_unique<PathTween>(target, std::move(points), duration, space);
}
// The base class itself is enough, since only its timing is needed.
std::unique_ptr<Tween> wait(SceneObject* target, float seconds) {
    return std::make_unique<Tween>(target, seconds);
}
}  // namespace tween

// ---------------------------------------------------------------- the runner

Tween& Tweens::play(std::unique_ptr<Tween> t) {
    // During a step new tweens wait in incoming_, because growing active_ would disturb the loop
    // over it; they first advance in the next step. The reference holds until the tween is erased
    // after finishing or being cancelled, or the runner is cleared.
    Tween& ref = *t;
    (stepping_ ? incoming_ : active_).push_back(std::move(t));
    return ref;
}

// Erases nothing, so callbacks may call it during a step. It compares the target of each listed
// tween and does not search the steps inside a sequence.
void Tweens::cancelAll(const SceneObject& target) {
    for (auto* list : {&active_, &incoming_})
        for (auto& t : *list)
            if (t->target() == &target) t->cancel();
}

// incoming_ counts too, so a tween just started from a callback is seen at once.
bool Tweens::isTweening(const SceneObject& target) const {
    for (auto* list : {&active_, &incoming_})
        for (auto& t : *list)
            if (!t->cancelled() && !t->finished() && t->target() == &target) return true;
    return false;
}

// Destroys the tweens without completing them, so no completion callback runs. Not for use from a
// callback inside step, whose tween would be destroyed while it advances.
void Tweens::clear() {
    active_.clear();
    incoming_.clear();
}

void Tweens::step(float dt) {
    stepping_ = true;
    // Index loop: completions may start new tweens (they go to incoming_).
    for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->advance(dt);
    stepping_ = false;
    // Erasing waits until the loop is done, so indices stay valid while callbacks cancel tweens.
    std::erase_if(active_, [](auto& t) { return t->finished() || t->cancelled(); });
    for (auto& t : incoming_) active_.push_back(std::move(t));
    incoming_.clear();
}

// World holds the runner as a FrameStage; the cast back is valid because the object made here is a
// Tweens.
Tweens& World::tweens() {
    if (!tweens_) tweens_ = std::make_unique<Tweens>();
    return static_cast<Tweens&>(*tweens_);
}

}  // namespace engine
