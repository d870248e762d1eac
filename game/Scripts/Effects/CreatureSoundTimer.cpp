/*
 * Plays creature sounds from repeating timers that live between OnEnable and OnDisable. A subclass
 * passes its timing to the constructor, and each timer ends in PlaySound, which draws sound and
 * pitch, raises the event and then plays.
 */
#include "Scripts/Effects/CreatureSoundTimer.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Scripts/City/AttackSceneServices.h"

CreatureSoundTimer::CreatureSoundTimer(Timing timing) : _timing(std::move(timing)) {}

void CreatureSoundTimer::SetAnimation(Engine::SkeletonView* animation) { _animation = animation; }

float CreatureSoundTimer::RepeatPeriod() const
{
    if (_timing.period > 0.0f)
        return _timing.period;
    auto* animation = _animation.Get();
    const float length = animation ? animation->AnimationDuration(ClipName) : 0.0f;
    // A missing clip would repeat every frame: once a second instead.
    return length > 0.0f ? length : 1.0f;
}

void CreatureSoundTimer::OnEnable()
{
    // Read once per enable, so a clip-based period needs the animation set beforehand; a later
    // change counts from the next enable.
    const float period = RepeatPeriod();
    // The timers share one period and keep their offsets: delays 1.35 and 2.7 with a 4 s clip play
    // at 1.35, 2.7, 5.35 and 6.7 s.
    for (float delay : _timing.firstDelays)
        ScheduleRepeating(SoundTimer, delay, period, [this] { PlaySound(); });
}

void CreatureSoundTimer::OnDisable() { Cancel(SoundTimer); }

void CreatureSoundTimer::PlaySound()
{
    const auto& sounds = _timing.sounds;
    // An empty list ends the play before the event is raised.
    if (sounds.empty())
        return;
    const SoundType sound =
        sounds.size() == 1 ? sounds.front()
                           : sounds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))];
    // Equal bounds mean a fixed pitch, with no random draw.
    const float pitch = _timing.minPitch == _timing.maxPitch
                            ? _timing.minPitch
                            : Engine::Random::Range(_timing.minPitch, _timing.maxPitch);
    OnPlaySound.Invoke(sound, _timing.volume, pitch);
    City::PlaySound(transform(), sound, _timing.volume, pitch);
}
