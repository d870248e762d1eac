/*
 * Moves a band to the right by the width of one element, puts it back at its start and repeats
 * without end. The jump stays unseen only if the band repeats with that same width. ShrinkToFit
 * lays the children out to the left, the side from which the band moves in.
 */
#include "Scripts/Effects/CloudsMoving.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"

void CloudsMoving::SetElement(Engine::SpriteRenderer* element) { _element = element; }

void CloudsMoving::OnBegin()
{
    _startPosition = transform().position();
    // Without an element the width is 0, and the band stays at its x.
    const float width = _element.Get() ? _element.Get()->bounds().width : 0.0f;
    _endPosition = {_startPosition.x + width, _startPosition.y, 0.0f};
    _movingSequence = Engine::Tweens::NewSequence();
    _movingSequence.Append(Engine::Tweens::Move(transform(), _endPosition, _duration).SetEase(Engine::Ease::Linear));
    const Engine::Vector3 start = _startPosition;
    // The callback holds a Ref, so it does nothing once the band is gone.
    Engine::Ref<CloudsMoving> self(this);
    _movingSequence.AppendCallback([self, start] {
        if (auto* band = self.Get())
            band->transform().SetPosition(start);
    });
    _movingSequence.SetLoops(-1, Engine::LoopType::Restart);
}

void CloudsMoving::OnDestroy()
{
    if (_movingSequence.IsActive())
        _movingSequence.Kill();
}

void CloudsMoving::ShrinkToFit()
{
    const auto sprites = gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true);
    // The band's own sprites below it, in order; the first stays where it is.
    Engine::SpriteRenderer* previous = nullptr;
    for (auto* sprite : sprites)
    {
        // The search also returns a sprite on the band itself; moving that would shift all its
        // children.
        if (&sprite->gameObject() == &gameObject())
            continue;
        if (previous)
        {
            const auto p = sprite->transform().position();
            // Steps by the previous sprite's width: with the first at x = 0 and widths of 10, the
            // next ones go to -10 and -20. Sprites of equal width meet edge to edge.
            sprite->transform().SetPosition({previous->transform().position().x - previous->bounds().width, p.y, 0.0f});
        }
        previous = sprite;
    }
}
