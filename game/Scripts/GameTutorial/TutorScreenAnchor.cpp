/*
 * Moves a canvas element onto another object's place on the screen. Follow places it at once and
 * OnLateUpdate repeats the placement, going from the anchor to a screen point and from there to a
 * point of this object's own canvas. If a step fails, the element stays where it was.
 */
#include "Scripts/GameTutorial/TutorScreenAnchor.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace GameTutorial
{
bool TutorScreenAnchor::ScreenPointOf(const Engine::GameObject& object, Engine::Vector2& screen)
{
    if (const auto* rect = object.GetComponent<Engine::Ui::RectTransform>())
    {
        const Engine::Rect r = rect->rect();
        // The rect is relative to the pivot, so the centre has to be computed: with width 160, x =
        // 0 gives 80 and x = -80 gives 0.
        screen = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(
            *rect, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        return true;
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera)
        return false;
    const Engine::Vector3 p = camera->WorldToScreenPoint(object.transform().position());
    screen = {p.x, p.y};
    return true;
}

void TutorScreenAnchor::Follow(Engine::GameObject& anchor)
{
    _anchor = Engine::Ref<Engine::GameObject>(&anchor);
    Place();
}

bool TutorScreenAnchor::Place()
{
    Engine::GameObject* anchor = _anchor.Get();
    Engine::Ui::RectTransform* moved = _moved.Get();
    const auto* canvas = GetComponent<Engine::Ui::Canvas>();
    Engine::Vector2 screen;
    Engine::Vector2 point;
    // The checks run from left to right, so screen is filled before the canvas converts it into
    // point.
    if (!anchor || !moved || !canvas || !ScreenPointOf(*anchor, screen) || !canvas->ScreenToCanvasPoint(screen, point))
        return false;
    // Unmoved targets leave the pointer's canvas as it is.
    const Engine::Vector2 now = moved->anchoredPosition();
    if (now.x != point.x || now.y != point.y)
        moved->SetAnchoredPosition(point);
    return true;
}

void TutorScreenAnchor::OnLateUpdate() { Place(); }
} // namespace GameTutorial
