#pragma once
// The player's options: music and effects volume, calmer animations, full screen, relaxed
// timers, vibration. Kept in
// "settings.json" in the data folder (the save file's layout is fixed, so not there) and
// applied the moment they change.
#include <filesystem>
#include <string_view>

#include "engine/core/signal.hpp"

#include "progress/save_file.hpp"

struct SettingsValues {
    float musicVolume = 1;
    float effectsVolume = 1;
    // Calmer, shorter animations for players who want less movement on screen.
    bool reduceMotion = false;
    bool fullScreen = false;
    // An assist: every order gives half as much time again (results made with it are marked).
    bool relaxedTimers = false;
    // A light buzz on a mistake and at the game's end, where the device can buzz.
    bool vibration = true;
};

namespace engine {
class World;
}

// The options of one world's player: its setup reads them (a player's run from the data
// folder, a headless run the defaults), and whoever shows or follows them asks the world.
class Settings {
  public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    // `world`'s options: reads the file in this folder (missing: defaults; damaged: defaults
    // and one log line), applies it to the world's volumes and display, and saves every
    // later change there. An empty folder: defaults, kept for this world only.
    Settings(engine::World& world, const std::filesystem::path& folder);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The world's options; a world set up without them gets the defaults, not kept.
    static Settings& of(engine::World& world);

    const SettingsValues& values() const { return values_; }
    bool reduceMotion() const { return values_.reduceMotion; }
    float musicVolume() const { return values_.musicVolume; }
    float effectsVolume() const { return values_.effectsVolume; }
    bool fullScreen() const { return values_.fullScreen; }
    bool relaxedTimers() const { return values_.relaxedTimers; }
    bool vibration() const { return values_.vibration; }

    // Volumes are clamped to 0..1. Each change is applied and saved at once.
    void setMusicVolume(float v);
    void setEffectsVolume(float v);
    void setReduceMotion(bool on);
    void setFullScreen(bool on);
    void setRelaxedTimers(bool on);
    void setVibration(bool on);

    // The file in use; empty when the options are not kept.
    const std::filesystem::path& file() const { return file_; }
    // Bumped on every change, so views can refresh only when needed.
    unsigned revision() const { return revision_; }

    // The calls writes go through; tests swap in failing ones.
    static inline const saveFile::FileOps* fileOps = &saveFile::FileOps::system();

  private:
    void save() const;
    void changed();
    void applyVolumes() const;
    // Also reached from the world's F11 key through its display.
    void keepFullScreen(bool on);
    // The defaults of a world set up without options: neither applied nor kept.
    struct Unset {};
    Settings(engine::World& world, Unset);
    void hearFullScreen();

    engine::World& world_;
    SettingsValues values_;
    std::filesystem::path file_;
    unsigned revision_ = 1;
    engine::Connection fullScreenHeard_;
};
