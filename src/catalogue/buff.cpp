#include "catalogue/buff.hpp"

CatalogueTable<Buff>::Map Buff::makeTable() {
    using N = DifficultyNumber;
    CatalogueTable<Buff>::Map table;
    auto add = [&](TYPE type, std::string sPrefab, std::string name, BuffTraits traits = {}) {
        table.try_emplace(type, type, std::move(sPrefab), std::move(name), std::move(traits));
    };
    add(PROTECTION, "", "PROTECTION");
    add(GUARD, "Prefabs/Buff/Guard", "Guard",
        {BuffKind::shield, N::cBuffGuard, N::none, "sfx-shield-activate", "sfx-shield-off",
         "Shield v2 ", false, "Guard! {0} slips forgiven", "Guard! Your next slip is forgiven",
         BannerCount::stack});
    add(TIME_SLOW, "Prefabs/Buff/Time Slow", "Time Slow",
        {BuffKind::slow_clock, N::none, N::cBuffTimeSlow, "sfx-freeze-time",
         "sfx-freeza-time-ended", "Time Slow v2 ", true, "Time Slow! {0} s of slow clock", "",
         BannerCount::seconds});
    add(TIME_FREEZE, "", "TIME_FREEZE");
    add(INSTANT_FINISH, "", "INSTANT_FINISH");
    add(INSTANT_INGREDIENT, "", "INSTANT_INGREDIENT");
    add(COMBO_TIME_SHOW_GUARD, "Prefabs/Buff/Combo", "Combo Time Slow + Guard",
        {BuffKind::combo, N::cBuffGuard, N::cBuffTimeSlow, "sfx-combo-shield&time", "", "Combo v2 ",
         true, "Combo! {0} s slow and a guard", "", BannerCount::seconds});
    add(EMPTY, "", "EMPTY");
    return table;
}

const std::vector<Buff::RewardChance>& Buff::RewardDraw() {
    static const std::vector<RewardChance> draw = {
        {TIME_SLOW, 40}, {GUARD, 40}, {COMBO_TIME_SHOW_GUARD, 20}, {EMPTY, 10}};
    return draw;
}

const std::vector<Buff::TYPE>& Buff::HudOrder() {
    static const std::vector<TYPE> order = {COMBO_TIME_SHOW_GUARD, TIME_SLOW, GUARD};
    return order;
}
