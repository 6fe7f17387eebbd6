#pragma once
// A behaviour attached to a scene object. The engine calls its hooks on the frame thread.
#include "engine/scene/handle.hpp"

#include <string_view>

namespace engine {

class SceneObject;
class World;

class Component : public Handled {
public:
    ~Component() override = default;

    SceneObject& object() const { return *owner_; }
    World& world() const;

    // Called once when the component is created (after its fields were set from data).
    virtual void awake() {}
    // Called once before the first update, and only while the object is active.
    virtual void start() {}
    // The default does nothing and says so: a component that does not override it is left
    // out of the frame's update list from then on.
    virtual void update(float /*dt*/) { updates_ = false; }
    virtual void onDestroy() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // A press (not a release) on this object's hit area.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    // Another object's trigger body entered or left this object's zone (or the other way round).
    virtual void onTriggerEnter2D(SceneObject& /*other*/) {}
    virtual void onTriggerExit2D(SceneObject& /*other*/) {}

    // The registered type name, empty for components made only in code.
    std::string_view typeName() const { return typeName_; }

    bool enabled = true;

private:
    friend class SceneObject;
    friend class World;
    friend class ComponentRegistry;
    SceneObject* owner_ = nullptr;
    std::string_view typeName_;
    bool awoken_ = false;
    bool started_ = false;
    bool updates_ = true;
};

}  // namespace engine
