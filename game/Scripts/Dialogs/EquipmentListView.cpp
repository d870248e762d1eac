/*
 * Builds the item list of one equipment type and handles its part in the tutorial. Initialize sets
 * the header, creates a card for each listed catalogue item, links it to the slot and lets Reorder
 * bring the worn one forward. For necklaces it also schedules the list-opened broadcast and, until
 * step EQUIP_NECKLACE_PART_3 is completed, stops scrolling and waits for ON_NECKLACE_CHANGED. The
 * flag _waitsForNecklace tells whether that listener is registered, so it is added and removed
 * only once. A popup opening anywhere closes the list through the message bus.
 */
#include "Scripts/Dialogs/EquipmentListView.h"

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/EquipmentItemView.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
std::string EquipmentListView::GetHeaderTranslation(EQUIPMENT_TYPE equipmentType)
{
    switch (equipmentType)
    {
    case EQUIPMENT_TYPE::STAFF:
        return Engine::Localization::Translate("equipment_staves");
    case EQUIPMENT_TYPE::NECKLACE:
        return Engine::Localization::Translate("equipment_necklaces");
    case EQUIPMENT_TYPE::CATCHER:
        return Engine::Localization::Translate("equipment_catchers");
    default:
        throw Engine::ArgumentOutOfRangeError("equipmentType: valid values are STAFF, NECKLACE and CATCHER");
    }
}

// CATCHER_1 and NECKLACE_EMPTY are never listed, while CATCHER_8 and NECKLACE_5 appear only once
// they are no longer locked.
bool EquipmentListView::IsListed(const EquipmentItem& item)
{
    const EQUIPMENT id = item.Identifier();
    switch (item.Type())
    {
    case EQUIPMENT_TYPE::CATCHER:
        if (id == EQUIPMENT::CATCHER_1)
            return false;
        return id != EQUIPMENT::CATCHER_8 || item.State() != EquipmentItemState::LOCKED;
    case EQUIPMENT_TYPE::NECKLACE:
        if (id == EQUIPMENT::NECKLACE_EMPTY)
            return false;
        return id != EQUIPMENT::NECKLACE_5 || item.State() != EquipmentItemState::LOCKED;
    case EQUIPMENT_TYPE::STAFF:
        // With the limit at 4, a leasing staff first appears at 5 destroyed cities, whatever its
        // own state; other staffs are listed regardless of the count.
        return !item.IsForLeasing() || Utils::CitiesUtils::GetCountDestroyedCity() > LeasingStaffCities;
    default:
        return false;
    }
}

// The order here is the order of creation. Reorder moves only the scene objects, so these vectors
// do not show which card comes first on screen.
const std::vector<Engine::Ref<EquipmentItemView>>& EquipmentListView::Cards() const
{
    switch (_equipmentType)
    {
    case EQUIPMENT_TYPE::STAFF:
        return _cachedStaffViews;
    case EQUIPMENT_TYPE::NECKLACE:
        return _cachedNecklaceViews;
    default:
        return _cachedCatcherViews;
    }
}

void EquipmentListView::Initialize(EQUIPMENT_TYPE equipmentType, EquipmentSlotView* linkedSlot)
{
    _equipmentType = equipmentType;
    // The type has to be stored first, because OnLanguageChanged reads it to choose the header and
    // returns early for NONE.
    OnLanguageChanged();
    if (auto* header = _imgHeader.Get())
    {
        const Engine::SpriteRef& icon = equipmentType == EQUIPMENT_TYPE::STAFF      ? _icoStaff
                                        : equipmentType == EQUIPMENT_TYPE::NECKLACE ? _icoNecklace
                                                                                    : _icoCatcher;
        header->SetSprite(icon.name);
    }

    // This choice must agree with Cards(), which picks the vector to return by the same type.
    std::vector<Engine::Ref<EquipmentItemView>>* cached = nullptr;
    switch (equipmentType)
    {
    case EQUIPMENT_TYPE::STAFF:
        cached = &_cachedStaffViews;
        break;
    case EQUIPMENT_TYPE::NECKLACE:
        cached = &_cachedNecklaceViews;
        break;
    default:
        cached = &_cachedCatcherViews;
        break;
    }
    auto add = [&](EquipmentItem& item) {
        if (!IsListed(item))
            return;
        if (!_equipmentItemViewOriginal)
            return;
        // Without scroll content the cards go directly under the list's own object.
        auto* content = _scrollViewContent.Get();
        Engine::GameObject& object =
            Engine::Instantiate(_equipmentItemViewOriginal, content ? &content->gameObject() : &gameObject());
        auto* card = object.GetComponent<EquipmentItemView>();
        if (!card)
            return;
        card->Inflate(item);
        card->_linkedSlot = linkedSlot;
        cached->emplace_back(card);
    };
    switch (equipmentType)
    {
    case EQUIPMENT_TYPE::STAFF:
        for (auto& item : Utils::EquipmentUtils::GetWeaponsList())
            add(*item);
        break;
    case EQUIPMENT_TYPE::NECKLACE:
        for (auto& item : Utils::EquipmentUtils::GetNecklaceList())
            add(*item);
        break;
    case EQUIPMENT_TYPE::CATCHER:
        for (auto& item : Utils::EquipmentUtils::GetCatcherList())
            add(*item);
        break;
    default:
        break;
    }
    // A reference whose card is gone gives null and is left out, so Reorder can use each entry
    // unchecked.
    std::vector<EquipmentItemView*> views;
    for (const auto& card : *cached)
        if (card.Get())
            views.push_back(card.Get());
    Reorder(views);

    if (equipmentType == EQUIPMENT_TYPE::NECKLACE && !views.empty())
    {
        // Reorder leaves this vector untouched, so the button handed on belongs to the first card
        // in catalogue order, even when a different, worn card now leads the list.
        DelayedAvailabilityEvent(views.front()->EquipButton() ? &views.front()->EquipButton()->gameObject() : nullptr);
        if (!GameTutorial::TutorialController::IsStepCompleted(GameTutorial::TutorialStepName::EQUIP_NECKLACE_PART_3))
        {
            FreezeScrolling();
            // The flag keeps a repeated Initialize from registering the same handler twice.
            if (!_waitsForNecklace)
                Messenger::AddListener(MessengerKeys::ON_NECKLACE_CHANGED,
                                       Messenger::BroadcastHandler(this, &EquipmentListView::UnfreezeOnNecklace));
            _waitsForNecklace = true;
        }
    }
}

