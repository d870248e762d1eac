/*
 * Runs the player's equipment screen: three item slots, a prisoner counter, an animated figure
 * wearing the current items, and two tabbed pages. OnBegin fills the slots and counters, draws the
 * figure and then announces the opening. While the dialog is enabled, each change of staff,
 * necklace or catcher arrives as a message and redraws the figure from the items current at that
 * moment. No copy of the equipment is kept here; the slots and the figure both ask EquipmentUtils.
 */
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"

#include <string>
#include <vector>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/SkeletonView.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/SkeletonGraphic.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/EquipmentSlotView.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
namespace
{
using Handler = Messenger::BroadcastHandler;
// The messages that redraw the figure. OnEnable and OnDisable both loop over this list, so a key
// added here is subscribed and unsubscribed together.
constexpr MessengerKeys ChangedKeys[] = {MessengerKeys::ON_STAFF_CHANGED, MessengerKeys::ON_NECKLACE_CHANGED,
                                         MessengerKeys::ON_CATCHER_CHANGED};
} // namespace

// Falls back to the default setup when none is assigned, which lets PlayerSkins look up skin names
// without a null check.
const Setups::EquipmentsSetup& PlayerCustomizationDialog::Equipments() const
{
    return _equipmentsSetup ? *_equipmentsSetup : Character::EquipmentsSetupOrDefaults();
}

// Each listener added here has its counterpart in OnDisable. Change the two together, or a
// listener would outlive the enabled state or be added again on the next enable.
void PlayerCustomizationDialog::OnEnable()
{
    if (auto* button = _closeButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::HideFromBus));
    if (auto* button = _settingsButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::OpenSettings));
    if (auto* button = _hallButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::GoToHall));
    if (auto* button = _equipmentTabButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::ShowEquipmentPage));
    if (auto* button = _skillsTabButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::ShowSkillsPage));
    for (MessengerKeys key : ChangedKeys)
        Messenger::AddListener(key, Handler(this, &PlayerCustomizationDialog::RefreshPlayerView));
    // A popup that opens closes this dialog through the same handler as the close button.
    Messenger::AddListener(MessengerKeys::ON_POPUP_OPEN, Handler(this, &PlayerCustomizationDialog::HideFromBus));
}

void PlayerCustomizationDialog::OnDisable()
{
    if (auto* button = _closeButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::HideFromBus));
    if (auto* button = _settingsButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::OpenSettings));
    if (auto* button = _hallButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::GoToHall));
    if (auto* button = _equipmentTabButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::ShowEquipmentPage));
    if (auto* button = _skillsTabButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &PlayerCustomizationDialog::ShowSkillsPage));
    for (MessengerKeys key : ChangedKeys)
        Messenger::RemoveListener(key, Handler(this, &PlayerCustomizationDialog::RefreshPlayerView));
    Messenger::RemoveListener(MessengerKeys::ON_POPUP_OPEN, Handler(this, &PlayerCustomizationDialog::HideFromBus));
}

// The broadcast comes last so that listeners find the slots filled and the figure drawn.
void PlayerCustomizationDialog::OnBegin()
{
    InitializeItemSlots();
    if (auto* text = _prisonersNumberText.Get())
        text->SetText(std::to_string(Utils::CreaturesUtils::GetCountCreaturesPrisoners()));
    if (auto* text = _prisonersMaxNumberText.Get())
        text->SetText("/" + std::to_string(Utils::CreaturesUtils::GetMaxCreaturesPrisoners()));
    RefreshPlayerView();
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_inventory_shown);
    Bundle bundle;
    // Hands the necklace slot's object to the listeners; with no slot the message still goes out,
    // but without this entry.
    if (auto* slot = _necklaceSlot.Get())
        bundle.Set(BundleKeys::NECKLACE_SLOT_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&slot->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_OPENED, bundle);
}

void PlayerCustomizationDialog::InitializeItemSlots()
{
    // One threshold governs all three slots: at global level id 4 they are hidden, at 5 they stay
    // visible and receive their items. Nothing here switches a hidden slot back on.
    const bool shown = Utils::GlobalMapUtils::CurrentLevelGlobalId() >= 5;
    const std::pair<EquipmentSlotView*, EquipmentItem*> slots[] = {
        {_staffSlot.Get(), Utils::EquipmentUtils::CurrentStaff()},
        {_necklaceSlot.Get(), Utils::EquipmentUtils::CurrentNecklace()},
        {_catcherSlot.Get(), Utils::EquipmentUtils::CurrentCatcher()},
    };
    for (const auto& [slot, item] : slots)
    {
        if (!slot)
            continue;
        if (!shown)
        {
            slot->gameObject().SetActive(false);
            continue;
        }
        if (item)
            slot->SetItem(*item);
    }
}

