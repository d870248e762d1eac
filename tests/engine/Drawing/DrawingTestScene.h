#pragma once
// A small engine-only scene for pixel checks: sprites with material values, a mask, a line, a missing
// sprite and world text (image fills are checked on the painter directly), in front of one camera. Positions are world
// units; the camera is size 5 at the origin.
#include "Engine/Math.h"
#include "Engine/Scene.h"

namespace DrawingTestScene
{
inline constexpr Engine::Color Background{0.0f, 0.0f, 0.0f, 1.0f};
/// Where each probe sits (world units); a test reads the pixel there.
inline constexpr Engine::Vector2 RedSquare{-1.5f, 3.0f};
inline constexpr Engine::Vector2 BlueOverGreen{1.5f, 3.0f};
inline constexpr Engine::Vector2 LayerOverOrder{0.0f, 3.0f};
inline constexpr Engine::Vector2 Darkened{-1.5f, 1.5f};
inline constexpr Engine::Vector2 GradientBlended{1.5f, 1.5f};
inline constexpr Engine::Vector2 Masked{-1.5f, -1.5f}; // a 1.28-unit square masked to 0.5 x 0.5 around it
inline constexpr Engine::Vector2 Missing{1.5f, -1.5f};
inline constexpr float LineY = -3.0f;                // a yellow line from x -2 to 2
inline constexpr Engine::Vector2 Label{0.0f, -4.0f}; // white world text "HAUNT"

void Build(Engine::Scene& scene);
} // namespace DrawingTestScene
