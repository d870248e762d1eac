/*
 * Turns the time since the last collection into income for the caught creatures and pays it out.
 * Savings, kept per creature and growing by whole periods, decide at opening whether the scare is
 * ready; profit, computed afresh from the clock, is what the label and dialog show and what gets
 * paid. OnCreate builds the savings list, OnBegin picks between countdown and ready state, and the
 * dialog's callbacks lead through Pay to FinishCollection, which starts the next countdown. Pay
 * may reset the last-collect time only after the profits are read.
 */
#include "Scripts/Hall/CreatureFearsCollector.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Clock.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Hall/CameraShake.h"
#include "Scripts/Hall/CreaturesController.h"
#include "Scripts/Hall/HallScareEffect.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;
using GameTutorial::TutorialStepName;

namespace
{
/// Whole seconds since the last collection, never negative.
int32_t ElapsedSeconds()
{
    // A stored time later than now gives a negative difference, which the clamp turns into 0; the
    // part of a second is dropped.
    const int64_t elapsed = Engine::Clock::UtcNowTicks() - CreatureFearsCollector::LastCollectTicks();
    return static_cast<int32_t>(std::max<int64_t>(elapsed / Engine::TicksPerSecond, 0));
}
} // namespace

CreatureFearsCollector::State& CreatureFearsCollector::Own() { return Core::State().fearsCollector; }

int64_t CreatureFearsCollector::LastCollectTicks()
{
    // -1 marks a cache not yet filled, so the store is read on the first call and not on later
    // ones once a real time is held.
    if (Own()._lastCollectTicks == -1)
        Own()._lastCollectTicks = Core::State().data.GetLong(LastCollectKey);
    return Own()._lastCollectTicks;
}

void CreatureFearsCollector::SetLastCollectTicks(int64_t ticks)
{
    Own()._lastCollectTicks = ticks;
    Core::State().data.SetLong(LastCollectKey, ticks);
}

void CreatureFearsCollector::ActivateCountdownIfNeed()
{
    // 0 or less means no clock has started; a running one keeps its time, so repeated calls do not
    // push income back.
    if (LastCollectTicks() <= 0)
        SetLastCollectTicks(Engine::Clock::UtcNowTicks());
}

double CreatureFearsCollector::GetCurrentSavings(CREATURES creature)
{
    if (!Utils::CreaturesUtils::GetCreatureState(creature))
        return 0.0;
    // The cast to an integer makes this a whole division: 1500 s / 600 gives 2, so a started
    // period adds nothing until it is full.
    const int32_t periods = std::max(ElapsedSeconds() / static_cast<int32_t>(IncreaseSavingsRateSeconds), 0);
    return GameBalance::GetCreatureProfitPerRate(creature) * periods;
}

double CreatureFearsCollector::GetCurrentProfit(CREATURES creature)
{
    if (!Utils::CreaturesUtils::GetCreatureState(creature))
        return 0.0;
    // Divided as floats here, so a started period counts in part: 1500 s gives 2.5 periods where
    // GetCurrentSavings gives 2.
    const float periods =
        std::max(static_cast<float>(ElapsedSeconds()) / static_cast<float>(IncreaseSavingsRateSeconds), 0.0f);
    return GameBalance::GetCreatureProfitPerRate(creature) * static_cast<double>(periods);
}

double CreatureFearsCollector::CurrentSavings() const
{
    double total = 0.0;
    for (const auto& [creature, saved] : _creatureSavings)
        total += saved;
    return total;
}

double CreatureFearsCollector::CurrentProfit() const
{
    double total = 0.0;
    for (const auto& [creature, saved] : _creatureSavings)
        total += GetCurrentProfit(creature);
    return total;
}

Dialogs::GetProfitDialog* CreatureFearsCollector::OpenProfitDialog() const { return _getProfitDialog.Get(); }

void CreatureFearsCollector::OnCreate()
{
    // A clock set back: the stored time reads as now.
    const int64_t now = Engine::Clock::UtcNowTicks();
    if (LastCollectTicks() > now)
        SetLastCollectTicks(now);
    // 1: every place takes its caught state before the list is built.
    for (const auto& place : _creatureControllers)
        if (auto* controller = place.Get())
            controller->TakeCaughtState();
    // 2
    _creatureSavings.clear();
    // CreaturesController also takes the state in its own OnCreate; taking it above too makes this
    // list independent of which component is created first.
    for (const auto& place : _creatureControllers)
        if (auto* controller = place.Get(); controller && controller->CreatureIsCatched())
            _creatureSavings.emplace_back(controller->Type(), GetCurrentSavings(controller->Type()));
    if (auto* notifier = _notifier.Get())
        notifier->SetActive(CurrentSavings() > 0.0);
    // The flag keeps a second OnCreate from adding the handler twice and tells OnDestroy whether
    // there is one to remove.
    if (auto* countdown = _increaseSavingsCountdown.Get(); countdown && !_finishSubscribed)
    {
        countdown->OnCountdownFinish.Add({this, &CreatureFearsCollector::OnScareIsAvailable});
        _finishSubscribed = true;
    }
}

