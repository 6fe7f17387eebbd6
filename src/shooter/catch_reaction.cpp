/*
 * Answers an object with an Ammo component entering the zone with an animation and a sound;
 * without an animator, or with an empty sound name, that half is left out.
 */
#include "shooter/catch_reaction.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/scene_object.hpp"
#include "audio/game_sounds.hpp"
#include "shooter/ammo.hpp"

void CatchReaction::onTriggerEnter2D(engine::SceneObject& other) {
    if (!other.get<Ammo>()) return;
    if (animator) animator->setTrigger(trigger);
    if (!sound.empty()) game_sounds::playSfx(world(), sound);
}

BREW_COMPONENT(CatchReaction, "CatchReaction") {
    type.field("animator", &CatchReaction::animator).field("trigger", &CatchReaction::trigger).field("sound", &CatchReaction::sound);
}
