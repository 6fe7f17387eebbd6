// The sound databases: every name the game plays is there, in the format the player reads.
#include <gtest/gtest.h>

#include <set>

#include "sound_files.hpp"

namespace {

using content::loadDatabase;

// Every effect name the game asks for, by database.
const std::vector<std::pair<std::string, std::vector<std::string>>> kNames{
    {"SFX",
     {"button_click", "Cauldron1", "Cauldron2", "Ingredient_wrong", "Ingredient-click",
      "Ingredient-drop", "Ingredient-right", "new_quest-order", "quest-order_cleared",
      "sfx-combo-shield&time", "sfx-freeza-time-ended", "sfx-freeze-time", "sfx-gameover",
      "sfx-shield-activate", "sfx-shield-off", "window_UI_show", "splash_sting"}},
    {"Example Alerts", {"Cartoon Blooper"}},
};

TEST(SoundTables, EveryNameTheGamePlaysHasAnEntry) {
    for (const auto& [database, names] : kNames) {
        nlohmann::json db = loadDatabase(database);
        // Stops the test at the first database that cannot be used, since looking up names in a
        // null or discarded value would report every one of them as missing and hide the real
        // cause.
        ASSERT_TRUE(db.is_object()) << database << ".json is missing or not a JSON object";
        for (const std::string& name : names)
            EXPECT_TRUE(db.contains(name)) << database << ": " << name;
    }
}

// Walks the entries found in each file, not the names in kNames, so an entry that no listed name
// refers to must be well formed too.
TEST(SoundTables, EntriesHaveClipsVolumeAndPitchInRange) {
    for (const auto& [database, names] : kNames) {
        nlohmann::json db = loadDatabase(database);
        ASSERT_TRUE(db.is_object()) << database;
        for (const auto& [name, entry] : db.items()) {
            SCOPED_TRACE(database + ": " + name);
            ASSERT_TRUE(entry.is_object());
            for (const auto& [key, value] : entry.items())
                EXPECT_TRUE(key == "clips" || key == "volume" || key == "pitch")
                    << "unknown key " << key;
            // Presence is tested before indexing because operator[] does not report an absent key.
            // The && also keeps the type test from running without one.
            ASSERT_TRUE(entry.contains("clips") && entry["clips"].is_array());
            EXPECT_FALSE(entry["clips"].empty());
            for (const auto& clip : entry["clips"]) {
                ASSERT_TRUE(clip.is_string());
                std::filesystem::path p = clip.get<std::string>();
                // clipFile appends .ogg or .wav itself, so "hit.ogg" would be looked up as
                // "hit.ogg.ogg". Any dot in the file name counts as an extension here: "hit.v2"
                // fails as well.
                EXPECT_TRUE(p.extension().empty())
                    << p << " must be a resource path without extension";
                // Joining an absolute path onto the asset folder with operator/ discards the
                // folder, and the lookup would then leave the assets.
                EXPECT_TRUE(p.is_relative()) << p;
            }
            // Volume and pitch are optional; an entry with clips alone passes. Both ends of the
            // volume range are allowed.
            if (entry.contains("volume")) {
                ASSERT_TRUE(entry["volume"].is_number());
                double v = entry["volume"];
                EXPECT_GE(v, 0.0);
                EXPECT_LE(v, 1.0);
            }
            if (entry.contains("pitch")) {
                const auto& p = entry["pitch"];
                // The size is tested before p[0] and p[1] are touched, so a shorter array fails
                // cleanly instead of being read past its end.
                ASSERT_TRUE(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number());
                // The pair is a low and a high bound. [0.9, 1.1] and [1, 1] pass, while [1.1, 0.9]
                // fails on order and [0, 1] on the zero.
                EXPECT_GT(p[0].get<double>(), 0.0);
                EXPECT_LE(p[0].get<double>(), p[1].get<double>());
            }
        }
    }
}

// One distinct sound per name: no clip serves two names.
TEST(SoundTables, NoClipIsSharedBetweenNames) {
    // Declared outside the loops so that a clip repeated in the other database is caught too. A
    // clip listed twice within one entry also fails, because insert reports false for any repeat.
    std::set<std::string> seen;
    for (const auto& [database, names] : kNames) {
        nlohmann::json db = loadDatabase(database);
        ASSERT_TRUE(db.is_object()) << database;
        for (const auto& [name, entry] : db.items())
            for (const auto& clip : entry.value("clips", nlohmann::json::array()))
                EXPECT_TRUE(seen.insert(clip.get<std::string>()).second)
                    << clip << " is used twice (again by " << name << ")";
    }
}

}  // namespace
