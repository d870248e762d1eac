#pragma once
// Reports a swipe of the first touch when it is released: up, down, right or left, once it covers 1.5 world units
// (in screen pixels of the camera's half height) along its main axis.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/Event.h"
#include "Engine/Math.h"

namespace CodeBase::ApplicationLibrary::View
{
#define NH_SWIPE_DIRECTION(X) X(Up, 0) X(Down, 1) X(Right, 2) X(Left, 3)
NH_ENUM(SwipeDirection, int32_t, NH_SWIPE_DIRECTION)

class SwipeDetector : public Engine::Behaviour
{
public:
    using SwipeHandler = Engine::Event<SwipeDirection>::Handler;

    static constexpr float GameSizeSwipeThreshold = 1.5f;
    static constexpr bool DetectSwipeOnlyAfterRelease = true;

    Engine::Event<SwipeDirection> OnSwipe;

    /// Absolute vertical and horizontal distance from the start of the touch to its end, screen pixels.
    float VerticalMove() const;
    float HorizontalValMove() const;
    float swipeThreshold() const { return _swipeThreshold; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void CheckSwipe();

    Engine::Vector2 _fingerDown{};
    Engine::Vector2 _fingerUp{};
    float _swipeThreshold = 0.0f;
};
} // namespace CodeBase::ApplicationLibrary::View
