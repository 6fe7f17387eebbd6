#pragma once
// Penner's easing curves: t in [0, 1] to eased progress.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

float ease(Ease e, float t);
// Parses a name like "InOutCirc" (data files); Linear when unknown.
Ease easeFromName(const char* name, bool* known = nullptr);

}  // namespace engine
