#pragma once
// How canvas units map to screen pixels on screens of other sizes.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"

namespace Engine::Ui
{
enum class ScaleMode
{
    /// scaleFactor as set.
    ConstantPixelSize,
    /// From the reference resolution and the match setting.
    ScaleWithScreenSize,
};

struct CanvasScalerDef
{
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{720.0f, 1280.0f};
    /// 0 matches the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    /// ConstantPixelSize only.
    float scaleFactor = 1.0f;
};

/// On a root canvas. ScaleWithScreenSize: factor = 2^lerp(log2(w / refW), log2(h / refH), match), so a canvas
/// is refW units wide at match 0 and refH units tall at match 1 on any screen.
class CanvasScaler final : public Behaviour
{
public:
    explicit CanvasScaler(const CanvasScalerDef& def = {}) : _def(def) {}
    ScaleMode uiScaleMode() const { return _def.uiScaleMode; }
    void SetUiScaleMode(ScaleMode value) { _def.uiScaleMode = value; }
    Vector2 referenceResolution() const { return _def.referenceResolution; }
    /// Sizes at or below 0 are refused (logged).
    void SetReferenceResolution(Vector2 value);
    float matchWidthOrHeight() const { return _def.matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _def.matchWidthOrHeight = value < 0 ? 0 : (value > 1 ? 1 : value); }
    float scaleFactor() const { return _def.scaleFactor; }
    void SetScaleFactor(float value) { _def.scaleFactor = value; }

    /// The factor for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    CanvasScalerDef _def;
};
} // namespace Engine::Ui
