/*
 * Turns a screen size into a canvas scale factor, either fixed or blended from the width and
 * height ratios to a reference resolution.
 */
#include "Engine/Ui/CanvasScaler.h"

#include <cmath>

#include "Engine/Log.h"

namespace Engine::Ui
{
void CanvasScaler::SetReferenceResolution(Vector2 value)
{
    // ComputeScaleFactor divides by both values, so zero must not get in.
    if (value.x <= 0.0f || value.y <= 0.0f)
    {
        Log::Error("CanvasScaler: reference resolution must be positive; kept " +
                   std::to_string(_def.referenceResolution.x) + " x " + std::to_string(_def.referenceResolution.y));
        return;
    }
    _def.referenceResolution = value;
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const
{
    if (_def.uiScaleMode == ScaleMode::ConstantPixelSize)
        return _def.scaleFactor > 0.0f ? _def.scaleFactor : 1.0f;
    if (screenWidth <= 0.0f || screenHeight <= 0.0f)
        return 1.0f;
    // Blending logarithms lets opposite ratios cancel: 800 x 600 shown at 1600 x 300 gives 1 and
    // -1, so m = 0.5 yields 2^0 = 1, where averaging the ratios gives 1.25.
    float logWidth = std::log2(screenWidth / _def.referenceResolution.x);
    float logHeight = std::log2(screenHeight / _def.referenceResolution.y);
    float m = _def.matchWidthOrHeight;
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}
} // namespace Engine::Ui
