#include "Scripts/Effects/AsylumToy.h"

#include "Engine/SkeletonView.h"
#include "Scripts/City/AttackSceneServices.h"

void AsylumToy::SetAnimation(Engine::SkeletonView* animation) { _animation = animation; }

float AsylumToy::RepeatPeriod() const
{
    auto* animation = _animation.Get();
    const float length = animation ? animation->AnimationDuration(ClipName) : 0.0f;
    // A missing clip would repeat every frame: once a second instead.
    return length > 0.0f ? length : 1.0f;
}

void AsylumToy::OnEnable()
{
    ScheduleRepeating(SoundTimer, 1.35f, RepeatPeriod(), [this] { PlaySound(); });
    ScheduleRepeating(SoundTimer, 2.7f, RepeatPeriod(), [this] { PlaySound(); });
}

void AsylumToy::OnDisable() { Cancel(SoundTimer); }

void AsylumToy::PlaySound() { City::PlaySound(transform(), SoundType::PSYH_TOY_EYES, 1.0f, 1.0f); }
