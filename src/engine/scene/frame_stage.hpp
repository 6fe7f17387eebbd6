#pragma once
// A part of the frame the world owns and steps after the component updates (its tweens):
// the world tells it when an object goes, so nothing it runs outlives its target, and
// clears it as the world ends.
namespace engine {

class SceneObject;

class FrameStage {
public:
    virtual ~FrameStage() = default;
    virtual void step(float dt) = 0;
    // The object is going: whatever is bound to it stops without completing.
    virtual void cancelAll(const SceneObject& target) = 0;
    virtual void clear() = 0;
};

}  // namespace engine