void CreatureFearsCollector::OnEnable()
{
    if (auto* button = _showProfitDialogButton.Get())
        button->onClick.AddListener({this, &CreatureFearsCollector::ShowGetProfitDialog});
}

void CreatureFearsCollector::OnDisable()
{
    if (auto* button = _showProfitDialogButton.Get())
        button->onClick.RemoveListener({this, &CreatureFearsCollector::ShowGetProfitDialog});
}

void CreatureFearsCollector::OnDestroy()
{
    Cancel("IncreaseSavings");
    if (_finishSubscribed)
        if (auto* countdown = _increaseSavingsCountdown.Get())
            countdown->OnCountdownFinish.Remove({this, &CreatureFearsCollector::OnScareIsAvailable});
}

void CreatureFearsCollector::OnBegin()
{
    // 1
    const double savings = CurrentSavings();
    // No full period yet, or nobody caught: count down. Otherwise at least one period has been
    // saved up and the scare is offered at once.
    if (savings <= 0.0 || std::abs(savings) < 1e-5)
        StartIncreasings();
    else
    {
        OnScareIsAvailable();
        Schedule("BroadcastOnCreatureProfitReady", 0.05f, [this] { BroadcastOnCreatureProfitReady(); });
    }
    // 2
    UpdateProfitCounter();
    ScheduleRepeating("UpdateProfitCounter", 1.0f, 1.0f, [this] { UpdateProfitCounter(); });
    // 3
    Messenger::Broadcast(MessengerKeys::ON_HALL_OPENED);
}

void CreatureFearsCollector::SetProfitLabelAlpha(bool normal)
{
    auto* text = _profitText.Get();
    auto* button = _showProfitDialogButton.Get();
    if (!text || !button)
        return;
    Engine::Color color = text->color();
    color.a = normal ? button->colors().normalColor.a : button->colors().disabledColor.a;
    text->SetColor(color);
}

// Puts the hall into its waiting state, at opening and after a collection: countdown running,
// savings timer restarted, button off. OnScareIsAvailable is the way out of it.
void CreatureFearsCollector::StartIncreasings()
{
    // 1
    const int64_t now = Engine::Clock::UtcNowTicks();
    const int64_t elapsed = std::max<int64_t>(now - LastCollectTicks(), 0);
    // Only the unfinished part of a period counts for the countdown. With 1500 s elapsed, which
    // can happen while nobody is caught, periods is 2 and the rest 300 s, so the start lies 300 s
    // back and 300 s remain. Below one period the last-collect time itself is the start.
    const auto periods = static_cast<int32_t>(elapsed / IncreaseSavingsRateTicks);
    // 2
    const int64_t start = periods <= 0 ? LastCollectTicks() : now - elapsed % IncreaseSavingsRateTicks;
    if (auto* countdown = _increaseSavingsCountdown.Get())
    {
        countdown->SetUpdateView();
        countdown->StartCountdown(start, IncreaseSavingsRateTicks, false);
    }
    // 3
    Cancel("IncreaseSavings");
    ScheduleRepeating("IncreaseSavings", static_cast<float>(IncreaseSavingsRateSeconds),
                      static_cast<float>(IncreaseSavingsRateSeconds), [this] { IncreaseSavings(); });
    // 4
    if (auto* button = _showProfitDialogButton.Get())
        button->SetInteractable(false);
    SetProfitLabelAlpha(false);
}

void CreatureFearsCollector::OnScareIsAvailable()
{
    if (auto* countdown = _increaseSavingsCountdown.Get())
    {
        countdown->StopCountdown();
        countdown->Text().SetExactText(Engine::Localization::Translate(ScareTerm));
    }
    if (auto* button = _showProfitDialogButton.Get())
        button->SetInteractable(true);
    SetProfitLabelAlpha(true);
}

void CreatureFearsCollector::BroadcastOnCreatureProfitReady()
{
    Bundle bundle;
    Engine::Ref<Engine::GameObject> button;
    if (auto* b = _showProfitDialogButton.Get())
        button = Engine::Ref<Engine::GameObject>(&b->gameObject());
    bundle.Set(BundleKeys::SHOW_DIALOG_BUTTON_GAMEOBJECT, button);
    Messenger::Broadcast(MessengerKeys::ON_CREATURE_PROFIT_READY, std::move(bundle));
}

void CreatureFearsCollector::IncreaseSavings()
{
    for (auto& [creature, saved] : _creatureSavings)
        saved += GameBalance::GetCreatureProfitPerRate(creature);
    const double total = CurrentSavings();
    OnSavingsChanged.Invoke(total);
    if (auto* notifier = _notifier.Get())
        notifier->SetActive(total > 0.0);
    if (Switcher* menu = Switcher::Instance())
        menu->UpdateNotifiers();
}

