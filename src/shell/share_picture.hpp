#pragma once
// The picture a share sends: the game's result laid out on the game's own art (the logo, the
// orders, the rank, the date, a daily game's streak). It stays hidden and is shown only for
// the moment the share captures the frame, so the player never sees it flash.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "hud/share_control.hpp"

class SharePicture : public engine::Component, public SharePresenter {
  public:
    engine::Ref<engine::Label> orders;
    engine::Ref<engine::Label> ordersWord;
    engine::Ref<engine::Image> rank;
    engine::Ref<engine::Label> rankText;
    engine::Ref<engine::Label> date;
    engine::Ref<engine::Label> note;

    // The picture on the scene's "Share Picture", if it has one.
    static SharePicture* of(engine::World& world);
    // Fills it with the game just played and shows it (true), or hides it again (false).
    void present(bool on) override;

    // The line under the date: a daily game and its streak, else a new best, else nothing.
    static std::string NoteLine(bool daily, int streak, bool newBest);

  private:
    void fill();
};
