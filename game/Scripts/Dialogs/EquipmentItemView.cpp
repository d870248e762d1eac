/*
 * Binds one equipment item to its card and keeps the card in step with the item's state. Inflate
 * fills in the icon, name and perks and subscribes to the item's unequip event; after that
 * SetEquipButtonState re-reads the state when the item is taken off, the language changes or the
 * player view is refreshed. A press goes to OnClick, which equips or buys, and both paths end in
 * AfterEquipped. Bus, button and language listeners last from OnEnable to OnDisable, the item's
 * own from Inflate to OnDestroy.
 */
#include "Scripts/Dialogs/EquipmentItemView.h"

#include <cmath>
#include <map>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/EquipmentSlotView.h"
#include "Scripts/Dialogs/PerkEntry.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace Dialogs
{
namespace
{
bool IsGold(EQUIPMENT id)
{
    return id == EQUIPMENT::CATCHER_4 || id == EQUIPMENT::NECKLACE_3 || id == EQUIPMENT::STUFF_9;
}

// A type other than STAFF or NECKLACE falls through to the catcher key.
MessengerKeys ChangedKey(EQUIPMENT_TYPE type)
{
    switch (type)
    {
    case EQUIPMENT_TYPE::STAFF:
        return MessengerKeys::ON_STAFF_CHANGED;
    case EQUIPMENT_TYPE::NECKLACE:
        return MessengerKeys::ON_NECKLACE_CHANGED;
    default:
        return MessengerKeys::ON_CATCHER_CHANGED;
    }
}
} // namespace

EquipmentItemView& EquipmentItemView::Inflate(EquipmentItem& entity)
{
    // A card that is inflated again must first leave its old item, or that item's unequip event
    // would go on calling this card.
    if (_entity)
        _entity->OnUnequipped -= Engine::Delegate<void()>(this, &EquipmentItemView::SetEquipButtonState);
    _entity = &entity;
    if (auto* icon = _icon.Get())
        if (const Engine::SpriteRef* sprite = UISpriteContainer::GetEquipmentIcon(entity.Identifier()))
            icon->SetSprite(sprite->name);
    OnLanguageChanged();
    ShowPerkEntriesList();
    if (auto* ads = _adsChecker.Get())
        ads->SetActive(false);
    if (auto* icon = _imgICOCounter.Get())
        icon->gameObject().SetActive(true);
    if (IsGold(entity.Identifier()))
    {
        if (auto* background = _imgBGCounter.Get())
            background->SetSprite(_spriteBGGold.name);
        if (auto* button = _equipButtonImg.Get())
            button->SetSprite(spriteGoldBtn.name);
    }
    SetEquipButtonState();
    _entity->OnUnequipped += Engine::Delegate<void()>(this, &EquipmentItemView::SetEquipButtonState);
    return *this;
}

void EquipmentItemView::OnDestroy()
{
    // The item outlives the card, so a handler left on it would later call a destroyed object.
    if (_entity)
        _entity->OnUnequipped -= Engine::Delegate<void()>(this, &EquipmentItemView::SetEquipButtonState);
    _entity = nullptr;
}

void EquipmentItemView::ShowPerkEntriesList()
{
    auto* parent = _perksListView.Get();
    if (!_entity || !parent || !_perkEntryOriginal)
        return;
    _entity->ForeachPerk([&](PerkType perk, double value) {
        Engine::GameObject& line = Engine::Instantiate(_perkEntryOriginal, &parent->gameObject());
        if (auto* entry = line.GetComponent<PerkEntry>())
            entry->Inflate(perk, value, true);
    });
}

void EquipmentItemView::OnLanguageChanged()
{
    if (auto* name = _name.Get(); name && _entity)
        name->SetText(Engine::Localization::Translate(_entity->NameKey()));
    // The button label is translated text too, so it is refreshed along with the name. Before
    // Inflate this does nothing, because there is no item yet.
    SetEquipButtonState();
}

// Widgets are checked one by one, so a template may leave some out. EQUIPPED and AVAILABLE break
// out of the switch to the shared step that hides the dot; LOCKED sets the dot itself and returns
// before that step.
void EquipmentItemView::SetEquipButtonState()
{
    if (!_entity)
        return;
    auto* button = _equipButton.Get();
    auto* label = _equipButtonText.Get();
    auto* price = _priceField.Get();
    auto* dot = _notifier.Get();
    switch (_entity->State())
    {
    case EquipmentItemState::EQUIPPED:
        if (label)
            label->SetText(Engine::Localization::Translate(EquippedTerm));
        if (button)
            button->SetInteractable(false);
        if (price)
            price->SetActive(false);
        break;
    case EquipmentItemState::AVAILABLE:
        if (label)
            label->SetText(Engine::Localization::Translate(EquipTerm));
        if (button)
            button->SetInteractable(true);
        if (price)
            price->SetActive(false);
        break;
    case EquipmentItemState::LOCKED:
    {
        if (price)
            price->SetActive(true);
        if (label)
            label->SetText(Engine::Localization::Translate(BuyTerm));
        if (auto* text = _priceText.Get())
            text->SetText(CodeBase::ApplicationLibrary::Utils::TextUtils::FormatShort(std::floor(_entity->Cost())));
        // The comparison uses the full cost, while the label shows it rounded down: a cost of
        // 100.6 would be formatted from 100, yet a balance of 100 would leave the button disabled.
        const bool affordable = _entity->Cost() <= Utils::ResourcesUtils::GetMoney();
        if (button)
            button->SetInteractable(affordable);
        if (dot)
            dot->SetActive(affordable);
        return;
    }
    }
    if (dot)
        dot->SetActive(false);
}

void EquipmentItemView::SetMainBackground()
{
    if (auto* background = _mainBackground.Get(); background && _entity)
        background->SetColor(_entity->State() == EquipmentItemState::EQUIPPED ? _activeColor : _deactiveColor);
}

void EquipmentItemView::OnClick()
{
    // The sound comes before the item check, so a press is heard even on a card without an item.
    PlayUiSound(transform(), SoundType::OPEN_DIALOG);
    if (!_entity)
        return;
    switch (_entity->State())
    {
    case EquipmentItemState::AVAILABLE:
        Equip();
        break;
    case EquipmentItemState::LOCKED:
        TryBuyAndEquip();
        // Sent whether or not the purchase succeeded.
        Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
        break;
    case EquipmentItemState::EQUIPPED:
        break;
    }
}

void EquipmentItemView::Equip()
{
    if (!_entity)
        return;
    _entity->Equip();
    AfterEquipped();
}

// Needs a non-null item that is already equipped; both callers make sure of that. The slot
// receives the item before the broadcast, so listeners run after the slot has been told.
void EquipmentItemView::AfterEquipped()
{
    SetEquipButtonState();
    if (_linkedSlot)
        _linkedSlot->SetItem(*_entity);
    Messenger::Broadcast(ChangedKey(_entity->Type()));
}

void EquipmentItemView::TryBuyAndEquip()
{
    if (!_entity)
        return;
    // The item's own purchase already wears it (and reports the equip); a second Equip here would count the
    // change twice, so a bought item gets only the view work.
    if (!_entity->TryBuyAndEquip())
    {
        // Heard in addition to the sound OnClick has already played. The card itself stays as it
        // was, and no purchase event is sent.
        PlayUiSound(transform(), SoundType::NOT_AVAILABLE, 0.8f);
        return;
    }
    AfterEquipped();
    AnalyticsHelper::SendEvent(AnalyticEvents::inventory_item_purchased,
                               {{"type", Utils::EquipmentUtils::AnalyticsTypeLabel(_entity->Type())},
                                {"item_id", Engine::EnumName(_entity->Identifier())}});
    // Cards listen to this key themselves, so a purchase also recolours the background of this
    // card and of the other enabled ones, which AfterEquipped does not do.
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW);
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW_IN_DIALOG);
}

