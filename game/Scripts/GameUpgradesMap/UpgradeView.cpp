/*
 * Draws one upgrade from its current state and runs the pop-up that describes it and offers its
 * price. Inflate comes first: it binds the view to an Upgrade that the view does not own, and the
 * drawing, text and pop-up methods do nothing or give an empty result until then. Afterwards
 * UpdateView redraws on the upgrade's own event and on the broadcast about upgrade changes, while
 * a language change redoes the value line alone. A press travels from OnPointerDown to
 * ShowInfoDialog, whose confirm button only passes the click on to the upgrade. OnDestroy takes
 * back the subscriptions made in Inflate.
 */
#include "Scripts/GameUpgradesMap/UpgradeView.h"

#include <algorithm>
#include <cctype>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/Camera.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "Scripts/Dialogs/PopupDialog.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/Upgrade.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace GameUpgradesMap
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 127 may be. The work is done byte by byte, so in the "C" locale only A to Z
    // change and the bytes of multi-byte letters pass through as they are.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Sprites are tinted by multiplying: the icon keeps its own colours while it can be or was bought and is dimmed
/// while locked (the shared icon colours would paint it black or leave the locked one bright).
Engine::Color IconTint(bool available)
{
    return available ? Engine::Color::white() : Engine::Color{0.5f, 0.5f, 0.58f, 1.0f};
}

// An exact match counts: a price of 100 with a balance of 100 is affordable, with 99 it is not.
// The upgrade's state is not looked at, so callers ask only once they know it is NOT_ACQUIRED.
bool Affordable(const Upgrade& upgrade)
{
    return upgrade.Price() <= Utils::ResourcesUtils::GetResourceCount(upgrade.Currency());
}
} // namespace

// Returns the view so that Scaling, AddAttachment and SetDialogSortingOrder can be chained after
// it.
UpgradeView& UpgradeView::Inflate(Upgrade& entity, PopupDialogPivot dialogPivot)
{
    // Only the address is kept, and OnDestroy still goes through it, so the upgrade must not be
    // destroyed or moved while the view is bound to it.
    _entity = &entity;
    entity.OnStateChanged.Add(Engine::Delegate<void(Upgrade&)>(this, &UpgradeView::OnStateChangedHandler));
    if (auto* icon = _perkIcon.Get())
        icon->SetSprite(GetPerkIcon().name);
    // Hidden by default; a view that has an attachment turns it on with AddAttachment, which
    // therefore has to come after this call.
    if (auto* attachment = _attachmentParent.Get())
        attachment->SetActive(false);
    SetBackground();
    UpdateView();
    _dialogPivot = dialogPivot;
    // These two subscriptions belong to the view and not to the entity, so the flag keeps them
    // single if Inflate runs again.
    if (!_listening)
    {
        // The upgrade's own event is not enough: buying another upgrade lowers the balance, and
        // this one may stop being affordable without any change of its state.
        Messenger::AddListener(MessengerKeys::ON_UPGRADE_STATE_CHANGED,
                               Messenger::BroadcastHandler(this, &UpgradeView::OnUpgradeStateChangedMessage));
        Engine::Localization::LanguageChanged().Add(Engine::Delegate<void()>(this, &UpgradeView::OnLanguageChanged));
        _listening = true;
    }
    return *this;
}

// Replaces the local x and y scale rather than multiplying it; z is set to 1.
UpgradeView& UpgradeView::Scaling(Engine::Vector2 scale)
{
    transform().SetLocalScale({scale.x, scale.y, 1.0f});
    return *this;
}

UpgradeView& UpgradeView::AddAttachment()
{
    if (auto* attachment = _attachmentParent.Get())
    {
        attachment->SetActive(true);
        Engine::Vector3 scale = attachment->transform().localScale();
        // The pivot's number is the factor, so a negative one mirrors the attachment to the other
        // side. It multiplies the scale already there, so a second call with a negative number
        // would mirror it back. The pivot comes from Inflate.
        scale.x *= static_cast<float>(static_cast<int>(_dialogPivot));
        attachment->transform().SetLocalScale(scale);
    }
    return *this;
}

UpgradeView& UpgradeView::SetDialogSortingOrder(int order)
{
    _dialogSortingOrder = order;
    return *this;
}

