/*
 * Keeps one offer, an upgrade and its price, and drives a button from it. RecheckNearestUpgrade
 * picks the offer and refreshes the picture and texts, which ends in a visibility check; a money
 * broadcast repeats only that last check. A click pays the stored price, raises the level, picks
 * the next offer and then broadcasts the money change. Until a first purchase is recorded in the
 * data service, a one-second timer started in OnBegin waits for the moment to start the hint
 * routine.
 */
#include "Scripts/btnQuickUpgradeController.h"

#include <cmath>
#include <string>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/GameBalance.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/UIMiniIconsSetup.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using CodeBase::ApplicationLibrary::Data::IDataService;

namespace
{
// Knows only the three skill offers. Fireball and tap would also come out as HAND, so callers have
// to sort those out first, as the loops and switches below do.
SKILLS SkillOf(FAST_UPGRADES offer)
{
    switch (offer)
    {
    case FAST_UPGRADES::SKILL_FOG:
        return SKILLS::FOG;
    case FAST_UPGRADES::SKILL_SPOOKY_PARTY:
        return SKILLS::SPOOKY_PARTY;
    default:
        return SKILLS::HAND;
    }
}

std::string PlainNumber(double value) { return Engine::Format::ToString(value, Engine::Culture::Invariant()); }
} // namespace

btnQuickUpgradeController::btnQuickUpgradeController(QuickUpgradeButtonDef def)
    : _txtCost(def.txtCost), _txtDmg(def.txtDmg), _imgTypeUpgrade(def.imgTypeUpgrade),
      _miniIconsSetup(std::move(def.miniIconsSetup)), _btnUpgrade(def.btnUpgrade)
{
}

double btnQuickUpgradeController::Money() { return Utils::ResourcesUtils::GetMoney(); }

void btnQuickUpgradeController::OnCreate()
{
    // A setup passed in through the definition is kept; the asset is loaded only without one.
    if (!_miniIconsSetup)
    {
        try
        {
            _miniIconsSetup = std::make_shared<Setups::UIMiniIconsSetup>(Setups::UIMiniIconsSetup::Load());
        }
        catch (const std::exception& e)
        {
            // Without the icons the button still works; it just shows no picture.
            Engine::Log::Error(std::string("[btnQuickUpgradeController] ") + e.what());
            _miniIconsSetup = std::make_shared<Setups::UIMiniIconsSetup>();
        }
    }
    // The flag keeps a repeated call from adding a second listener, which would make one press buy
    // twice.
    if (Engine::Ui::Button* button = _btnUpgrade.Get(); button && !_clickBound)
    {
        button->onClick.AddListener(Engine::Delegate<void()>(this, &btnQuickUpgradeController::ClickHandler));
        _clickBound = true;
    }
}

void btnQuickUpgradeController::OnEnable()
{
    // The listener stays registered until OnDestroy, so enabling the object again must not add
    // another.
    if (_listening)
        return;
    Messenger::AddListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                           Messenger::BroadcastHandler(this, &btnQuickUpgradeController::MoneyRefreshed));
    _listening = true;
}

void btnQuickUpgradeController::OnBegin()
{
    // Replaces the initial NONE offer, whose price of 0 would count as affordable with any money
    // at all.
    RecheckNearestUpgrade();
    IDataService& data = Core::State().data;
    // The first check comes after one second. Once a purchase has been recorded the timer is not
    // started again in later sessions.
    if (data.GetLong(FirstBuyKey) <= 0)
        ScheduleRepeating(CheckAvailabilityTimer, 1.0f, 1.0f, [this] { CheckAvailability(); });
}

void btnQuickUpgradeController::OnDestroy()
{
    // The messenger holds a handler bound to this object, so it has to go before the object does.
    if (_listening)
        Messenger::RemoveListener(MessengerKeys::REFRESH_COUNTER_MONEY,
                                  Messenger::BroadcastHandler(this, &btnQuickUpgradeController::MoneyRefreshed));
    _listening = false;
    if (_scaleTween.IsActive())
        _scaleTween.Kill();
}

