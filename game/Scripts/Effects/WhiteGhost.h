#pragma once
// A white ghost of a dream location: each lap it fades in at its start node, glides along its path while it
// shrinks to two thirds, and fades out as it arrives; the church it haunts hears when the last fade begins.
#include <vector>

#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/Effects/AnimationHelper.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine

namespace Effects
{
class WhiteGhost : public AnimationHelper
{
public:
    static constexpr const char* StartTimer = "StartLaps";
    static constexpr float EndScale = 0.66f;

    void SetVisible(bool visibility, bool animated) override;
    void Execute();

    /// Scene data: node 0 is the start, the others the path.
    void SetPathNodes(const std::vector<Engine::GameObject*>& nodes);
    void SetSpriteRenderer(Engine::SpriteRenderer* sprite);
    void SetPathDuration(float seconds) { _pathDuration = seconds; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    float FadingDuration() const { return _fadingDuration; }

    /// The duration of the fade-out that begins.
    Engine::Event<float> OnBeginLastFade;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::Routine Moving();
    Engine::Routine Fading();
    Engine::Routine Scaling();

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::Ref<Engine::GameObject>> _pathNodes;
    float _pathDuration = 8.0f;
    float _startDelay = 0.0f;
    std::vector<Engine::Vector3> _path;
    float _fadingDuration = 0.0f;
    float _normalStateWaiting = 0.0f;
    Engine::Vector3 _startPosition{};
    Engine::Vector3 _startLocalScale{1.0f, 1.0f, 1.0f};
};
} // namespace Effects
