#include "catalogue/buff.hpp"

CatalogueTable<Buff>::Map Buff::makeTable() {
    CatalogueTable<Buff>::Map table;
    auto add = [&](TYPE type, std::string sPrefab, std::string name,
                   BuffKind kind = BuffKind::none) {
        table.try_emplace(type, type, std::move(sPrefab), std::move(name), kind);
    };
    add(PROTECTION, "", "PROTECTION");
    add(GUARD, "Prefabs/Buff/Guard", "Guard", BuffKind::shield);
    add(TIME_SLOW, "Prefabs/Buff/Time Slow", "Time Slow", BuffKind::slow_clock);
    add(TIME_FREEZE, "", "TIME_FREEZE");
    add(INSTANT_FINISH, "", "INSTANT_FINISH");
    add(INSTANT_INGREDIENT, "", "INSTANT_INGREDIENT");
    add(COMBO_TIME_SHOW_GUARD, "Prefabs/Buff/Combo", "Combo Time Slow + Guard", BuffKind::combo);
    add(EMPTY, "", "EMPTY");
    return table;
}
