#pragma once
// An event whose listeners are wired in the scene: each names an object and the call its
// components answer to ({"target": "Menu Controller", "call": "Quit"}). Code may add more.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/field_codec.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

struct SceneEvent {
    struct Listener {
        engine::Ref<engine::SceneObject> target;
        std::string call;
    };
    std::vector<Listener> listeners;
    std::vector<std::function<void()>> handlers;

    // Calls every listener (a gone target is skipped), then every handler.
    void raise() const;
};

template <>
struct engine::FieldCodec<SceneEvent> {
    static bool read(const nlohmann::json& j, SceneEvent& out, LoadContext& ctx);
};
