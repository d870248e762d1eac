#pragma once
// Tweens of component properties. Each one has the component (or the material) as its kill target, so
// Tweens::Kill(image) stops them, and stops quietly when that component is destroyed.
#include <string>

#include "Engine/Math.h"
#include "Engine/Tweens.h"

namespace Engine
{
class Camera;
class Material;
class SkeletonView;
class SpriteRenderer;
class TrailRenderer;
class WorldText;
namespace Ui
{
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
} // namespace Ui

namespace Tweens
{
Tween ColorTo(SpriteRenderer& target, Color end, float duration);
Tween Fade(SpriteRenderer& target, float endAlpha, float duration);
/// Drawn size (width and height in world units).
Tween Size(SpriteRenderer& target, Vector2 end, float duration);
/// Drawn width; the height is kept.
Tween SizeX(SpriteRenderer& target, float endWidth, float duration);

/// Images and texts (any graphic of a canvas).
Tween ColorTo(Ui::Graphic& target, Color end, float duration);
Tween Fade(Ui::Graphic& target, float endAlpha, float duration);
Tween FillAmount(Ui::Image& target, float end, float duration);
Tween Fade(Ui::CanvasGroup& target, float endAlpha, float duration);
Tween SliderValue(Ui::Slider& target, float end, float duration);
Tween AnchorPos(Ui::RectTransform& target, Vector2 end, float duration);
Tween AnchorPosX(Ui::RectTransform& target, float end, float duration);
Tween AnchorPosY(Ui::RectTransform& target, float end, float duration);
Tween SizeDelta(Ui::RectTransform& target, Vector2 end, float duration);

/// Both ends of the trail's gradient.
Tween ColorTo(TrailRenderer& target, Color startEnd, Color endEnd, float duration);
Tween Fade(TrailRenderer& target, float endAlpha, float duration);
Tween ColorTo(SkeletonView& target, Color end, float duration);
Tween Fade(SkeletonView& target, float endAlpha, float duration);
Tween ColorTo(WorldText& target, Color end, float duration);
Tween Fade(WorldText& target, float endAlpha, float duration);

Tween OrthoSize(Camera& target, float end, float duration);

/// Material properties by name ("_Color", "_OutlineAlpha", ...); the material is the kill target.
Tween MaterialFloat(Material& target, std::string property, float end, float duration);
Tween MaterialColor(Material& target, std::string property, Color end, float duration);
/// The alpha of a colour property.
Tween MaterialFade(Material& target, std::string property, float endAlpha, float duration);
} // namespace Tweens
} // namespace Engine
