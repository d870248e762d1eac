/*
 * Keeps the cleared circle at the scale of its level and reports when it has arrived there.
 * OnBegin sets the stored level's scale directly, while SetCircleLevel only changes the target,
 * which OnUpdate then approaches frame by frame. On arrival Finish runs the completion event, the
 * level message, the particle limits and the buildings' reactions. The level lives both in the
 * game state and in _currentCircleLevel, and SetCircleLevel writes the two together.
 */
#include "Scripts/PlayerMainLocation/FogWar.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/PlayerMainLocation/Building.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"

namespace PlayerMainLocation::Buildings
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

int64_t FogWar::GetCircleLevel() { return Core::HasState() ? Core::State().data.GetLong(CircleLevelKey) : 0; }

void FogWar::SetSprite(Engine::SpriteRenderer* sprite) { _sprite = sprite; }

void FogWar::SetStartEffect(Engine::Template effect, Engine::GameObject* point)
{
    _fxStartDarkGroundPrefab = std::move(effect);
    _pointToFXPrefab = point;
}

void FogWar::SetParticles(Engine::ParticleSystem* bats, Engine::ParticleSystem* ghosts)
{
    _fxBat = bats;
    _fxGhost = ghosts;
}

// With three scales, level 5 gives index 2 and level -1 gives index 0. The 0 for an empty table is
// no valid index, so callers check for an empty table first.
size_t FogWar::CircleIndex(int64_t level) const
{
    if (_levelCircle.empty())
        return 0;
    const int64_t last = static_cast<int64_t>(_levelCircle.size()) - 1;
    if (level < 0 || level > last)
    {
        Engine::Log::Warning("[FogWar] circle level " + std::to_string(level) + " is outside the " +
                             std::to_string(_levelCircle.size()) + " circle scales; the nearest is used");
        return static_cast<size_t>(std::clamp<int64_t>(level, 0, last));
    }
    return static_cast<size_t>(level);
}

void FogWar::OnBegin()
{
    _buildings.clear();
    for (Building* building : gameObject().scene()->FindComponents<Building>(true))
        _buildings.emplace_back(building);
    const bool enabled = Core::HasState() && Core::State().data.GetLong(EnabledBlackCircleKey) != 0;
    _currentCircleLevel = GetCircleLevel();
    // The scale is set at once, without growth. Since _isMoving starts as true, the first update
    // at this scale still calls Finish, so the stored level is announced and the buildings react
    // after a start as well.
    if (!_levelCircle.empty())
    {
        const float scale = _levelCircle[CircleIndex(_currentCircleLevel)];
        transform().SetLocalScale({scale, scale, 1.0f});
    }
    SetCountFXs();
    // Done last, so scale and particle limits are already right when FirstFogWar switches the
    // object on.
    if (!enabled)
        gameObject().SetActive(false);
}

// The level is stored before the growth has run, so a later OnBegin that reads it starts at the
// new scale.
void FogWar::SetCircleLevel(int64_t level)
{
    if (Core::HasState())
        Core::State().data.SetLong(CircleLevelKey, level);
    _currentCircleLevel = level;
}

// Works from the stored level, not from _currentCircleLevel. Levels beyond the table use the
// nearest entry: with two counts, level 4 takes the second. The same limit goes to both particle
// systems.
void FogWar::SetCountFXs()
{
    if (!_config || _config->CountParticleInDarkGround.empty())
        return;
    const auto& counts = _config->CountParticleInDarkGround;
    const int64_t level = GetCircleLevel();
    const int64_t last = static_cast<int64_t>(counts.size()) - 1;
    if (level < 0 || level > last)
        Engine::Log::Warning("[FogWar] BuildConfig.CountParticleInDarkGround has no entry for circle level " +
                             std::to_string(level) + "; the nearest is used");
    const int32_t count = counts[static_cast<size_t>(std::clamp<int64_t>(level, 0, last))];
    if (auto* bats = _fxBat.Get())
        bats->main().maxParticles = count;
    if (auto* ghosts = _fxGhost.Get())
        ghosts->main().maxParticles = count;
}

