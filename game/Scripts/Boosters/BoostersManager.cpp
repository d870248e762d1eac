/*
 * Answers booster queries and grants for the whole game through static calls, and runs the booster
 * panel of one scene. Queries about run time go through _instance, which OnCreate registers, while
 * counts, stored times and session flags work without a panel. The panel takes its own copy of the
 * setup in OnCreate, hands each view its entry from that copy in OnBegin, and polls the views in
 * OnUpdate for boosters that have run out. Count changes and opened popups reach the cinema button
 * through the handlers that Listen adds and removes.
 */
#include "Scripts/Boosters/BoostersManager.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Boosters/BoosterView.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/UI/GlobalMapCanvas.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using CodeBase::ApplicationLibrary::Data::IDataService;
using Counter = BoosterEntity::BoosterCounter;

// ---- Static queries and grants ----

BoostersManager::State& BoostersManager::Own() { return Core::State().boosters; }

bool BoostersManager::IsCinemaButtonPressed() { return Own().isCinemaButtonPressed; }
void BoostersManager::SetIsCinemaButtonPressed(bool value) { Own().isCinemaButtonPressed = value; }
// Only the pointer is kept, so the setup must outlive the creation of each manager that is to copy
// it. A manager that already has its setup is not affected.
void BoostersManager::SetSetupOverride(const Boosters::BoostersSetup* setup) { Own().setupOverride = setup; }

// Clears the live manager only; the cinema flag and the setup override live in Core::State and
// stay as they are.
void BoostersManager::ResetForTests() { _instance = {}; }

bool BoostersManager::IsBoosterActive(BoosterType type)
{
    auto* manager = _instance.Get();
    const BoosterEntity* entity = manager ? manager->GetEntity(type) : nullptr;
    return entity && entity->IsActive();
}

void BoostersManager::AddToBoosterCount(BoosterType type, int64_t addend) { Counter::Add(type, addend); }

// The argument is the number added per kind: 2 gives two of each, six boosters in all.
void BoostersManager::TakeBonus(int countMultiplier)
{
    Counter::Add(BoosterType::MULTISHOTS, countMultiplier);
    Counter::Add(BoosterType::RAVEN, countMultiplier);
    Counter::Add(BoosterType::EYE, countMultiplier);
}

void BoostersManager::ApplyInitialPackIfNeed()
{
    IDataService& data = Core::State().data;
    // A stored value above 0 marks the pack as given. The mark is written after the three grants,
    // so a later call returns here and adds nothing.
    if (data.GetLong(InitialPackAppliedPrefix) > 0)
        return;
    Counter::Add(BoosterType::MULTISHOTS, 3);
    Counter::Add(BoosterType::RAVEN, 3);
    Counter::Add(BoosterType::EYE, 3);
    data.SetLong(InitialPackAppliedPrefix, 1);
}

// Overwrites the earlier time, so each call starts the 12 hours again.
void BoostersManager::ExecuteBundle()
{
    Core::State().data.SetLong(BundleExecutionTimeEntry, Engine::Clock::UtcNowTicks());
}

int64_t BoostersManager::BundleExecutionTimeTicks() { return Core::State().data.GetLong(BundleExecutionTimeEntry); }

// True means the wait is over, despite the name. The comparison is strict: at exactly
// 432,000,000,000 ticks since the bundle the answer is still false, one tick later it is true.
bool BoostersManager::IsDailyBundleCooldownLeft()
{
    return Engine::Clock::UtcNowTicks() - BundleExecutionTimeTicks() > BundleCooldownTicks;
}

int64_t BoostersManager::GetBoosterDurationMilliseconds(BoosterType type)
{
    auto* manager = _instance.Get();
    const BoosterEntity* entity = manager ? manager->GetEntity(type) : nullptr;
    return entity ? entity->DurationSeconds * 1000 : 0;
}

int64_t BoostersManager::GetBoosterRemainDurationMilliseconds(BoosterType type)
{
    auto* manager = _instance.Get();
    const BoosterEntity* entity = manager ? manager->GetEntity(type) : nullptr;
    if (!entity)
        return 0;
    // Ticks are 100 ns, so 10,000 make a millisecond: 200,000,000 ticks left give 20,000 ms. The
    // division cuts toward zero, so less than one millisecond on either side of the end reads as
    // 0.
    return (entity->ExecutionTimeTicks() + entity->DurationTicks() - Engine::Clock::UtcNowTicks()) / 10'000;
}

