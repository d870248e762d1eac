/*
 * Runs a ladder of five booster claims whose progress lives in the data store, so the static
 * queries answer without an open dialog. OnBegin binds the steps, loads their stored states and
 * then either resumes the countdown or resets the ladder. A claim marks its step VIEWED, opens the
 * following one and passes through GiveBonus, which credits the boosters and starts the flights.
 * Changes to a live step go through SetState, which stores, redraws and broadcasts; the video
 * callback writes to the store itself when the dialog no longer exists.
 */
#include "Scripts/Dialogs/CinemaDialog.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Boosters/BoosterType.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/UI/BoostersRoadmapController.h"

namespace Dialogs
{
namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;
using GameTutorial::TutorialStepName;
using State = CinemaDialog::BoosterBonusView::BoosterState;

CodeBase::ApplicationLibrary::Data::IDataService& Store() { return Core::State().data; }

std::string StateKey(int id) { return CinemaDialog::BoosterBonusView::BoosterBonusStatePref + std::to_string(id); }
} // namespace

const Engine::Color CinemaDialog::FadedBackgroundColor{0.5f, 0.5f, 0.5f, 1.0f};

int64_t CinemaDialog::LastExecutionTicks() { return Store().GetLong(LastExecutionTicksPref); }

void CinemaDialog::SetLastExecutionTicks(int64_t ticks) { Store().SetLong(LastExecutionTicksPref, ticks); }

bool CinemaDialog::IsAnyBonusesAvailable()
{
    // A stamp of 0 lies far more than a day back, so a player who has never claimed gets true here
    // without the step states being read.
    if (Engine::Clock::UtcNowTicks() - LastExecutionTicks() > TicksToResetProgress)
        return true;
    return BoosterBonusView::HasAnyAvailableState();
}

// ---- BoosterBonusView ----

CinemaDialog::BoosterBonusView::BoosterState CinemaDialog::BoosterBonusView::ReadState(int id)
{
    const int64_t stored = Store().GetLong(StateKey(id));
    if (stored < 0 || stored > static_cast<int64_t>(BoosterState::VIEWED))
    {
        Engine::Log::Warning("[CinemaDialog] " + StateKey(id) + " holds " + std::to_string(stored) +
                             ", which is no step state; it reads LOCKED");
        return BoosterState::LOCKED;
    }
    return static_cast<BoosterState>(stored);
}

bool CinemaDialog::BoosterBonusView::HasAnyAvailableState()
{
    // The first step that is not VIEWED decides. VIEWED, VIEWED, AVAILABLE gives true at id 2;
    // VIEWED, LOCKED gives false at id 1; five VIEWED steps fall through to false.
    for (int id = 0; id < BonusesCount; ++id)
    {
        const BoosterState state = ReadState(id);
        if (state != BoosterState::VIEWED)
            return state == BoosterState::AVAILABLE;
    }
    return false;
}

CinemaDialog::BoosterBonusView& CinemaDialog::BoosterBonusView::Initialize(std::function<void()> onClick,
                                                                           AnimationData animationData)
{
    _onClick = std::move(onClick);
    _animationData = animationData;
    // Must come before the new handler is assigned: Clear removes the listener by the stored
    // delegate, so a second Initialize would otherwise leave the old one bound and a click would
    // claim through both.
    Clear();
    _clickHandler = Engine::Delegate<void()>([this] { OnClaimClick(); });
    if (auto* button = _claimButton.Get())
        button->onClick.AddListener(_clickHandler);
    // Assigned directly rather than through SetState, so loading neither writes the store nor
    // broadcasts a change.
    _state = ReadState(_id);
    UpdateView();
    return *this;
}

void CinemaDialog::BoosterBonusView::OnClaimClick()
{
    if (_onClick)
        _onClick();
}

void CinemaDialog::BoosterBonusView::Clear()
{
    // The delegate wraps a lambda, so the stored copy is what identifies the listener. Emptying it
    // afterwards makes a repeated Clear do nothing, which happens when Hide is followed by
    // OnDestroy.
    if (_clickHandler)
        if (auto* button = _claimButton.Get())
            button->onClick.RemoveListener(_clickHandler);
    _clickHandler = {};
}

