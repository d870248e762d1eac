#pragma once
// One row of the season task board: the task's title, progress against the next target with its bar, the
// reward of that level, a state word and the claim button shown once the level is reached. Claimable rows
// move to the top, finished ones to the bottom.
#include "ApplicationLibrary/Service/AnimateObjectType.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Tasks/TASK_TYPE.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class Slider;
class Text;
} // namespace Ui
} // namespace Engine

namespace Dialogs
{
class SeasonsTaskItem : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::Text> _txtTaskName;
    Engine::Ref<Engine::Ui::Text> _txtCountReward;
    Engine::Ref<Engine::Ui::Text> _txtProgress;
    Engine::Ref<Engine::Ui::Text> _txtStateTask;
    Engine::Ref<Engine::Ui::Image> _txtIcoReward;
    Engine::Ref<Engine::Ui::Image> _icoStateTask;
    const char* _icoAvailableTask = "ui_task_available";
    const char* _icoComplitedTask = "ui_task_done";
    Engine::Ref<Engine::Ui::Button> _btnClaim;
    Engine::Ref<Engine::Ui::Slider> _progressSlider;
    Engine::Ref<Engine::GameObject> _rewardBoxImage;
    Engine::Ref<Engine::Ui::Image> _imgClaimed;

    void SetupTask(Tasks::TASK_TYPE taskType);
    void RefreshProgress(Tasks::TASK_TYPE taskType);
    void RefreshClaimBtn();
    void RecheckIndexPosition();
    void OnClickClaimReward();
    void ActivateReward();
    void CompleteTask();
    void MoveDown();
    AnimateObjectType GetCurrentAnimationPrizeObj() const;
    Tasks::TASK_TYPE taskType() const { return _taskType; }

protected:
    void OnBegin() override;

private:
    Tasks::TASK_TYPE _taskType = Tasks::TASK_TYPE::NONE;
};
} // namespace Dialogs