void BoostersManager::ShowCinema()
{
    // The flag sits in the session state, not in this object, so it can still be read after the
    // scene change below.
    Own().isCinemaButtonPressed = true;
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::GLOBAL_MAP);
}

// Tests for nonzero, not for above zero, and looks at these three kinds only; the other kinds do
// not influence the cinema button.
bool BoostersManager::CheckAnyBoosterCounters()
{
    return Counter::GetCount(BoosterType::EYE) != 0 || Counter::GetCount(BoosterType::RAVEN) != 0 ||
           Counter::GetCount(BoosterType::MULTISHOTS) != 0;
}

VideoPlace BoostersManager::GetCurrentVideoPlace(BoosterType type)
{
    switch (type)
    {
    case BoosterType::X2_DAMAGE:
        return VideoPlace::BOOSTER_X2;
    case BoosterType::RAVEN:
        return VideoPlace::BOOSTER_RAVEN;
    case BoosterType::MULTISHOTS:
        return VideoPlace::multishot;
    case BoosterType::DARKNESS:
        return VideoPlace::lightnings;
    case BoosterType::MONEY:
        return VideoPlace::BOOSTER_MONEY;
    case BoosterType::TRIPLE_SHOTS:
        return VideoPlace::tripleshot;
    case BoosterType::MONEY_X2:
        return VideoPlace::MONEY_X2;
    // Kinds without a case of their own, such as EYE and NONE, get the general cinema place.
    default:
        return VideoPlace::cinema;
    }
}

// ---- The panel ----

void BoostersManager::SetViews(std::vector<BoosterView*> views)
{
    _boostersViews.clear();
    for (auto* view : views)
        _boostersViews.emplace_back(view);
}

void BoostersManager::SetCinemaButton(Engine::Ui::Button* button) { _btnCinema = button; }
void BoostersManager::SetPanelContent(Engine::GameObject* content) { _panelContent = content; }

Engine::GameObject* BoostersManager::CinemaButtonObject() const
{
    auto* button = _btnCinema.Get();
    return button ? &button->gameObject() : nullptr;
}

void BoostersManager::OnCreate()
{
    // Registered before the setup is chosen; from here on the static queries find this manager.
    _instance = Engine::Ref<BoostersManager>(this);
    // A setup given earlier through SetSetup wins. Otherwise the override or the shipped setup is
    // copied, so the entries handed out by GetEntity belong to this manager alone.
    if (!_hasSetup)
    {
        _setup = Own().setupOverride ? *Own().setupOverride : Boosters::BoostersSetup::Shipped();
        _hasSetup = true;
    }
}

// With a content object one switch hides everything. Without it the button and each view are
// switched off separately, and views that no longer exist are skipped.
void BoostersManager::HidePanel()
{
    if (auto* content = _panelContent.Get())
    {
        content->SetActive(false);
        return;
    }
    if (auto* cinema = CinemaButtonObject())
        cinema->SetActive(false);
    for (auto& ref : _boostersViews)
        if (auto* view = ref.Get())
            view->gameObject().SetActive(false);
}

void BoostersManager::OnBegin()
{
    // The panel stays hidden only when there is neither a video to offer nor a booster to use.
    // This path also skips the delayed initialize event below.
    if (!GlobalMapCanvas::IsCinemaAvailable() && !CheckAnyBoosterCounters())
    {
        HidePanel();
        // Nothing is shown, but a booster still running from an earlier scene ends here as anywhere.
        for (auto& ref : _boostersViews)
            if (auto* view = ref.Get())
                if (BoosterEntity* entity = GetEntity(view->Type()))
                    view->TrackRunning(*this, *entity);
        return;
    }
    for (auto& ref : _boostersViews)
    {
        auto* view = ref.Get();
        if (!view)
            continue;
        // The entry is a pointer into _setup, so the setup must not be replaced once views have
        // been given theirs. A view whose kind is not configured only refreshes its state.
        if (BoosterEntity* entity = GetEntity(view->Type()))
            view->Initialize(*this, *entity);
        else
            view->UpdateState();
    }
    if (auto* cinema = CinemaButtonObject())
    {
        // The arguments are placeholders, as CheckBoostersCount reads the counts itself.
        if (_isNeedCinema)
            CheckBoostersCount(BoosterType::NONE, 0);
        else
            cinema->SetActive(false);
    }
    Schedule("BroadcastInitializeEvent", InitializeEventDelay, [this] { BroadcastInitializeEvent(); });
}