// Moves the cards before the worn one to the end, one at a time, which keeps their relative order.
// With A, B, C, D and C worn, A and then B go last, giving C, D, A, B. If no card is worn, or the
// worn one is already first, nothing moves.
void EquipmentListView::Reorder(const std::vector<EquipmentItemView*>& views)
{
    // The size serves as the mark for no worn card found, since it is not a valid index.
    size_t worn = views.size();
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]->Entity() && views[i]->Entity()->State() == EquipmentItemState::EQUIPPED)
        {
            worn = i;
            break;
        }
    if (worn == views.size())
        return;
    for (size_t i = 0; i < worn; ++i)
        views[i]->gameObject().SetAsLastSibling();
}

void EquipmentListView::DelayedAvailabilityEvent(Engine::GameObject* target)
{
    // The callback holds a reference instead of the raw pointer, because the card may be destroyed
    // during the wait.
    Engine::Ref<Engine::GameObject> ref(target);
    Schedule("DelayedAvailabilityEvent", AvailabilityDelay, [ref] {
        // Old pointers are cleared before the broadcast, so those that a listener puts up in
        // response are not removed again.
        GameTutorial::TutorialController::DestroyAllPointersAndHelper();
        Bundle bundle;
        bundle.Set(BundleKeys::EQUIP_BUTTON_GAMEOBJECT, ref);
        Messenger::Broadcast(MessengerKeys::ON_EQUIPMENT_LIST_OPENED, bundle);
    });
}

void EquipmentListView::FreezeScrolling()
{
    if (auto* scroll = _scrollRect.Get())
        scroll->SetVertical(false);
}

void EquipmentListView::UnfreezeScrolling()
{
    if (auto* scroll = _scrollRect.Get())
        scroll->SetVertical(true);
}

// The first necklace change ends the wait: scrolling returns and the handler takes itself off the
// bus. Clearing the flag keeps OnDisable from removing it a second time.
void EquipmentListView::UnfreezeOnNecklace()
{
    UnfreezeScrolling();
    if (_waitsForNecklace)
        Messenger::RemoveListener(MessengerKeys::ON_NECKLACE_CHANGED,
                                  Messenger::BroadcastHandler(this, &EquipmentListView::UnfreezeOnNecklace));
    _waitsForNecklace = false;
}

void EquipmentListView::OnLanguageChanged()
{
    // The language can change before Initialize has chosen a type, and GetHeaderTranslation throws
    // for NONE.
    if (_equipmentType == EQUIPMENT_TYPE::NONE)
        return;
    if (auto* header = _txtHeader.Get())
        header->SetText(GetHeaderTranslation(_equipmentType));
}

void EquipmentListView::OnEnable()
{
    CloseableDialog::OnEnable();
    Engine::Localization::LanguageChanged().Add(Engine::Delegate<void()>(this, &EquipmentListView::OnLanguageChanged));
    Messenger::AddListener(MessengerKeys::ON_POPUP_OPEN,
                           Messenger::BroadcastHandler(this, &EquipmentListView::HideFromBus));
}

void EquipmentListView::OnDisable()
{
    CloseableDialog::OnDisable();
    Engine::Localization::LanguageChanged().Remove(
        Engine::Delegate<void()>(this, &EquipmentListView::OnLanguageChanged));
    Messenger::RemoveListener(MessengerKeys::ON_POPUP_OPEN,
                              Messenger::BroadcastHandler(this, &EquipmentListView::HideFromBus));
    // A list closed before a necklace was worn still has this handler on the bus, so it is dropped
    // here; OnEnable does not put it back, only Initialize does.
    if (_waitsForNecklace)
        Messenger::RemoveListener(MessengerKeys::ON_NECKLACE_CHANGED,
                                  Messenger::BroadcastHandler(this, &EquipmentListView::UnfreezeOnNecklace));
    _waitsForNecklace = false;
}

void EquipmentListView::Hide()
{
    // Sent before the base close starts, so listeners still find the list in place.
    Messenger::Broadcast(MessengerKeys::ON_EQUIPMENT_LIST_CLOSED);
    CloseableDialog::Hide();
}
} // namespace Dialogs
