#pragma once
// Taking part in the boards: off until the player turns it on with a name. Kept in
// "scores.json" in the data folder beside the options; read only by a player's run, so a
// headless run (tests, a verification) never posts anything.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace scores {

struct ScoreSettingsValues {
    bool takePart = false;
    std::string name;
    // Where the score server is, e.g. "http://scores.example:8080". Empty: in the browser,
    // the server the page came from; on the desktop, none (nothing is posted).
    std::string server;
};

// One world's board settings: its setup reads them, its score client and screens ask it.
class ScoreSettings {
public:
    static constexpr std::string_view FILE_NAME = "scores.json";

    // The world's; a world set up without them gets the defaults, not kept.
    static ScoreSettings& of(engine::World& world);

    const ScoreSettingsValues& values() const { return values_; }
    // Taking part needs a valid name; false (and nothing changes) without one.
    bool setTakePart(bool on);
    // False for a name the boards would refuse (the old one stays).
    bool setName(const std::string& name);
    // False for an address that is none ("http://host[:port]" or "https://..."; empty
    // means none, or in the browser the page's own server): the old one stays.
    bool setServer(const std::string& address);
    // True when a finished game would be posted.
    bool posting() const;

    // Reads the file in `folder` (missing or damaged: defaults, the latter with one line);
    // empty: defaults, kept for this world only.
    void load(const std::filesystem::path& folder);
    unsigned revision() const { return revision_; }

    // What the world's text entry asks for now (only that setting's field shows the typing),
    // and the setting whose last line typed was refused (its field says why).
    enum class Asking { Nothing, Name, Server };
    Asking asking = Asking::Nothing;
    Asking refused = Asking::Nothing;

private:
    void changed();

    ScoreSettingsValues values_;
    std::filesystem::path file_;
    unsigned revision_ = 1;
};

}  // namespace scores
