#pragma once
// Easing functions of the tweens: the standard set, each in, out and in-out, plus linear and the flash eases.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "Engine/Enum.h"

namespace Engine
{
// clang-format off
#define NH_EASE_LIST(X)                                                                                           \
    X(Unset, 0) X(Linear, 1)                                                                                      \
    X(InSine, 2) X(OutSine, 3) X(InOutSine, 4)                                                                    \
    X(InQuad, 5) X(OutQuad, 6) X(InOutQuad, 7)                                                                    \
    X(InCubic, 8) X(OutCubic, 9) X(InOutCubic, 10)                                                                \
    X(InQuart, 11) X(OutQuart, 12) X(InOutQuart, 13)                                                              \
    X(InQuint, 14) X(OutQuint, 15) X(InOutQuint, 16)                                                              \
    X(InExpo, 17) X(OutExpo, 18) X(InOutExpo, 19)                                                                 \
    X(InCirc, 20) X(OutCirc, 21) X(InOutCirc, 22)                                                                 \
    X(InBack, 23) X(OutBack, 24) X(InOutBack, 25)                                                                 \
    X(InElastic, 26) X(OutElastic, 27) X(InOutElastic, 28)                                                        \
    X(InBounce, 29) X(OutBounce, 30) X(InOutBounce, 31)                                                           \
    X(Flash, 32) X(InFlash, 33) X(OutFlash, 34) X(InOutFlash, 35)
// clang-format on

/// Unset means "the default ease" (OutQuad for tweens, Linear for sequences).
NH_ENUM(Ease, int32_t, NH_EASE_LIST)

/// Shape parameters; a NaN field takes the ease's own default.
struct EaseParams
{
    /// Back: overshoot (default 1.70158). Elastic: amplitude (default 1). Flash: number of flashes (default 2).
    float amplitude = std::numeric_limits<float>::quiet_NaN();
    /// Elastic: period as a fraction of the duration (default 0.3). Flash: how far the value drops between
    /// flashes, 0 to 1 (default 1: back to the start).
    float period = std::numeric_limits<float>::quiet_NaN();
};

/// Eased progress for a progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease (back and elastic
/// overshoot in between). t outside [0, 1] is clamped.
float Evaluate(Ease ease, float t, const EaseParams& params = {});

/// The ease by its name ("OutQuad", "Flash", case-sensitive) or by its number as text; empty when unknown.
std::optional<Ease> ParseEase(std::string_view text);
} // namespace Engine
