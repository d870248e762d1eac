#pragma once
// The task panel of the season task board: one row per task of the running season that is on the board, in
// the season list's order, claimable rows on top and finished ones at the bottom.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
}
namespace Dialogs
{
class SeasonsTaskItem;
}

class SeasonsPanelScrollView : public Engine::Behaviour
{
public:
    /// Where the rows go (the scroll view's content) and the row template (scene data).
    Engine::Ref<Engine::GameObject> _content;
    Engine::Template _taskItemTemplate;

    /// Builds the rows: SetupTask on each, then each row's RecheckIndexPosition.
    void InitializeSeasonsTasks();
    const std::vector<Engine::Ref<Dialogs::SeasonsTaskItem>>& items() const { return _items; }

protected:
    void OnBegin() override;

private:
    std::vector<Engine::Ref<Dialogs::SeasonsTaskItem>> _items;
};
