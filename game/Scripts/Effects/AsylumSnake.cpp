#include "Scripts/Effects/AsylumSnake.h"

#include "Scripts/City/AttackSceneServices.h"

void AsylumSnake::OnEnable()
{
    ScheduleRepeating(SoundTimer, 0.0f, 6.0f, [this] { PlaySound(); });
}

void AsylumSnake::OnDisable() { Cancel(SoundTimer); }

void AsylumSnake::PlaySound() { City::PlaySound(transform(), SoundType::PSYH_SNAKE, 1.0f, 1.0f); }
