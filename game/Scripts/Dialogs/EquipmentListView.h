#pragma once
// The inventory's item list for one equipment slot.
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Entities/EQUIPMENT_TYPE.h"

class EquipmentSlotView;

namespace Dialogs
{
class EquipmentListView : public CloseableDialog
{
public:
    /// Binds the list to the equipment type and the slot view that asked for it.
    void Initialize(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot);
    void Hide() override;

    EQUIPMENT_TYPE equipmentType() const { return _equipmentType; }

protected:
    /// Opens the premium items in memory each time the list is shown.
    void OnEnable() override;

private:
    EQUIPMENT_TYPE _equipmentType = EQUIPMENT_TYPE::NONE;
    EquipmentSlotView* _linkedSlot = nullptr;
};
} // namespace Dialogs
