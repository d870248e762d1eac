/*
 * Counts the damaging waves of an attack and shows a hand over the attacked house if too few
 * arrive within the waiting time. Enabling subscribes to the wave message, and beginning schedules
 * the hand. The wave that reaches the target count cancels that schedule, hides the hand,
 * unsubscribes and stores a done flag; both the hand and the counter check this flag first.
 */
#include "Scripts/GameTutorial/TapsTutor.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"

namespace GameTutorial
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
constexpr const char* ShowTutorHandName = "ShowTutorHand";

/// Where the hand presses: the attacked house's pointer spot, else the house itself; null without an attack.
Engine::GameObject* AttackedHouseSpot()
{
    SceneController* scene = SceneController::instance.Get();
    HouseController* house = scene ? scene->GetSelectedHouse() : nullptr;
    if (!house)
        return nullptr;
    Engine::GameObject* spot = house->gameObject().Find("tutor_hand_target");
    return spot ? spot : &house->gameObject();
}
} // namespace

bool TapsTutor::IsDone() { return Core::State().data.GetLong(OnTapKey) > 0; }

void TapsTutor::Listen(bool listen)
{
    // Makes repeated calls harmless: after completion, or when a disable is followed by a destroy,
    // the handler is not removed a second time.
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
    // Scheduled even when the hint is already done; ShowTutorHand checks the flag again when the
    // time is up.
    Schedule(ShowTutorHandName, _waitingTouchTime, [this] { ShowTutorHand(); });
}

void TapsTutor::ShowTutorHand()
{
    if (IsDone())
        return;
    // Sent before the hand is looked up, so the event goes out even when no hand is set.
    AnalyticsHelper::SendEvent(_levelIndex < 2 ? AnalyticEvents::tutor_tap1_show : AnalyticEvents::tutor_tap2_show);
    TutorHand* hand = _tutorHand.Get();
    if (!hand)
        return;
    hand->gameObject().SetActive(true);
    if (Engine::GameObject* spot = AttackedHouseSpot())
        if (auto* anchor = hand->GetComponent<TutorScreenAnchor>())
            anchor->Follow(*spot);
    hand->Show();
}

void TapsTutor::OnTouchWave()
{
    if (IsDone())
        return;
    // With the default target of 5, the first four waves return here and the fifth completes the
    // hint.
    if (++_waveDamageCount < _targetWaveDamageCount)
        return;
    Cancel(ShowTutorHandName);
    if (TutorHand* hand = _tutorHand.Get())
        hand->gameObject().SetActive(false);
    Listen(false);
    Core::State().data.SetLong(OnTapKey, 1);
    AnalyticsHelper::SendEvent(_levelIndex < 2 ? AnalyticEvents::tutor_tap1_completed
                                               : AnalyticEvents::tutor_tap2_completed);
}
} // namespace GameTutorial
