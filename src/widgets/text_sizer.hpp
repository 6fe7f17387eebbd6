#pragma once
// Sizes its layout rectangle (and optionally the label's) to what the label's text needs,
// within a minimum and maximum and with padding, on the axes it controls. Placed in scenes.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

class TextSizer : public engine::Component {
  public:
    enum class Mode : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    engine::Ref<engine::Label> Text;
    bool ResizeTextObject = true;
    engine::Vec2 Padding{0, 0};
    engine::Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    engine::Vec2 MinSize{0, 0};
    Mode ControlAxes = Mode::Both;

    // Bounds of the measured size; an axis left alone is held at the space it already has.
    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;

    void update(float dt) override;
    // Resizes on the next frame whatever changed, and picks up a new label.
    virtual void Refresh();
    void start() override;

  private:
    bool controls(Mode axis) const;
    float heldSize(int axis) const;
    bool changed() const;
    void resize();

    std::optional<std::string> _lastText;
    Mode _lastControlAxes = Mode::None;
    engine::Vec2 _lastSize{0, 0};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    engine::Ref<engine::RectTransform> textRect_;
    engine::Ref<engine::RectTransform> ownRect_;
};

BREW_ENUM_NAMES(TextSizer::Mode, "None", "Horizontal", "Vertical", "Both")
