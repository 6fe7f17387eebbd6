#pragma once
// Taking part in the boards: off until the player turns it on with a name. Kept in
// "scores.json" in the data folder beside the options; read only by a player's run, so a
// headless run (tests, a verification) never posts anything.
#include <filesystem>
#include <string>
#include <string_view>

namespace scores {

struct ScoreSettingsValues {
    bool takePart = false;
    std::string name;
    // Where the score server is, e.g. "http://scores.example:8080". Empty: in the browser,
    // the server the page came from; on the desktop, none (nothing is posted).
    std::string server;
};

class ScoreSettings {
public:
    static constexpr std::string_view FILE_NAME = "scores.json";

    static const ScoreSettingsValues& values();
    // Taking part needs a valid name; false (and nothing changes) without one.
    static bool setTakePart(bool on);
    // False for a name the boards would refuse (the old one stays).
    static bool setName(const std::string& name);
    static void setServer(const std::string& address);
    // True when a finished game would be posted.
    static bool posting();

    // Reads the file in `folder` (missing or damaged: defaults, the latter with one line);
    // empty: defaults, kept for the process only.
    static void load(const std::filesystem::path& folder);
    static unsigned revision();
};

}  // namespace scores
