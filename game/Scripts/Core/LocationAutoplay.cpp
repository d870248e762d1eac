/*
 * Plays one visit to a dream location as a small step machine that advances by button presses.
 * VisitFromMap spends the map visit's single chance when it clicks the tasks toggle; OnSceneLoaded
 * rewinds the steps for each new scene, and Update runs them in the order Board, Decorations,
 * Leave. Presses are spaced by _sincePress, and what one press opened is looked up afresh at the
 * next.
 */
#include "Scripts/Core/LocationAutoplay.h"

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/LocationUpgradesController.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"

namespace Core
{
void LocationAutoplay::OnSceneLoaded(Engine::Scene& scene)
{
    // Loading any other scene leaves the flag as it is, so coming into the location does not give
    // the visit back.
    if (scene.name() == "GlobalMap")
        _visitedThisMap = false;
    _step = Step::Board;
    _sincePress = 0.0f;
}

bool LocationAutoplay::VisitFromMap()
{
    if (_visitedThisMap)
        return false;
    Switcher* menu = Switcher::Instance();
    SwitcherElement* tasks = menu ? menu->_tasksToggle.Get() : nullptr;
    // These early returns leave the flag clear: a locked toggle or a running animation only
    // postpones the visit to a later call.
    if (!tasks || !tasks->IsUnlocked() || !tasks->IsNotifierShown() || menu->isAnimating())
        return false;
    auto* button = tasks->_button.Get();
    if (!button || !button->interactable())
        return false;
    _visitedThisMap = true;
    ++_visits;
    button->Click();
    return true;
}

bool LocationAutoplay::Update(float unscaledDelta)
{
    CanvasUpgradeLocation* canvas = CanvasUpgradeLocation::Instance();
    if (!canvas)
        return false;
    _sincePress += unscaledDelta;
    if (_sincePress < PressInterval)
        return true;
    _sincePress = 0.0f;
    Engine::Scene* scene = canvas->gameObject().scene();
    switch (_step)
    {
    case Step::Board:
        // The board's default action is to look: it opens, and closes again at the next press.
        if (auto* board = scene ? scene->FindComponent<Dialogs::SeasonTasksDialog>() : nullptr)
        {
            board->CloseDialog();
            _step = Step::Decorations;
        }
        else if (auto* button = canvas->_taskBoardButton.Get())
        {
            button->Click();
            // A dialog that appeared keeps the step on Board, so the next press closes it; without
            // one there is nothing to close.
            if (!scene || !scene->FindComponent<Dialogs::SeasonTasksDialog>())
                _step = Step::Decorations;
        }
        else
            _step = Step::Decorations;
        break;
    case Step::Decorations:
    {
        auto* controller = scene ? scene->FindComponent<LocationUpgradesController>() : nullptr;
        if (auto* open = controller ? controller->_openUpgradeButton.Get() : nullptr;
            open && open->gameObject().activeInHierarchy())
        {
            // The step stays, so the button is pressed once per interval until it is hidden; only
            // then is the skill offer tried.
            open->Click();
            break;
        }
        auto* panel = canvas->_skillUpgradePanel.Get();
        if (auto* buy = panel ? panel->_buyUpgradeButton.Get() : nullptr; buy && panel->UpgradeIsAvailable())
        {
            buy->Click();
            break;
        }
        _step = Step::Leave;
        break;
    }
    case Step::Leave:
        // No step follows: the press repeats at each interval until another scene loads.
        if (Switcher* menu = Switcher::Instance())
            if (SwitcherElement* map = menu->RoadmapToggle())
                if (auto* button = map->_button.Get())
                    button->Click();
        break;
    }
    return true;
}
} // namespace Core
