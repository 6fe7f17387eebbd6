#pragma once
// A HUD buff indicator: shows one buff kind while it is in force. Its animator answers to
// "<prefix>Show", "<prefix>Hide" (animated) and "<prefix>Off" (at once), the prefix chosen
// by the kind. Beside that, optional pieces read the buff's strength at a glance: the guard
// hits left and a ring that drains with the slowed time left.
#include <cstdint>
#include <string_view>

#include "catalogue/buff.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

class BuffScript : public engine::Component {
  public:
    Buff::TYPE buffType = Buff::EMPTY;
    engine::Ref<engine::Animator> animator;
    bool isActive = false;
    // Hits the buff can still absorb ("2"); hidden at 0 and for kinds that absorb none.
    engine::Ref<engine::Label> stackText;
    // Share of the slowed time left, as a radial fill.
    engine::Ref<engine::Image> timeRing;

    // The trigger prefix of a kind ("Shield v2 "); empty for kinds without an indicator.
    static std::string_view TriggerPrefix(Buff::TYPE type);

    void awake() override;
    void start() override;

    void SetBuff(Buff::TYPE type);
    void ShowBuff();
    void HideBuff(bool instantAnimation);
    // True when the status changed (and the indicator was shown or hidden).
    bool SetBuffStatus(bool on);
    // The buff's strength now: hits left and seconds of slowed time left. The ring's full
    // time is the most seen since the indicator last turned on.
    void ShowStrength(std::int32_t stack, float stackTime);

  private:
    void fire(std::string_view suffix);
    float fullTime = 0;
};
