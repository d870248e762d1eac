/*
 * Scales an object by the screen's aspect relative to a reference aspect, bounded around its
 * original scale. OnCreate fills the static resolution if it is still zero, records the source
 * scale, then calls Resize.
 */
#include "ApplicationLibrary/Canvas/SquareResizer.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/Screen.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
void SquareResizer::Initialize()
{
    _cachedScreenResolution = {static_cast<float>(Engine::Ui::Screen::width()),
                               static_cast<float>(Engine::Ui::Screen::height())};
}

void SquareResizer::OnCreate()
{
    if (_cachedScreenResolution == Engine::Vector2::zero())
        Initialize();
    // With the defaults, 1080 x 2400 gives 0.45 / 0.5625 = 0.8, which Resize raises to 0.92.
    _adaptiveScale = (_cachedScreenResolution.x / _cachedScreenResolution.y) / _defaultScreenResolution;
    // Read before Resize overwrites it, so repeated Resize calls do not compound.
    _sourceScale = transform().localScale().x;
    Resize();
}

void SquareResizer::Resize()
{
    const float scaled = _sourceScale * _adaptiveScale;
    const float low = _minScaleMultiplier * _sourceScale;
    const float high = _maxScaleMultiplier * _sourceScale;
    // The lower bound is tested first, so a negative source scale (low > high) settles on low.
    float s = scaled;
    if (s < low)
        s = low;
    else if (s > high)
        s = high;
    transform().SetLocalScale({s, s, 1.0f});
}
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
