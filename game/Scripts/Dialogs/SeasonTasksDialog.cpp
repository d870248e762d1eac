/*
 * Shows the running season and hands out its main prize. OnBegin reads the season number, fills
 * the labels, starts a one-second timer for the remaining time and wires the buttons. TasksUtils
 * holds the real state: a TASK_COMPLETE message makes the dialog check it again and pulse the
 * prize button when the prize can be taken. A press on the prize repeats that check, opens the
 * prize or its compensation and marks the season's prize as taken.
 */
#include "Scripts/Dialogs/SeasonTasksDialog.h"

#include <string>
#include <utility>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/UIBtnScale.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Tasks::TasksUtils;

namespace
{
// The same name is used to schedule and to cancel the timer, which is how RefreshView replaces its
// own earlier one.
constexpr const char* RefreshTimerName = "RefreshTimerToEndSeason";
}

void SeasonTasksDialog::OnBegin()
{
    // Looked up before RefreshView, because RefreshPrizeButton switches this scaler and does
    // nothing while it is null.
    if (Engine::GameObject* prize = _mainPrize.Get())
        _prizeButtonScaler = prize->GetComponent<UIBtnScale>();
    InitSeasonState();
    RefreshView();
    if (Engine::Ui::Button* close = _onClose.Get())
        close->onClick.AddListener([this] { CloseDialog(); });
    if (Engine::GameObject* prize = _mainPrize.Get())
        if (auto* button = prize->GetComponent<Engine::Ui::Button>())
            button->onClick.AddListener([this] { GetMainPrizeOfSeason(); });
}

void SeasonTasksDialog::OnEnable()
{
    Messenger::AddListener(MessengerKeys::TASK_COMPLETE,
                           Messenger::BroadcastHandler(this, &SeasonTasksDialog::RefreshPrizeButton));
}

void SeasonTasksDialog::OnDisable()
{
    Messenger::RemoveListener(MessengerKeys::TASK_COMPLETE,
                              Messenger::BroadcastHandler(this, &SeasonTasksDialog::RefreshPrizeButton));
}

// This copy is only for the label; the prize checks read season_count from TasksUtils each time,
// so call this again before RefreshView if the season changes.
void SeasonTasksDialog::InitSeasonState() { seasonNumber = TasksUtils::Own().season_count; }

void SeasonTasksDialog::RefreshView()
{
    if (Engine::Ui::Text* counter = _txtSeasonCounter.Get())
        counter->SetText(CodeBase::ApplicationLibrary::Utils::TextUtils::GetSafeTermTranslation(
            "SEASONS_SEASON", std::to_string(seasonNumber)));
    RefreshTimerToEndSeason();
    // Without the cancel, each further RefreshView could leave one more repeating timer running.
    Cancel(RefreshTimerName);
    ScheduleRepeating(RefreshTimerName, 0.0f, 1.0f, [this] { RefreshTimerToEndSeason(); });
    SetSeasonName();
    RefreshPrizeButton();
}

void SeasonTasksDialog::RefreshTimerToEndSeason()
{
    // The text changes once a minute at most; an unchanged label leaves the board's layout as it is.
    if (Engine::Ui::Text* left = _txtTimeToEndSeason.Get())
        if (std::string text = TasksUtils::GetTimeToEndSeasonInString(); text != left->text())
            left->SetText(std::move(text));
}

void SeasonTasksDialog::SetSeasonName()
{
    const char* term = nullptr;
    const char* picture = nullptr;
    switch (TasksUtils::GetSeasonType())
    {
    case SEASON_TYPE::ASYLUM:
        term = "SEASONS_MENTAL_HOSPITAL";
        picture = _rewardMental;
        break;
    case SEASON_TYPE::FOREST:
        term = "SEASONS_FOREST";
        picture = _rewardForest;
        break;
    case SEASON_TYPE::VAMPIRE:
        term = "SEASONS_VAMPYRE";
        picture = _rewardVampire;
        break;
    default:
        // An unknown season keeps the name and picture already on the board.
        return;
    }
    if (Engine::Ui::Text* name = _txtNameSeason.Get())
        name->SetText(Engine::Localization::Translate(term));
    if (Engine::Ui::Image* image = _imgReward.Get())
        image->SetSprite(picture);
}