void FogWar::OnUpdate()
{
    if (_levelCircle.empty())
        return;
    const float target = _levelCircle[CircleIndex(_currentCircleLevel)];
    Engine::Vector3 scale = transform().localScale();
    // Only x is compared, as the circle's x and y get the same target. The scale is not snapped on
    // arrival, so it may rest up to ArrivalTolerance away from the target.
    if (std::fabs(scale.x - target) > ArrivalTolerance)
    {
        // The flag stays set until Finish, which limits the effect to one per growth although this
        // branch runs every frame.
        if (!_isStartEffect)
        {
            _isStartEffect = true;
            if (_fxStartDarkGroundPrefab)
            {
                Engine::GameObject* point = _pointToFXPrefab.Get();
                Engine::Instantiate(_fxStartDarkGroundPrefab,
                                    point ? point->transform().position() : transform().position(), nullptr);
            }
            ++_startEffectsMade;
        }
        _isMoving = true;
        // The clamp caps the share of the gap at 1, so a long frame lands on the target instead of
        // passing it.
        const float step = std::clamp(Engine::Time::deltaTime() * _speed, 0.0f, 1.0f);
        scale.x += (target - scale.x) * step;
        scale.y += (target - scale.y) * step;
        transform().SetLocalScale(scale);
        return;
    }
    if (_isMoving)
        Finish();
}

// _isMoving is cleared last, so code called from here still sees IsMoving() as true. Until it is
// cleared, an update at the target scale would call Finish again.
void FogWar::Finish()
{
    isCompleted.Invoke();
    SendCurrentCircleInfoEvents();
    SetCountFXs();
    if (auto* effect = _fxCircle.Get())
        effect->SetActive(true);
    // Lets the next growth make its start effect.
    _isStartEffect = false;
    for (const auto& ref : _buildings)
    {
        Building* building = ref.Get();
        if (!building)
            continue;
        // Buildings in any other state are left alone.
        if (building->CurrentBuildingState() == BuildingState::Build)
            building->SetFogWarFinished();
        else if (building->CurrentBuildingState() == BuildingState::OldBuild)
            building->SetUpdatecollisionSprites();
    }
    _isMoving = false;
}

void FogWar::SendCurrentCircleInfoEvents()
{
    // Only levels 0 and 1 have a message; higher levels send nothing.
    if (_currentCircleLevel == 0)
    {
        Engine::GameObject* generator = nullptr;
        for (const auto& ref : _buildings)
            if (Building* building = ref.Get(); building && building->BuildingName == ::BuildingName::Base)
            {
                generator = &building->gameObject();
                break;
            }
        // The message goes out even when no Base building was found; its reference is then null.
        Bundle bundle;
        bundle.Set(BundleKeys::PLAYER_BASE_GENERATOR_BUILD_PLACE, Engine::Ref<Engine::GameObject>(generator));
        Messenger::Broadcast(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0, bundle);
    }
    else if (_currentCircleLevel == 1)
    {
        // The tutorial points at the menu's current toggle: without a menu there is nothing to point at.
        Switcher* menu = Switcher::Instance();
        SwitcherElement* toggle = menu ? menu->CurrentToggle() : nullptr;
        if (!toggle)
            return;
        Bundle bundle;
        bundle.Set(BundleKeys::GLOBAL_MAP_SWITCH_SCENE_BUTTON, Engine::Ref<Engine::GameObject>(&toggle->gameObject()));
        bundle.Set(BundleKeys::SET_PARENT_POINTER, Engine::Ref<Engine::GameObject>(&toggle->gameObject()));
        Messenger::Broadcast(MessengerKeys::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1, bundle);
    }
}
} // namespace PlayerMainLocation::Buildings
