#pragma once
// The game's sound effects, one recipe each.
#include <functional>
#include <string>
#include <vector>

#include "core.hpp"

namespace synth {

struct EffectRecipe {
    std::string file;  // plain file name under Sounds/SFX, without extension
    std::string about;
    std::function<Mono()> render;
};

std::vector<EffectRecipe> effectRecipes();

// Clean ends, peak at -3 dBFS, length kept within 0.1 .. 2 s.
Mono finishEffect(Mono m);

// Recipes, grouped by where they sound.
Mono buttonClick();
Mono ingredientClick(int variant);
Mono windowShow();
Mono newOrderBell();

Mono cauldronBubble();
Mono cauldronBrew();
Mono ingredientDrop(int variant);
Mono ingredientRight();
Mono ingredientWrong();

Mono shieldActivate();
Mono shieldOff();
Mono freezeTime();
Mono freezeTimeEnded();
Mono comboShieldTime();

Mono orderCleared();
Mono gameOver();
Mono cartoonBlooper();

Mono brewPop();
Mono streakNote();
Mono shieldBreak();
Mono rankUp();
Mono newBest();
Mono achievementChime();
Mono clockTick();

Mono splashSting();

}  // namespace synth
