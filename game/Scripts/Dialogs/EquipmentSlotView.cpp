/*
 * Keeps one inventory slot in step with the equipment the player wears. The data comes from
 * EquipmentUtils: WornItem picks the current item for the slot's _type, SetItem keeps it and draws
 * its icon, and SetNotifier sets the dot. This runs in OnBegin and again on
 * REFRESH_PLAYER_VIEW_IN_DIALOG, which the slot hears while it is enabled. A click takes the other
 * path, through ShowEquipmentList, which opens either the item list or the locked message.
 */
#include "Scripts/Dialogs/EquipmentSlotView.h"

#include <map>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
// Staff, necklace and catcher have a worn item to look up; another kind, NONE included, gives
// null, which RefreshView takes as nothing to show.
EquipmentItem* WornItem(EQUIPMENT_TYPE type)
{
    switch (type)
    {
    case EQUIPMENT_TYPE::STAFF:
        return Utils::EquipmentUtils::CurrentStaff();
    case EQUIPMENT_TYPE::NECKLACE:
        return Utils::EquipmentUtils::CurrentNecklace();
    case EQUIPMENT_TYPE::CATCHER:
        return Utils::EquipmentUtils::CurrentCatcher();
    default:
        return nullptr;
    }
}
} // namespace

void EquipmentSlotView::SetItem(EquipmentItem& item)
{
    // The item is kept even when there is no image or no icon for it; in that case the old picture
    // stays while CurrentItem() already returns the new item.
    _currentItem = &item;
    if (auto* icon = _icon.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetEquipmentIcon(item.Identifier()))
            icon->SetSprite(sprite->name);
}

void EquipmentSlotView::RefreshView()
{
    // With nothing worn, the last item and its icon stay in place; the dot is still updated,
    // because buying does not depend on wearing.
    if (EquipmentItem* item = WornItem(_type))
        SetItem(*item);
    SetNotifier();
}

void EquipmentSlotView::SetNotifier()
{
    if (auto* dot = _notifier.Get())
        dot->SetActive(Utils::EquipmentUtils::CanBuyAnyEquipment(_type));
}

bool EquipmentSlotView::IsNotifierShown() const
{
    auto* dot = _notifier.Get();
    return dot && dot->activeSelf();
}

void EquipmentSlotView::OnBegin()
{
    SetNotifier();
    RefreshView();
}

void EquipmentSlotView::OnEnable()
{
    Messenger::AddListener(MessengerKeys::REFRESH_PLAYER_VIEW_IN_DIALOG,
                           Messenger::BroadcastHandler(this, &EquipmentSlotView::RefreshView));
    if (auto* button = _showListButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &EquipmentSlotView::ShowEquipmentList));
}

void EquipmentSlotView::OnDisable()
{
    // Must name the same object and method as OnEnable, or the slot would stay subscribed and a
    // second enable would run the refresh twice.
    Messenger::RemoveListener(MessengerKeys::REFRESH_PLAYER_VIEW_IN_DIALOG,
                              Messenger::BroadcastHandler(this, &EquipmentSlotView::RefreshView));
    if (auto* button = _showListButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &EquipmentSlotView::ShowEquipmentList));
}

void EquipmentSlotView::ShowEquipmentList()
{
    Dialogs::PlayUiSound(transform(), SoundType::OPEN_DIALOG);
    auto* dialogs = Dialogs::CanvasDialogsController::DialogsContainer();
    if (!dialogs)
        return;
    // With 2 destroyed cities a necklace slot shows the locked message; with 3 it goes on to the
    // list. Other kinds skip this test.
    if (_type == EQUIPMENT_TYPE::NECKLACE && Utils::CitiesUtils::GetCountDestroyedCity() < NecklaceCities)
    {
        if (auto* message = dialogs->ShowMessageDialog(Engine::Localization::Translate(LockedHeaderTerm),
                                                       Engine::Localization::Translate(LockedMessageTerm)))
            if (const Engine::SpriteRef* lock = UISpriteContainer::GetDialogTopIcon(DialogTopIcon::LOCK))
                message->SetTopIcon(*lock);
        return;
    }
    // Sent after the lock test, so a locked necklace slot does not count as shown.
    AnalyticsHelper::SendEvent(AnalyticEvents::screen_inventory_slot_shown,
                               {{"type", Utils::EquipmentUtils::AnalyticsTypeLabel(_type)}});
    dialogs->ShowEquipmentList(_type, this);
}
