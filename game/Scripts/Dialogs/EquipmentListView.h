#pragma once
// The inventory's item list of one kind (staves, necklaces or dream catchers): one card per listed item, the
// worn one first. While the necklace tutorial runs the list stands still until a necklace is worn.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace Ui
} // namespace Engine
class EquipmentSlotView;
class EquipmentItem;

namespace Dialogs
{
class EquipmentItemView;

class EquipmentListView : public CloseableDialog
{
public:
    /// Destroyed cities up to which the leasing staff is left out of the staff list.
    static constexpr int64_t LeasingStaffCities = 4;
    /// Game seconds before the list tells the tutorial it is open.
    static constexpr float AvailabilityDelay = 0.1f;

    // Template data.
    Engine::Template _equipmentItemViewOriginal;
    Engine::Ref<Engine::Ui::RectTransform> _scrollViewContent;
    Engine::Ref<Engine::Ui::Text> _txtHeader;
    Engine::Ref<Engine::Ui::Image> _imgHeader;
    Engine::SpriteRef _icoStaff;
    Engine::SpriteRef _icoNecklace;
    Engine::SpriteRef _icoCatcher;
    Engine::Ref<Engine::Ui::ScrollRect> _scrollRect;

    /// Fills the list with the kind's listed items, linked to the slot that asked (may be null).
    void Initialize(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot);
    /// Throws Engine::ArgumentOutOfRangeError for a kind other than the three.
    static std::string GetHeaderTranslation(EQUIPMENT_TYPE equipmentType);
    void OnLanguageChanged();
    /// The worn item's card first, then those after it, then those before it.
    static void Reorder(const std::vector<EquipmentItemView*>& views);
    /// ON_EQUIPMENT_LIST_CLOSED, then the base close.
    void Hide() override;
    void FreezeScrolling();
    void UnfreezeScrolling();
    /// After a short game-time wait: clears the tutorial's pointers and says the list is open.
    void DelayedAvailabilityEvent(Engine::GameObject* target);
    /// Whether an item of that kind is listed.
    static bool IsListed(const EquipmentItem& item);

    EQUIPMENT_TYPE equipmentType() const { return _equipmentType; }
    /// The cards of the shown kind, in catalogue order.
    const std::vector<Engine::Ref<EquipmentItemView>>& Cards() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideFromBus() { Hide(); }
    void UnfreezeOnNecklace();

    EQUIPMENT_TYPE _equipmentType = EQUIPMENT_TYPE::NONE;
    std::vector<Engine::Ref<EquipmentItemView>> _cachedStaffViews;
    std::vector<Engine::Ref<EquipmentItemView>> _cachedNecklaceViews;
    std::vector<Engine::Ref<EquipmentItemView>> _cachedCatcherViews;
    bool _waitsForNecklace = false;
};
} // namespace Dialogs
