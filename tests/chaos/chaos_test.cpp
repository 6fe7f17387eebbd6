// Damaged and missing assets of every kind against a headless autoplay of the real program:
// it must not crash or hang, must name the file and what is wrong in its log, and must
// leave the player's data as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/data_folder.hpp"
#include "support/program.hpp"

namespace fs = std::filesystem;

namespace {

// Returns the bytes unchanged, with no newline conversion. A file that cannot be opened gives an
// empty string rather than an error, which the check on kept copies at the end of the test relies
// on.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The half is rounded down, so a file of 5 bytes keeps 2. For JSON this leaves brackets open, and
// for sound it leaves a valid start with the rest missing.
void cutInHalf(const fs::path& file) {
    std::string bytes = readAll(file);
    writeAll(file, bytes.substr(0, bytes.size() / 2));
}

void replaceWithDirectory(const fs::path& file) {
    // A directory cannot be made where a file stands, so the file goes first. Removing a name that
    // does not exist is no error, which lets the cases for the save and options files use this in
    // an empty data folder.
    fs::remove(file);
    fs::create_directory(file);
}

// Opening a pipe to read normally blocks until something opens it to write. Nothing does here, so
// a program that opened it without looking at its type first would hang.
void replaceWithPipe(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

// Replaces the first occurrence of what in a text file.
void edit(const fs::path& file, const std::string& what, const std::string& with) {
    std::string text = readAll(file);
    auto at = text.find(what);
    // Fails when the asset no longer holds the expected text, so that a case cannot pass by
    // damaging nothing. The assertion returns from this helper alone; the test itself goes on.
    ASSERT_NE(at, std::string::npos) << what << " in " << file;
    writeAll(file, text.replace(at, what.size(), with));
}

// What one run of the program left behind. The defaults describe a program that never started: its
// exit code of -1 matches no case, so the test fails.
struct Outcome {
    int exitCode = -1;  // -1: killed by a signal
    int signal = 0;
    bool hung = false;
    std::string log;
};

// The real program on a copy of the assets, with its own data folder.
Outcome play(const fs::path& assets, const fs::path& data, std::vector<std::string> args) {
    // The log goes beside the data folder and not into it, so the data folder holds just what the
    // case and the program put there.
    fs::path log = data.parent_path() / "run.log";
    args.insert(args.end(), {"--log", log.string()});
    // The program gets its assets and data from the scratch folders through its environment. SDL's
    // dummy drivers let the windowed cases run on a machine with no display or sound device.
    testing_support::Program game({BREWMIRE_PROGRAM, args,
                                   {"BREWMIRE_*", "SDL_*", "BREWMIRE_ASSETS=" + assets.string(),
                                    "BREWMIRE_DATA_DIR=" + data.string(), "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy", "SDL_FRAMEBUFFER_ACCELERATION=0"}});
    Outcome run;
    if (!game.started()) return run;
    // A run of a few seconds of game time takes well under a second; a minute is a hang.
    const testing_support::Program::Exit exit = game.wait(std::chrono::seconds(60));
    run.hung = exit.hung;
    run.exitCode = exit.code;
    run.signal = exit.signal;
    // Read after the wait, when the program has ended and its log is no longer growing.
    run.log = readAll(log);
    return run;
}

// One damage and what the program must make of it. The damage gets both folders, since some cases
// spoil assets and others the player's files. Exit code 0 means the program carried on without the
// damaged part; 1 is expected where it cannot start, for example without its first scene or a
// playable catalogue.
struct Case {
    const char* name;
    std::function<void(const fs::path& assets, const fs::path& data)> damage;
    const char* line;  // expected in the log, at warning or error level; empty: none needed
    int exitCode = 0;
    // Instead of autoplaying from the splash: a start in the game scene, or a short player's
    // (windowed) run, the only kind that reads the options file.
    std::vector<std::string> args = {};
};

const std::vector<std::string> kStartInGame = {"--headless", "--scene", "Game", "--frames", "10"};
const std::vector<std::string> kWindowed = {"--frames", "20"};
const std::vector<std::string> kStartInMenu = {"--headless", "--scene", "Main Menu", "--frames", "10"};

// Built on the first call and kept, so the references and the c strings taken from it stay valid.
// It copies the argument lists above, which must therefore be initialised before that first call.
// New cases go in the list; the test range and the test names follow from it.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"template removed", [](auto& a, auto&) { fs::remove(a / "Prefabs/Ingredient/Worm.json"); },
         "[error] Prefabs/Ingredient/Worm.json: no such template"},
        {"nested template removed", [](auto& a, auto&) { fs::remove(a / "Prefabs/Ingredient/Grass.json"); },
         "[error] Prefabs/Ingredient Mover Box.json: field \"prefab\": no template \"Prefabs/Ingredient/Grass\""},
        {"template truncated", [](auto& a, auto&) { cutInHalf(a / "Prefabs/HP.json"); },
         "[error] Prefabs/HP.json: malformed JSON"},
        {"template a directory", [](auto& a, auto&) { replaceWithDirectory(a / "Prefabs/HP.json"); },
         "[error] Prefabs/HP.json: is a directory, not a file"},
        {"template includes itself",
         [](auto& a, auto&) {
             // Adds the template as a child of itself. Loading it without a check for this would
             // never end.
             edit(a / "Prefabs/Ingredient/Salt.json", "\"components\"",
                  "\"children\": [{\"prefab\": \"Prefabs/Ingredient/Salt\"}], \"components\"");
         },
         "template \"Prefabs/Ingredient/Salt\" includes itself"},
        {"rotation past the float range",
         [](auto& a, auto&) { edit(a / "Prefabs/Ingredient Mover Box.json", "\"components\"", "\"rotation\": 1e39, \"components\""); },
         "[error] Prefabs/Ingredient Mover Box.json: field \"rotation\": number out of range"},
        {"zone beyond the physics world",
         [](auto& a, auto&) { edit(a / "Prefabs/Ingredient Mover Box.json", "\"size\": [\n        44,\n        44\n      ]", "\"size\": [1e30, 1e30]"); },
         "zone reaches beyond the physics world's range; left out of physics"},
        {"ingredient number out of range",
         [](auto& a, auto&) { edit(a / "Prefabs/Ingredient/Worm.json", "\"WORM\"", "999"); },
         "[error] Prefabs/Ingredient/Worm.json: field \"IngredientScript.ingredientType\": no value 999"},
        {"first scene removed", [](auto& a, auto&) { fs::remove(a / "scenes/Game.json"); },
         "[error] scenes/Game.json: no such scene \"Game\"", 1, kStartInGame},
        {"first scene a directory", [](auto& a, auto&) { replaceWithDirectory(a / "scenes/Game.json"); },
         "[error] scenes/Game.json: is a directory, not a file", 1, kStartInGame},
        {"game scene removed, the menu stays", [](auto& a, auto&) { fs::remove(a / "scenes/Game.json"); },
         "[error] scenes/Game.json: no such scene \"Game\""},
        {"scene objects nesting too deep",
         [](auto& a, auto&) {
             std::string deep;
             // Each level is an object inside an array, so 100 levels nest 200 deep as JSON. That
             // is over the limit of 64 for objects while leaving room below the limit of 256 for
             // JSON, so the object limit is the one reported. The next case goes far past the JSON
             // limit instead.
             for (int i = 0; i < 100; ++i) deep += "{\"children\": [";
             for (int i = 0; i < 100; ++i) deep += "]}";
             // Puts the nest in as the first element of the file's first array; the comma joins it
             // to the elements already there.
             edit(a / "scenes/Game.json", "[", "[" + deep + ",");
         },
         "[error] scenes/Game.json: field \"children\": objects nest deeper than 64 levels"},
        {"scene JSON nesting too deep, the menu stays",
         [](auto& a, auto&) { edit(a / "scenes/Game.json", "[", "[" + std::string(20000, '[') + std::string(20000, ']') + ","); },
         "[error] scenes/Game.json: nests deeper than 256 levels"},
        {"first scene changing a template's copy where it has no object",
         [](auto& a, auto&) { edit(a / "scenes/Main Menu.json", "\"View Options/Frame\"", "\"View Options/Framed\""); },
         "[error] scenes/Main Menu.json: field \"inside\": no object \"View Options/Framed\" in \"Prefabs/UI/Options "
         "Card\"; the file is refused",
         1, kStartInMenu},
        {"clip removed", [](auto& a, auto&) { fs::remove(a / "animations/Game/Pop In.json"); },
         "[error] Animation \"animations/Game/Pop In\": no such clip"},
        {"clip truncated", [](auto& a, auto&) { cutInHalf(a / "animations/Game/Pop In.json"); },
         "[error] animations/Game/Pop In.json: malformed JSON"},
        {"clip a pipe", [](auto& a, auto&) { replaceWithPipe(a / "animations/Game/Pop In.json"); },
         "[error] animations/Game/Pop In.json: is a pipe, not a file"},
        {"clip with a negative length",
         [](auto& a, auto&) { edit(a / "animations/Game/Pop In.json", "\"length\": 0.3", "\"length\": -3"); },
         "[error] Animation \"animations/Game/Pop In\": \"length\" is negative"},
        {"sound database removed", [](auto& a, auto&) { fs::remove(a / "Sounds/SFX.json"); },
         "[warning] Sound database \"SFX\" not found"},
        {"sound database truncated", [](auto& a, auto&) { cutInHalf(a / "Sounds/SFX.json"); },
         "[error] Sounds/SFX.json: malformed JSON"},
        {"sound file cut short",
         [](auto& a, auto&) { fs::resize_file(a / "Sounds/SFX/ingredient-click-1.ogg", 200); },
         "[warning] Cannot decode audio file"},
        {"music cut in half", [](auto& a, auto&) { cutInHalf(a / "Sounds/BGM/BGM-Gameplay-batlake.ogg"); }, ""},
        {"music removed", [](auto& a, auto&) { fs::remove(a / "Sounds/BGM/BGM-Gameplay-batlake.ogg"); },
         "[warning] Could not find audio file \"Sounds/BGM/BGM-Gameplay-batlake\""},
        {"picture removed", [](auto& a, auto&) { fs::remove(a / "Sprites/Ingredients/Worm.svg"); },
         "[error] Sprite \"Sprites/Ingredients/Worm\": no such picture"},
        {"picture cut short", [](auto& a, auto&) { fs::resize_file(a / "Sprites/Ingredients/Worm.svg", 10); },
         "[error] Sprite \"Sprites/Ingredients/Worm\": cannot read"},
        {"catalogue file removed", [](auto& a, auto&) { fs::remove(a / "catalogue/candies.json"); },
         "[error] Catalogue: candies.json: file: missing", 1},
        {"recipe with an unknown ingredient",
         [](auto& a, auto&) { edit(a / "catalogue/candies.json", "\"SALT\"", "\"SALTT\""); },
         "[error] Catalogue: candies.json: ABBRA: unknown ingredient \"SALTT\" (left out)", 1},
        {"a customer added without a picture",
         [](auto& a, auto&) {
             // The row is complete apart from its picture, which names no template. The customer
             // stays in the draw and is shown as nothing, so the program is expected to finish
             // normally.
             edit(a / "catalogue/characters.json", "[", "[{\"id\": \"MOE\", \"name\": \"Moe\", \"picture\": \"Prefabs/Character/Moe\", \"weight\": 100},");
         },
         "[error] Catalogue: characters.json: MOE: no picture \"Prefabs/Character/Moe\" (shown as nothing)"},
        {"save file damaged", [](auto&, auto& d) { writeAll(d / "playerProgress.sav", "not a save"); },
         "[warning] Cannot read playerProgress.sav"},
        {"save file a directory", [](auto&, auto& d) { replaceWithDirectory(d / "playerProgress.sav"); },
         "[warning] Cannot read playerProgress.sav"},
        {"options file a directory", [](auto&, auto& d) { replaceWithDirectory(d / "settings.json"); },
         "settings.json is a directory, not a file; using the defaults", 0, kWindowed},
        {"options file truncated", [](auto&, auto& d) { writeAll(d / "settings.json", "{\"musicVolume\": 0."); },
         "settings.json is damaged; using the defaults", 0, kWindowed},
    };
    return all;
}