void CinemaDialog::BoosterBonusView::UpdateView()
{
    const bool available = _state == BoosterState::AVAILABLE;
    if (auto* button = _claimButton.Get())
    {
        // A taken step keeps its button visible but dead, on a faded panel; a locked step hides
        // the button altogether.
        button->SetInteractable(available);
        button->gameObject().SetActive(_state != BoosterState::LOCKED);
    }
    if (auto* background = _background.Get())
        background->SetColor(available ? Engine::Color::white() : FadedBackgroundColor);
    if (auto* arrow = _adArrow.Get())
        arrow->SetActive(available);
}

void CinemaDialog::BoosterBonusView::SetState(BoosterState state)
{
    // The store is written before the broadcast, so a listener that asks HasAnyAvailableState
    // already reads the new state.
    _state = state;
    Store().SetLong(StateKey(_id), static_cast<int64_t>(state));
    UpdateView();
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED);
}

void CinemaDialog::BoosterBonusView::OpenIfLocked()
{
    // A taken step reopens only until GET_BOOSTERS_PART_2 is completed, so the tutorial finds
    // something to claim; after that it stays taken until the ladder resets.
    if (_state == BoosterState::LOCKED ||
        (_state == BoosterState::VIEWED && !TutorialController::IsStepCompleted(TutorialStepName::GET_BOOSTERS_PART_2)))
        Open();
}

bool CinemaDialog::BoosterBonusView::IsPotentialBlocker() const
{
    return _state == BoosterState::VIEWED &&
           !TutorialController::IsStepCompleted(TutorialStepName::GET_BOOSTERS_PART_2);
}

void CinemaDialog::BoosterBonusView::AnimateBonusesClaim(int bonusesCount)
{
    BonusesFlyingAnimation(BoosterType::RAVEN, _animationData._ravenEndPoint.Get(), bonusesCount);
    BonusesFlyingAnimation(BoosterType::EYE, _animationData._eyeEndPoint.Get(), bonusesCount);
    BonusesFlyingAnimation(BoosterType::MULTISHOTS, _animationData._multiShotEndPoint.Get(), bonusesCount);
}

void CinemaDialog::BoosterBonusView::BonusesFlyingAnimation(BoosterType type, Engine::GameObject* target,
                                                            int bonusesCount)
{
    // Without its counter on the map the flight is skipped; the boosters are credited all the same.
    AnimationSource* flight = Core::Context::AnimationSource();
    auto* panel = _background.Get();
    if (!target || !flight || !panel)
        return;
    // Multishot is the fallback icon: a type other than RAVEN or EYE flies with it.
    AnimateObjectType icon = AnimateObjectType::BOOSTER_MULTISHOT;
    if (type == BoosterType::RAVEN)
        icon = AnimateObjectType::BOOSTER_RAVEN;
    else if (type == BoosterType::EYE)
        icon = AnimateObjectType::BOOSTER_EYE;
    flight->AnimateObject(AnimationType::ScalableCircle, icon, panel->transform().position(), target->transform(),
                          _animationData._flyDuration, bonusesCount, 0.0f, 0.0f, 1.0f, 1.0f,
                          _animationData._startScaleUp, _animationData._startScaleDown,
                          {_animationData._radius, _animationData._radius});
}

// ---- CinemaDialog ----

CinemaDialog::BoosterBonusView* CinemaDialog::Step(int index)
{
    // The array order is the ladder order. It is independent of _id, which is scene data and names
    // the stored state, so code holding an id has to search for its step.
    BoosterBonusView* steps[] = {&_x1Free, &_x1Ad, &_x2Ad, &_x3Ad, &_x5Ad};
    return index >= 0 && index < BonusesCount ? steps[index] : nullptr;
}

