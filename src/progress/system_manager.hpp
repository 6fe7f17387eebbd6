#pragma once
// The global settings object: survives scene changes, gates saving, carries the game's progress.
#include <memory>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "progress/runtime_game_progress.hpp"

class SystemManager : public engine::Component {
  public:
    static constexpr std::string_view PLAYER_PREF_KEY_DEFAULT_LANGUAGE = "DEFAULT_LANGUAGE";
    static constexpr std::string_view OBJECT_NAME = "System Manager (Global - Do Not Remove)";

    bool SAVE_GAME_ENABLE = true;
    bool Test_ModeActive = false;
    static engine::Ref<SystemManager> instance;
    std::unique_ptr<RuntimeGameProgress> currentRuntimeGameProgress =
        std::make_unique<RuntimeGameProgress>();

    // The live instance, made on first use in the running world; null when no world runs.
    static SystemManager* getInstance();
};
