/*
 * Shows the tap upgrade card and sells tap levels. UpdateView redraws the texts and caches the
 * price; it runs at the start and on each money refresh message while the card is enabled. A click
 * checks the price against the money again, raises the level, takes the money, and then tells the
 * other views through messages. The availability message relies on the cached price, so a redraw
 * has to come first.
 */
#include "Scripts/UI/TapsUpgradeEntry.h"

#include <string>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/UiSound.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElementMap.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

const Engine::Color TapsUpgradeEntry::HighPriceColor{0.3647059f, 0.5254902f, 0.6156863f, 1.0f};
const Engine::Color TapsUpgradeEntry::AvailablePriceColor{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};

// The card's own setup wins, then the context's asset, then the class defaults, so callers get a
// usable reference in each case.
const Setups::TapsUpgradeSetup& TapsUpgradeEntry::Setup() const
{
    if (_setup)
        return *_setup;
    if (const Setups::TapsUpgradeSetup* setup = Core::Context::TapsUpgradeSetup())
        return *setup;
    // Static, because a reference to it is returned and has to outlive the call.
    static const Setups::TapsUpgradeSetup defaults;
    return defaults;
}

void TapsUpgradeEntry::OnBegin()
{
    UpdateView();
    // UpdateView above has replaced the initial cached price of -1 by then; with -1 the
    // affordability check would pass at a money balance of zero.
    Schedule("BroadcastOnUpgradeAvailable", AvailabilityDelay, [this] { BroadcastOnUpgradeAvailable(); });
}

void TapsUpgradeEntry::OnEnable()
{
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                           Messenger::BroadcastHandler(this, &TapsUpgradeEntry::UpdateView));
    if (auto* button = _upgradeButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>(this, &TapsUpgradeEntry::OnUpgradeClick));
}

void TapsUpgradeEntry::OnDisable()
{
    Messenger::RemoveListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                              Messenger::BroadcastHandler(this, &TapsUpgradeEntry::UpdateView));
    if (auto* button = _upgradeButton.Get())
        button->onClick.RemoveListener(Engine::Delegate<void()>(this, &TapsUpgradeEntry::OnUpgradeClick));
}

void TapsUpgradeEntry::UpdateView()
{
    const Setups::TapsUpgradeSetup& setup = Setup();
    if (auto* text = _levelText.Get())
        text->SetText(std::to_string(Setups::TapsUpgradeSetup::CurrentLevel()) + " lvl");
    if (auto* text = _currentDamageText.Get())
        text->SetText(Engine::Format::ToString(setup.CurrentDamage(), Engine::Culture::Invariant()));
    if (auto* text = _damageGrowthText.Get())
        text->SetText("+" + Engine::Format::ToString(setup.DamageGrowthStep()));
    _cachedUpgradePrice = setup.UpgradePrice();
    // A price equal to the balance counts as affordable: price 100 with money 100 enables the
    // button.
    const bool affordable = _cachedUpgradePrice <= Utils::ResourcesUtils::GetMoney();
    if (auto* button = _upgradeButton.Get())
        button->SetInteractable(affordable);
    if (auto* text = _priceText.Get())
    {
        text->SetText(Engine::Format::ToString(_cachedUpgradePrice, Engine::Culture::Invariant()));
        text->SetColor(affordable ? AvailablePriceColor : HighPriceColor);
    }
}

void TapsUpgradeEntry::BroadcastOnUpgradeAvailable()
{
    // Compares the price last drawn with the money held now, so the delayed call stays silent if
    // the money was spent in the meantime.
    if (_cachedUpgradePrice > Utils::ResourcesUtils::GetMoney())
        return;
    Bundle bundle;
    // Without a button the message still goes out, with an empty bundle.
    if (auto* button = _upgradeButton.Get())
        bundle.Set(BundleKeys::UPGRADE_BUTTON_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&button->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_TAPS_UPGRADE_AVAILABLE, bundle);
}

void TapsUpgradeEntry::OnUpgradeClick()
{
    // The button state may be stale (money can fall without a redraw): the price is read again here, and a
    // click that cannot be paid buys nothing.
    const double price = Setup().UpgradePrice();
    if (price > Utils::ResourcesUtils::GetMoney())
    {
        // Redrawing greys the button and recolours the price, so the card matches the balance that
        // refused the click.
        UpdateView();
        return;
    }
    // The price was stored before this call, so the amount checked, charged and reported is the
    // same one even if the setup's price moves with the level.
    Setups::TapsUpgradeSetup::Upgrade();
    Dialogs::PlayUiSound(transform(), SoundType::TAP_UPGRADE);
    Utils::ResourcesUtils::DecreaseMoney(price, true);
    Utils::PerkUtils::AppendPerkCount();
    // The level and the perk count are read after Upgrade and AppendPerkCount, so the report
    // carries the values after the purchase.
    AnalyticsHelper::SendSkillUpgradeBought(price, Setups::TapsUpgradeSetup::CurrentLevel(), "touch",
                                            Utils::PerkUtils::GetPerkCount());
    // This also reaches the card's own UpdateView while it is enabled, which redraws the level,
    // the damage and the next price.
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
    Messenger::Broadcast(MessengerKeys::REFRESH_PLAYER_VIEW_IN_DIALOG);
    BroadcastOnUpgradeEvent();
    // The dots are recomputed last, once the level and the money have both changed.
    if (auto* menu = Switcher::Instance())
        menu->UpdateNotifiers();
}

void TapsUpgradeEntry::BroadcastOnUpgradeEvent()
{
    Switcher* menu = Switcher::Instance();
    SwitcherElement* roadmap = menu ? menu->RoadmapToggle() : nullptr;
    // Scenes without the menu, or a menu without a roadmap toggle, get the message with no bundle,
    // so listeners must cope with both forms.
    if (!roadmap)
    {
        Messenger::Broadcast(MessengerKeys::ON_UPGRADE_COMPLETED);
        return;
    }
    Bundle bundle;
    bundle.Set(BundleKeys::ROADMAP_TOGGLE_GAMEOBJECT, Engine::Ref<Engine::GameObject>(&roadmap->gameObject()));
    Messenger::Broadcast(MessengerKeys::ON_UPGRADE_COMPLETED, bundle);
}
