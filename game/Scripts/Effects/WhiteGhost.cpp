/*
 * Runs three endless routines side by side, for position, opacity and scale. They share no signal
 * and stay in step because a lap of each is built to last _pathDuration. Execute prepares the
 * shared path, times and start values, then starts all three after the delay.
 */
#include "Scripts/Effects/WhiteGhost.h"

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"

namespace Effects
{
void WhiteGhost::SetPathNodes(const std::vector<Engine::GameObject*>& nodes)
{
    _pathNodes.clear();
    for (auto* node : nodes)
        _pathNodes.emplace_back(node);
}

void WhiteGhost::SetSpriteRenderer(Engine::SpriteRenderer* sprite) { _spriteRenderer = sprite; }

void WhiteGhost::OnCreate()
{
    _changeStateFadingControl = true;
    if (!_spriteRenderer.Get())
        _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void WhiteGhost::SetVisible(bool visibility, bool animated)
{
    (void)animated;
    if (visibility)
        Execute();
}

void WhiteGhost::Execute()
{
    _path.clear();
    // Node 0 is left out because the ghost is placed there directly; nodes that are gone are
    // skipped.
    for (size_t i = 1; i < _pathNodes.size(); ++i)
        if (auto* node = _pathNodes[i].Get())
            _path.push_back(node->transform().position());
    // A quarter of the lap goes to each fade and the rest to the wait: 8 s give 2 s in, 4 s of
    // waiting and 2 s out.
    _fadingDuration = _pathDuration * 0.25f;
    _normalStateWaiting = _pathDuration - 2.0f * _pathDuration * 0.25f;
    _startLocalScale = transform().localScale();
    if (auto* sprite = _spriteRenderer.Get())
    {
        auto color = sprite->color();
        color.a = 0.0f;
        sprite->SetColor(color);
    }
    // Takes x and y from the start node but fixes z at 1. Without a start node the last start
    // position stays in use.
    if (!_pathNodes.empty())
        if (auto* start = _pathNodes.front().Get())
            _startPosition = {start->transform().position().x, start->transform().position().y, 1.0f};
    transform().SetPosition(_startPosition);
    // A repeated Execute replaces the pending start, and the timer stops running routines first,
    // so two sets of laps never compete for the transform.
    Cancel(StartTimer);
    Schedule(StartTimer, _startDelay, [this] {
        StopAllRoutines();
        StartRoutine(Moving());
        StartRoutine(Fading());
        StartRoutine(Scaling());
    });
}

Engine::Routine WhiteGhost::Moving()
{
    for (;;)
    {
        auto move = Engine::Tweens::Path(transform(), _path, _pathDuration, Engine::PathType::CatmullRom);
        co_await move.WaitForCompletion();
        transform().SetPosition(_startPosition);
    }
}

Engine::Routine WhiteGhost::Fading()
{
    for (;;)
    {
        if (auto* sprite = _spriteRenderer.Get())
        {
            auto in = Engine::Tweens::Fade(*sprite, 1.0f, _fadingDuration);
            co_await in.WaitForCompletion();
        }
        co_await Engine::WaitSeconds{_normalStateWaiting};
        // Raised before the fade-out starts, 6 s into a lap of 8 s, so listeners can run alongside
        // it for the duration passed.
        OnBeginLastFade(_fadingDuration);
        if (auto* sprite = _spriteRenderer.Get())
        {
            auto out = Engine::Tweens::Fade(*sprite, 0.0f, _fadingDuration);
            co_await out.WaitForCompletion();
        }
    }
}

Engine::Routine WhiteGhost::Scaling()
{
    for (;;)
    {
        auto shrink = Engine::Tweens::Scale(transform(), _startLocalScale * EndScale, _pathDuration);
        co_await shrink.WaitForCompletion();
        transform().SetLocalScale(_startLocalScale);
    }
}

void WhiteGhost::OnDisable()
{
    // The path and scale tweens act on the transform and the fades on the sprite, so both targets
    // need their own kill.
    Engine::Tweens::Kill(transform());
    if (auto* sprite = _spriteRenderer.Get())
        Engine::Tweens::Kill(*sprite);
}
} // namespace Effects