// The upgrade's own icon wins; otherwise the setup's icon for the perk type is used. Without an
// entity, or without both a custom icon and a setup, the result is an empty reference.
Engine::SpriteRef UpgradeView::GetPerkIcon() const
{
    if (!_entity)
        return {};
    if (!_entity->CustomIcon().empty())
        return _entity->CustomIcon();
    const UpgradesMapSetup* setup = UpgradesMapSetup::Current();
    return setup ? setup->GetPerkIcon(_entity->GetPerkPair().PerkType) : Engine::SpriteRef{};
}

// Chosen by the currency of the price, which a state change does not touch, so Inflate calls this
// and UpdateView does not. MONEY, PREM_MONEY and the other currencies without a case share the
// default sprite.
void UpgradeView::SetBackground()
{
    auto* background = _background.Get();
    if (!background || !_entity)
        return;
    switch (_entity->Currency())
    {
    case Utils::ResourceType::STARS:
        background->SetSprite(_starsBackground);
        break;
    case Utils::ResourceType::DREAMS:
        background->SetSprite(_dreamsBackground);
        break;
    default:
        background->SetSprite(_defaultBackground);
        break;
    }
}

// Reads the flag the last UpdateView left on the rings instead of comparing price and balance
// again, so the answer is as old as that redraw. A view without rings is not highlighted.
bool UpgradeView::IsHighlighted() const
{
    const auto* rings = _rings.Get();
    return rings && rings->activeSelf();
}

// The argument is not used: the redraw works from _entity, the upgrade this view is subscribed to.
void UpgradeView::UpdateView(Upgrade&) { UpdateView(); }

// Each part is optional and skipped when its reference is empty. Frame, tint, text colour, plate
// and attachment are set together in each state, so nothing is left over from the state before.
void UpgradeView::UpdateView()
{
    if (!_entity)
        return;
    auto* frame = _stateRenderer.Get();
    auto* icon = _perkIcon.Get();
    auto* text = _perkValueText.Get();
    auto* plate = _perkValuePlate.Get();
    auto* rings = _rings.Get();
    auto* notifier = _notifier.Get();
    auto* attachment = _attachmentRenderer.Get();
    auto show = [](Engine::GameObject* object, bool on) {
        if (object)
            object->SetActive(on);
    };
    switch (_entity->State())
    {
    case UpgradeState::ACQUIRED:
        if (frame)
            frame->SetSprite(_acquiredSprite);
        if (icon)
            icon->SetColor(IconTint(true));
        if (text)
            text->SetColor(AvailableIconColor);
        if (plate)
            plate->SetColor(_availablePlateColor);
        show(rings, false);
        show(notifier, false);
        if (attachment)
            attachment->SetSprite(_activeAttachmentSprite);
        break;
    case UpgradeState::NOT_ACQUIRED:
    {
        if (frame)
            frame->SetSprite(_notAcquiredSprite);
        if (icon)
            icon->SetColor(IconTint(true));
        if (text)
            text->SetColor(AvailableIconColor);
        if (plate)
            plate->SetColor(_availablePlateColor);
        // Taken once per redraw and used for both rings and dot, so the two agree. With a price of
        // 500 they show at a balance of 500 and are hidden at 499.
        const bool affordable = Affordable(*_entity);
        show(rings, affordable);
        show(notifier, affordable);
        if (attachment)
            attachment->SetSprite(_activeAttachmentSprite);
        break;
    }
    case UpgradeState::LOCKED:
        if (frame)
            frame->SetSprite(_lockedSprite);
        if (icon)
            icon->SetColor(IconTint(false));
        if (text)
            text->SetColor(LockedTextColor);
        if (plate)
            plate->SetColor(_lockedPlateColor);
        show(rings, false);
        show(notifier, false);
        if (attachment)
            attachment->SetSprite(_inactiveAttachmentSprite);
        break;
    // A state without a case, such as NONE, leaves the sprites and colours as they were; only the
    // value line below is refreshed.
    default:
        break;
    }
    UpdatePerkValueText();
}

// Four perk types show a translated word in lower case, the others the formatted value. It stands
// apart from UpdateView so that a language change can redo the text without touching sprites or
// highlights.
void UpgradeView::UpdatePerkValueText()
{
    auto* text = _perkValueText.Get();
    if (!text || !_entity)
        return;
    switch (_entity->GetPerkPair().PerkType)
    {
    case PerkType::none:
        text->SetText(Lower(Engine::Localization::Translate("skills")));
        break;
    case PerkType::skill_opened:
        text->SetText(Lower(Engine::Localization::Translate("nightmare")));
        break;
    case PerkType::open_white_members_barrier:
        text->SetText(Lower(Engine::Localization::Translate("paused")));
        break;
    case PerkType::skill_level_up:
        text->SetText(Lower(Engine::Localization::Translate("UI_LEVEL")));
        break;
    default:
        text->SetText(OutputPerkValue());
        break;
    }
    // An empty line hides its plate as well, which would otherwise remain as a blank patch; the
    // plate returns once there is text again.
    if (auto* plate = _perkValuePlate.Get())
        plate->gameObject().SetActive(!text->text().empty());
}

