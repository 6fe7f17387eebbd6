// What an order's reward looks like on the HUD: its stones fly from the order panel to the
// counter, which rises as they land, and a buff it pays flies into its indicator under a
// banner that names it.
#include <fmt/format.h>

#include "catalogue/buff.hpp"
#include "catalogue/pool_object_util.hpp"
#include "conveyor/belt.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "game/game_manager.hpp"
#include "game/game_object_collections.hpp"
#include "widgets/placement.hpp"
#include "hud/got_buff_animation_script.hpp"
#include "hud/notification_in_game_script.hpp"
#include "hud/ui_manager.hpp"
#include "orders/game_utils.hpp"

namespace {
// Stones a gain is split into at most; and how far (in pixels) they scatter before homing in.
constexpr std::int32_t kStoneParts = 20;
constexpr float kScatterRadius = 200;

engine::Vec3 worldOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->worldPosition() : engine::Vec3{};
}

// The buff's banner with its count filled in; its name when it has no banner.
std::string bannerText(const ActiveBuff& reward) {
    const Buff& buff = Buff::Get(reward.buff);
    const BuffTraits& traits = buff.traits;
    if (traits.banner.empty()) return buff.name;
    const int count = traits.bannerCounts == BannerCount::stack
                          ? reward.stack
                          : static_cast<int>(reward.stackTime + 0.5f);
    if (count == 1 && !traits.bannerForOne.empty()) return traits.bannerForOne;
    try {
        return fmt::format(fmt::runtime(traits.banner), count);
    } catch (const fmt::format_error&) {
        return buff.name;
    }
}
}  // namespace

void UiManager::CollectResources(CollectableResource type, std::int32_t finalAmount) {
    if (type != MAGIC_STONE) return;
    // What is new beyond what is shown and what is still on its way.
    const std::int32_t gain = finalAmount - currentMagicStoneUI - stonesFlying;
    stoneTotal = finalAmount;
    if (orderCompleteFx) orderCompleteFx->setTrigger("Show");
    if (gain > 0) {
        if (stoneGainText) stoneGainText->setText(fmt::format("+{0}", gain));
        if (stoneGainFx) stoneGainFx->setTrigger("Show");
    }
    GameObjectCollections* templates = gameManager ? gameManager->collections.get() : nullptr;
    const bool canFly = templates && templates->magicStone && gameManager->belt &&
                        gameManager->belt->canvasWorldSpace;
    if (!canFly || gain <= 0) {
        currentMagicStoneUI = finalAmount - stonesFlying;
        return;
    }
    std::uniform_real_distribution<float> delay(0.0f, 0.4f);
    for (std::int32_t part : GameUtils::SplitEqually(gain, kStoneParts)) flyStone(part, delay(stoneScatter));
}

void UiManager::flyStone(std::int32_t part, float delay) {
    // Counted before anything can land it, so it never lands for a stone still in flight.
    stonesFlying += part;
    engine::SceneObject* stone = engine::instantiate(world(), gameManager->collections->magicStone);
    if (!stone) return landStone(part);
    placement::moveUnder(*stone, *gameManager->belt->canvasWorldSpace);
    const engine::Vec3 start = worldOf(orderRewardStartPoint);
    stone->setWorldPosition(start);
    // A point in the unit disc, scaled to 30..70 % of the scatter radius.
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), reach(0.3f, 0.7f);
    engine::Vec3 dir;
    do dir = {unit(stoneScatter), unit(stoneScatter), 0};
    while (dir.x * dir.x + dir.y * dir.y > 1);
    const float r = reach(stoneScatter) * kScatterRadius;
    const engine::Vec3 scatter{start.x + dir.x * r, start.y + dir.y * r, start.z};
    const engine::Vec3 counter = worldOf(magicStoneIcon);

    auto flight = std::make_unique<engine::Sequence>(stone);
    flight->appendInterval(delay);
    auto out = engine::tween::move(*stone, scatter, 0.6f);
    out->setEase(engine::Ease::OutQuint);
    flight->append(std::move(out));
    auto home = engine::tween::move(*stone, {counter.x, counter.y, start.z}, 1.0f);
    home->setEase(engine::Ease::InQuint);
    flight->append(std::move(home));
    engine::Ref<UiManager> self(this);
    engine::Ref<engine::SceneObject> flying(stone);
    flight->setOnComplete([self, flying, part] {
        if (flying) flying->world().destroy(flying.get());
        if (self) self->landStone(part);
    });
    world().tweens().play(std::move(flight));
}

void UiManager::landStone(std::int32_t part) {
    stonesFlying = std::max(0, stonesFlying - part);
    currentMagicStoneUI += part;
    // The last one lands on the total exactly, whatever happened in between.
    if (stonesFlying == 0) currentMagicStoneUI = stoneTotal;
}

void UiManager::ShowBuffReward(const ActiveBuff& reward) {
    const Buff& buff = Buff::Get(reward.buff);
    if (GameManager* gm = gameManager.get(); gm && gm->groupGotBuffContainer) {
        engine::SceneObject* flyIn = placement::placeUnder(
            PoolObjectUtil::createObject(std::string(GotBuffAnimationScript::sPrefab)),
            *gm->groupGotBuffContainer);
        if (auto* script = flyIn ? flyIn->get<GotBuffAnimationScript>() : nullptr) {
            flyIn->setWorldPosition(worldOf(gm->gotBuffAnimationSamplePosition));
            script->SetBuff(&buff);
            script->StartAnimation();
        }
    }
    if (NotificationInGameScript* banner = NotificationInGameScript::Create(world()))
        if (banner->text) banner->text->setText(bannerText(reward));
}
