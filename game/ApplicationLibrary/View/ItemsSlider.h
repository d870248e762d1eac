#pragma once
// A menu of items that slide out of their toggle button and back (linear, over _animDuration of game time).
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class RectTransform;
} // namespace Engine::Ui

namespace Corvinth::Hexmoor::Library::View
{
class ItemsSlider : public Engine::Behaviour
{
public:
    using ExpandChangeHandler = Engine::Event<bool>::Handler;

    Engine::Event<bool> OnExpandChanged;

    bool Expanded() const { return _expanded; }
    /// Nothing when already so; else switches, jumps there at once unless animated, and raises OnExpandChanged.
    void SetExpanded(bool expanded, bool animated);
    float progress() const { return _progress; }

    /// Editor data.
    float _animDuration = 0.2f;
    Engine::Ref<Engine::Ui::Button> _button;
    std::vector<Engine::Ref<Engine::Ui::RectTransform>> _items;

protected:
    void OnBegin() override;
    void OnUpdate() override;

private:
    void PlaceItems();
    void OnButtonClick();

    Engine::Vector2 _initPosition{};
    float _progress = 0.0f;
    std::vector<Engine::Vector2> _visiblePositions;
    bool _expanded = false;
};
} // namespace Corvinth::Hexmoor::Library::View
