#pragma once
// A string of bulbs that blink one after another. All garlands blink with the half-duration of the garland
// created last: the value is shared.
#include <vector>

#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Scripts/Entities/BlinkingObject.h"

namespace Engine
{
class SpriteRenderer;
}

class Garland : public BlinkingObject
{
public:
    /// One bulb of the string: its light and the seconds before it first lights up.
    struct Bulb
    {
        Engine::Ref<Engine::SpriteRenderer> SpriteRender;
        float StartDelay = 0.0f;

        Engine::Routine Blinking() const;
        void TurnOff() const;
    };

    struct State
    {
        /// Half of the last created garland's blinking duration (seconds).
        float BlinkingDurationHalf = 0.5f;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
    static float BlinkingDurationHalf() { return Own().BlinkingDurationHalf; }

    void TurnOff() override;
    /// Scene data.
    void AddBulb(Engine::SpriteRenderer& light, float startDelay);
    void SetBlinkingDuration(float seconds) { _blinkingDuration = seconds; }
    size_t RunningRoutines() const { return _cachedRoutines.size(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Bulb> _bulbs;
    float _blinkingDuration = 1.0f;
    std::vector<Engine::RoutineHandle> _cachedRoutines;
};
