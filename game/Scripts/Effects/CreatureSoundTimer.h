#pragma once
// A creature of the dream locations that makes its sound on timers: one or more timers, each first after its own
// delay, then every period (a fixed period, or the length of the creature's clip "animation"). Each play picks a
// sound of its list at random and a pitch in its range, at the creature's position. The timers stop while the
// creature is disabled and start again from their first delays when it is enabled.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Setups/SoundType.h"

namespace Engine
{
class SkeletonView;
}

class CreatureSoundTimer : public Engine::Behaviour
{
public:
    static constexpr const char* SoundTimer = "PlaySound";
    static constexpr const char* ClipName = "animation";

    struct Timing
    {
        /// The sounds one play draws from (one entry: always that sound).
        std::vector<SoundType> sounds;
        /// Seconds before each timer's first play.
        std::vector<float> firstDelays;
        /// Seconds between two plays of one timer; 0: the length of the clip "animation".
        float period = 0.0f;
        float volume = 1.0f;
        float minPitch = 1.0f;
        float maxPitch = 1.0f;
    };

    void SetAnimation(Engine::SkeletonView* animation);
    /// Seconds between two plays of one timer.
    float RepeatPeriod() const;
    const Timing& GetTiming() const { return _timing; }

    /// Raised at each play with the sound, volume and pitch, before it goes to the sound manager.
    Engine::Event<SoundType, float, float> OnPlaySound;

protected:
    explicit CreatureSoundTimer(Timing timing);

    void OnEnable() override;
    void OnDisable() override;
    /// The sounds one play draws from.
    std::vector<SoundType>& SoundList() { return _timing.sounds; }

private:
    void PlaySound();

    Timing _timing;
    Engine::Ref<Engine::SkeletonView> _animation;
};
