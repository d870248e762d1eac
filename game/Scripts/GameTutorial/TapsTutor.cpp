#include "Scripts/GameTutorial/TapsTutor.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameState.h"

namespace GameTutorial
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
constexpr const char* ShowTutorHandName = "ShowTutorHand";
}

bool TapsTutor::IsDone() { return Core::State().data.GetLong(OnTapKey) > 0; }

void TapsTutor::Listen(bool listen)
{
    if (listen == _listening)
        return;
    const Messenger::BroadcastHandler handler(this, &TapsTutor::OnTouchWave);
    if (listen)
        Messenger::AddListener(MessengerKeys::ON_WAVE_DAMAGE, handler);
    else
        Messenger::RemoveListener(MessengerKeys::ON_WAVE_DAMAGE, handler);
    _listening = listen;
}

void TapsTutor::OnEnable() { Listen(true); }
void TapsTutor::OnDisable() { Listen(false); }
void TapsTutor::OnDestroy() { Listen(false); }

void TapsTutor::OnBegin()
{
    if (!IsDone() && _levelIndex > 1)
        AnalyticsHelper::SendEvent(AnalyticEvents::tutor_tap2_started);
    Schedule(ShowTutorHandName, _waitingTouchTime, [this] { ShowTutorHand(); });
}

void TapsTutor::ShowTutorHand()
{
    if (IsDone())
        return;
    AnalyticsHelper::SendEvent(_levelIndex < 2 ? AnalyticEvents::tutor_tap1_show : AnalyticEvents::tutor_tap2_show);
    if (Engine::GameObject* hand = _tutorHand.Get())
        hand->SetActive(true);
}

void TapsTutor::OnTouchWave()
{
    if (IsDone())
        return;
    if (++_waveDamageCount < _targetWaveDamageCount)
        return;
    Cancel(ShowTutorHandName);
    if (Engine::GameObject* hand = _tutorHand.Get())
        hand->SetActive(false);
    Listen(false);
    Core::State().data.SetLong(OnTapKey, 1);
    AnalyticsHelper::SendEvent(_levelIndex < 2 ? AnalyticEvents::tutor_tap1_completed
                                               : AnalyticEvents::tutor_tap2_completed);
}
} // namespace GameTutorial
