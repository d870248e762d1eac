/*
 * Runs the vehicle's visit as a chain: the arrival move ends in StopInCity, which either releases
 * the healers or schedules the departure after StandingTime. While enabled, it also listens for
 * the end of the level and then destroys its own object.
 */
#include "Scripts/Entities/WhiteVehicle.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Scripts/Utils/CitiesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void WhiteVehicle::OnEnable()
{
    // The flag pairs each AddListener with one RemoveListener, so enabling twice cannot register
    // OnEndGame a second time.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE,
                           Messenger::BroadcastHandler(this, &WhiteVehicle::OnEndGame));
    _listening = true;
}

void WhiteVehicle::OnDisable()
{
    if (!_listening)
        return;
    Messenger::RemoveListener(MessengerKeys::ON_LEVEL_COMPLETE,
                              Messenger::BroadcastHandler(this, &WhiteVehicle::OnEndGame));
    _listening = false;
}

void WhiteVehicle::OnEndGame() { Engine::Destroy(&gameObject()); }

void WhiteVehicle::ComeToCity()
{
    Vehicle::ComeToCity();
    MoveToX(_targetPointWhiteVehicle.Get(), [this] { StopInCity(); });
}

void WhiteVehicle::StopInCity()
{
    Vehicle::StopInCity();
    if (Utils::CitiesUtils::IsMainHouseDestroyed())
        SpawnWhiteCrow();
    else
        Schedule("LeaveCityWhiteVehicle", StandingTime, [this] { LeaveCityWhiteVehicle(); });
}
