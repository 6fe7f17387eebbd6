/*
 * Connects trigger names to clips and drives one clip player with them. A trigger or playOnStart
 * leads to play(), which loads the clip and starts it on this object. After that, update() moves
 * the clip forward until the player reports its end.
 */
#include "engine/ui/animator.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

void Animator::setTrigger(const std::string& name) {
    auto it = triggers.find(name);
    if (it == triggers.end()) return;
    trigger_ = name;
    play(it->second);
}

void Animator::play(const std::string& clipPath) {
    ClipPtr clip = loadClip(clipPath);
    if (!clip) return;
    player_.start(clip, object());
    playing_ = true;
}

void Animator::start() {
    // A clip already playing when start() runs wins over playOnStart.
    if (!playOnStart.empty() && !playing_) play(playOnStart);
}

void Animator::update(float dt) {
    if (!playing_) return;
    // A hook that plays another clip during this call makes advance() return true, so the new clip
    // keeps running.
    playing_ = player_.advance(dt, handlers_);
}

bool FieldCodec<std::map<std::string, std::string>>::read(const nlohmann::json& j,
                                                          std::map<std::string, std::string>& out,
                                                          LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("expected an object of names to texts"), false;
    out.clear();
    for (auto& [k, v] : j.items()) {
        if (!v.is_string()) return ctx.error("\"" + k + "\" must name a clip"), false;
        out[k] = v.get<std::string>();
    }
    return true;
}

BREW_COMPONENT(Animator, "Animator") {
    type.field("triggers", &Animator::triggers).field("playOnStart", &Animator::playOnStart);
}

}  // namespace engine
