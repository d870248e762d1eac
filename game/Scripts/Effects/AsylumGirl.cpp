#include "Scripts/Effects/AsylumGirl.h"

#include "Engine/Random.h"
#include "Scripts/City/AttackSceneServices.h"

void AsylumGirl::OnCreate()
{
    _soundTypes = {SoundType::PSYH_GIRL_SCREAM_0, SoundType::PSYH_GIRL_SCREAM_1, SoundType::PSYH_GIRL_SCREAM_2,
                   SoundType::PSYH_GIRL_SCREAM_3, SoundType::PSYH_GIRL_SCREAM_4};
}

void AsylumGirl::OnEnable()
{
    ScheduleRepeating(SoundTimer, 4.0f, 8.0f, [this] { PlaySound(); });
}

void AsylumGirl::OnDisable() { Cancel(SoundTimer); }

void AsylumGirl::PlaySound()
{
    if (_soundTypes.empty())
        return;
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_soundTypes.size())));
    City::PlaySound(transform(), _soundTypes[index], 1.0f, 1.0f);
}
