#pragma once
// Where the game scene meets the audio layer: effects by database and name, and the two
// music channels it drives.
#include <string_view>

namespace engine {
class SceneObject;
}

namespace sound_bridge {

// The effect names the game scene plays from the database "SFX".
inline constexpr std::string_view SFX_INGREDIENT_WRONG = "Ingredient_wrong";
inline constexpr std::string_view SFX_INGREDIENT_CLICK = "Ingredient-click";
inline constexpr std::string_view SFX_INGREDIENT_DROP = "Ingredient-drop";
inline constexpr std::string_view SFX_INGREDIENT_RIGHT = "Ingredient-right";
inline constexpr std::string_view SFX_NEW_QUEST_ORDER = "new_quest-order";
inline constexpr std::string_view SFX_QUEST_ORDER_CLEARED = "quest-order_cleared";
inline constexpr std::string_view SFX_SFX_COMBO_SHIELD_TIME = "sfx-combo-shield&time";
inline constexpr std::string_view SFX_SFX_FREEZE_TIME = "sfx-freeze-time";
inline constexpr std::string_view SFX_SFX_SHIELD_ACTIVATE = "sfx-shield-activate";
inline constexpr std::string_view SFX_WINDOW_UI_SHOW = "window_UI_show";
inline constexpr std::string_view SFX_SFX_GAMEOVER = "sfx-gameover";
inline constexpr std::string_view RESOURCE_BGM_GAMEPLAY = "Sounds/BGM/BGM-Gameplay-batlake";

enum class Channel { MUSIC_1, MUSIC_2 };

void play(std::string_view database, std::string_view name);
inline void playSfx(std::string_view name) { play("SFX", name); }

void setVolume(Channel c, float volume, float duration);
void playMusic(Channel c, std::string_view path, float fadeOut, float fadeIn);
void stopMusic(Channel c, float fadeOut);
void setPitch(Channel c, float pitch);
// The object tempo tweens are bound to; null when the channel has none.
engine::SceneObject* host(Channel c);

}  // namespace sound_bridge
