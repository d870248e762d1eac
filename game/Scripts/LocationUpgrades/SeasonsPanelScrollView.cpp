/*
 * Fills the scroll content with a row for each active task, in two passes: the rows are first
 * created and set up, then asked to find their places.
 */
#include "Scripts/LocationUpgrades/SeasonsPanelScrollView.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/Dialogs/SeasonsTaskItem.h"
#include "Scripts/Tasks/TasksUtils.h"

void SeasonsPanelScrollView::OnBegin() { InitializeSeasonsTasks(); }

void SeasonsPanelScrollView::InitializeSeasonsTasks()
{
    Engine::GameObject* content = _content.Get();
    if (!content || !_taskItemTemplate)
    {
        Engine::Log::Error("[SeasonsPanelScrollView] No content or row template for the task rows");
        return;
    }
    _items.clear();
    for (const Tasks::Task& task : Tasks::TasksUtils::GetTaskList())
    {
        if (!task.IsTaskActive())
            continue;
        Engine::GameObject& row = Engine::Instantiate(_taskItemTemplate, content, false);
        if (auto* item = row.GetComponent<Dialogs::SeasonsTaskItem>())
        {
            // The row receives the task's type, not the task itself.
            item->SetupTask(task.GetTaskType());
            _items.emplace_back(item);
        }
    }
    // Runs once every row exists, so a row choosing its place has all its siblings to be ordered
    // among.
    for (auto& ref : _items)
        if (Dialogs::SeasonsTaskItem* item = ref.Get())
            item->RecheckIndexPosition();
}
