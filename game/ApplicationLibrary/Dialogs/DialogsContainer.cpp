/*
 * Opens dialogs in two separate ways. The Show operation of a dialog kind goes through Open, which
 * copies the template, finds the expected component and returns it to be filled with the caller's
 * arguments; these copies are not entered in the controller's list. ShowDialog instead takes a
 * dialog that already exists and passes it to the DialogController, which serves the back key and
 * the count listeners. HasActiveDialogs and HideAllDialogs look at the object hierarchy rather
 * than at that list, so they cover both kinds as long as the dialogs sit under this root.
 */
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"

#include <vector>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Dialogs/BonusInfoDialog.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/CinemaDialog.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/DialogTutorHuman.h"
#include "Scripts/Dialogs/DialogTutorShaman.h"
#include "Scripts/Dialogs/DialogTutorSunrise.h"
#include "Scripts/Dialogs/DialogTutorTower.h"
#include "Scripts/Dialogs/EquipmentListView.h"
#include "Scripts/Dialogs/ExitDialog.h"
#include "Scripts/Dialogs/GetCompensationDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/GetProfitDialog.h"
#include "Scripts/Dialogs/GuardianInfoDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/Dialogs/PremShopDialog.h"
#include "Scripts/Dialogs/SeasonTasksDialog.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/PlayerMainLocation/DialogBuildLevel.h"
#include "Scripts/Setups/GlobalConfig.h"

using namespace Dialogs;

void DialogsContainer::OnCreate() { _rootRectTransform = GetComponent<Engine::Ui::RectTransform>(); }

// The field argument is only the member's name for the log message, so it has to be kept in step
// with the template passed beside it.
Engine::GameObject* DialogsContainer::Copy(const Engine::Template& prefab, const char* field,
                                           Engine::GameObject* parent)
{
    if (!prefab)
    {
        Engine::Log::Error(std::string("[DialogsContainer] The template ") + field + " is not set");
        return nullptr;
    }
    return &Engine::Instantiate(prefab, parent, false);
}

// The body stands in this source file, so the calls that instantiate it belong here too, where the
// included dialog headers make each T a complete type. A caller must test the result for null
// before filling the dialog.
template <class T>
T* DialogsContainer::Open(const Engine::Template& prefab, const char* field, Engine::GameObject* parent)
{
    Engine::GameObject* copy = Copy(prefab, field, parent);
    if (!copy)
        return nullptr;
    T* dialog = copy->GetComponent<T>();
    if (!dialog)
    {
        Engine::Log::Error(std::string("[DialogsContainer] The template ") + field + " (\"" + prefab.name +
                           "\") makes no dialog of its kind");
        // A copy without the expected component is removed so that it does not linger under the
        // parent and count in HasActiveDialogs. The dialog pointer is null on this path, so the
        // return below reports the failure.
        Engine::Destroy(copy);
    }
    return dialog;
}

// HasActiveDialogs and HideAllDialogs search below their own object, so a tutorial dialog is found
// by the container it hangs under, which need not be the one that opened it.
Engine::GameObject* DialogsContainer::TutorialParent() const
{
    return &CanvasDialogsController::DialogsContainer()->gameObject();
}

NextLvlDialog* DialogsContainer::ShowNextLvlDialog() { return Open<NextLvlDialog>(_nextLvlDialog, "_nextLvlDialog"); }

void DialogsContainer::ShowExitDialog() { Open<ExitDialog>(_exitDialog, "_exitDialog"); }

void DialogsContainer::ShowDebugDialog()
{
    // Debug exists only in a debug configuration: a player's game never makes the panel.
    if (!Setups::GlobalConfig::Current().IsDebugActive)
        return;
    // Copy is used without Open, so the panel needs no particular component. It still counts as a
    // child in HasActiveDialogs, while HideAllDialogs reaches it only if it carries a Dialog.
    Copy(_debugDialog, "_debugDialog", &gameObject());
}

void DialogsContainer::ShowPlayerCustomizationDialog()
{
    Open<PlayerCustomizationDialog>(_playerCustomizationDialog, "_playerCustomizationDialog");
}

void DialogsContainer::ShowSettingsDialog() { Open<SettingsDialog>(_settingsDialog, "_settingsDialog"); }

GuardianInfoDialog* DialogsContainer::ShowGuardianInfoDialog()
{
    return Open<GuardianInfoDialog>(_guardianInfoDialog, "_guardianInfoDialog");
}

MessageDialog* DialogsContainer::ShowMessageDialog(const std::string& header, const std::string& message)
{
    return ShowMessageDialog(header, message, &gameObject());
}

