/*
 * Builds the canvas that dialogs are shown on and fills its container with their templates.
 * AddDialogsCanvas makes the canvas, puts a tagged container object on it, has
 * AssignDialogTemplates fill the slots, and hands the container to the canvas controller. A scene
 * gets all of this from one call.
 */
#include "Scripts/Dialogs/DialogTemplates.h"

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Tags.h"
#include "Templates/DebugDialogTemplate.h"
#include "Templates/GenericDialogTemplates.h"
#include "Templates/HomeBaseTemplates.h"
#include "Templates/InventoryTemplates.h"
#include "Templates/MetaDialogTemplates.h"
#include "Templates/ResultDialogTemplates.h"
#include "Templates/SeasonTasksTemplates.h"
#include "Templates/SettingsDialogTemplate.h"
#include "Templates/TutorialTemplates.h"

namespace Dialogs
{
using Engine::GameObject;
using Scenes::MakeFullRect;

// Only fills slots and opens no dialog. A new dialog type needs a line here as well as its field
// in the container. Slot and template names do not always match: _buildinDialog takes the
// DialogBuildLevel template, and the _tutor slots take the DialogTutor ones.
void AssignDialogTemplates(DialogsContainer& c)
{
    c._debugDialog = Templates::DebugDialogTemplate();
    c._messageDialog = Templates::MessageDialogTemplate();
    c._buildinDialog = Templates::DialogBuildLevelTemplate();
    c._bonusInfoDialog = Templates::BonusInfoDialogTemplate();
    c._confirmDialog = Templates::ConfirmDialogTemplate();
    c._playerCustomizationDialog = Templates::PlayerCustomizationDialogTemplate();
    c._settingsDialog = Templates::SettingsDialogTemplate();
    c._guardianInfoDialog = Templates::GuardianInfoDialogTemplate();
    c._equipmentListView = Templates::EquipmentListViewTemplate();
    c._skillUpgradeDialog = Templates::SkillUpgradeDialogTemplate();
    c._exitDialog = Templates::ExitDialogTemplate();
    c._nextLvlDialog = Templates::NextLvlDialogTemplate();
    c._mapLevelInfoDialog = Templates::MapLevelInfoDialogTemplate();
    c._premShopDialog = Templates::PremShopDialogTemplate();
    c._defeatDialog = Templates::DefeatDialogTemplate();
    c._cinemaDialog = Templates::CinemaDialogTemplate();
    c._seasonTasksDialog = Templates::SeasonTasksDialogTemplate();
    c._getProfitDialog = Templates::GetProfitDialogTemplate();
    c._getPrizeDialog = Templates::GetPrizeDialogTemplate();
    c._getCompensationDialog = Templates::GetCompensationDialogTemplate();
    c._tutorHumanDialog = Templates::DialogTutorHumanTemplate();
    c._tutorSunriseDialog = Templates::DialogTutorSunriseTemplate();
    c._tutorTowersDialog = Templates::DialogTutorTowerTemplate();
    c._tutorShamansDialog = Templates::DialogTutorShamanTemplate();
}

GameObject& AddDialogsCanvas(Engine::Scene& scene)
{
    GameObject& canvas = Scenes::MakeCanvas(scene, "DialogsCanvas", "UIDialogs", 0);
    GameObject& root = MakeFullRect(canvas, "DialogsContainer");
    // The tag lets other code find the container without a reference to it.
    root.SetTag(Assets::Scripts::Tags::DialogsContainer);
    auto& container = root.AddComponent<DialogsContainer>();
    AssignDialogTemplates(container);
    // Linked after the slots are filled, so the controller receives a container that is ready to
    // use.
    canvas.AddComponent<CanvasDialogsController>()._dialogsContainer = &container;
    // The caller gets the outer canvas, not the container object inside it.
    return canvas;
}

} // namespace Dialogs
