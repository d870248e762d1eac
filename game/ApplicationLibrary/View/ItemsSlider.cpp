/*
 * Slides items between the button's position and their own laid-out positions. OnBegin records
 * those positions and collapses the items. A click or an animated SetExpanded only flips
 * _expanded, and OnUpdate then moves _progress toward the matching end and places the items.
 * OnExpandChanged is raised at the switch, not when the slide ends.
 */
#include "ApplicationLibrary/View/ItemsSlider.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"

namespace Corvinth::Hexmoor::Library::View
{
void ItemsSlider::OnBegin()
{
    if (auto* button = _button.Get())
    {
        if (auto* rect = button->GetComponent<Engine::Ui::RectTransform>())
            _initPosition = rect->anchoredPosition();
        button->onClick.AddListener(Engine::Delegate<void()>(this, &ItemsSlider::OnButtonClick));
    }
    _visiblePositions.clear();
    for (auto& item : _items)
    {
        auto* rect = item.Get();
        // An empty item still gets an entry, which keeps the indexes of _visiblePositions in step
        // with _items.
        _visiblePositions.push_back(rect ? rect->anchoredPosition() : _initPosition);
        if (rect)
            rect->SetAnchoredPosition(_initPosition);
    }
    _progress = 0.0f;
    _expanded = false;
}

void ItemsSlider::OnUpdate()
{
    // The share of the slide covered this frame: 0.05 s of a 0.2 s slide is 0.25. A duration of 0
    // or less finishes in one frame.
    float step = _animDuration > 0.0f ? Engine::Time::deltaTime() / _animDuration : 1.0f;
    // A switch midway turns around from the current _progress, without a jump.
    if (_progress > 0.0f && !_expanded)
        _progress -= step;
    else if (_progress < 1.0f && _expanded)
        _progress += step;
    else
        return;
    // The last step can overshoot; without the clamp the items would land beyond their end
    // positions.
    _progress = std::clamp(_progress, 0.0f, 1.0f);
    PlaceItems();
}

void ItemsSlider::SetExpanded(bool expanded, bool animated)
{
    if (_expanded == expanded)
        return;
    _expanded = expanded;
    if (!animated)
    {
        _progress = _expanded ? 1.0f : 0.0f;
        PlaceItems();
    }
    OnExpandChanged.Invoke(_expanded);
}

void ItemsSlider::PlaceItems()
{
    // Items appended after OnBegin have no recorded position and are left where they are.
    for (size_t i = 0; i < _items.size() && i < _visiblePositions.size(); ++i)
        if (auto* rect = _items[i].Get())
            rect->SetAnchoredPosition(_initPosition + (_visiblePositions[i] - _initPosition) * _progress);
}

void ItemsSlider::OnButtonClick()
{
    _expanded = !_expanded;
    OnExpandChanged.Invoke(_expanded);
}
} // namespace Corvinth::Hexmoor::Library::View
