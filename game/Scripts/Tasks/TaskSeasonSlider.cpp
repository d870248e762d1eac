/*
 * Shows the claimed levels against the season's total and repaints on each TASK_COMPLETE message
 * while enabled. Every refresh reads both counts anew from TasksUtils, so no progress is kept here
 * and a missed message is made good by the next one.
 */
#include "Scripts/Tasks/TaskSeasonSlider.h"

#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Tasks/TasksUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
} // namespace

void TaskSeasonSlider::OnEnable()
{
    Messenger::AddListener(MessengerKeys::TASK_COMPLETE,
                           Messenger::BroadcastHandler(this, &TaskSeasonSlider::RefreshValue));
}

void TaskSeasonSlider::OnDisable()
{
    Messenger::RemoveListener(MessengerKeys::TASK_COMPLETE,
                              Messenger::BroadcastHandler(this, &TaskSeasonSlider::RefreshValue));
}

void TaskSeasonSlider::OnBegin()
{
    RefreshValue();
    // Has to follow the refresh above, or the opening move would take 0.3 s as well.
    slideMovingAnimation = 0.3f;
}

void TaskSeasonSlider::RefreshValue()
{
    const int64_t total = Tasks::TasksUtils::GetCountActiveTasks();
    const int64_t claimed = Tasks::TasksUtils::GetCountFinishedTasks();
    if (Engine::Ui::Text* label = _txtCounter.Get())
        label->SetText(std::to_string(claimed) + "/" + std::to_string(total));
    // The range is set before the move starts, so the slider heads for a value within the current
    // total.
    if (Engine::Ui::Slider* slider = _slider.Get())
        slider->SetMaxValue(static_cast<float>(total));
    MoveSliderEffect(claimed);
}

void TaskSeasonSlider::MoveSliderEffect(int64_t value)
{
    Engine::Ui::Slider* slider = _slider.Get();
    if (!slider)
        return;
    Engine::Tweens::SliderValue(*slider, static_cast<float>(value), slideMovingAnimation);
}
