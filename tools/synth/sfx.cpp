/*
 * Holds the catalogue of sound effects and the finishing pass that gives a rendered effect its
 * common level, clean ends and bounded length. The catalogue pairs a file name and a description
 * with a function, and nothing is rendered until that function is called.
 */
#include "sfx.hpp"

#include <algorithm>

#include "buffer_ops.hpp"

namespace synth {

// Works on its own copy. The order matters: the offset goes first so that it does not count as
// sound when the quiet tail is trimmed, and the level is set last because the steps before it can
// change the peak.
Mono finishEffect(Mono m) {
    removeDc(m);
    trimTail(m, -50.0);
    if (m.size() > framesOf(2.0)) {
        m.resize(framesOf(2.0));
        // The cut at 2 s can fall in the middle of a loud sound, so a longer fade of 0.15 s hides
        // it.
        fadeEdges(m, 0.0, 0.15);
    }
    fadeEdges(m, 0.0005, 0.01);
    // Padding comes after the fades; done earlier, the closing fade would act on the added silence
    // and leave the sound's real end abrupt.
    if (m.size() < framesOf(0.1)) m.resize(framesOf(0.1), 0.0f);
    normalise(m, -3.0);
    return m;
}

// File names count from 1 but variants count from 0, so "ingredient-click-3" renders
// ingredientClick(2). The lambdas bind that number, because render takes no arguments.
std::vector<EffectRecipe> effectRecipes() {
    return {
        {"button-click", "crisp, short UI tick", buttonClick},
        {"ingredient-click-1", "soft wooden tap, low", [] { return ingredientClick(0); }},
        {"ingredient-click-2", "soft wooden tap, middle", [] { return ingredientClick(1); }},
        {"ingredient-click-3", "soft wooden tap, high", [] { return ingredientClick(2); }},
        {"window-show", "popup swoosh ending in a pop", windowShow},
        {"new-order-bell", "shop-counter bell, ding-ding", newOrderBell},
        {"cauldron-bubble", "light, quick bubbling", cauldronBubble},
        {"cauldron-brew", "deep slow boil with a magic swell", cauldronBrew},
        {"ingredient-drop-1", "dull plop into the brew", [] { return ingredientDrop(0); }},
        {"ingredient-drop-2", "dull plop, a little deeper", [] { return ingredientDrop(1); }},
        {"ingredient-right", "bright two-note chime with sparkle", ingredientRight},
        {"ingredient-wrong", "low dissonant buzz over a thud", ingredientWrong},
        {"shield-activate", "humming power-up that opens up", shieldActivate},
        {"shield-off", "glassy crack, then the hum winds down", shieldOff},
        {"freeze-time", "icy whoosh falling as time slows", freezeTime},
        {"freeze-time-ended", "reversed whoosh, then a clock tick", freezeTimeEnded},
        {"combo-shield-time", "rising arpeggio over hum and whoosh", comboShieldTime},
        {"order-cleared", "brassy fanfare with glockenspiel", orderCleared},
        {"game-over", "sad VI-V-i cadence, theremin on top", gameOver},
        {"cartoon-blooper", "comic falling slide whistle", cartoonBlooper},
        {"brew-pop", "round bubble bursting", brewPop},
        {"streak-note", "clear glockenspiel ping, pitched up along a streak", streakNote},
        {"shield-break", "glass crack and tinkling shards", shieldBreak},
        {"rank-up", "rising brass fanfare with a glockenspiel run", rankUp},
        {"new-best", "celesta climb into a held major chord", newBest},
        {"achievement", "two bell strikes a fifth apart with a shimmer above", achievementChime},
        {"clock-tick", "a pocket watch's dry tick, one a second as time runs short", clockTick},
        {"splash-sting", "eerie-sweet celesta shimmer as the logo lights", splashSting},
    };
}

}  // namespace synth
