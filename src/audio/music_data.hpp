/*
 * Holds compile-time string constants behind a deleted constructor, so they are read straight from
 * the class. Effect entries are bare names that need the database name beside them, while music
 * entries are slash-separated paths.
 */
#pragma once
// The one table of sound names: effects of the sound database "SFX" and the music paths.
#include <string_view>

class MusicData {
  public:
    MusicData() = delete;

    // The sound database every effect below is played from.
    static constexpr std::string_view SFX_DATABASE = "SFX";

    // Case, hyphens and underscores vary from one name to the next, so a lookup by exact text
    // needs each copied as it stands.
    static constexpr std::string_view SFX_BUTTON_CLICK = "button_click";
    static constexpr std::string_view SFX_CAULDRON1 = "Cauldron1";
    static constexpr std::string_view SFX_CAULDRON2 = "Cauldron2";
    static constexpr std::string_view SFX_INGREDIENT_WRONG = "Ingredient_wrong";
    static constexpr std::string_view SFX_INGREDIENT_CLICK = "Ingredient-click";
    static constexpr std::string_view SFX_INGREDIENT_DROP = "Ingredient-drop";
    static constexpr std::string_view SFX_INGREDIENT_RIGHT = "Ingredient-right";
    static constexpr std::string_view SFX_NEW_QUEST_ORDER = "new_quest-order";
    static constexpr std::string_view SFX_QUEST_ORDER_CLEARED = "quest-order_cleared";
    static constexpr std::string_view SFX_SFX_COMBO_SHIELD_TIME = "sfx-combo-shield&time";
    static constexpr std::string_view SFX_SFX_FREEZA_TIME_ENDED = "sfx-freeza-time-ended";
    static constexpr std::string_view SFX_SFX_FREEZE_TIME = "sfx-freeze-time";
    static constexpr std::string_view SFX_SFX_GAMEOVER = "sfx-gameover";
    static constexpr std::string_view SFX_SFX_SHIELD_ACTIVATE = "sfx-shield-activate";
    static constexpr std::string_view SFX_SFX_SHIELD_OFF = "sfx-shield-off";
    static constexpr std::string_view SFX_WINDOW_UI_SHOW = "window_UI_show";

    // The paths carry no extension: MusicPlayer passes ".ogg" and ".wav" separately when it asks
    // whether a track is still on its way.
    static constexpr std::string_view RESOURCE_BGM_GAMEPLAY = "Sounds/BGM/BGM-Gameplay-batlake";
    static constexpr std::string_view RESOURCE_BGM_MAINMENU = "Sounds/BGM/BGM-MainMenu";
};
