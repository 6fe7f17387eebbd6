/*
 * Binds a clip's tracks to objects, poses them for a given time and calls hooks as marks are
 * passed. start() finds the targets and records their starting values, then seek() sets the time,
 * the next mark and the first pose. After that, advance() moves the time, applies the pose and
 * fires the marks reached, in that order. A hook may start another clip on the same player, so
 * advance() checks after each one that its clip is still current.
 */
#include "engine/ui/clip_player.hpp"

#include "engine/scene/fadeable.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Fadeable* fadeableOf(SceneObject& obj) {
    for (auto& c : obj.components())
        if (auto* f = componentAs<Fadeable>(c.get())) return f;
    return nullptr;
}

// The first key after t, for a t inside the track: the one found last time, or the one
// after it, before a search.
std::size_t keyAfter(const std::vector<ClipKey>& keys, float t, std::size_t& hint) {
    auto fits = [&](std::size_t i) { return i > 0 && i < keys.size() && keys[i - 1].time <= t && t < keys[i].time; };
    // Moving the hint by one covers the step into the next span: with keys at 0, 0.3 and 0.6 and
    // the hint at 1, time 0.35 fails there and fits at 2. A larger jump falls through to the
    // binary search.
    if (!fits(hint) && !fits(++hint))
        hint = static_cast<std::size_t>(
            std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; }) -
            keys.begin());
    return hint;
}

// The value of a track at time t (up to three numbers).
void sample(const ClipTrack& track, float t, float out[3], std::size_t& hint) {
    const auto& keys = track.keys;
    auto copy = [&](const ClipKey& k) { std::copy(k.value, k.value + 3, out); };
    // Times outside the keys hold the nearest end. This also ensures that keyAfter() finds a key
    // with another before it, so both ends of the span exist.
    if (t <= keys.front().time || keys.size() == 1) return copy(keys.front());
    if (t >= keys.back().time) return copy(keys.back());
    auto next = keys.begin() + static_cast<std::ptrdiff_t>(keyAfter(keys, t, hint));
    const ClipKey& a = *(next - 1);
    const ClipKey& b = *next;
    if (track.property == ClipProperty::Active) return copy(a);  // switches, never blends
    float span = b.time - a.time;
    float u = span > 0 ? ease(a.ease, (t - a.time) / span) : 1.0f;
    for (int i = 0; i < 3; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
}

void readBase(ClipProperty p, SceneObject& obj, float base[3]) {
    switch (p) {
        case ClipProperty::Position: base[0] = obj.localPosition.x, base[1] = obj.localPosition.y, base[2] = obj.localPosition.z; break;
        case ClipProperty::Scale: base[0] = obj.localScale.x, base[1] = obj.localScale.y, base[2] = obj.localScale.z; break;
        case ClipProperty::Rotation: base[0] = obj.localRotation.z; break;
        case ClipProperty::Opacity:
            if (auto* f = fadeableOf(obj)) base[0] = f->opacity();
            break;
        default: break;
    }
}

// The first key, passed as shape, decides how many numbers the track writes; position axes it
// leaves out keep what the object has.
void write(const ClipTrack& track, const ClipKey& shape, SceneObject& obj, const float base[3], const float v[3]) {
    bool rel = track.relative;
    switch (track.property) {
        case ClipProperty::Position:
            obj.localPosition.x = v[0] + (rel ? base[0] : 0);
            if (shape.count > 1) obj.localPosition.y = v[1] + (rel ? base[1] : 0);
            if (shape.count > 2) obj.localPosition.z = v[2] + (rel ? base[2] : 0);
            break;
        case ClipProperty::Scale: {
            // A single number scales x and y alike, and z is left alone: 1.5 on a relative track
            // over a base of 2 gives 3.
            float sx = v[0], sy = shape.count > 1 ? v[1] : v[0];
            obj.localScale.x = rel ? base[0] * sx : sx;
            obj.localScale.y = rel ? base[1] * sy : sy;
            break;
        }
        case ClipProperty::Rotation: obj.localRotation.z = v[0] + (rel ? base[0] : 0); break;
        case ClipProperty::Opacity:
            if (auto* f = fadeableOf(obj)) f->setOpacity(rel ? base[0] * v[0] : v[0]);
            break;
        case ClipProperty::Active:
            if (obj.activeSelf() != (v[0] > 0.5f)) obj.setActive(v[0] > 0.5f);
            break;
        case ClipProperty::Fill:
            if (auto* img = obj.get<Image>()) img->setFill(v[0]);
            break;
    }
}

}  // namespace

