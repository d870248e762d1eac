/*
 * Keeps a list of fogs, added one by one or gathered from a parent, and applies the same settings
 * to each one still alive.
 */
#include "Scripts/Effects/WeatherController.h"

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"

namespace Assets::Scripts::Effects
{
void WeatherController::AddFog(Engine::ParticleSystem& fog) { _fogs.emplace_back(&fog); }

void WeatherController::SetFogsParent(Engine::GameObject* parent) { _fogsPrent = parent; }

void WeatherController::SetFogSettings()
{
    // A single AddFog beforehand is enough to keep the parent from being searched, and a second
    // call reuses the list gathered by the first.
    if (_fogs.empty())
        if (auto* parent = _fogsPrent.Get())
            for (auto* fog : parent->GetComponentsInChildren<Engine::ParticleSystem>(true))
                if (&fog->gameObject() != parent)
                    _fogs.emplace_back(fog);
    for (auto& ref : _fogs)
        if (auto* fog = ref.Get())
        {
            fog->main().playOnAwake = false;
            fog->main().startColor = Engine::MinMaxColor::Constant(_startColor);
        }
}
} // namespace Assets::Scripts::Effects
