#include "Scripts/Effects/ForestTallCreature.h"

#include "Engine/SkeletonView.h"
#include "Scripts/City/AttackSceneServices.h"

void ForestTallCreature::SetAnimation(Engine::SkeletonView* animation) { _animation = animation; }

float ForestTallCreature::RepeatPeriod() const
{
    auto* animation = _animation.Get();
    const float length = animation ? animation->AnimationDuration(ClipName) : 0.0f;
    // A missing clip would repeat every frame: once a second instead.
    return length > 0.0f ? length : 1.0f;
}

void ForestTallCreature::OnEnable()
{
    ScheduleRepeating(SoundTimer, 0.25f, RepeatPeriod(), [this] { PlaySound(); });
    ScheduleRepeating(SoundTimer, 0.85f, RepeatPeriod(), [this] { PlaySound(); });
}

void ForestTallCreature::OnDisable() { Cancel(SoundTimer); }

void ForestTallCreature::PlaySound() { City::PlaySound(transform(), SoundType::FRST_MONSTER_EYES, 0.75f, 1.0f); }
