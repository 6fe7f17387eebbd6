#pragma once
// The in-game banner: made from its template, invisible until its "In" clip on the first
// frame; it leaves on its own with its "Out" clip after `hideAfter` seconds.
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/fade_panel.hpp"
#include "engine/ui/label.hpp"

class NotificationInGameScript : public engine::Component {
  public:
    static constexpr std::string_view sPrefab = "Prefabs/UI/Canvas - NotificationInGame";

    engine::Ref<engine::Label> text;
    engine::Ref<engine::FadePanel> canvas;
    float hideAfter = 2.0f;

    // A new banner in the scene; null (after a log line) without its template.
    static NotificationInGameScript* Create(engine::World& world);

    void awake() override;
    void update(float dt) override;
    void Show();
    void DestroyThis();

  private:
    float shownFor = 0;
    bool shown = false;
    bool leaving = false;
};