// ---- The offer ----

void btnQuickUpgradeController::RecheckNearestUpgrade()
{
    // Fireball is the starting candidate because it needs no unlocking. The others replace it only
    // with a strictly lower price: with fireball 50, tap 50 and fog 40, tap loses the tie and fog
    // wins. Locked skills are not compared at all, however cheap they are.
    _fastUpgrade = FAST_UPGRADES::SKILL_FIREBALL;
    initialPriceUpgrade = GameBalance::GetUpgradePriceFireball();
    auto offer = [this](FAST_UPGRADES type, double price) {
        if (price < initialPriceUpgrade)
        {
            _fastUpgrade = type;
            initialPriceUpgrade = price;
        }
    };
    offer(FAST_UPGRADES::SKILL_TOUCH, GameBalance::GetUpgradePriceTouch());
    for (FAST_UPGRADES type : {FAST_UPGRADES::SKILL_SPOOKY_PARTY, FAST_UPGRADES::SKILL_FOG, FAST_UPGRADES::SKILL_HAND})
    {
        const SKILLS skill = SkillOf(type);
        if (Utils::SkillUtils::CheckSkillAvailability(skill))
            offer(type, Utils::SkillUtils::GetSkillUpgradePrice(skill));
    }
    RefreshViewBtn();
}

double btnQuickUpgradeController::OfferDamage() const
{
    switch (_fastUpgrade)
    {
    case FAST_UPGRADES::SKILL_FIREBALL:
        return GameBalance::GetFireballDamage(false);
    case FAST_UPGRADES::SKILL_TOUCH:
        return GameBalance::GetTouchDamage();
    case FAST_UPGRADES::SKILL_FOG:
    case FAST_UPGRADES::SKILL_SPOOKY_PARTY:
    case FAST_UPGRADES::SKILL_HAND:
        return Utils::SkillUtils::GetSkillDamage(SkillOf(_fastUpgrade));
    default:
        return 0.0;
    }
}

void btnQuickUpgradeController::RefreshViewBtn()
{
    if (Engine::Ui::Image* image = _imgTypeUpgrade.Get())
    {
        // Both a missing setup and an offer without an icon are tolerated here.
        const Engine::SpriteRef* icon = _miniIconsSetup ? _miniIconsSetup->GetIcon(_fastUpgrade) : nullptr;
        image->SetSprite(icon ? icon->name : std::string());
    }
    if (Engine::Ui::Text* cost = _txtCost.Get())
        cost->SetText(PlainNumber(initialPriceUpgrade));
    // The damage is rounded down, so 12.9 is shown as 12.
    if (Engine::Ui::Text* damage = _txtDmg.Get())
        damage->SetText(ResourceCounter::WholeNumberText(std::floor(OfferDamage())));
    RecheckActivatingBtn();
}

// The comparison is strict and matches the one in the click: at a price of 100 the button is
// hidden with 100 in hand and shown with more.
void btnQuickUpgradeController::RecheckActivatingBtn() { SetBtnVisibilityState(initialPriceUpgrade < Money()); }

void btnQuickUpgradeController::SetBtnVisibilityState(bool isVisible)
{
    // A show and a hide running together would both write the scale, so the earlier one is stopped
    // first.
    if (_scaleTween.IsActive())
        _scaleTween.Kill();
    const float scale = isVisible ? 1.0f : 0.0f;
    _scaleTween = Engine::Tweens::Scale(transform(), Engine::Vector3{scale, scale, scale}, VisibilityDuration);
}

// ---- Purchase ----

