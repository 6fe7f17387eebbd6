/*
 * Holds the table that ties sound names to clip files, volumes and optional pitch ranges, and
 * turns one database at a time into a JSON file. The table is built afresh on each call and
 * returned by value, so callers own their copy. Writing builds the whole document in memory first
 * and opens the file only afterwards. Failures come back as text, not as exceptions thrown by this
 * code, so a caller has to check for a non-empty result.
 */
#include "sound_table.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace synth {

std::vector<SoundDatabase> soundDatabases() {
    using P = std::pair<double, double>;
    // Each entry reads name, clip files, volume, pitch range. Entries with several files list
    // alternative clips under one name, and `std::nullopt` leaves the pitch range out of the JSON
    // altogether. The name beside each group also becomes its file name, so it must be valid in a
    // path.
    return {
        {"SFX",
         {
             {"button_click", {"button-click"}, 0.7, P{0.97, 1.03}},
             {"Cauldron1", {"cauldron-bubble"}, 0.8, std::nullopt},
             {"Cauldron2", {"cauldron-brew"}, 0.8, std::nullopt},
             {"Ingredient_wrong", {"ingredient-wrong"}, 0.85, std::nullopt},
             {"Ingredient-click",
              {"ingredient-click-1", "ingredient-click-2", "ingredient-click-3"},
              0.6,
              P{0.95, 1.05}},
             {"Ingredient-drop", {"ingredient-drop-1", "ingredient-drop-2"}, 0.8, P{0.92, 1.08}},
             {"Ingredient-right", {"ingredient-right"}, 0.8, std::nullopt},
             {"new_quest-order", {"new-order-bell"}, 0.8, std::nullopt},
             {"quest-order_cleared", {"order-cleared"}, 0.9, std::nullopt},
             {"sfx-combo-shield&time", {"combo-shield-time"}, 0.9, std::nullopt},
             {"sfx-freeza-time-ended", {"freeze-time-ended"}, 0.85, std::nullopt},
             {"sfx-freeze-time", {"freeze-time"}, 0.85, std::nullopt},
             {"sfx-gameover", {"game-over"}, 1.0, std::nullopt},
             {"sfx-shield-activate", {"shield-activate"}, 0.85, std::nullopt},
             {"sfx-shield-off", {"shield-off"}, 0.85, std::nullopt},
             {"window_UI_show", {"window-show"}, 0.7, std::nullopt},
             {"splash_sting", {"splash-sting"}, 0.7, std::nullopt},
         }},
        {"Example Alerts", {{"Cartoon Blooper", {"cartoon-blooper"}, 0.9, std::nullopt}}},
        // The small moments of the game scene, apart from the names the game's rules play.
        {"Feel",
         {
             {"pop", {"brew-pop"}, 0.55, P{0.94, 1.08}},
             {"streak", {"streak-note"}, 0.45, std::nullopt},
             {"shield-break", {"shield-break"}, 0.85, std::nullopt},
             {"rank-up", {"rank-up"}, 0.85, std::nullopt},
             {"new-best", {"new-best"}, 0.85, std::nullopt},
             {"achievement", {"achievement"}, 0.8, std::nullopt},
             {"tick", {"clock-tick"}, 0.7, std::nullopt},
         }},
    };
}

std::string writeDatabase(const std::filesystem::path& assets, const SoundDatabase& db) {
    // The ordered variant keeps keys in insertion order, so the file follows the table; the
    // default json type would sort them by name.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const SoundEntry& e : db.entries) {
        nlohmann::ordered_json entry;
        nlohmann::ordered_json clips = nlohmann::ordered_json::array();
        // Clip paths are written without an extension, so "button-click" becomes
        // "Sounds/SFX/button-click".
        for (const std::string& f : e.files) clips.push_back("Sounds/SFX/" + f);
        entry["clips"] = clips;
        entry["volume"] = e.volume;
        // Written as a two-element array such as [0.97, 1.03]. Without a range the key is absent,
        // not null.
        if (e.pitch) entry["pitch"] = {e.pitch->first, e.pitch->second};
        // Entries are keyed by name, so a repeated name within one database would replace the
        // earlier entry without an error.
        root[e.name] = entry;
    }
    std::filesystem::path file = assets / "Sounds" / (db.name + ".json");
    // Opening replaces an existing file but does not create folders: `Sounds` must already exist
    // under `assets`, or the error below is returned.
    std::ofstream out(file);
    if (!out) return "cannot write " + file.string();
    out << root.dump(2) << '\n';
    return out ? "" : "short write to " + file.string();
}

}  // namespace synth