// Joins prefix, number and postfix: a prefix "+", the number text "15" and a postfix "%" would
// give "+15%". The result is empty for the two skill perks, which is why UpdatePerkValueText and
// ShowInfoDialog treat those separately.
std::string UpgradeView::OutputPerkValue() const
{
    if (!_entity)
        return {};
    const PerkPair& perk = _entity->GetPerkPair();
    const PerkData data = Utils::PerkUtils::GetPerkData(perk.PerkType);
    const std::string value = Engine::Format::ToString(perk.PerkValue);
    switch (perk.PerkType)
    {
    case PerkType::skill_opened:
    case PerkType::skill_level_up:
        return {};
    case PerkType::increasing_duration_simple:
    case PerkType::decreasing_cooldown_simple:
    case PerkType::increasing_duration_fog:
    case PerkType::cooldown_seconds:
        // For these perks the postfix is a localization term and has to be translated; for the
        // others it is printed as it stands.
        return data.Prefix + value + Engine::Localization::Translate(data.Postfix);
    default:
        return data.Prefix + value + data.Postfix;
    }
}

void UpgradeView::OnPointerDown(Engine::PointerEventData&)
{
    if (!_entity)
        return;
    // Comes before the checks below, so the upgrade hears of the press even when a pop-up is
    // already open or the perk has none to show.
    _entity->OnTapInvoke();
    // The flag holds from the moment a pop-up is shown until it reports being hidden, which limits
    // the view to one at a time.
    if (_isInfoDialogActive || _entity->GetPerkPair().PerkType == PerkType::none)
        return;
    Messenger::Broadcast(MessengerKeys::ON_POINTER_DOWN);
    ShowInfoDialog();
}

