/*
 * Edits one component of a rectangle's size or local position by reading the whole value,
 * replacing that part and writing it back. The pixel getters share GetPixelRect, so size, width
 * and height follow the same snapping.
 */
#include "Scripts/Core/Utils/RectTransformExtensions.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Core::Utils
{
void RectTransformExtensions::SetWidth(Engine::Ui::RectTransform& tr, float width)
{
    tr.SetSizeDelta({width, tr.sizeDelta().y});
}

void RectTransformExtensions::SetHeight(Engine::Ui::RectTransform& tr, float height)
{
    tr.SetSizeDelta({tr.sizeDelta().x, height});
}

void RectTransformExtensions::SetLocalX(Engine::Ui::RectTransform& tr, float x)
{
    Engine::Vector3 p = tr.transform().localPosition();
    p.x = x;
    tr.transform().SetLocalPosition(p);
}

void RectTransformExtensions::SetLocalY(Engine::Ui::RectTransform& tr, float y)
{
    Engine::Vector3 p = tr.transform().localPosition();
    p.y = y;
    tr.transform().SetLocalPosition(p);
}

void RectTransformExtensions::SetLocalZ(Engine::Ui::RectTransform& tr, float z)
{
    Engine::Vector3 p = tr.transform().localPosition();
    p.z = z;
    tr.transform().SetLocalPosition(p);
}

void RectTransformExtensions::Shift(Engine::Ui::RectTransform& tr, Engine::Vector2 shift)
{
    Engine::Vector3 p = tr.transform().localPosition();
    p.x += shift.x;
    p.y += shift.y;
    tr.transform().SetLocalPosition(p);
}

Engine::Rect RectTransformExtensions::GetPixelRect(const Engine::Ui::RectTransform& tr)
{
    const Engine::Rect rect = tr.rect();
    const auto* canvas = tr.GetComponent<Engine::Ui::Canvas>();
    if (!canvas)
        return rect;
    const float scale = canvas->scaleFactor();
    // A scale of zero would make snap divide by zero, so the plain rectangle is returned.
    if (scale <= 0.0f)
        return rect;
    // Goes to screen pixels, rounds and comes back: at scale 2, 10.3 becomes 20.6, then 21, then
    // 10.5.
    auto snap = [scale](float v) { return std::round(v * scale) / scale; };
    const float xMin = snap(rect.xMin());
    const float yMin = snap(rect.yMin());
    // The edges are snapped and the size is their difference, so both sides lie on whole pixels.
    // At scale 1, edges 0.4 and 10.6 become 0 and 11, a width of 11, although 10.2 alone would
    // round to 10.
    return {xMin, yMin, snap(rect.xMax()) - xMin, snap(rect.yMax()) - yMin};
}

Engine::Vector2 RectTransformExtensions::GetPixelSize(const Engine::Ui::RectTransform& tr)
{
    return GetPixelRect(tr).size();
}

float RectTransformExtensions::GetPixelWidth(const Engine::Ui::RectTransform& tr) { return GetPixelRect(tr).width; }

float RectTransformExtensions::GetPixelHeight(const Engine::Ui::RectTransform& tr) { return GetPixelRect(tr).height; }
} // namespace Core::Utils
