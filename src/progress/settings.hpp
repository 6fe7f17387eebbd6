#pragma once
// The player's options: music and effects volume, calmer animations, full screen, relaxed
// timers, vibration. Kept in
// "settings.json" in the data folder (the save file's layout is fixed, so not there) and
// applied the moment they change.
#include <filesystem>
#include <string_view>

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

class Settings {
  public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    static const SettingsValues& values();
    static bool reduceMotion() { return values().reduceMotion; }
    static float musicVolume() { return values().musicVolume; }
    static float effectsVolume() { return values().effectsVolume; }
    static bool fullScreen() { return values().fullScreen; }
    static bool relaxedTimers() { return values().relaxedTimers; }
    static bool vibration() { return values().vibration; }

    // Volumes are clamped to 0..1. Each change is applied and saved at once.
    static void setMusicVolume(float v);
    static void setEffectsVolume(float v);
    static void setReduceMotion(bool on);
    static void setFullScreen(bool on);
    static void setRelaxedTimers(bool on);
    static void setVibration(bool on);

    // Reads the file in this folder (missing: defaults; damaged: defaults and one log
    // line), applies it and saves every later change there. An empty folder: defaults,
    // kept for the process only.
    static void load(const std::filesystem::path& folder);
    // The file in use; empty when the options are not kept.
    static std::filesystem::path file();
    // Bumped on every change, so views can refresh only when needed.
    static unsigned revision();

    // The calls writes go through; tests swap in failing ones.
    static inline const saveFile::FileOps* fileOps = &saveFile::FileOps::system();
};
