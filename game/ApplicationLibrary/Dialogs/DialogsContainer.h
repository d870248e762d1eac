#pragma once
// The dialog root of a scene: one template per dialog kind and one Show operation per kind. Each Show makes a
// copy of the template under the root (its creation hook announces ON_DIALOG_OPENED inside that step), then
// hands the caller's arguments to the dialog's own fill-in operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ApplicationLibrary/Dialogs/DialogController.h"
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Dialogs/PrizeType.h"
#include "Scripts/Dialogs/VideoPlace.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"
#include "Scripts/Entities/SKILLS.h"

namespace Engine::Ui
{
class RectTransform;
}
class Dialog;
namespace GlobalMap
{
class CityLevelView;
}
namespace PlayerMainLocation::Buildings
{
class DialogBuildLevel;
}
class EquipmentSlotView;
namespace Dialogs
{
class BonusInfoDialog;
class CinemaDialog;
class ConfirmDialog;
class DefeatDialog;
class DialogTutorHuman;
class DialogTutorShaman;
class DialogTutorSunrise;
class DialogTutorTower;
class EquipmentListView;
class ExitDialog;
class GetCompensationDialog;
class GetPrizeDialog;
class GetProfitDialog;
class GuardianInfoDialog;
class MapLevelInfoDialog;
class MessageDialog;
class NextLvlDialog;
class PlayerCustomizationDialog;
class PremShopDialog;
class SeasonTasksDialog;
class SettingsDialog;
class SkillUpgradeDialog;
} // namespace Dialogs

class DialogsContainer : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::RectTransform> _rootRectTransform;
    std::unique_ptr<DialogController> _dialogController;
    // The templates, one per dialog kind (scene data).
    Engine::Template _debugDialog;
    Engine::Template _messageDialog;
    Engine::Template _buildinDialog;
    Engine::Template _bonusInfoDialog;
    Engine::Template _confirmDialog;
    Engine::Template _playerCustomizationDialog;
    Engine::Template _settingsDialog;
    Engine::Template _guardianInfoDialog;
    Engine::Template _equipmentListView;
    Engine::Template _skillUpgradeDialog;
    Engine::Template _exitDialog;
    Engine::Template _nextLvlDialog;
    Engine::Template _mapLevelInfoDialog;
    Engine::Template _premShopDialog;
    Engine::Template _defeatDialog;
    Engine::Template _cinemaDialog;
    Engine::Template _seasonTasksDialog;
    Engine::Template _getProfitDialog;
    Engine::Template _getPrizeDialog;
    Engine::Template _getCompensationDialog;
    Engine::Template _tutorHumanDialog;
    Engine::Template _tutorSunriseDialog;
    Engine::Template _tutorTowersDialog;
    Engine::Template _tutorShamansDialog;

    // Each Show returns null (and logs) when its template is empty or makes no dialog of its kind.
    Dialogs::NextLvlDialog* ShowNextLvlDialog();
    void ShowExitDialog();
    void ShowDebugDialog();
    void ShowPlayerCustomizationDialog();
    void ShowSettingsDialog();
    Dialogs::GuardianInfoDialog* ShowGuardianInfoDialog();
    Dialogs::MessageDialog* ShowMessageDialog(const std::string& header, const std::string& message);
    Dialogs::MessageDialog* ShowMessageDialog(const std::string& header, const std::string& message,
                                              Engine::GameObject* parent);
    PlayerMainLocation::Buildings::DialogBuildLevel* ShowBuildingDialog();
    Dialogs::SkillUpgradeDialog* ShowSkillUpgradeDialog(SKILLS skills);
    Dialogs::MapLevelInfoDialog* ShowMapLevelInfoDialog(GlobalMap::CityLevelView* levelView,
                                                        std::function<void(GlobalMap::CityLevelView*)> playAction,
                                                        int64_t rawRecord);
    /// The tutorial dialogs go under the container that CanvasDialogsController reports.
    Dialog* ShowTutorHumansDialog();
    Dialog* ShowTutorSunriseDialog();
    Dialog* ShowTutorTowersDialog();
    Dialog* ShowTutorShamansDialog();
    void ShowBonusInfoDialog(const std::string& message, Engine::SpriteRef bonusIcon, double bonusValue);
    void ShowConfirmDialog(std::function<void()> onClickOkButton, const std::string& header, const std::string& message,
                           const std::string& okButtonText);
    void ShowEquipmentList(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot);
    void ShowPremShopDialog();
    void ShowDefeatDialog();
    /// Under `parent`, or the root when it is null.
    Dialogs::CinemaDialog* ShowCinemaDialog(Engine::GameObject* parent);
    void ShowSeasonTasksDialog();
    void ShowSeasonsTasksDialog();
    Dialogs::GetProfitDialog* ShowGetProfitDialog(double potentialProfit, std::function<void()> getProfit,
                                                  std::function<void()> getX2Profit, VideoPlace adVideoPlace,
                                                  bool hideOnClick, bool hideOnMisClick);
    void ShowTestPrizeDialog();
    /// The claim callback is attached only when it is set.
    Dialogs::GetPrizeDialog* ShowGetPrizeDialog(Dialogs::PrizeType prizeType, std::function<void()> onClaimCallback);
    /// The callback is not used.
    Dialogs::GetCompensationDialog* ShowGetCompensationDialog(Dialogs::PrizeType prizeType,
                                                              std::function<void()> onClaimCallback);

    /// True while the root has a child object, active or not (a dialog hidden this frame still counts).
    bool HasActiveDialogs() const;
    /// Hides every dialog on the root and its active descendants, in hierarchy order.
    void HideAllDialogs();
    /// Makes the controller of dialogs opened by address. Called once by the dialogs canvas at start.
    void Initialize();

    // Dialogs opened by address.
    void ShowDialog(Engine::TemplateRef handle, Dialog& dialog, bool ignoreAnimation, const std::string& className,
                    Engine::GameObject* callingObject);
    /// Whether a dialog opened by address is open; if so, the last one opened hides.
    bool OnBackKey();
    void AddCountChangeListener(CountChangeHandler handler);
    void RemoveCountChangeListener(const CountChangeHandler& handler);

protected:
    void OnCreate() override;

private:
    /// Copies the template under the parent; null (logged) when the template is empty.
    Engine::GameObject* Copy(const Engine::Template& prefab, const char* field, Engine::GameObject* parent);
    template <class T> T* Open(const Engine::Template& prefab, const char* field, Engine::GameObject* parent);
    template <class T> T* Open(const Engine::Template& prefab, const char* field)
    {
        return Open<T>(prefab, field, &gameObject());
    }
    Engine::GameObject* TutorialParent() const;
};
