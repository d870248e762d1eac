/*
 * Keeps a number inside a range and shows it through anchors or an image's fill amount. Presses
 * and drags become a position from 0 to 1, then a value that passes through Clamp and Set. Set
 * stores it, refreshes the visuals and raises onValueChanged if asked. Changes to the range,
 * direction or rects refresh the visuals themselves.
 */
#include "Engine/Ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::Ui
{
Slider::Slider(const SliderDef& def)
    : Selectable(def.selectable), _minValue(def.minValue), _maxValue(def.maxValue), _wholeNumbers(def.wholeNumbers),
      _value(def.value), _direction(def.direction)
{
    _value = Clamp(_value);
}

void Slider::OnCreate()
{
    Selectable::OnCreate();
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // std::clamp needs lo <= hi, so the bounds are ordered here and a range given backwards, such
    // as 10 to 0, is accepted.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers)
        value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify)
{
    float v = Clamp(value);
    // An unchanged value stops here, so listeners hear only real changes.
    if (v == _value)
        return;
    _value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const
{
    if (_minValue == _maxValue)
        return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    // Set returns early when the value still fits, yet its relative position has moved: with value
    // 5 in 0 to 10, a new minimum of 4 shifts it from 0.5 to about 0.17.
    UpdateVisuals();
}
void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}
void Slider::SetDirection(SliderDirection value)
{
    _direction = value;
    UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect)
{
    _fill = rect;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect)
{
    _handle = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = _fill.Get())
    {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type() == ImageType::Filled)
            image->SetFillAmount(n);
        else
        {
            // The fill stretches from one end: at n = 0.25 on the x axis its anchors span 0 to
            // 0.25, or 0.75 to 1 when reversed.
            Vector2 aMin{0.0f, 0.0f}, aMax{1.0f, 1.0f};
            if (reversed())
                (a == 0 ? aMin.x : aMin.y) = 1.0f - n;
            else
                (a == 0 ? aMax.x : aMax.y) = n;
            fill->SetAnchorMin(aMin);
            fill->SetAnchorMax(aMax);
        }
    }
    if (RectTransform* handle = _handle.Get())
    {
        Vector2 aMin{0.0f, 0.0f}, aMax{1.0f, 1.0f};
        float at = reversed() ? 1.0f - n : n;
        if (a == 0)
            aMin.x = aMax.x = at;
        else
            aMin.y = aMax.y = at;
        handle->SetAnchorMin(aMin);
        handle->SetAnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // The travel area is the handle's parent, else the fill's parent, else the slider's own rect.
    RectTransform* area = nullptr;
    if (RectTransform* h = _handle.Get())
        area = h->parentRect();
    if (!area)
        if (RectTransform* f = _fill.Get())
            area = f->parentRect();
    if (!area)
        area = GetComponent<RectTransform>();
    if (!area)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local))
        return;
    Rect r = area->rect();
    int a = axis();
    float length = a == 0 ? r.width : r.height;
    if (length <= 0.0f)
        return;
    // With r.x = -100, a width of 200 and local.x = -50, t is 0.25, and a reversed slider takes
    // 0.75.
    float t = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / length);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (IsInteractable() && isActiveAndEnabled())
        UpdateDrag(eventData);
}

// Without the threshold, the first move after the press already drags the slider.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsInteractable() && isActiveAndEnabled())
        UpdateDrag(eventData);
}
} // namespace Engine::Ui
