/*
 * Raises the calls wired in a scene and reads that wiring from JSON. raise offers a listener's
 * call to the target's components in order until one accepts it, and logs a warning if none does;
 * handlers added by code run afterwards. The list that read fills must not be resized before the
 * target paths are resolved.
 */
#include "shell/scene_event.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/hooks.hpp"

void SceneEvent::raise() const {
    for (const Listener& l : listeners) {
        engine::SceneObject* target = l.target.get();
        if (!target) continue;
        std::vector<engine::Ref<engine::Component>> comps;
        // A hook may add or remove components, so the calls go over a copy made of Refs, not the
        // live list.
        for (auto& c : target->components()) comps.emplace_back(c.get());
        bool answered = false;
        for (auto& ref : comps)
            if (auto* r = dynamic_cast<engine::HookReceiver*>(ref.get()); r && !answered)
                answered = r->onHook(l.call, {});
        if (!answered) engine::log::warn("{0}: nobody answers \"{1}\"", target->path(), l.call);
    }
    for (const auto& h : handlers) h();
}

// Stops at the first bad item; listeners read before it stay filled in.
bool engine::FieldCodec<SceneEvent>::read(const nlohmann::json& j, SceneEvent& out, LoadContext& ctx) {
    if (!j.is_array()) return ctx.error("expected a list of {\"target\", \"call\"}"), false;
    // Sized first: target paths resolve later, into these very places.
    out.listeners.assign(j.size(), {});
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& item = j[i];
        if (!item.is_object() || !item.contains("call") || !item["call"].is_string())
            return ctx.error("a listener needs a \"call\""), false;
        SceneEvent::Listener& l = out.listeners[i];
        l.call = item["call"].get<std::string>();
        if (!FieldCodec<Ref<SceneObject>>::read(item.value("target", nlohmann::json()), l.target, ctx)) return false;
    }
    return true;
}