void btnQuickUpgradeController::OnClickFastUpgrade()
{
    // Checked again because a button that is still shrinking can be pressed. The negated form also
    // refuses the purchase when either number is NaN.
    if (!(initialPriceUpgrade < Money()))
        return;
    IDataService& data = Core::State().data;
    if (data.GetLong(FirstBuyKey) <= 0)
        OnFirstBuy();
    UpgradeCurrentUpgrade();
}

void btnQuickUpgradeController::OnFirstBuy()
{
    // The hint has no purpose after a purchase. Clearing the handle keeps a finished or stopped
    // routine from being stopped again.
    if (_tutorHandRoutine)
        StopRoutine(_tutorHandRoutine);
    _tutorHandRoutine = {};
    Core::State().data.SetLong(FirstBuyKey, 1);
}

void btnQuickUpgradeController::UpgradeCurrentUpgrade()
{
    // Payment comes first because RecheckNearestUpgrade, further down, overwrites the price with
    // that of the next offer.
    Utils::ResourcesUtils::DecreaseMoney(initialPriceUpgrade, true);
    std::string type;
    int64_t level = 0;
    switch (_fastUpgrade)
    {
    case FAST_UPGRADES::SKILL_FIREBALL:
        Utils::PlayerUtils::IncreaseFireballLVL(1);
        type = "fireball";
        // Read after the increase, so the event carries the level just bought: going from 4 to 5
        // reports 5.
        level = Utils::PlayerUtils::GetFireballLVL();
        break;
    case FAST_UPGRADES::SKILL_TOUCH:
        Utils::PlayerUtils::IncreaseTouchLVL(1);
        type = "tap";
        level = Utils::PlayerUtils::GetTouchLVL();
        break;
    case FAST_UPGRADES::SKILL_FOG:
    case FAST_UPGRADES::SKILL_SPOOKY_PARTY:
    case FAST_UPGRADES::SKILL_HAND:
    {
        const SKILLS skill = SkillOf(_fastUpgrade);
        Utils::SkillUtils::UpgradeSkill(skill, 1);
        type = _fastUpgrade == FAST_UPGRADES::SKILL_FOG            ? "skill_fog"
               : _fastUpgrade == FAST_UPGRADES::SKILL_SPOOKY_PARTY ? "skill_spooky_party"
                                                                   : "skill_hand";
        level = Utils::SkillUtils::GetSkillLevel(skill);
        break;
    }
    default:
        break;
    }
    // The type stays empty when no case matched, and then no event is sent.
    if (!type.empty())
        AnalyticsHelper::SendEvent(AnalyticEvents::upgrade_purchased,
                                   {{"type", type}, {"level", std::to_string(level)}});
    // The level-up can change prices, so the new offer is chosen before the broadcasts. The second
    // one comes back to this button through MoneyRefreshed, which then compares the money with the
    // new price.
    RecheckNearestUpgrade();
    Messenger::Broadcast(MessengerKeys::ON_MONEY_CHANGED);
    Messenger::Broadcast(MessengerKeys::REFRESH_COUNTER_MONEY);
}

// ---- First-purchase hint ----

void btnQuickUpgradeController::CheckAvailability()
{
    if (GameBalance::GetUpgradePriceTouch() > Money())
        return;
    // Stopping the timer first means the hint routine is started from here only once.
    Cancel(CheckAvailabilityTimer);
    _tutorHandRoutine = StartRoutine(ViewTutorHand());
}

Engine::Routine btnQuickUpgradeController::ViewTutorHand()
{
    // The stored mark is written once and saved right away, so it does not depend on a later save.
    if (Engine::Preferences::GetInt(TutorUpgradeCompletedKey) == 0)
    {
        Engine::Preferences::SetInt(TutorUpgradeCompletedKey, 1);
        Engine::Preferences::Save();
    }
    // Waiting a frame lets StartRoutine return and its handle be stored before the next line
    // clears it. Without the wait, a routine that ran straight through would leave a stale handle
    // behind.
    co_await Engine::NextFrame{};
    _tutorHandRoutine = {};
}
