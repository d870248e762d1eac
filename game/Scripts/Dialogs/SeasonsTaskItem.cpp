/*
 * Shows one season task as a row with its progress, reward and claim button, and pays the reward
 * when claimed. SetupTask has to come first, since the other methods read the task type it stores.
 * A claim pays the reward, completes the task in TasksUtils, tells the rest of the game over the
 * bus and then redraws the row. The row also sorts itself among its siblings: claimable tasks go
 * to the top and finished ones move down.
 */
#include "Scripts/Dialogs/SeasonsTaskItem.h"

#include <cmath>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace Dialogs
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Tasks::TasksUtils;
using Utils::ResourceType;

namespace
{
// The invariant culture keeps the digits and decimal mark the same in every language.
std::string Number(double value) { return Engine::Format::ToString(value, Engine::Culture::Invariant()); }

/// The reward icons of the board, when the scene has no sprite container of its own.
std::string FallbackIcon(ResourceType type)
{
    switch (type)
    {
    case ResourceType::MONEY:
        return "ui_icon_money";
    case ResourceType::PREM_MONEY:
        return "ui_icon_prem_money";
    case ResourceType::STARS:
        return "ui_icon_stars";
    case ResourceType::DREAMS:
        return "ui_icon_dreams";
    case ResourceType::BOOSTER_1:
        return "ui_icon_booster_multishot";
    case ResourceType::BOOSTER_2:
        return "ui_icon_booster_raven";
    case ResourceType::BOOSTER_3:
        return "ui_icon_booster_eye";
    default:
        return "";
    }
}
} // namespace

void SeasonsTaskItem::SetupTask(Tasks::TASK_TYPE taskType)
{
    // Stored before the refresh calls, which read _taskType rather than take everything from the
    // argument.
    _taskType = taskType;
    if (Engine::Ui::Text* name = _txtTaskName.Get())
        name->SetText(Engine::Localization::Translate(TasksUtils::GetTaskDescription(taskType)));
    RefreshProgress(taskType);
    RefreshClaimBtn();
}

void SeasonsTaskItem::OnBegin()
{
    if (Engine::Ui::Button* claim = _btnClaim.Get())
        claim->onClick.AddListener([this] { OnClickClaimReward(); });
    // An inactive task is one already claimed, shown as DONE, so its reward box is hidden from the
    // start.
    if (!TasksUtils::IsActivTask(_taskType))
    {
        if (Engine::GameObject* box = _rewardBoxImage.Get())
            box->SetActive(false);
        MoveDown();
    }
}

// Only the reward icon uses the argument; all else comes from _taskType, so callers must pass that
// same type, as both do here.
void SeasonsTaskItem::RefreshProgress(Tasks::TASK_TYPE taskType)
{
    const bool active = TasksUtils::IsActivTask(_taskType);
    if (Engine::Ui::Image* icon = _icoStateTask.Get())
    {
        icon->SetSprite(active ? _icoAvailableTask : _icoComplitedTask);
        icon->SetColor(active ? Engine::Color::white() : Engine::Color{0.2f, 0.3960785f, 0.5176471f, 1.0f});
    }
    if (!active)
        MoveDown();
    if (Engine::Ui::Text* state = _txtStateTask.Get())
        state->SetText(Engine::Localization::Translate(active ? "TASK" : "DONE"));
    if (Engine::Ui::Text* progress = _txtProgress.Get())
        progress->SetText(Number(TasksUtils::GetTaskProgress(_taskType)) + "/" +
                          Number(TasksUtils::GetFinishLVLProgress(_taskType)));
    // The percentage becomes a fraction for the slider: 40 percent sets 0.4.
    if (Engine::Ui::Slider* slider = _progressSlider.Get())
        slider->SetValue(TasksUtils::GetTaskProgressInPercent(_taskType) / 100.0f);
    if (Engine::Ui::Image* reward = _txtIcoReward.Get())
    {
        const ResourceType type = TasksUtils::GetReward1Type(taskType);
        const Engine::SpriteRef* sprite = UISpriteContainer::GetResourceIcon(type);
        // A null or empty sprite from the container falls back to the built-in icon name for that
        // resource.
        reward->SetSprite(sprite && !sprite->empty() ? sprite->name : FallbackIcon(type));
    }
    if (Engine::Ui::Text* count = _txtCountReward.Get())
        count->SetText(Number(Engine::Format::RoundHalfToEven(TasksUtils::GetReward1Count(_taskType))));
}