// Ends boosters by asking the entry, not the countdown display. A view with a pending finish but
// no entry is finished as well, as nothing could report its end later.
void BoostersManager::OnUpdate()
{
    for (auto& ref : _boostersViews)
    {
        auto* view = ref.Get();
        if (!view || !view->IsFinishPending())
            continue;
        const BoosterEntity* entity = view->Entity();
        if (!entity || !entity->IsActive())
            view->Finish();
    }
}

void BoostersManager::OnEnable() { Listen(true); }
void BoostersManager::OnDisable() { Listen(false); }

void BoostersManager::OnCinemaClick() { ShowCinema(); }

// Adds or removes all handlers together; _listening keeps a repeated enable from adding them
// twice. _isNeedCinema guards both directions, so it has to be set before the panel is enabled and
// left alone while it listens.
void BoostersManager::Listen(bool listen)
{
    if (!_isNeedCinema || listen == _listening)
        return;
    _listening = listen;
    // These are built anew on each call; removal relies on the same object and method as when they
    // were added.
    const Engine::Delegate<void()> click(this, &BoostersManager::OnCinemaClick);
    const Engine::Delegate<void(BoosterType, int64_t)> counts(this, &BoostersManager::CheckBoostersCount);
    const Messenger::BroadcastHandler popup(this, &BoostersManager::BlockCinemaBtn);
    auto* button = _btnCinema.Get();
    if (listen)
    {
        if (button)
            button->onClick.AddListener(click);
        Counter::OnCountChanged() += counts;
        Messenger::AddListener(MessengerKeys::ON_POPUP_OPEN, popup);
    }
    else
    {
        if (button)
            button->onClick.RemoveListener(click);
        Counter::OnCountChanged() -= counts;
        Messenger::RemoveListener(MessengerKeys::ON_POPUP_OPEN, popup);
    }
}

// Disables the button component and leaves its object visible; showing and hiding the object is
// the task of CheckBoostersCount.
void BoostersManager::BlockCinemaBtn()
{
    if (auto* button = _btnCinema.Get())
        button->SetEnabled(false);
}

// The parameters are there to fit the count event. All three counts are read afresh, because one
// changed count does not tell whether the others are at 0.
void BoostersManager::CheckBoostersCount(BoosterType type, int64_t count)
{
    (void)type;
    (void)count;
    if (auto* cinema = CinemaButtonObject())
        cinema->SetActive(!CheckAnyBoosterCounters());
}

// Sent even when there is no RAVEN view; the bundle then carries an empty reference, which
// receivers must expect. If several views show RAVEN, the last one is sent.
void BoostersManager::BroadcastInitializeEvent()
{
    Engine::GameObject* ravenView = nullptr;
    for (auto& ref : _boostersViews)
        if (auto* view = ref.Get(); view && view->Type() == BoosterType::RAVEN)
            ravenView = &view->gameObject();
    Bundle bundle;
    bundle.Set(BundleKeys::BOOSTER_VIEW_GAMEOBJECT, Engine::Ref<Engine::GameObject>(ravenView));
    Messenger::Broadcast(MessengerKeys::ON_BOOSTERS_MANAGER_INITIALIZED, std::move(bundle));
}

void BoostersManager::AddBoosterCount() { Counter::Add(BoosterType::RAVEN, 5); }

void BoostersManager::RefreshViewsArray()
{
    _boostersViews.clear();
    for (auto* child : gameObject().GetComponentsInChildren<BoosterView>(true))
        _boostersViews.emplace_back(child);
}
