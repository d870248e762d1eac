/*
 * Turns the safe area's pixels into anchor fractions of the screen, once, at creation.
 */
#include "Scripts/UI/UISafeArea.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"

void UISafeArea::OnCreate()
{
    const Engine::Rect area = Engine::Ui::Screen::safeArea();
    const float width = static_cast<float>(Engine::Ui::Screen::width());
    const float height = static_cast<float>(Engine::Ui::Screen::height());
    // Also keeps both divisors below positive.
    if (!(area.height < height) || width <= 0.0f || height - yOffset <= 0.0f)
        return;
    auto* rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!rect)
        return;
    // On a 1000x2000 screen, an area at y 100 with height 1800 and no yOffset gives vertical
    // anchors 0.05 and 0.95.
    rect->SetAnchorMin({area.x / width, area.y / height});
    rect->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / (height - yOffset)});
}