void SeasonsTaskItem::RefreshClaimBtn()
{
    // The button needs both conditions: a claimed task may still stand at 100 percent but is no
    // longer active.
    const bool claimable =
        TasksUtils::IsActivTask(_taskType) && TasksUtils::GetTaskProgressInPercent(_taskType) >= 100.0f;
    if (Engine::Ui::Button* claim = _btnClaim.Get())
        claim->gameObject().SetActive(claimable);
    RecheckIndexPosition();
}

void SeasonsTaskItem::RecheckIndexPosition()
{
    // Compares raw progress with the level's goal: at 10 of 10 an active task jumps to the first
    // place, while at 9 of 10 it stays where it is.
    if (TasksUtils::GetTaskProgress(_taskType) >= TasksUtils::GetFinishLVLProgress(_taskType) &&
        TasksUtils::IsActivTask(_taskType))
        gameObject().SetSiblingIndex(0);
}

// Asks for a fixed index of 100 rather than counting the siblings, on the footing that a board
// holds fewer rows than that.
void SeasonsTaskItem::MoveDown() { gameObject().SetSiblingIndex(100); }

void SeasonsTaskItem::OnClickClaimReward()
{
    PlayUiSound(transform(), SoundType::DREAMS_CLAIM_TASK_REWARD);
    // The reward is paid first, while its type and count still belong to the task being claimed;
    // CompleteTask then changes the task's state, and the last call hides the button.
    ActivateReward();
    CompleteTask();
    RefreshClaimBtn();
}

void SeasonsTaskItem::ActivateReward()
{
    // The four currencies are each followed by a broadcast that refreshes their counter. The
    // boosters send none from here, and their count is cut to a whole number, so 2.9 would add 2.
    const double count = TasksUtils::GetReward1Count(_taskType);
    switch (TasksUtils::GetReward1Type(_taskType))
    {
    case ResourceType::MONEY:
        Utils::ResourcesUtils::AddMoney(count, AnalyticParams::claim, "rewards", true, false, false);
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
        break;
    case ResourceType::PREM_MONEY:
        Utils::ResourcesUtils::AddPremMoney(count, AnalyticParams::claim,
                                            "task_" + std::string(Engine::EnumName(_taskType)));
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_PREM_MONEY);
        break;
    case ResourceType::STARS:
        Utils::ResourcesUtils::AddStars(count);
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_STARS);
        break;
    case ResourceType::DREAMS:
        Utils::ResourcesUtils::AddDreams(count, false);
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_DREAMS);
        break;
    case ResourceType::BOOSTER_1:
        BoostersManager::AddToBoosterCount(BoosterType::MULTISHOTS, static_cast<int64_t>(count));
        break;
    case ResourceType::BOOSTER_2:
        BoostersManager::AddToBoosterCount(BoosterType::RAVEN, static_cast<int64_t>(count));
        break;
    case ResourceType::BOOSTER_3:
        BoostersManager::AddToBoosterCount(BoosterType::EYE, static_cast<int64_t>(count));
        break;
    default:
        break;
    }
    // Hidden for every reward type, including one that matched no case above.
    if (Engine::GameObject* box = _rewardBoxImage.Get())
        box->SetActive(false);
}

void SeasonsTaskItem::CompleteTask()
{
    // The state has to change before the messages go out: SeasonTasksDialog answers TASK_COMPLETE
    // by asking TasksUtils whether all tasks are completed, and would otherwise miss this one.
    TasksUtils::CompleteTask(_taskType);
    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    Messenger::Broadcast(MessengerKeys::TASK_COMPLETE);
    // Redraws the row from the new state; if the task is now inactive, this also moves it down.
    RefreshProgress(_taskType);
    if (auto* audio = AudioController::instance())
        if (auto* sounds = audio->MasterSoundsManager())
            sounds->SetupAudioSource(transform(), SoundType::COINS_LOOP_3, 1.0f, 1.0f, 1.2f, 1.0f);
}

// Maps the reward to the kind of object to animate. STARS has no case of its own, so it gives
// NONE, as does any other type not listed.
AnimateObjectType SeasonsTaskItem::GetCurrentAnimationPrizeObj() const
{
    switch (TasksUtils::GetReward1Type(_taskType))
    {
    case ResourceType::MONEY:
        return AnimateObjectType::MONEY;
    case ResourceType::PREM_MONEY:
        return AnimateObjectType::PREM_MONEY;
    case ResourceType::DREAMS:
        return AnimateObjectType::DREAMS;
    case ResourceType::BOOSTER_1:
        return AnimateObjectType::BOOSTER_MULTISHOT;
    case ResourceType::BOOSTER_2:
        return AnimateObjectType::BOOSTER_RAVEN;
    case ResourceType::BOOSTER_3:
        return AnimateObjectType::BOOSTER_EYE;
    default:
        return AnimateObjectType::NONE;
    }
}
} // namespace Dialogs