void CreatureFearsCollector::UpdateProfitCounter()
{
    const double profit = CurrentProfit();
    if (auto* text = _profitText.Get())
        text->SetText("+" + std::to_string(static_cast<int64_t>(std::trunc(profit))));
    if (Dialogs::GetProfitDialog* dialog = _getProfitDialog.Get())
    {
        // _profitInDialog stays undoubled and the factor is applied to both ends: going from 20 to
        // 21 after the doubling animates from 40 to 42.
        const double factor = dialog->x2Used() ? 2.0 : 1.0;
        dialog->UpdateProfitAnimated(_profitInDialog * factor, profit * factor, 0.5f, false);
        _profitInDialog = profit;
    }
}

void CreatureFearsCollector::ShowGetProfitDialog()
{
    _profitInDialog = CurrentProfit();
    DialogsContainer* container = Dialogs::CanvasDialogsController::DialogsContainer();
    if (!container)
        return;
    // The callbacks hold a reference and check it when they run, as the dialog may still be open
    // when the collector is gone.
    Engine::Ref<CreatureFearsCollector> self(this);
    Dialogs::GetProfitDialog* dialog = container->ShowGetProfitDialog(
        _profitInDialog,
        [self] {
            if (auto* collector = self.Get())
                collector->Collect();
        },
        [self] {
            if (auto* collector = self.Get())
                collector->CollectX2();
        },
        VideoPlace::hall, true, TutorialController::IsStepCompleted(TutorialStepName::GET_PROFIT_FROM_HALL_PART_3));
    if (!dialog)
        return;
    dialog->SetOnOpenedEvent(MessengerKeys::ON_CREATURE_PROFIT_DIALOG_OPENED);
    _getProfitDialog = dialog;
}

// Both payouts run through here. The order matters: profits are read, then the clock is reset,
// then the next countdown starts from the new time.
void CreatureFearsCollector::Pay(bool x2)
{
    // 1
    double total = 0.0;
    int withProfit = 0;
    for (auto& [creature, saved] : _creatureSavings)
    {
        // Computed from the clock, part periods included: 900 s at 10 per period pays 15, although
        // only 10 was saved.
        const double profit = GetCurrentProfit(creature);
        if (profit <= 0.0)
            continue;
        saved = 0.0;
        // The first place with this creature plays the coins; the break keeps a duplicate from
        // sending a second batch.
        for (const auto& place : _creatureControllers)
            if (auto* controller = place.Get(); controller && controller->Type() == creature)
            {
                controller->Scare(x2);
                break;
            }
        total += profit;
        ++withProfit;
        if (x2)
            Utils::StatsUtils::AppendCreaturesIncomeCount();
    }
    // 2
    if (total > 0.0)
    {
        // A plain collection counts once as a whole, a doubled one once per paying creature above:
        // three creatures give 1 or 3.
        if (!x2)
            Utils::StatsUtils::AppendCreaturesIncomeCount();
        // Money is added now; the coins and the counter's refresh set off by Scare come seconds
        // later and only show it.
        Utils::ResourcesUtils::AddMoney(x2 ? total * 2.0 : total, x2 ? AnalyticParams::ad_watch : AnalyticParams::claim,
                                        "prison", false, false, false);
    }
    (void)withProfit;
    // 3
    SetLastCollectTicks(Engine::Clock::UtcNowTicks());
    // The clock is already reset, so listeners that ask the statics get a fresh period and not the
    // profit just paid.
    Messenger::Broadcast(MessengerKeys::ON_CREATURE_PROFIT_COLLECTED);
    // 4
    if (auto* shake = _camera.Get())
        shake->Shake(3.3f, x2 ? 0.8f : 0.7f, 0.35f);
    // The 3.3 s shake, HallScareEffect::Duration and CreaturesController::CoinsDelay are equal, so
    // the coins set off as the ghosts go; change them together.
    if (auto* effect = _scareEffect.Get())
        effect->Play(x2);
    // 5, 6
    FinishCollection();
}

void CreatureFearsCollector::FinishCollection()
{
    OnSavingsChanged.Invoke(0.0);
    if (auto* notifier = _notifier.Get())
        notifier->SetActive(false);
    if (Switcher* menu = Switcher::Instance())
        menu->UpdateNotifiers();
    StartIncreasings();
    if (!TutorialController::IsStepCompleted(TutorialStepName::GET_PROFIT_FROM_HALL_PART_3))
        TutorialController::SkipGetProfitFromHallTutorial();
}

void CreatureFearsCollector::Collect() { Pay(false); }

void CreatureFearsCollector::CollectX2() { Pay(true); }

void CreatureFearsCollector::OnCollect()
{
    if (!TutorialController::IsStepCompleted(TutorialStepName::GET_PROFIT_FROM_HALL_PART_3))
        TutorialController::SkipGetProfitFromHallTutorial();
}
