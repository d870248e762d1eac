#pragma once
// Small builders for scene data: the camera, canvases and the usual widgets, so scene builders read as a list of
// what the scene holds.
#include <string>

#include "Engine/Math.h"
#include "Engine/Ui/Text.h"

namespace Engine
{
class Scene;
class GameObject;
class Camera;
namespace Ui
{
class Button;
class Image;
class RectTransform;
} // namespace Ui
} // namespace Engine

namespace Scenes
{
/// The least height (720 x 1280 reference units) of anything a finger presses.
inline constexpr float FingerSize = 88.0f;

/// The scene's orthographic main camera with its resizer: half height 9 world units on screens up to 2:1, more on
/// taller ones, so nine world units always fit across.
Engine::Camera& MakeMainCamera(Engine::Scene& scene, Engine::Color background);
/// A screen-space canvas with a 720 x 1280 scaler that matches the width and the resizer that gives taller screens
/// a taller reference, its event system included.
Engine::GameObject& MakeCanvas(Engine::Scene& scene, const std::string& name, const std::string& sortingLayer,
                               int order);
/// A rectangle under parent, anchored between anchorMin and anchorMax, with position and size delta.
Engine::GameObject& MakeRect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size);
/// A rectangle stretched over the whole parent.
Engine::GameObject& MakeFullRect(Engine::GameObject& parent, const std::string& name);
Engine::Ui::Text& AddText(Engine::GameObject& object, const std::string& text, float fontSize, Engine::Color color,
                          Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
/// The scene's pools with its audio sources (every scene that plays sounds needs one), plus any further entries.
Engine::GameObject& MakeScenePools(Engine::Scene& scene);
Engine::Ui::Image& AddImage(Engine::GameObject& object, const std::string& sprite, Engine::Color color);

/// The look of a button made by MakeButton.
struct ButtonDef
{
    std::string sprite = "ui_button";
    Engine::Color color = Engine::Color::white();
    /// Nine-sliced background (dialog buttons) instead of a stretched one.
    bool sliced = false;
    /// Shown in the child "Label" (made also when empty, for text set later).
    std::string label;
    float fontSize = 30.0f;
    Engine::Color labelColor = Engine::Color::white();
    bool boldLabel = false;
};
/// Every button of the game: a background image, the engine button and the shared press feedback
/// (CustomUIButton: 92 % and 0.9 alpha while pressed), with its label in the child "Label".
Engine::Ui::Button& MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size,
                               const ButtonDef& def);
} // namespace Scenes
