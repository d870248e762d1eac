/*
 * Runs a trip with three flags that ComeToCity resets. The van reaches StopInCity either by
 * arriving at its end point or by a tap, which pays at once and stops it after a short delay.
 * _passengersOut keeps a second StopInCity in the same trip from spawning again.
 */
#include "Scripts/Entities/BlackVehicle.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Entities/Lantern.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void BlackVehicle::ComeToCity()
{
    Vehicle::ComeToCity();
    _isKilled = false;
    _passengersOut = false;
    _isDrivingIn = true;
    MoveToX(_endPoint.Get(), [this] {
        _isDrivingIn = false;
        StopInCity();
    });
}

void BlackVehicle::StopInCity()
{
    Vehicle::StopInCity();
    _isDrivingIn = false;
    // One batch of passengers per trip.
    if (_passengersOut)
        return;
    _passengersOut = true;
    SpawnBlackCrow();
}

void BlackVehicle::OnPointerDown(Engine::PointerEventData& eventData)
{
    (void)eventData;
    // Only a van still driving in can be stopped: one standing or leaving has already let its passengers out.
    if (_isKilled || !_isDrivingIn)
        return;
    _isKilled = true;
    _isDrivingIn = false;
    // Without this the van would keep driving towards its end point during the 0.75 s before
    // StopInCity.
    KillMoves();
    LaunchFears();
    if (auto* lantern = GetLantern())
        lantern->TurnOff();
    Schedule("StopInCity", StopAfterTap, [this] { StopInCity(); });
}

void BlackVehicle::LaunchFears()
{
    Utils::ResourcesUtils::AddMoney(GameBalance::GetFearBonusFromVehicle(), AnalyticParams::claim, "house_fears", true,
                                    true, false);
    // Sent after the money is added, so that counters refresh to the new sum. The effects below
    // need a scene; the payment does not.
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    if (auto* scene = SceneController::instance.Get())
    {
        scene->InstantiateHitEffect(transform().position());
        scene->InstantiateFlyingMoney(transform().position(), 5);
    }
}
