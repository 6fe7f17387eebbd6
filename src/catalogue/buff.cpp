#include "catalogue/buff.hpp"

CatalogueTable<Buff>::Map Buff::makeTable() {
    CatalogueTable<Buff>::Map table;
    auto add = [&](TYPE type, std::string sPrefab, std::string name) {
        table.try_emplace(type, type, std::move(sPrefab), std::move(name));
    };
    add(PROTECTION, "", "PROTECTION");
    add(GUARD, "Prefabs/Buff/Guard", "Guard");
    add(TIME_SLOW, "Prefabs/Buff/Time Slow", "Time Slow");
    add(TIME_FREEZE, "", "TIME_FREEZE");
    add(INSTANT_FINISH, "", "INSTANT_FINISH");
    add(INSTANT_INGREDIENT, "", "INSTANT_INGREDIENT");
    add(COMBO_TIME_SHOW_GUARD, "Prefabs/Buff/Combo", "Combo Time Slow + Guard");
    add(EMPTY, "", "EMPTY");
    return table;
}
