#include "Scripts/Effects/VampireWoman.h"

#include "Engine/Random.h"
#include "Engine/SkeletonView.h"
#include "Scripts/City/AttackSceneServices.h"

void VampireWoman::SetAnimation(Engine::SkeletonView* animation) { _animation = animation; }

float VampireWoman::RepeatPeriod() const
{
    auto* animation = _animation.Get();
    const float length = animation ? animation->AnimationDuration(ClipName) : 0.0f;
    // A missing clip would repeat every frame: once a second instead.
    return length > 0.0f ? length : 1.0f;
}

void VampireWoman::OnEnable()
{
    ScheduleRepeating(SoundTimer, 1.03f, RepeatPeriod(), [this] { PlaySound(); });
}

void VampireWoman::OnDisable() { Cancel(SoundTimer); }

void VampireWoman::PlaySound()
{
    City::PlaySound(transform(), SoundType::VAMP_WOMAN_SCREAM, 0.9f, Engine::Random::Range(0.95f, 1.15f));
}
