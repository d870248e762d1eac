/*
 * Draws one of four creaks at random per call and passes it to City::PlaySound with the lamp's
 * transform.
 */
#include "Scripts/Effects/VampireLamp.h"

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/City/AttackSceneServices.h"

void VampireLamp::OnCreate()
{
    _soundTypes = {SoundType::PSYH_LAMP_CREACK_0, SoundType::PSYH_LAMP_CREACK_1, SoundType::PSYH_LAMP_CREACK_2,
                   SoundType::PSYH_LAMP_CREACK_3};
}

void VampireLamp::PlaySound()
{
    // An empty sound list, as before OnCreate, is refused too, because the draw needs at least one
    // entry.
    const auto& children = gameObject().children();
    if (children.empty() || !children.front()->activeInHierarchy() || _soundTypes.empty())
        return;
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_soundTypes.size())));
    City::PlaySound(transform(), _soundTypes[index], 1.0f, 0.8f);
}
