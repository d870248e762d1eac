#pragma once
// A small engine-only scene for the UI pixel checks: a screen-space canvas on "UIScene" (scaler matching the
// width of 720 x 1280) with a sprite image, a title, a button, a masked scroll view and a tweened image, plus two
// world sprites that sort around the canvas. Positions are canvas units from the screen centre unless noted; the
// camera is size 5 at the origin over a black background.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"

namespace UiTestScene
{
inline constexpr Engine::Color Background{0.0f, 0.0f, 0.0f, 1.0f};

/// A cyan "square" image, 100 x 100, pinned 20 units from the top-left corner; this is its centre, measured from
/// that corner.
inline constexpr Engine::Vector2 BadgeFromTopLeft{70.0f, -70.0f};
inline constexpr Engine::Color BadgeColor{0.0f, 1.0f, 1.0f, 1.0f};
/// A purple bar stretched along the bottom edge, 80 units tall.
inline constexpr float FooterHeight = 80.0f;
inline constexpr Engine::Color FooterColor{0.5f, 0.0f, 0.5f, 1.0f};
/// Yellow title text in a 500 x 80 box hanging 40 units below the top centre.
inline constexpr float TitleFromTop = 80.0f; // the box's centre
inline constexpr Engine::Color TitleColor{1.0f, 0.9f, 0.2f, 1.0f};

/// An orange 300 x 100 button with a dark "PLAY" label in its middle; ButtonProbe is left of the label.
inline constexpr Engine::Vector2 ButtonCentre{0.0f, 250.0f};
inline constexpr Engine::Vector2 ButtonProbe{-120.0f, 250.0f};
inline constexpr Engine::Color ButtonColor{1.0f, 0.5f, 0.0f, 1.0f};
/// The pressed tint (the colour block's default) multiplies the button's colour.
inline constexpr Engine::Color PressedTint{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};

/// A vertical, clamped scroll view without inertia: a 400 x 300 viewport (dark grey, clipped by a RectMask2D)
/// whose top edge is at y 0, over content of six 90-unit rows, one every 100 units from the top.
inline constexpr float ViewportTop = 0.0f;
inline constexpr float ViewportBottom = -300.0f;
inline constexpr Engine::Color ViewportColor{0.2f, 0.2f, 0.2f, 1.0f};
inline constexpr Engine::Color RowColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                              {1, 1, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 1}};
/// The centre of row `index` while the content is at the top.
constexpr Engine::Vector2 RowCentre(int index)
{
    return {0.0f, ViewportTop - 45.0f - 100.0f * static_cast<float>(index)};
}

/// A white 80 x 80 image at y GhostY that moves from x GhostFromX to GhostToX and fades from alpha 1 to 0, both
/// linear over GhostSeconds, from the scene's first update.
inline constexpr float GhostY = -360.0f;
inline constexpr float GhostFromX = -250.0f;
inline constexpr float GhostToX = 250.0f;
inline constexpr float GhostSeconds = 2.0f;

/// World units: a purple 3 x 1 canvas image centred here, with a red sprite on "UIDialogs" over its left part
/// and a green sprite on "Default" (order 100) behind its right part.
inline constexpr Engine::Vector2 StageWorld{0.0f, -3.75f};
inline constexpr Engine::Color StageColor{0.5f, 0.0f, 1.0f, 1.0f};
inline constexpr Engine::Vector2 AboveSpriteWorld{-0.75f, -3.75f};
inline constexpr Engine::Vector2 BelowSpriteWorld{0.75f, -3.75f};

/// Starts the ghost's tweens when the scene begins and tells how far they have played.
class GhostMotion final : public Engine::Behaviour
{
public:
    /// Seconds the movement has played (0 before the scene begins).
    float elapsed() const { return _move.Elapsed(); }

protected:
    void OnBegin() override;

private:
    Engine::Tween _move;
    Engine::Tween _fade;
};

void Build(Engine::Scene& scene);
} // namespace UiTestScene