void SeasonTasksDialog::RefreshPrizeButton()
{
    // The button pulses only while every task is completed and this season's prize is not yet
    // taken, the same two conditions GetMainPrizeOfSeason checks.
    if (UIBtnScale* pulse = _prizeButtonScaler.Get())
        pulse->SetEnabled(TasksUtils::IsAllTasksCompleted() &&
                          !TasksUtils::GetStateMainPrize(TasksUtils::Own().season_count));
}

void SeasonTasksDialog::GetMainPrizeOfSeason()
{
    // The prize button stays pressable at all times, so an early or repeated press has to be
    // turned away here.
    if (TasksUtils::GetStateMainPrize(TasksUtils::Own().season_count) || !TasksUtils::IsAllTasksCompleted())
        return;
    switch (TasksUtils::GetSeasonType())
    {
    case SEASON_TYPE::ASYLUM:
        GetPrizeOrCompensation(PrizeType::SEASON_1_PRIZE);
        break;
    case SEASON_TYPE::FOREST:
        GetPrizeOrCompensation(PrizeType::SEASON_2_PRIZE);
        break;
    case SEASON_TYPE::VAMPIRE:
        GetPrizeOrCompensation(PrizeType::SEASON_3_PRIZE);
        break;
    default:
        break;
    }
    // The prize state may have just changed, and no TASK_COMPLETE message follows to stop the
    // pulsing.
    RefreshPrizeButton();
}

void SeasonTasksDialog::GetPrizeOrCompensation(PrizeType prizeType)
{
    const Setups::PrizeEntity entity = Setups::PrizesSetup::Current().GetPrizeEntity(prizeType);
    // Returning here skips SetStateMainPrize, so a missing table row doesn't use up the season's
    // prize.
    if (entity.Type != prizeType || entity.EquipmentId == EQUIPMENT::NONE)
    {
        Engine::Log::Error("[SeasonTasksDialog] " + std::string(Setups::PrizesSetup::AssetPath) + " has no prize \"" +
                           std::string(Engine::EnumName(prizeType)) + "\"; nothing given");
        return;
    }
    ::DialogsContainer* container = CanvasDialogsController::DialogsContainer();
    EquipmentItem* item = Utils::EquipmentUtils::GetEquipmentItem(entity.EquipmentId);
    // SEASON_1_PRIZE goes to the compensation dialog whatever the item's state. The other prizes
    // do so only when the item is found and not LOCKED; an item that isn't found takes the branch
    // that opens it.
    if (prizeType == PrizeType::SEASON_1_PRIZE || (item && item->State() != EquipmentItemState::LOCKED))
    {
        if (container)
            container->ShowGetCompensationDialog(prizeType, nullptr);
    }
    else
    {
        Utils::EquipmentUtils::Open(entity.EquipmentId);
        if (container)
            container->ShowGetPrizeDialog(prizeType, nullptr);
    }
    // Marked as taken after either branch, even when there is no container to show a dialog, so
    // the prize is given once per season number.
    TasksUtils::SetStateMainPrize(TasksUtils::Own().season_count, true);
    // Chosen by the season's number, not by the prize type: season 4, whatever its theme, sends no
    // event.
    switch (TasksUtils::Own().season_count)
    {
    case 1:
        AnalyticsHelper::SendEvent(AnalyticEvents::season_1_end);
        break;
    case 2:
        AnalyticsHelper::SendEvent(AnalyticEvents::season_2_end);
        break;
    case 3:
        AnalyticsHelper::SendEvent(AnalyticEvents::season_3_end);
        break;
    default:
        break;
    }
}

void SeasonTasksDialog::CloseDialog()
{
    // The sound needs this object's transform, so it is played before Destroy.
    PlayUiSound(transform(), SoundType::TAP_SIMPLE);
    Engine::Destroy(&gameObject());
    Messenger::Broadcast(MessengerKeys::ON_DIALOG_CLOSED);
}

void SeasonTasksDialog::ClearTasks() { TasksUtils::ClearProgress(); }

void SeasonTasksDialog::CompleteAllTasks() { TasksUtils::SetCompleteAllTasks(); }
} // namespace Dialogs
