/*
 * Passes digit and delete presses to Callback and slides the keyboard between a shown and a hidden
 * position. Show and Hide flip _visible, start the move and then tell the callback, which thus
 * hears of the change without waiting for the slide. A call for the state already set does
 * nothing.
 */
#include "ApplicationLibrary/View/Keyboard.h"

#include <cmath>
#include <string>

#include "ApplicationLibrary/View/GameMovingObject.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"

namespace Corvinth::Hexmoor::Library::View
{
void Keyboard::OnCreate()
{
    Engine::Vector3 position = transform().position();
    // The position at creation becomes the shown one, so the object must stand there when OnCreate
    // runs.
    _visiblePosition = {position.x, position.y};
    _movingObject = GetComponent<GameMovingObject>();
    _visible = true;
}

void Keyboard::OnBegin()
{
    for (size_t i = 0; i < _numberButtons.size(); ++i)
        if (auto* button = _numberButtons[i].Get())
        {
            // The index is the digit, so the order of _numberButtons matters: the button at index
            // 7 types 7. The lambda captures a copy because it outlives the loop.
            int digit = static_cast<int>(i);
            button->onClick.AddListener([this, digit] { InputNumber(digit); });
        }
    if (auto* button = _delButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &Keyboard::DeleteNumber));
    if (auto* button = _hideButton.Get())
        button->onClick.AddListener([this] { Hide(); });
}

void Keyboard::InputNumber(int number)
{
    if (!Callback)
    {
        Engine::Log::Warning("[Keyboard] digit " + std::to_string(number) + " typed without a callback, ignored");
        return;
    }
    Callback->OnNumberInput(number);
}

void Keyboard::DeleteNumber()
{
    if (!Callback)
    {
        Engine::Log::Warning("[Keyboard] delete pressed without a callback, ignored");
        return;
    }
    Callback->OnDeleteNumber();
}

// Uses the horizontal distance alone, so the speed stays the same: a hide begun halfway takes half
// the time.
void Keyboard::Hide() { Hide(std::fabs(transform().position().x - _hiddenPosition.x) / SlideSpeed); }

void Keyboard::Hide(float duration)
{
    if (!_visible)
        return;
    // Set before the callback runs, so a Hide called from inside it returns at once.
    _visible = false;
    MoveTo(_hiddenPosition, duration);
    if (Callback)
        Callback->OnVisibilityChanged(false);
}

void Keyboard::Show()
{
    if (_visible)
        return;
    _visible = true;
    MoveTo(_visiblePosition, std::fabs(transform().position().x - _visiblePosition.x) / SlideSpeed);
    if (Callback)
        Callback->OnVisibilityChanged(true);
}

void Keyboard::MoveTo(Engine::Vector2 target, float duration)
{
    Engine::Vector3 to{target.x, target.y, 0.0f};
    // Without a mover the duration is ignored and the keyboard jumps to its target.
    if (auto* mover = _movingObject.Get())
    {
        // Has to precede Move, which starts the run. The move begins at the current position, so
        // reversing midway causes no jump.
        mover->SetDuration(duration);
        mover->Move(transform().position(), to);
    }
    else
        transform().SetPosition(to);
}
} // namespace Corvinth::Hexmoor::Library::View