void CinemaDialog::OnBegin()
{
    // 1
    if (auto* scene = gameObject().scene())
        _boostersRoadmapController = scene->FindComponent<BoostersRoadmapController>();
    BoosterBonusView::AnimationData data;
    if (auto* roadmap = _boostersRoadmapController.Get())
    {
        // A missing counter gives an empty reference, and BonusesFlyingAnimation then skips that
        // one flight.
        auto objectOf = [](Engine::Transform* counter) {
            return counter ? Engine::Ref<Engine::GameObject>(&counter->gameObject())
                           : Engine::Ref<Engine::GameObject>();
        };
        data._eyeEndPoint = objectOf(roadmap->Eye());
        data._ravenEndPoint = objectOf(roadmap->Raven());
        data._multiShotEndPoint = objectOf(roadmap->MultiShot());
    }
    data._startScaleUp = _startScaleUp;
    data._startScaleDown = _startScaleDown;
    data._radius = _radius;
    data._flyDuration = _flyDuration;
    // 2
    Engine::Ref<CinemaDialog> self(this);
    // Each handler holds a reference that reads as null once the dialog is gone, so a late call
    // does nothing instead of touching a destroyed object.
    auto bind = [self](void (CinemaDialog::*take)()) {
        return [self, take] {
            if (CinemaDialog* dialog = self.Get())
                (dialog->*take)();
        };
    };
    // Only the free step is opened on loading; the video steps show whatever was stored, since
    // they open through the claim before them.
    _x1Free.Initialize(bind(&CinemaDialog::Take1FreeBonus), data).OpenIfLocked();
    _x1Ad.Initialize(bind(&CinemaDialog::Take1Bonus), data);
    _x2Ad.Initialize(bind(&CinemaDialog::Take2Bonus), data);
    _x3Ad.Initialize(bind(&CinemaDialog::Take3Bonus), data);
    _x5Ad.Initialize(bind(&CinemaDialog::Take5Bonus), data);
    // 3: a stamp from a clock that was set back reads as now, so the countdown never shows more than a day.
    const int64_t now = Engine::Clock::UtcNowTicks();
    // With a stamp two hours ahead the countdown would start at 26 hours; moved to now, it starts
    // at 24.
    if (LastExecutionTicks() > now)
        SetLastExecutionTicks(now);
    // A claim 23 hours ago resumes with one hour left; one 24 hours old or more resets the ladder.
    // The reset leaves the stamp alone, so later openings reset again until a free claim renews
    // it.
    if (now < LastExecutionTicks() + TicksToResetProgress)
        StartResetCountdown();
    else
        ResetProgress();
    // 4
    if (auto* button = _toPremShopButton.Get())
        button->onClick.AddListener({this, &CinemaDialog::ShowPremShop});
    if (auto* roadmap = _boostersRoadmapController.Get())
        roadmap->RefreshAllBoosters();
    Schedule("BroadcastOpenEvent", 0.15f, [this] { BroadcastOpenEvent(); });
}

void CinemaDialog::StartResetCountdown()
{
    auto* timer = _timer.Get();
    if (!timer)
        return;
    timer->StartCountdown(LastExecutionTicks(), TicksToResetProgress, false);
    // The flag keeps the handler bound once and tells OnDestroy whether there is one to remove.
    // When OnBegin takes the reset branch nothing is bound, so the countdown that Take1FreeBonus
    // starts then ends without a reset.
    if (!_finishSubscribed)
    {
        timer->OnCountdownFinish.Add({this, &CinemaDialog::OnCountdownFinished});
        _finishSubscribed = true;
    }
}

void CinemaDialog::OnCountdownFinished() { ResetProgress(); }

void CinemaDialog::OnDestroy()
{
    if (_finishSubscribed)
        if (auto* timer = _timer.Get())
            timer->OnCountdownFinish.Remove({this, &CinemaDialog::OnCountdownFinished});
    for (int i = 0; i < BonusesCount; ++i)
        Step(i)->Clear();
}

void CinemaDialog::ResetProgress()
{
    // The free step opens first, so a listener that queries the states during these five
    // broadcasts finds an available step each time.
    _x1Free.Open();
    _x1Ad.Close();
    _x2Ad.Close();
    _x3Ad.Close();
    _x5Ad.Close();
}

void CinemaDialog::Take1FreeBonus()
{
    // Claim changes the state at once, so a second click on the free step stops here and credits
    // nothing.
    if (_x1Free.State() != State::AVAILABLE)
        return;
    _x1Free.Claim();
    _x1Ad.Open();
    GiveBonus(_x1Free, 1);
    SetLastExecutionTicks(Engine::Clock::UtcNowTicks());
    if (auto* timer = _timer.Get())
    {
        timer->StopCountdown();
        // The restarted clock shows the time left only; the ladder resets at the next opening.
        timer->StartCountdown(LastExecutionTicks(), TicksToResetProgress, false);
    }
}

// The amounts follow the position on the ladder, not the method names: the four videos give 2, 3,
// 4 and 5 boosters of each kind, after the free step's 1. The last has no next step to open.
void CinemaDialog::Take1Bonus() { TakeVideoBonus(_x1Ad, &_x2Ad, 2); }
void CinemaDialog::Take2Bonus() { TakeVideoBonus(_x2Ad, &_x3Ad, 3); }
void CinemaDialog::Take3Bonus() { TakeVideoBonus(_x3Ad, &_x5Ad, 4); }
void CinemaDialog::Take5Bonus() { TakeVideoBonus(_x5Ad, nullptr, 5); }

