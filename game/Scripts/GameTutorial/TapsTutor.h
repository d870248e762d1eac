#pragma once
// The first-taps hint of the attack scene: shows a hand over the attacked house when the player has not yet
// hit houses with enough waves a few seconds into the attack. Completed once for the whole game ("tap_3").
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace GameTutorial
{
class TutorHand;

class TapsTutor : public Engine::Behaviour
{
public:
    static constexpr const char* OnTapKey = "tap_3";

    /// The hand to show (inactive until the hint shows it, then over the attacked house); may be unset.
    Engine::Ref<TutorHand> _tutorHand;
    float _waitingTouchTime = 5.0f;
    int _targetWaveDamageCount = 5;
    /// 1 for the first hint, 2 or more for the second.
    int _levelIndex = 1;
    int waveDamageCount() const { return _waveDamageCount; }

    void ShowTutorHand();
    void OnTouchWave();

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool IsDone();
    void Listen(bool listen);

    int _waveDamageCount = 0;
    bool _listening = false;
};
} // namespace GameTutorial