// The parameter is an index into cases() and not the case itself, which holds a function that
// could not be printed usefully.
class Chaos : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Chaos, NoCrashNoHangAndOneClearLine) {
    const Case& c = cases()[GetParam()];
    // Each case has a scratch folder with its own full copy of the assets, so the damage does not
    // reach the real ones or another case, and cases may run side by side.
    engine::TestDataFolder scratch;
    const fs::path assets = scratch.path() / "assets", data = scratch.path() / "data";
    fs::copy(BREWMIRE_ASSET_DIR, assets, fs::copy_options::recursive);
    fs::create_directory(data);
    c.damage(assets, data);
    // The player's data before the run, to see it untouched.
    std::vector<std::pair<fs::path, std::string>> before;
    // The bytes are taken after the damage, so a damaged save counts as the player's data too and
    // must survive. Directories put in place of files have no bytes to compare and are passed
    // over.
    for (auto& e : fs::directory_iterator(data))
        if (e.is_regular_file()) before.emplace_back(e.path(), readAll(e.path()));

    // Most damage shows only once the game is under way, so the usual run autoplays 20 seconds.
    // The fixed seed gives the same game each time, so a failing case can be repeated.
    Outcome run = play(assets, data,
                       c.args.empty() ? std::vector<std::string>{"--headless", "--autoplay", "--seed", "7", "--seconds", "20"}
                                      : c.args);
    EXPECT_FALSE(run.hung) << c.name;
    // A crash ends the program by a signal, which is checked apart from the exit code so that the
    // failure says which of the two it was.
    EXPECT_EQ(run.signal, 0) << c.name;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.log;
    if (*c.line) {
        EXPECT_NE(run.log.find(c.line), std::string::npos) << c.name << ": no line \"" << c.line << "\" in\n" << run.log;
        // Said once, not once per copy or per frame.
        std::size_t first = run.log.find(c.line);
        // Searching from one past the first match finds a repeat. If the line was missing
        // altogether, first is npos and adding 1 wraps to 0, so this searches the whole log again,
        // finds nothing and leaves the failure to the check above.
        EXPECT_EQ(run.log.find(c.line, first + 1), std::string::npos) << c.name << ": said more than once";
    }
    // A save may replace a damaged file once its bytes are kept beside it.
    for (auto& [file, bytes] : before) {
        fs::path kept = file;
        kept += ".damaged";
        // Either the file is as it was or its old bytes lie beside it, as in
        // playerProgress.sav.damaged. If no such copy exists it reads as empty, so a file that
        // changed without one fails.
        EXPECT_TRUE(readAll(file) == bytes || readAll(kept) == bytes) << c.name << ": " << file << " lost";
    }
}

// The range stops before its end value, so the indexes run from 0 to the last case.
INSTANTIATE_TEST_SUITE_P(Assets, Chaos, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // Google Test allows only letters, digits and underscores in these
                             // names, so "template removed" becomes "template_removed". Names must
                             // also be unique, so two cases may not differ in punctuation or
                             // spaces alone.
                             std::string name = cases()[info.param].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
