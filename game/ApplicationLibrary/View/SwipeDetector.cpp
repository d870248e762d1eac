/*
 * Records where the first touch begins and ends, and classifies the movement between the two
 * points once, on release. The threshold is worked out in pixels at creation, so the comparison
 * needs no conversion.
 */
#include "ApplicationLibrary/View/SwipeDetector.h"

#include <cmath>

#include "ApplicationLibrary/Utils/ViewUtils.h"
#include "Engine/Input.h"
#include "Engine/Ui/Screen.h"

namespace CodeBase::ApplicationLibrary::View
{
void SwipeDetector::OnCreate()
{
    // Pixels per world unit times 1.5: a height of 1920 and a half height of 5 give 960 / 5 * 1.5
    // = 288.
    _swipeThreshold = static_cast<float>(Engine::Ui::Screen::height()) * 0.5f / Utils::ViewUtils::ScreenHalfHeight() *
                      GameSizeSwipeThreshold;
}

void SwipeDetector::OnUpdate()
{
    if (Engine::Input::touchCount() < 1)
        return;
    Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began)
    {
        _fingerDown = touch.position;
        // Sets both points, so the distances restart at 0 instead of mixing in the previous touch.
        _fingerUp = touch.position;
    }
    else if (touch.phase == Engine::TouchPhase::Ended)
    {
        _fingerUp = touch.position;
        CheckSwipe();
    }
}

float SwipeDetector::VerticalMove() const { return std::fabs(_fingerUp.y - _fingerDown.y); }

float SwipeDetector::HorizontalValMove() const { return std::fabs(_fingerUp.x - _fingerDown.x); }

void SwipeDetector::CheckSwipe()
{
    float dy = _fingerUp.y - _fingerDown.y;
    float dx = _fingerUp.x - _fingerDown.x;
    // Both tests are strict, so an exact diagonal reports nothing. With threshold 288, a move of
    // (300, -400) is Down.
    if (VerticalMove() > _swipeThreshold && VerticalMove() > HorizontalValMove())
    {
        OnSwipe.Invoke(dy > 0.0f ? SwipeDirection::Up : SwipeDirection::Down);
        // Reset after the event, so listeners can still read the distances.
        _fingerDown = _fingerUp;
    }
    else if (HorizontalValMove() > _swipeThreshold && HorizontalValMove() > VerticalMove())
    {
        OnSwipe.Invoke(dx > 0.0f ? SwipeDirection::Right : SwipeDirection::Left);
        _fingerDown = _fingerUp;
    }
}
} // namespace CodeBase::ApplicationLibrary::View
