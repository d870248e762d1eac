#pragma once
// A band of cloud that scrolls by one element's width and jumps back, seamlessly, forever.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class SpriteRenderer;
}

class CloudsMoving : public Engine::Behaviour
{
public:
    /// Lines the band's child sprites up to the left of each other, the first where it stands.
    void ShrinkToFit();

    void SetElement(Engine::SpriteRenderer* element);
    void SetDuration(float seconds) { _duration = seconds; }
    Engine::Vector3 EndPosition() const { return _endPosition; }

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    float _duration = 30.0f;
    Engine::Ref<Engine::SpriteRenderer> _element;
    Engine::Vector3 _startPosition{};
    Engine::Vector3 _endPosition{};
    Engine::Sequence _movingSequence;
};
