#pragma once
// Keeps a pointer (hand, arrow or blackout, each drawn on its own screen canvas) over the point of the screen
// where its anchor object is, whether the anchor is an interface element or a scene object seen by the camera.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class Transform;
namespace Ui
{
class Canvas;
class RectTransform;
} // namespace Ui
} // namespace Engine

namespace GameTutorial
{
class TutorScreenAnchor : public Engine::Behaviour
{
public:
    /// The element moved over the anchor (a child of the pointer's canvas, anchored at the centre).
    Engine::Ref<Engine::Ui::RectTransform> _moved;

    /// Starts following the anchor and places the pointer at once.
    void Follow(Engine::GameObject& anchor);
    Engine::GameObject* anchor() const { return _anchor.Get(); }
    /// The screen point of an object: the centre of an interface element, else the camera's view of it.
    static bool ScreenPointOf(const Engine::GameObject& object, Engine::Vector2& screen);
    /// Places the pointer over the anchor; false while the anchor cannot be seen.
    bool Place();

protected:
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _anchor;
};
} // namespace GameTutorial
