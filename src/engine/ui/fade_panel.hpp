#pragma once
// A group with one opacity for its whole subtree; shown or hidden as a whole.
#include "engine/scene/component.hpp"
#include "engine/scene/fadeable.hpp"

namespace engine {

class FadePanel : public Component, public Fadeable {
public:
    float alpha = 1.0f;

    float opacity() const override { return alpha; }
    void setOpacity(float a) override;

    void show();
    void hide();
    bool shown() const;
};

}  // namespace engine