MessageDialog* DialogsContainer::ShowMessageDialog(const std::string& header, const std::string& message,
                                                   Engine::GameObject* parent)
{
    MessageDialog* dialog = Open<MessageDialog>(_messageDialog, "_messageDialog", parent);
    if (!dialog)
        return nullptr;
    // SetHeader and SetMessage chain by returning references, and the address of the last one
    // becomes the result.
    return &dialog->SetHeader(header).SetMessage(message);
}

PlayerMainLocation::Buildings::DialogBuildLevel* DialogsContainer::ShowBuildingDialog()
{
    return Open<PlayerMainLocation::Buildings::DialogBuildLevel>(_buildinDialog, "_buildinDialog");
}

SkillUpgradeDialog* DialogsContainer::ShowSkillUpgradeDialog(SKILLS skills)
{
    SkillUpgradeDialog* dialog = Open<SkillUpgradeDialog>(_skillUpgradeDialog, "_skillUpgradeDialog");
    // Initialize runs only on a dialog that was really opened; otherwise the caller gets null and
    // the skill is not used.
    return dialog ? &dialog->Initialize(skills) : nullptr;
}

MapLevelInfoDialog* DialogsContainer::ShowMapLevelInfoDialog(GlobalMap::CityLevelView* levelView,
                                                             std::function<void(GlobalMap::CityLevelView*)> playAction,
                                                             int64_t rawRecord)
{
    MapLevelInfoDialog* dialog = Open<MapLevelInfoDialog>(_mapLevelInfoDialog, "_mapLevelInfoDialog");
    // If the dialog cannot be opened, playAction is dropped with this call and is not run.
    return dialog ? &dialog->Inflate(levelView, std::move(playAction), rawRecord) : nullptr;
}

Dialog* DialogsContainer::ShowTutorHumansDialog()
{
    // The concrete pointer converts to Dialog*, so callers can attach handlers or hide the dialog
    // without knowing its kind.
    return Open<DialogTutorHuman>(_tutorHumanDialog, "_tutorHumanDialog", TutorialParent());
}

Dialog* DialogsContainer::ShowTutorSunriseDialog()
{
    return Open<DialogTutorSunrise>(_tutorSunriseDialog, "_tutorSunriseDialog", TutorialParent());
}

Dialog* DialogsContainer::ShowTutorTowersDialog()
{
    return Open<DialogTutorTower>(_tutorTowersDialog, "_tutorTowersDialog", TutorialParent());
}

Dialog* DialogsContainer::ShowTutorShamansDialog()
{
    return Open<DialogTutorShaman>(_tutorShamansDialog, "_tutorShamansDialog", TutorialParent());
}

void DialogsContainer::ShowBonusInfoDialog(const std::string& message, Engine::SpriteRef bonusIcon, double bonusValue)
{
    // Nothing is returned, so a caller cannot tell a failed opening from a good one; the log entry
    // is the only trace.
    if (BonusInfoDialog* dialog = Open<BonusInfoDialog>(_bonusInfoDialog, "_bonusInfoDialog"))
    {
        dialog->SetMessage(message);
        dialog->SetBonusIcon(std::move(bonusIcon));
        dialog->SetBonusValue(bonusValue);
    }
}

void DialogsContainer::ShowConfirmDialog(std::function<void()> onClickOkButton, const std::string& header,
                                         const std::string& message, const std::string& okButtonText)
{
    // The OK callback moves into the dialog only after a successful opening. On failure it is
    // destroyed without being called, so callers must not count on it to continue their flow.
    if (ConfirmDialog* dialog = Open<ConfirmDialog>(_confirmDialog, "_confirmDialog"))
        dialog->Initialize(std::move(onClickOkButton), header, message, okButtonText);
}

void DialogsContainer::ShowEquipmentList(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot)
{
    // The linked slot is passed on as a raw pointer, and this container does not keep it.
    if (EquipmentListView* view = Open<EquipmentListView>(_equipmentListView, "_equipmentListView"))
        view->Initialize(equipmentType, linkedSlot);
}

void DialogsContainer::ShowPremShopDialog() { Open<PremShopDialog>(_premShopDialog, "_premShopDialog"); }

void DialogsContainer::ShowDefeatDialog() { Open<DefeatDialog>(_defeatDialog, "_defeatDialog"); }

CinemaDialog* DialogsContainer::ShowCinemaDialog(Engine::GameObject* parent)
{
    return Open<CinemaDialog>(_cinemaDialog, "_cinemaDialog", parent ? parent : &gameObject());
}

void DialogsContainer::ShowSeasonTasksDialog() { Open<SeasonTasksDialog>(_seasonTasksDialog, "_seasonTasksDialog"); }

