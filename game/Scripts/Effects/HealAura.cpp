/*
 * Heals the houses around the aura from a repeating timer. The timer works on a stored list of
 * houses, which is rebuilt only by Create and Decrease, so moving the aura does not change whom it
 * heals until the next of these calls. Place the aura before calling Create, since distances are
 * measured from its position.
 */
#include "Scripts/Effects/HealAura.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace Effects
{
void HealAura::SetParts(Engine::SpriteRenderer* image, Engine::ParticleSystem* particles)
{
    _image = image;
    _particles = particles;
}

HealAura& HealAura::Create(float initialScale, float initialHealRadius, int decreasingStepsCount, float healRate,
                           float healValueMultiplier)
{
    transform().SetLocalScale({initialScale, initialScale, 0.0f});
    // The count is a divisor here and in Decrease, so it is kept at 1 or more.
    _decreasingStepsCount = std::max(1, decreasingStepsCount);
    _healRadius = _initialHealRadius = initialHealRadius;
    _decreasingStepSize = initialScale / static_cast<float>(_decreasingStepsCount);
    FindHouses();
    _healRate = healRate;
    _healValueMultiplier = healValueMultiplier;
    // A repeated Create replaces the running timer, so houses are not healed twice per period.
    Cancel(HealTimer);
    ScheduleRepeating(HealTimer, _healRate, _healRate, [this] { HealHouse(); });
    return *this;
}

// Clearing first leaves an empty list, and so no healing, when there is no scene or city. The
// radius must be set before this runs; a house exactly on it counts.
void HealAura::FindHouses()
{
    _houseDistanceTuples.clear();
    auto* scene = SceneController::instance.Get();
    auto* city = scene ? scene->GetCityController() : nullptr;
    if (!city)
        return;
    const float radius = _healRadius;
    for (auto& [house, distance] : city->GetDistancesToHouses(transform().position()))
        if (distance <= radius)
            _houseDistanceTuples.emplace_back(Engine::Ref<HouseController>(house), distance);
}

// Houses can die or vanish after the list was built, so each is checked again on every heal. The
// amount is a share of the type's maximum: 200 HP with a multiplier of 0.05 heals 10. A type
// without building data heals 0.
void HealAura::HealHouse()
{
    for (auto& [ref, distance] : _houseDistanceTuples)
    {
        auto* house = ref.Get();
        if (!house || house->IsDead())
            continue;
        const auto building = Utils::CitiesUtils::GetHouse(house->GetHouseType());
        const double fullHP = building ? building->GetMaxHP() : 0.0;
        house->Heal(fullHP * static_cast<double>(_healValueMultiplier));
    }
}

void HealAura::OnUpdate()
{
    if (auto* image = _image.Get())
    {
        auto& turning = image->transform();
        turning.SetLocalRotationZ(turning.localRotationZ() + _rotationSpeed * Engine::Time::deltaTime());
    }
}

// Scale and radius fall by equal steps of their initial values: scale 1.5 and radius 3 in 3 steps
// go to 1 and 2, then 0.5 and 1, then 0. The clamps absorb rounding and extra calls.
void HealAura::Decrease()
{
    const float x = std::max(0.0f, transform().localScale().x - _decreasingStepSize);
    transform().SetLocalScale({x, x, 0.0f});
    _healRadius = std::max(0.0f, _healRadius - _initialHealRadius / static_cast<float>(_decreasingStepsCount));
    if (auto* particles = _particles.Get())
    {
        auto& speed = particles->main().startSpeed;
        // The speed loses a share of its current value instead, so with 3 steps 0.9 goes to 0.6
        // and then 0.4.
        const float share = 1.0f / static_cast<float>(_decreasingStepsCount);
        speed.min = std::max(0.0f, speed.min - speed.min * share);
        speed.max = std::max(0.0f, speed.max - speed.max * share);
    }
    FindHouses();
}
} // namespace Effects