// Lists the skins from first to last applied: staff, normal eyes, necklace, catcher. The order
// matters because a later skin wins a shared slot. With a staff and a catcher but no necklace, the
// candidates are staff, eyes, catcher.
std::vector<std::string> PlayerCustomizationDialog::PlayerSkins() const
{
    std::vector<std::string> skins;
    Engine::SkeletonView* skeleton = _skeletonGraphic.Get() ? _skeletonGraphic->skeleton() : nullptr;
    const EquipmentItem* staff = Utils::EquipmentUtils::CurrentStaff();
    const EquipmentItem* necklace = Utils::EquipmentUtils::CurrentNecklace();
    const EquipmentItem* catcher = Utils::EquipmentUtils::CurrentCatcher();
    const EQUIPMENT order[] = {staff ? staff->Identifier() : EQUIPMENT::NONE, EQUIPMENT::EYES_NORMAL,
                               necklace ? necklace->Identifier() : EQUIPMENT::NONE,
                               catcher ? catcher->Identifier() : EQUIPMENT::NONE};
    for (EQUIPMENT id : order)
    {
        if (id == EQUIPMENT::NONE)
            continue;
        // A name must exist in the setup and also be known to the skeleton. Without a skeleton the
        // second test is skipped and the names from the setup are returned as they are.
        const auto name = Equipments().GetAttachmentName(id);
        // An item without a skin (the empty necklace) draws nothing.
        if (name && (!skeleton || skeleton->HasSkin(*name)))
            skins.push_back(*name);
    }
    return skins;
}

void PlayerCustomizationDialog::RefreshPlayerView()
{
    Engine::SkeletonView* skeleton = _skeletonGraphic.Get() ? _skeletonGraphic->skeleton() : nullptr;
    if (!skeleton)
        return;
    // The "playerSkin" of the figure: the four skins combined, a later one winning in a shared slot.
    skeleton->SetSkins(PlayerSkins());
    // The pose is reset once the new skins are in place, and then the looping idle is set again on
    // track 0, so every equipment change restarts the animation.
    skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, IdleAnimation, true);
    // A step of zero seconds is meant to apply the idle pose at once, without moving the animation
    // forward.
    skeleton->Advance(0.0f);
}

void PlayerCustomizationDialog::GoToHall() { Core::Context::SceneManager::LoadScene(SCENES_TYPE::HALL); }

void PlayerCustomizationDialog::OpenSettings()
{
    if (auto* dialogs = CanvasDialogsController::DialogsContainer())
        dialogs->ShowSettingsDialog();
}

// Exactly one page is requested visible, and the tab of that page stops being clickable. With
// skills true, the equipment page goes off, the skills page comes on, and only the equipment tab
// can be pressed. Every page and tab is optional.
void PlayerCustomizationDialog::ShowPage(bool skills)
{
    if (auto* page = _equipmentPage.Get())
        page->SetActive(!skills);
    if (auto* page = _skillsPage.Get())
        page->SetActive(skills);
    if (auto* tab = _equipmentTabButton.Get())
        tab->SetInteractable(skills);
    if (auto* tab = _skillsTabButton.Get())
        tab->SetInteractable(!skills);
    // Only the skills page is reported here; the inventory screen is reported once in OnBegin, so
    // returning to the equipment tab sends nothing.
    if (skills)
        AnalyticsHelper::SendEvent(AnalyticEvents::screen_abilities_shown);
}

// Reads the page object's own active flag instead of a separate variable, so it follows whatever
// ShowPage last set. It is false when there is no skills page.
bool PlayerCustomizationDialog::IsSkillsPageShown() const
{
    auto* page = _skillsPage.Get();
    return page && page->activeSelf();
}

// The closing message goes out before the base class hides the dialog, so its listeners run ahead
// of that step.
void PlayerCustomizationDialog::Hide()
{
    Messenger::Broadcast(MessengerKeys::ON_PLAYER_CUSTOMS_DIALOG_CLOSED);
    Dialog::Hide();
}
} // namespace Dialogs