void DialogsContainer::ShowSeasonsTasksDialog() { ShowSeasonTasksDialog(); }

GetProfitDialog* DialogsContainer::ShowGetProfitDialog(double potentialProfit, std::function<void()> getProfit,
                                                       std::function<void()> getX2Profit, VideoPlace adVideoPlace,
                                                       bool hideOnClick, bool hideOnMisClick)
{
    GetProfitDialog* dialog = Open<GetProfitDialog>(_getProfitDialog, "_getProfitDialog");
    if (!dialog)
        return nullptr;
    // Both profit callbacks are handed over together with the flags in one Inflate call. When
    // opening fails neither of them runs, and the null result is the caller's sign to settle the
    // profit in another way.
    return &dialog->Inflate(potentialProfit, std::move(getProfit), std::move(getX2Profit), adVideoPlace, hideOnClick,
                            hideOnMisClick);
}

void DialogsContainer::ShowTestPrizeDialog()
{
    // Uses the same template as ShowGetPrizeDialog, but with a fixed prize and no claim callback.
    if (GetPrizeDialog* dialog = Open<GetPrizeDialog>(_getPrizeDialog, "_getPrizeDialog"))
        dialog->SetPrize(PrizeType::BASIC_CATCHER);
}

GetPrizeDialog* DialogsContainer::ShowGetPrizeDialog(PrizeType prizeType, std::function<void()> onClaimCallback)
{
    GetPrizeDialog* dialog = Open<GetPrizeDialog>(_getPrizeDialog, "_getPrizeDialog");
    if (!dialog)
        return nullptr;
    dialog->SetPrize(prizeType);
    // An empty callback is not passed on, so the dialog keeps whatever claim callback it had from
    // its creation.
    if (onClaimCallback)
        dialog->SetOnClaimCallback(std::move(onClaimCallback));
    return dialog;
}

GetCompensationDialog* DialogsContainer::ShowGetCompensationDialog(PrizeType prizeType,
                                                                   std::function<void()> onClaimCallback)
{
    (void)onClaimCallback;
    GetCompensationDialog* dialog = Open<GetCompensationDialog>(_getCompensationDialog, "_getCompensationDialog");
    // Only the prize type reaches the dialog, so a caller that needs to react to the claim must do
    // so through the returned pointer.
    return dialog ? &dialog->Create(prizeType) : nullptr;
}

// Children are counted whatever they are, so an object placed under the root that is not a dialog
// also makes this true.
bool DialogsContainer::HasActiveDialogs() const { return gameObject().childCount() > 0; }

void DialogsContainer::HideAllDialogs()
{
    // The dialogs are gathered as references before the first one hides, because Hide runs outside
    // handlers and destroys objects. If hiding one dialog takes another with it, Get returns null
    // for the second and the loop skips it.
    std::vector<Engine::Ref<Dialog>> dialogs;
    for (Dialog* dialog : gameObject().GetComponentsInChildren<Dialog>(false))
        dialogs.emplace_back(dialog);
    for (const auto& dialog : dialogs)
        if (Dialog* target = dialog.Get())
            target->Hide();
}

// Replaces an existing controller together with its list and its count listeners, so it has to run
// before the first dialog is shown by address and before listeners are added.
void DialogsContainer::Initialize() { _dialogController = std::make_unique<DialogController>(&gameObject()); }

void DialogsContainer::ShowDialog(Engine::TemplateRef handle, Dialog& dialog, bool ignoreAnimation,
                                  const std::string& className, Engine::GameObject* callingObject)
{
    // The controller is made on demand, so a container that was not initialized can still show a
    // dialog.
    if (!_dialogController)
        Initialize();
    _dialogController->ShowDialog(std::move(handle), dialog, ignoreAnimation, className, callingObject);
}

// Without a controller nothing has been opened by address, so the key is reported as unhandled.
// Dialogs from the Show operations of each kind are not in the controller's list and do not react
// here.
bool DialogsContainer::OnBackKey() { return _dialogController && _dialogController->HideLast(); }

void DialogsContainer::AddCountChangeListener(CountChangeHandler handler)
{
    // Creating the controller here lets a listener subscribe before the first dialog opens. It is
    // not called on subscribing, only at the next change of the list.
    if (!_dialogController)
        Initialize();
    _dialogController->OnCountChanged.Add(std::move(handler));
}

void DialogsContainer::RemoveCountChangeListener(const CountChangeHandler& handler)
{
    // Unlike adding, removing makes no controller: without one there are no listeners to remove.
    if (_dialogController)
        _dialogController->OnCountChanged.Remove(handler);
}
