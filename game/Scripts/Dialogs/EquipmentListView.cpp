#include "Scripts/Dialogs/EquipmentListView.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace Dialogs
{
void EquipmentListView::OnEnable()
{
    CloseableDialog::OnEnable();
    for (EQUIPMENT premium : {EQUIPMENT::NECKLACE_3, EQUIPMENT::NECKLACE_4, EQUIPMENT::NECKLACE_5, EQUIPMENT::STUFF_9,
                              EQUIPMENT::STUFF_10, EQUIPMENT::CATCHER_4, EQUIPMENT::CATCHER_8})
        if (EquipmentItem* item = Utils::EquipmentUtils::GetEquipmentItem(premium))
            item->Open();
}

void EquipmentListView::Initialize(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot)
{
    _equipmentType = equipmentType;
    _linkedSlot = linkedSlot;
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Message))
        text->SetText(Engine::EnumName(equipmentType));
}

void EquipmentListView::Hide()
{
    _linkedSlot = nullptr;
    CloseableDialog::Hide();
}
} // namespace Dialogs
