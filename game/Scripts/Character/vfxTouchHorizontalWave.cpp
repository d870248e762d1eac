/*
 * Moves an object sideways with one tween while a repeating check damages the houses between two
 * marker objects. The list of houses is filled once at the start and shrinks with each hit, so it
 * also serves as the memory of who was hit. The end of the tween stops the check and destroys the
 * object.
 */
#include "Scripts/Character/vfxTouchHorizontalWave.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameBalance.h"

namespace
{
CityController* SceneCity()
{
    auto* scene = SceneController::instance.Get();
    return scene ? scene->GetCityController() : nullptr;
}
} // namespace

void vfxTouchHorizontalWave::SetSpan(Engine::GameObject* p0, Engine::GameObject* p1)
{
    _p0 = Engine::Ref<Engine::GameObject>(p0);
    _p1 = Engine::Ref<Engine::GameObject>(p1);
}

void vfxTouchHorizontalWave::OnBegin()
{
    currentPosition = transform().position();
    if (auto* city = SceneCity())
        _housesDistances.InitializeHouseDistances(*city, currentPosition);
    // Flips the sign in the field itself: from x 5 with length 2, a left sweep ends at 3.
    if (isLeftMoving)
        waveLength = -waveLength;
    Engine::Ref<vfxTouchHorizontalWave> self(this);
    Engine::Tweens::MoveX(transform(), currentPosition.x + waveLength, speedMoving).OnComplete([self] {
        if (auto* wave = self.Get())
        {
            wave->Cancel("RefreshDMG");
            Engine::Destroy(&wave->gameObject());
        }
    });
    // One check hits at most one house, so a sweep of one second has room for about 15 hits.
    ScheduleRepeating("RefreshDMG", 0.0f, 0.07f, [this] { RefreshDMG(); });
}

void vfxTouchHorizontalWave::RefreshDMG()
{
    auto* p0 = _p0.Get();
    auto* p1 = _p1.Get();
    auto* city = SceneCity();
    if (!p0 || !p1 || !city)
        return;
    const HOUSES address =
        _housesDistances.GetNearestHouseInArea(p0->transform().position(), p1->transform().position());
    if (address == HOUSES::NONE)
        return;
    // Removed before the lookup, so an address without a live house can't be picked again and
    // block the others.
    _housesDistances.RemoveHouse(address);
    if (auto* house = city->GetHouse(address))
    {
        house->MakeHitDamage(GameBalance::GetWeaponDamage(), DMG_PLACE::FIREBALL);
        Engine::Log::Info("Attack " + Engine::EnumName(address));
    }
}

void vfxTouchHorizontalWave::GetHousePosition()
{
    if (auto* city = SceneCity())
    {
        HousesDistances discarded;
        discarded.InitializeHouseDistances(*city, transform().position());
    }
}
