/*
 * Drives one booster button through its cycle. The manager hands over an entity, a press spends
 * one and calls Execute, which stores the start, starts the countdown and broadcasts the execute
 * key; the countdown's end calls Finish, which broadcasts the finish key. _finishPending ties the
 * two broadcasts together, one finish for each run. Button, countdown and count events are
 * attached only while the view is enabled, and the counter view follows the count on its own.
 */
#include "Scripts/Boosters/BoosterView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Utils/StatsUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using Corvinth::Hexmoor::Library::View::CountdownTimer;
using Counter = BoosterEntity::BoosterCounter;

// ---- BoosterCounterView ----

BoosterView::BoosterCounterView::BoosterCounterView(Engine::Ui::Text* countText) : _countText(countText) {}

void BoosterView::BoosterCounterView::Initialize(BoosterType type)
{
    // Both OnEnable and BoosterView::Initialize lead here; without this the old handler would be
    // overwritten while still subscribed and could no longer be removed.
    Unsubscribe();
    _type = type;
    Refresh(type, Counter::GetCount(type));
    // The handler captures the label's Ref and the kind by value, not this, so it does not depend
    // on where the counter view object lives.
    _handler =
        Engine::Delegate<void(BoosterType, int64_t)>([text = _countText, type](BoosterType changed, int64_t count) {
            if (changed == type)
                if (auto* label = text.Get())
                    label->SetText(std::to_string(count));
        });
    Counter::OnCountChanged() += _handler;
    _subscribed = true;
}

void BoosterView::BoosterCounterView::Refresh(BoosterType type, int64_t newCount)
{
    if (type != _type)
        return;
    if (auto* label = _countText.Get())
        label->SetText(std::to_string(newCount));
}

void BoosterView::BoosterCounterView::Unsubscribe()
{
    if (!_subscribed)
        return;
    Counter::OnCountChanged() -= _handler;
    _subscribed = false;
}

// ---- BoosterView ----

void BoosterView::SetButton(Engine::Ui::Button* button) { _button = button; }
void BoosterView::SetAccentRing(Engine::GameObject* ring) { _accentRing = ring; }
void BoosterView::SetTimer(CountdownTimer* timer) { _timer = timer; }
void BoosterView::SetCounterText(Engine::Ui::Text* countText) { _boosterCounterView.emplace(countText); }

// Looks the entity up by kind at each call instead of keeping a pointer. The result is null before
// Initialize or TrackRunning and once the manager is gone, so callers must check it.
BoosterEntity* BoosterView::Entity() const
{
    auto* manager = _manager.Get();
    return manager && _hasEntity ? manager->GetEntity(_type) : nullptr;
}

void BoosterView::OnEnable()
{
    if (_listening)
        return;
    if (auto* button = _button.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &BoosterView::OnClick));
    if (auto* timer = _timer.Get())
        timer->OnCountdownFinish += Engine::Delegate<void()>(this, &BoosterView::Finish);
    _listening = true;
    // Covers a view that got its entity while disabled, and shows the current count after a time
    // without events.
    if (_hasEntity && _boosterCounterView)
        _boosterCounterView->Initialize(_type);
}

void BoosterView::OnDisable()
{
    if (!_listening)
        return;
    if (auto* button = _button.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &BoosterView::OnClick));
    if (auto* timer = _timer.Get())
        timer->OnCountdownFinish -= Engine::Delegate<void()>(this, &BoosterView::Finish);
    if (_boosterCounterView)
        _boosterCounterView->Unsubscribe();
    _listening = false;
}

void BoosterView::Initialize(BoostersManager& manager, BoosterEntity& entity)
{
    _manager = &manager;
    _type = entity.Type;
    _hasEntity = true;
    // A booster still running from an earlier scene or session must announce its finish too,
    // though no press happened here.
    _finishPending = entity.IsActive();
    UpdateState();
    // When the view is disabled the subscription waits for OnEnable, so that OnDisable has a
    // matching one to remove.
    if (_boosterCounterView && isActiveAndEnabled())
        _boosterCounterView->Initialize(_type);
}

void BoosterView::TrackRunning(BoostersManager& manager, BoosterEntity& entity)
{
    _manager = &manager;
    _type = entity.Type;
    _hasEntity = true;
    _finishPending = entity.IsActive();
}

void BoosterView::SetUsable(bool usable)
{
    if (auto* button = _button.Get())
        button->SetInteractable(usable);
    if (auto* ring = _accentRing.Get())
        ring->SetActive(usable);
}

void BoosterView::UpdateState()
{
    BoosterEntity* entity = Entity();
    if (!entity)
    {
        SetUsable(false);
        return;
    }
    const int64_t count = Counter::GetCount(_type);
    const bool active = entity->IsActive();
    if (auto* timer = _timer.Get())
    {
        // With none left the countdown's display stays frozen; the run still ends from its stored time.
        if (count <= 0)
            timer->DontUpdateView();
        // The countdown gets the stored start, not the present time, so a run picked up again
        // keeps its original end.
        if (active)
            timer->StartCountdown(entity->ExecutionTimeTicks(), entity->DurationTicks(), false);
        else
            timer->StopCountdown();
    }
    SetUsable(!active && count > 0);
}

void BoosterView::OnClick()
{
    if (!Entity())
        return;
    if (!_boosterCounterView)
    {
        Execute();
        return;
    }
    if (Counter::GetCount(_type) <= 0)
        return;
    // The analytics name is the kind in lower case: MONEY_X2 is sent as "money_x2".
    std::string name = Engine::EnumName(_type);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    AnalyticsHelper::SendAppmetricsAnalytics(AnalyticEvents::use_bonus,
                                             AnalyticsHelper::ObjectProperties{{"bonus_name", name},
                                                                               {"use_type", std::string("ad_watch")},
                                                                               {"value", int64_t{0}}},
                                             false);
    City::PlaySound(transform(), SoundType::TAP_ACTIVATE_SKILL);
    // Spent before Execute, which reads the remaining count: with one owned it finds 0 and freezes
    // the countdown's display.
    Counter::Subtract(_type, 1);
    Execute();
}

void BoosterView::Execute()
{
    BoosterEntity* entity = Entity();
    if (!entity)
        return;
    // Stored first, because the countdown below reads it back and listeners of the execute key
    // must already find the booster active.
    entity->SetExecutionTimeTicks(Engine::Clock::UtcNowTicks());
    Utils::StatsUtils::AppendUsedBoosters(1);
    if (auto* timer = _timer.Get())
    {
        if (Counter::GetCount(_type) <= 0)
            timer->DontUpdateView();
        timer->StartCountdown(entity->ExecutionTimeTicks(), entity->DurationTicks(), false);
    }
    // Set before the broadcast, so the state is complete when listeners run.
    _finishPending = true;
    SetUsable(false);
    Messenger::Broadcast(entity->OnExecuteMessageKey);
}

void BoosterView::Finish()
{
    BoosterEntity* entity = Entity();
    if (auto* timer = _timer.Get())
        timer->StopCountdown();
    // The button is updated even when no finish is pending; only the broadcast depends on the
    // flag.
    SetUsable(entity && Counter::GetCount(_type) > 0);
    if (!entity || !_finishPending)
        return;
    // Cleared before the broadcast, so a listener that leads back into Finish cannot announce the
    // same run twice.
    _finishPending = false;
    Messenger::Broadcast(entity->OnFinishMessageKey);
}