// Creates the pop-up under the canvas, places it, fills in text, icon and button, and only then
// starts its animation. The early returns leave _isInfoDialogActive false, so a later press can
// try again.
void UpgradeView::ShowInfoDialog()
{
    Engine::GameObject* canvas = _dialogCanvas.Get();
    if (!_entity || !canvas || !_upgradeInfoDialogOriginal)
        return;
    Dialogs::PlayUiSound(transform(), SoundType::OPEN_DIALOG);
    const PerkPair& perk = _entity->GetPerkPair();
    const PerkData data = Utils::PerkUtils::GetPerkData(perk.PerkType);
    Engine::GameObject& object = Engine::Instantiate(_upgradeInfoDialogOriginal, canvas);
    auto* popup = object.GetComponent<Dialogs::PopupDialog>();
    if (!popup)
        return;
    // The pop-up stands beside the view on the screen, on the pivot's side.
    if (auto* rect = object.GetComponent<Engine::Ui::RectTransform>())
        if (Engine::Camera* camera = Engine::Camera::main())
        {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(transform().position());
            // Converts screen pixels to the interface's 720 units of width. On a camera 1080
            // pixels wide the factor is 2/3, so a view at x 540 lands at 360, and the default
            // RIGHT offset of 250 puts the pop-up at 610. The lower bound of 1 avoids a division
            // by zero.
            const float toCanvas = 720.0f / static_cast<float>(std::max(1, camera->pixelWidth()));
            // With both anchors in the zero corner the anchored position is measured from there,
            // as the screen point is.
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            const Engine::Vector2 offset = _infoDialogPivots.GetPivot(_dialogPivot);
            rect->SetAnchoredPosition({screen.x * toCanvas + offset.x, screen.y * toCanvas + offset.y});
        }
    // These two perks have no value to print, so their pop-up carries the perk's term as header
    // and the skill's description as formula. The skill follows from the linked track; a track
    // without a case leaves the formula empty.
    const bool opensSkill = perk.PerkType == PerkType::skill_level_up || perk.PerkType == PerkType::skill_opened;
    if (opensSkill)
    {
        std::string formula;
        switch (_entity->LinkedTrack())
        {
        case TrackType::SKILL_FOG:
            formula = GameBalance::GetSkillDescription(SKILLS::FOG);
            break;
        case TrackType::SKILL_HAND:
            formula = GameBalance::GetSkillDescription(SKILLS::HAND);
            break;
        case TrackType::SKILL_SPOOKY:
            formula = GameBalance::GetSkillDescription(SKILLS::SPOOKY_PARTY);
            break;
        default:
            break;
        }
        popup->Inflate(Engine::Localization::Translate(data.LocalizationTerm), "", formula);
        // The skill's name is long: its header may shrink, never grow past a third of the usual size band.
        if (auto* header = popup->Header())
        {
            header->SetAutoSize(true);
            // The smaller size wins: a maximum of 60 becomes 35, while one of 30 stays 30.
            header->SetFontSizeMax(std::min(header->fontSizeMax(), 35.0f));
        }
    }
    else
    {
        // Only a buyable upgrade gets the text of GetFormula; a locked or acquired one gets that
        // of GetCurrentValue.
        const std::string formula = _entity->State() == UpgradeState::NOT_ACQUIRED
                                        ? GameBalance::GetFormula(perk, _entity->LinkedTrack())
                                        : GameBalance::GetCurrentValue(perk, _entity->LinkedTrack());
        popup->Inflate(OutputPerkValue(), Engine::Localization::Translate(data.LocalizationTerm), formula);
    }
    // The callbacks below may run after the view is gone, so they hold a Ref and test it instead
    // of capturing this.
    Engine::Ref<UpgradeView> self(this);
    // The pivot's number counts quarter turns: 1 turns the background by 90 degrees, -1 by -90,
    // and 0 leaves it upright.
    popup->AddHeaderIcon(GetPerkIcon())
        .RotateBackground({0.0f, 0.0f, static_cast<float>(static_cast<int>(_dialogPivot)) * 90.0f})
        .AddOnHiddenListener([self] {
            if (UpgradeView* view = self.Get())
                view->_isInfoDialogActive = false;
        });
    if (_entity->State() == UpgradeState::NOT_ACQUIRED)
    {
        // The button's callback holds the upgrade itself and does not need the view, so the
        // upgrade has to outlive the pop-up. Nothing is paid or changed here; the click is only
        // handed over.
        Upgrade* upgrade = _entity;
        const Engine::SpriteRef* currencyIcon = UISpriteContainer::GetResourceIcon(upgrade->Currency());
        popup->AddConfirmButton(
            Engine::Format::ToString(upgrade->Price()), [upgrade] { upgrade->OnClickAcquireInvoke(); },
            currencyIcon ? *currencyIcon : Engine::SpriteRef{});
        // Measured once, while the pop-up is built. The button remains visible so that the price
        // can be read, but it takes no press.
        if (!Affordable(*upgrade))
        {
            if (auto* button = popup->ConfirmButton())
                button->SetInteractable(false);
            if (auto* text = popup->ConfirmButtonText())
            {
                text->SetColor(LockedTextColor);
                // The pale price over the dimmed button gets a dark rim, so that it still reads.
                text->SetOutlineColor(_lockedPlateColor);
                text->SetOutlineWidth(3.0f);
            }
        }
    }
    Engine::Ref<Dialogs::PopupDialog> popupRef(popup);
    // Either object may be destroyed while the animation runs, so the event is raised only if both
    // are still there.
    popup->ShowAnimated().OnComplete([self, popupRef] {
        UpgradeView* view = self.Get();
        Dialogs::PopupDialog* shown = popupRef.Get();
        if (view && shown)
            view->OnInfoDialogOpened.Invoke(*shown);
    });
    _infoDialog = popup;
    _isInfoDialogActive = true;
}

void UpgradeView::OnDestroy()
{
    if (_listening)
    {
        // A delegate built from the same object and method names the subscription made in Inflate,
        // so the pairs here and there must stay identical. A handler left behind would be called
        // on a destroyed view.
        Messenger::RemoveListener(MessengerKeys::ON_UPGRADE_STATE_CHANGED,
                                  Messenger::BroadcastHandler(this, &UpgradeView::OnUpgradeStateChangedMessage));
        Engine::Localization::LanguageChanged().Remove(Engine::Delegate<void()>(this, &UpgradeView::OnLanguageChanged));
        _listening = false;
    }
    if (_entity)
    {
        _entity->OnStateChanged.Remove(Engine::Delegate<void(Upgrade&)>(this, &UpgradeView::OnStateChangedHandler));
    }
}
} // namespace GameUpgradesMap
