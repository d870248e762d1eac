#pragma once
// The inventory: the spirit drawn in the equipment worn now, the three equipment slots that open the item lists,
// the caught creatures' count, the settings and hall buttons, and the skill tiles. A tab turns it to the skills
// page: one upgrade card per skill, the tap upgrade card and the touch and fireball quick upgrades.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class SkeletonGraphic;
class Text;
} // namespace Ui
} // namespace Engine
namespace Setups
{
class EquipmentsSetup;
}
class EquipmentSlotView;

namespace Dialogs
{
class PlayerCustomizationDialog : public Dialog
{
public:
    static constexpr const char* PlayerSkinName = "playerSkin";
    static constexpr const char* IdleAnimation = "idle";

    // Template data.
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _settingsButton;
    Engine::Ref<Engine::Ui::Button> _hallButton;
    Engine::Ref<Engine::Ui::Text> _prisonersNumberText;
    Engine::Ref<Engine::Ui::Text> _prisonersMaxNumberText;
    Engine::Ref<EquipmentSlotView> _staffSlot;
    Engine::Ref<EquipmentSlotView> _necklaceSlot;
    Engine::Ref<EquipmentSlotView> _catcherSlot;
    Engine::Ref<Engine::Ui::SkeletonGraphic> _skeletonGraphic;
    /// Null: the shipped asset.
    const Setups::EquipmentsSetup* _equipmentsSetup = nullptr;
    // The two pages and their tabs.
    Engine::Ref<Engine::GameObject> _equipmentPage;
    Engine::Ref<Engine::GameObject> _skillsPage;
    Engine::Ref<Engine::Ui::Button> _equipmentTabButton;
    Engine::Ref<Engine::Ui::Button> _skillsTabButton;

    /// Dresses the figure: the worn staff, the normal eyes, the worn necklace and catcher, in that order.
    void RefreshPlayerView();
    /// From level 5 on the slots show the worn items; before, they are hidden.
    void InitializeItemSlots();
    /// Loads the hall at once.
    void GoToHall();
    /// ON_PLAYER_CUSTOMS_DIALOG_CLOSED, then the base close.
    void Hide() override;
    /// Shows the skills page (true) or the equipment page.
    void ShowPage(bool skills);
    bool IsSkillsPageShown() const;

    /// The skin names the figure combines, in order (the skeleton's own skins only).
    std::vector<std::string> PlayerSkins() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;

private:
    void OpenSettings();
    void HideFromBus() { Hide(); }
    void ShowEquipmentPage() { ShowPage(false); }
    void ShowSkillsPage() { ShowPage(true); }
    const Setups::EquipmentsSetup& Equipments() const;
};
} // namespace Dialogs
