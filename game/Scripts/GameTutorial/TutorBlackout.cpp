/*
 * Frames an opening with four bands that fill the rest of the screen rectangle, laid out again on
 * each late update so they follow the hole. Blocking activates the awaiter object and freezes the
 * camera. Pointing at a target sets the hole's scale, the anchor and the opacity, then deactivates
 * the awaiter; the camera is released when the component is disabled.
 */
#include "Scripts/GameTutorial/TutorBlackout.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Core/Context.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/GameTutorial/TutorialController.h"

namespace GameTutorial
{
void TutorBlackout::OnCreate()
{
    SetAlpha(0.0f);
    LayoutBands();
}

void TutorBlackout::OnLateUpdate() { LayoutBands(); }

void TutorBlackout::LayoutBands()
{
    Engine::GameObject* hole = _hole.Get();
    const auto* screen = GetComponent<Engine::Ui::RectTransform>();
    if (!hole || !screen || _bands.size() < 4)
        return;
    const auto* holeRect = hole->GetComponent<Engine::Ui::RectTransform>();
    if (!holeRect)
        return;
    const Engine::Rect area = screen->rect();
    const float left = area.x;
    const float right = area.x + area.width;
    const float bottom = area.y;
    const float top = area.y + area.height;
    const Engine::Vector2 c = holeRect->anchoredPosition();
    const float half = HoleSize * 0.5f * hole->transform().localScale().x;
    // The edges are clamped to the screen. With a screen from -500 to 500, a hole centre at x 450
    // and a half size of 100, the hole runs from 350 to 500 and the right band gets width 0.
    const float holeTop = std::min(top, c.y + half);
    const float holeBottom = std::max(bottom, c.y - half);
    const float holeLeft = std::min(right, std::max(left, c.x - half));
    const float holeRight = std::max(left, std::min(right, c.x + half));
    auto place = [](Engine::Ui::RectTransform* band, float x0, float y0, float x1, float y1) {
        if (!band)
            return;
        band->SetAnchoredPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
        // A hole wholly above the screen leaves holeBottom higher than holeTop; the zero floor
        // then collapses the side bands while the lower band covers the screen.
        band->SetSizeDelta({std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    };
    // The upper and lower bands take the full width and the side bands just the hole's height, so
    // they don't overlap and darken a translucent area twice.
    place(_bands[0].Get(), left, holeTop, right, top);
    place(_bands[1].Get(), left, bottom, right, holeBottom);
    place(_bands[2].Get(), left, holeBottom, holeLeft, holeTop);
    place(_bands[3].Get(), holeRight, holeBottom, right, holeTop);
}

void TutorBlackout::SetAlpha(float alpha)
{
    for (auto& ref : _spriteRenderer)
        if (Engine::Ui::Image* image = ref.Get())
        {
            Engine::Color c = image->color();
            c.a = alpha;
            image->SetColor(c);
        }
}

void TutorBlackout::BlockAll()
{
    if (Engine::GameObject* awaiter = _awaiterCollider.Get())
        awaiter->SetActive(true);
    Core::Context::TransparentCameraProvider().ManualFreezeCamera(true);
}

void TutorBlackout::SetPoint(Engine::GameObject& target, float alpha, Engine::GameObject* customParent)
{
    (void)customParent; // the blackout draws on its own screen canvas and follows the target there
    if (Engine::GameObject* hole = _hole.Get())
    {
        // An interface target lends its scale to the hole; a scene object's scale is in world units.
        const Engine::Vector3 scale = target.GetComponent<Engine::Ui::RectTransform>()
                                          ? target.transform().localScale()
                                          : Engine::Vector3{1.0f, 1.0f, 1.0f};
        hole->transform().SetLocalScale({scale.x, scale.y, 1.0f});
    }
    if (auto* anchor = GetComponent<TutorScreenAnchor>())
        anchor->Follow(target);
    // Fits the bands to the new hole scale now instead of at the next late update, before they
    // become visible.
    LayoutBands();
    SetAlpha(alpha);
    if (Engine::GameObject* awaiter = _awaiterCollider.Get())
        awaiter->SetActive(false);
}

bool TutorBlackout::IsBlocking() const
{
    // The awaiter's own active flag is the blocking state, so without an awaiter this is false
    // even after BlockAll.
    const Engine::GameObject* awaiter = _awaiterCollider.Get();
    return awaiter && awaiter->activeSelf();
}

void TutorBlackout::OnDisable()
{
    // Undoes the freeze from BlockAll, which SetPoint leaves in place.
    Core::Context::TransparentCameraProvider().ManualFreezeCamera(false);
    TutorialController::SetBlackoutActive(false);
}
} // namespace GameTutorial
