/*
 * Ties the canvas's buttons, its skill panel and the task messages to their handlers while the
 * canvas is enabled, and completes skill purchases. OnEnable and OnDisable mirror each other
 * through _listening, while OnBegin fills the notifier and the timer and sets off the delayed
 * initialize broadcast. A purchase runs from the panel's price event into OnBuyUpgradeClick, which
 * changes money, skill level and stored skill in that order and answers with one of two messages.
 * Widgets are looked up at each use, so a missing one only loses its own part.
 */
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void CanvasUpgradeLocation::OnCreate() { _instance = Engine::Ref<CanvasUpgradeLocation>(this); }

void CanvasUpgradeLocation::OnEnable()
{
    if (auto* home = _homeButton.Get())
        home->onClick.AddListener({this, &CanvasUpgradeLocation::GoHome});
    if (auto* board = _taskBoardButton.Get())
        board->onClick.AddListener({this, &CanvasUpgradeLocation::ShowTaskBoardDialog});
    if (auto* panel = _skillUpgradePanel.Get())
        panel->OnBuyUpgradeClick += Engine::Delegate<void(double)>(this, &CanvasUpgradeLocation::OnBuyUpgradeClick);
    Messenger::AddListener(MessengerKeys::TASK_COMPLETE,
                           Messenger::BroadcastHandler(this, &CanvasUpgradeLocation::UpdateNotifiers));
    _listening = true;
}

void CanvasUpgradeLocation::OnDisable()
{
    // Without a preceding OnEnable there is nothing to take off, so the removals run once per
    // registration.
    if (!_listening)
        return;
    if (auto* home = _homeButton.Get())
        home->onClick.RemoveListener({this, &CanvasUpgradeLocation::GoHome});
    if (auto* board = _taskBoardButton.Get())
        board->onClick.RemoveListener({this, &CanvasUpgradeLocation::ShowTaskBoardDialog});
    if (auto* panel = _skillUpgradePanel.Get())
        panel->OnBuyUpgradeClick -= Engine::Delegate<void(double)>(this, &CanvasUpgradeLocation::OnBuyUpgradeClick);
    Messenger::RemoveListener(MessengerKeys::TASK_COMPLETE,
                              Messenger::BroadcastHandler(this, &CanvasUpgradeLocation::UpdateNotifiers));
    _listening = false;
}

void CanvasUpgradeLocation::OnBegin()
{
    UpdateNotifiers();
    // Goes out 0.55 s after OnBegin, so a listener that registers within that time still receives
    // it.
    Schedule("BroadcastInitializeEvent", InitializeEventDelay, [this] { BroadcastInitializeEvent(); });
    // The repeating call first fires after a second; this one fills the label until then.
    RefreshTimer();
    ScheduleRepeating(RefreshTimerInvocation, 1.0f, 1.0f, [this] { RefreshTimer(); });
}

void CanvasUpgradeLocation::PlaySound(SoundType sound) { City::PlaySound(transform(), sound, 1.0f, 1.0f); }

void CanvasUpgradeLocation::UpdateNotifiers()
{
    if (auto* dot = _taskNotifier.Get())
        dot->SetActive(Tasks::TasksUtils::IsTaskForClaim());
}

void CanvasUpgradeLocation::RefreshTimer()
{
    if (auto* label = _txtSeasonFinishCounter.Get())
        label->SetText(Tasks::TasksUtils::GetTimeToEndSeasonInString());
}

void CanvasUpgradeLocation::BroadcastInitializeEvent()
{
    Bundle bundle;
    auto* board = _taskBoardButton.Get();
    // Without a task board button the key is still set, but to an empty reference, so receivers
    // have to check it.
    bundle.Set(BundleKeys::TASK_BOARD_BUTTON_GAMEOBJECT,
               Engine::Ref<Engine::GameObject>(board ? &board->gameObject() : nullptr));
    Messenger::Broadcast(MessengerKeys::ON_UPGRADE_LOCATION_CANVAS_INITIALIZED, bundle);
}

void CanvasUpgradeLocation::GoHome()
{
    PlaySound(SoundType::TAP_SIMPLE);
    // Sent before the scene change is requested, so listeners in this scene hear it first.
    Messenger::Broadcast(MessengerKeys::EXIT_FROM_DREAM);
    Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
}

void CanvasUpgradeLocation::ShowTaskBoardDialog()
{
    PlaySound(SoundType::TAP_SIMPLE);
    if (auto* container = Dialogs::CanvasDialogsController::DialogsContainer())
        container->ShowSeasonTasksDialog();
}

void CanvasUpgradeLocation::OnBuyUpgradeClick(double price)
{
    PlaySound(SoundType::OPEN_DIALOG);
    // Kept even when the purchase is then refused, so GetCachedUpgradePrice gives the last price
    // asked, not the last one paid.
    _cachedLocationUpgradePrice = price;
    // The panel only reports the price and waits: the purchase is completed here, all or nothing.
    auto* panel = _skillUpgradePanel.Get();
    // An exact match is enough: with 500 money a price of 500 is paid and 501 is cancelled. The
    // negated comparison also refuses a NaN price, which `price > money` would let through.
    if (!panel || !(price <= Utils::ResourcesUtils::GetMoney()))
    {
        Messenger::Broadcast(MessengerKeys::ON_SKILL_UPGRADE_CANCELED);
        return;
    }
    // A reference into the panel, not a copy: the raised level is already in the panel's own skill
    // when ON_SKILL_UPGRADED reaches it.
    Skill& skill = panel->_skill;
    Utils::ResourcesUtils::AddMoney(-price, AnalyticParams::buy, "skill_" + std::string(Engine::EnumName(skill.Type)),
                                    false, true, false);
    // Raised before the write and the broadcast, so both see the new level: a skill at 3 is stored
    // and announced as 4.
    ++skill.Level;
    Utils::SkillUtils::WriteSkillToDatabase(skill);
    Messenger::Broadcast(MessengerKeys::ON_SKILL_UPGRADED);
}

void CanvasUpgradeLocation::OpenSceneVapmire() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::VAMPIRE); }
void CanvasUpgradeLocation::OpenSceneForest() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::FOREST); }
void CanvasUpgradeLocation::OpenSceneAsylym() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::ASYLUM); }