void CinemaDialog::TakeVideoBonus(BoosterBonusView& step, BoosterBonusView* next, int count)
{
    if (step.State() != State::AVAILABLE)
        return;
    AdsHelper* ads = AdsHelper::Current();
    if (!ads)
        return;
    Engine::Ref<CinemaDialog> self(this);
    // The callback keeps ids, not references to the steps: the steps are members of the dialog and
    // would dangle if it were destroyed during the video. An id of -1 means there is no next step.
    const int index = step._id;
    const int nextIndex = next ? next->_id : -1;
    ads->PlayVideo(
        [self, index, nextIndex, count] {
            CinemaDialog* dialog = self.Get();
            if (!dialog)
            {
                // The dialog went while the video played: the reward still counts.
                if (BoosterBonusView::ReadState(index) != State::VIEWED)
                {
                    // There is no view left to call SetState on, so its store write and broadcast
                    // are done by hand, with the same keys that the next dialog will load.
                    Store().SetLong(StateKey(index), static_cast<int64_t>(State::VIEWED));
                    if (nextIndex >= 0)
                        Store().SetLong(StateKey(nextIndex), static_cast<int64_t>(State::AVAILABLE));
                    BoostersManager::TakeBonus(count);
                    Messenger::Broadcast(MessengerKeys::ON_CINEMA_BONUSES_STATE_CHANGED);
                }
                return;
            }
            // Finds the step by its id, because the id need not equal the position that Step
            // takes.
            for (int i = 0; i < BonusesCount; ++i)
            {
                BoosterBonusView* claimed = dialog->Step(i);
                if (claimed->_id != index)
                    continue;
                claimed->Claim();
                if (nextIndex >= 0)
                    for (int n = 0; n < BonusesCount; ++n)
                        if (dialog->Step(n)->_id == nextIndex)
                            dialog->Step(n)->Open();
                dialog->GiveBonus(*claimed, count);
                break;
            }
        },
        AdVideoPlace);
}

void CinemaDialog::GiveBonus(BoosterBonusView& step, int count)
{
    step.AnimateBonusesClaim(count);
    PlayUiSound(transform(), SoundType::MONEY_WHOOSH);
    PlayUiSound(transform(), SoundType::COINS_LOOP_5, 1.0f, 1.0f, -1.0f, _flyDuration);
    // Credited now: a scene load during the flight drops the delayed call, never the boosters.
    BoostersManager::TakeBonus(count);
    // The lambda copies the panel reference and does not capture the dialog, so the counters still
    // refresh if the dialog is closed before the flight ends.
    Engine::Ref<BoostersRoadmapController> roadmap = _boostersRoadmapController;
    auto refresh = [roadmap] {
        if (auto* panel = roadmap.Get())
            panel->RefreshAllBoosters();
    };
    // Waiting for the flight time lets the shown numbers change as the icons land; without the
    // delay service they change immediately.
    if (auto* delayed = Core::Context::DelayedCallback())
        delayed->Invoke(_flyDuration, refresh);
    else
        refresh();
}

void CinemaDialog::SetBoosters(int count)
{
    BoostersManager::TakeBonus(count);
    if (auto* roadmap = _boostersRoadmapController.Get())
        roadmap->RefreshAllBoosters();
}

void CinemaDialog::BroadcastOpenEvent()
{
    Bundle bundle;
    // Listeners receive the free step's button object. If the step has no button, the event still
    // goes out, with that key unset.
    if (auto* button = _x1Free.ClaimButton())
        bundle.Set(BundleKeys::GET_PROFIT_BUTTON_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&button->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_DIALOG_OPENED, bundle);
}

void CinemaDialog::ShowPremShop()
{
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    // Fetched before anything is torn down: the accessor throws when the scene has no dialogs
    // canvas, and the dialog then stays open with its listeners in place.
    DialogsContainer* container = CanvasDialogsController::DialogsContainer();
    // Dropping the listeners keeps another tap during the closing from opening the shop twice.
    if (auto* button = _toPremShopButton.Get())
        button->onClick.RemoveAllListeners();
    Hide();
    if (container)
        container->ShowPremShopDialog();
}

void CinemaDialog::Hide()
{
    // Claim buttons are unbound before the base class starts closing, so a tap during the closing
    // cannot claim a step.
    for (int i = 0; i < BonusesCount; ++i)
        Step(i)->Clear();
    CloseableDialog::Hide();
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_DIALOG_CLOSED);
}
} // namespace Dialogs
