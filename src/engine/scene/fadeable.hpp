#pragma once
// Anything with one opacity from 0 to 1: panels, images, labels. Opacity tweens drive it.
namespace engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float opacity() const = 0;
    virtual void setOpacity(float alpha) = 0;
};

}  // namespace engine