bool EquipmentItemView::IsNotifierShown() const
{
    auto* dot = _notifier.Get();
    return dot && dot->activeSelf();
}

bool EquipmentItemView::IsPriceShown() const
{
    auto* price = _priceField.Get();
    return price && price->activeSelf();
}

// Inflate leaves the background colour alone, so it is first set here; without an item the
// template's colour stays.
void EquipmentItemView::OnBegin() { SetMainBackground(); }

void EquipmentItemView::OnRefreshPlayerView()
{
    SetEquipButtonState();
    SetMainBackground();
}

void EquipmentItemView::OnEnable()
{
    Messenger::AddListener(MessengerKeys::REFRESH_PLAYER_VIEW,
                           Messenger::BroadcastHandler(this, &EquipmentItemView::OnRefreshPlayerView));
    if (auto* button = _equipButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &EquipmentItemView::OnClick));
    Engine::Localization::LanguageChanged().Add(Engine::Delegate<void()>(this, &EquipmentItemView::OnLanguageChanged));
}

// Handlers are matched by object and method, so each one added in OnEnable needs the same pair
// here. A handler added there but not removed here would still be registered while the card is
// disabled.
void EquipmentItemView::OnDisable()
{
    Messenger::RemoveListener(MessengerKeys::REFRESH_PLAYER_VIEW,
                              Messenger::BroadcastHandler(this, &EquipmentItemView::OnRefreshPlayerView));
    if (auto* button = _equipButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &EquipmentItemView::OnClick));
    Engine::Localization::LanguageChanged().Remove(
        Engine::Delegate<void()>(this, &EquipmentItemView::OnLanguageChanged));
}
} // namespace Dialogs