SceneObject* ClipPlayer::resolve(const std::string& target) const {
    SceneObject* root = root_.get();
    if (!root) return nullptr;
    if (target.empty()) return root;
    if (target.front() == '/') return root->world().find(std::string_view(target).substr(1));
    return root->find(target);
}

void ClipPlayer::start(ClipPtr clip, SceneObject& root, float time) {
    clip_ = std::move(clip);
    root_ = Ref<SceneObject>(&root);
    bound_.clear();
    if (!clip_) return;
    for (auto& track : clip_->tracks) {
        Bound b;
        SceneObject* obj = resolve(track.target);
        if (!obj) log::warn("Animation \"{0}\": no object \"{1}\" under {2}", clip_->path, track.target, root.path());
        b.target = Ref<SceneObject>(obj);
        if (obj) readBase(track.property, *obj, b.base);
        // Pushed even without an object, because apply() pairs bound_ with the tracks by index.
        bound_.push_back(b);
    }
    // Seeking waits until the loop is done, so that every base is read before the first pose
    // changes anything.
    seek(time);
}

void ClipPlayer::seek(float t) {
    if (!clip_) return;
    time_ = std::clamp(t, 0.0f, std::max(clip_->length, 0.0f));
    // A mark exactly at the new time still counts as ahead: with marks at 0.2 and 0.4, seeking to
    // 0.4 leaves the second for the next advance().
    nextMark_ = 0;
    while (nextMark_ < clip_->marks.size() && clip_->marks[nextMark_].time < time_) ++nextMark_;
    apply(time_);
}

void ClipPlayer::apply(float t) {
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        SceneObject* obj = bound_[i].target.get();
        if (!obj) continue;
        const ClipTrack& track = clip_->tracks[i];
        float v[3];
        sample(track, t, v, bound_[i].key);
        write(track, track.keys.front(), *obj, bound_[i].base, v);
    }
}

void ClipPlayer::fire(const ClipMark& m, const std::map<std::string, Handler, std::less<>>& handlers) {
    if (auto it = handlers.find(m.hook); it != handlers.end()) return it->second(m.arg);
    SceneObject* obj = resolve(m.target);
    if (obj) {
        // Refs are collected first because a hook may change the object's component list while the
        // loop runs.
        std::vector<Ref<Component>> comps;
        for (auto& c : obj->components()) comps.emplace_back(c.get());
        for (auto& ref : comps)
            if (auto* r = componentAs<HookReceiver>(ref.get()); r && r->onHook(m.hook, m.arg)) return;
    }
    log::warn("Animation \"{0}\": nobody answers the mark \"{1}\"", clip_->path, m.hook);
}

bool ClipPlayer::advance(float dt, const std::map<std::string, Handler, std::less<>>& handlers) {
    if (!clip_) return false;
    ClipPtr keep = clip_;  // a hook may start another clip on this player
    float end = keep->length;
    float t = time_ + dt;
    bool ended = false;
    if (t >= end) {
        // A looping clip of length 0 ends like one that does not loop, since fmod() by 0 gives no
        // usable time.
        if (keep->loop && end > 0) {
            // Marks up to the end fire, then the clip starts over.
            while (nextMark_ < keep->marks.size() && clip_ == keep) fire(keep->marks[nextMark_++], handlers);
            if (clip_ != keep) return true;
            // With length 0.4, time 0.35 and dt 0.1, t goes from 0.45 to 0.05, and marks up to
            // 0.05 fire again below.
            t = std::fmod(t, end);
            nextMark_ = 0;
        } else {
            t = end;
            ended = true;
        }
    }
    time_ = t;
    apply(t);
    // The index moves on before the hook runs, so a start() inside it can set nextMark_ for the
    // new clip.
    while (clip_ == keep && nextMark_ < keep->marks.size() && keep->marks[nextMark_].time <= t)
        fire(keep->marks[nextMark_++], handlers);
    return clip_ != keep || !ended;
}

}  // namespace engine
