#pragma once
// One equipment slot of the inventory: the icon of the item worn in its kind, a dot while an item of the kind
// can be bought, and the button that opens the kind's item list (the necklaces only after the third city).
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
} // namespace Ui
} // namespace Engine
class EquipmentItem;

class EquipmentSlotView : public Engine::Behaviour
{
public:
    static constexpr const char* LockedHeaderTerm = "UI_LOCKED";
    static constexpr const char* LockedMessageTerm = "OPEN_AFTER_BOSS";
    /// Destroyed cities before the necklace list opens.
    static constexpr int64_t NecklaceCities = 3;

    // Template data.
    EQUIPMENT_TYPE _type = EQUIPMENT_TYPE::NONE;
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Button> _showListButton;
    Engine::Ref<Engine::GameObject> _notifier;

    /// Shows the item and keeps it.
    void SetItem(EquipmentItem& item);
    /// The item worn now in the slot's kind, and the dot.
    void RefreshView();
    /// The slot button.
    void ShowEquipmentList();

    EquipmentItem* CurrentItem() const { return _currentItem; }
    bool IsNotifierShown() const;

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetNotifier();

    /// The catalogues live for the session; the slot lives only with its dialog.
    EquipmentItem* _currentItem = nullptr;
};
