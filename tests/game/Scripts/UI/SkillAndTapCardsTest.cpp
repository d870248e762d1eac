// The skill tiles, the skill upgrade dialog and cards, the tap card and the quick upgrades of the inventory.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "../Dialogs/InventoryFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/Dialogs/SkillUpgradeDialog.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/UI/BonusView.h"
#include "Scripts/UI/SkillInfo.h"
#include "Scripts/UI/SkillUpgradeEntry.h"
#include "Scripts/UI/TapsUpgradeEntry.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "TestSupport.h"

namespace
{
using Dialogs::PlayerCustomizationDialog;
using Dialogs::SkillUpgradeDialog;
using GameTests::ScreenRect;

// The helpers look components up in the live scene by type and hand back plain pointers, so a
// pointer is good only while its dialog stays open. Tests put level, money and skills in place
// before the inventory opens, act through buttons or handlers, and run a frame where a dialog has
// to appear or go.
class SkillAndTapCardsTest : public GameTests::InventoryFixture
{
protected:
    // One frame runs between the show call and the lookup, and another after the tab click, so the
    // caller gets a dialog whose chosen page has had a frame of its own. The result of the lookup
    // is dereferenced, so the dialogs scene must be able to show the inventory.
    PlayerCustomizationDialog& OpenInventory(bool skillsPage)
    {
        // Set before the dialog exists, so that whatever it reads while opening sees level 5.
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(5);
        OpenDialogsScene().ShowPlayerCustomizationDialog();
        app().RunFrame();
        auto* dialog = Find<PlayerCustomizationDialog>();
        if (skillsPage)
            dialog->_skillsTabButton->Click();
        app().RunFrame();
        return *dialog;
    }
    // Takes the first match in FindAll's order, or null if there is none. It suits a component
    // that the page holds once, such as the tap card.
    template <class T> T* Any()
    {
        auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // Searches by the skill value, so the order of the tiles does not matter. Null means that no
    // tile carries the skill.
    SkillInfo* Tile(SKILLS skill)
    {
        for (SkillInfo* tile : FindAll<SkillInfo>())
            if (tile->_skill == skill)
                return tile;
        return nullptr;
    }
    // A skill can have both a tile and an upgrade card. This one searches the cards, which the
    // tests open on the skills page.
    SkillUpgradeEntry* Card(SKILLS skill)
    {
        for (SkillUpgradeEntry* card : FindAll<SkillUpgradeEntry>())
            if (card->_skillType == skill)
                return card;
        return nullptr;
    }
};

// OpenSkills is not called here, which is what leaves the fog tile locked.
TEST_F(SkillAndTapCardsTest, ALockedTileShowsNoNumbersAndOpensTheCityEightMessage)
{
    OpenInventory(false);
    SkillInfo* fog = Tile(SKILLS::FOG);
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->IsLocked());
    // A locked tile has to leave both fields empty. A zero would read as a real damage or price.
    EXPECT_EQ(fog->_damageField->text(), "");
    EXPECT_EQ(fog->_priceField->text(), "");
    fog->_infoButton->Click();
    app().RunFrame();
    auto* message = Find<Dialogs::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->header(), Engine::Localization::Translate("CLOSED"));
    // Only the digit is looked for, so the translated wording around it may change freely.
    EXPECT_NE(message->message().find('8'), std::string::npos) << message->message();
    // The same button opens the upgrade dialog on an open tile, so its absence shows that the lock
    // chose the other way.
    EXPECT_EQ(Find<SkillUpgradeDialog>(), nullptr);
}

// The tile is added to a bare object and gets no labels or button, so updating it and asking for
// its information must both work without them.
TEST_F(SkillAndTapCardsTest, ATileOfASkillWithoutUpgradesStaysLockedAndSaysSo)
{
    OpenDialogsScene();
    // The capture has to exist before the component is added, or an error logged while the tile
    // starts would be missed.
    TestSupport::LogCapture log;
    auto& object = Engine::Scenes().activeScene()->CreateObject("Tile");
    auto& tile = object.AddComponent<SkillInfo>();
    // The test assigns no skill and rests on this default. With another default the steps below
    // would be about a different skill.
    EXPECT_EQ(tile._skill, SKILLS::FOREST);
    app().RunFrame();
    EXPECT_GE(log.Count(Engine::Log::Level::Error, "has no upgrades"), 1u);
    tile.UpdateFields();
    tile.ShowInfo();
    app().RunFrame();
    EXPECT_NE(Find<Dialogs::MessageDialog>(), nullptr) << "the locked message, never the damage query";
}

// Hand damage is kept as a fraction and shown as a percentage: 0.25 is compared as 25 followed by
// a space and the percent sign. Fog damage is shown as it is.
TEST_F(SkillAndTapCardsTest, AnOpenTileShowsDamageAndPriceAndHandAsAPercentage)
{
    OpenSkills();
    OpenInventory(false);
    SkillInfo* hand = Tile(SKILLS::HAND);
    SkillInfo* fog = Tile(SKILLS::FOG);
    ASSERT_FALSE(hand->IsLocked());
    EXPECT_EQ(hand->_damageField->text(),
              Engine::Format::ToString(Utils::SkillUtils::GetSkillDamage(SKILLS::HAND) * 100.0) + " %");
    EXPECT_EQ(fog->_damageField->text(), Engine::Format::ToString(Utils::SkillUtils::GetSkillDamage(SKILLS::FOG)));
    EXPECT_EQ(fog->_priceField->text(), Engine::Format::ToString(Utils::SkillUtils::GetSkillUpgradePrice(SKILLS::FOG)));
    hand->_infoButton->Click();
    app().RunFrame();
    auto* dialog = Find<SkillUpgradeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->skill(), SKILLS::HAND);
}

// The position is the progress inside the current step, which is what remains after the full steps
// are taken off.
TEST_F(SkillAndTapCardsTest, TheLevelPositionFollowsTheStep)
{
    using Row = SkillUpgradeDialog::PerkUpgradeView;
    // 12 holds two full steps of 5, and 2 levels are left over.
    EXPECT_EQ(Row::LevelPosition(12, 5), 2);
    // No remainder exists for a step of 0, so the level itself comes back. A negative step gives 0
    // instead.
    EXPECT_EQ(Row::LevelPosition(12, 0), 12);
    EXPECT_EQ(Row::LevelPosition(12, -1), 0);
}

// Level 2 must show the fixed values, 1 of 3 with the text "+1". At level 4 the slider's maximum
// must again be the step from the perk's own data.
TEST_F(SkillAndTapCardsTest, TheSpookyPartyTeachesFixedValuesOnlyOnItsFirstLevels)
{
    OpenSkills();
    OpenDialogsScene();
    for (int32_t level : {2, 4})
    {
        // The level is set before the dialog is shown, so its rows are filled for that level.
        Utils::SkillUtils::GetSkill(SKILLS::SPOOKY_PARTY)->SetLevel(level);
        auto* dialog = CanvasDialogs()->ShowSkillUpgradeDialog(SKILLS::SPOOKY_PARTY);
        ASSERT_NE(dialog, nullptr);
        const SkillUpgradeDialog::PerkUpgradeView* duration = nullptr;
        // The pointer leads into the dialog's own rows, so it must not be used once the dialog is
        // hidden.
        for (const auto& row : dialog->_perkUpgradeViews)
            if (row._perkUpgradeData.PerkType == PerkType::increasing_duration_simple)
                duration = &row;
        ASSERT_NE(duration, nullptr);
        if (level == 2)
        {
            EXPECT_FLOAT_EQ(duration->_slider->maxValue(), 3.0f);
            EXPECT_FLOAT_EQ(duration->_slider->value(), 1.0f);
            EXPECT_EQ(duration->_valueProgressText->text(), "+1");
        }
        else
        {
            EXPECT_FLOAT_EQ(duration->_slider->maxValue(), static_cast<float>(duration->_perkUpgradeData.LevelStep))
                << "the real values return";
        }
        // The dialog is hidden and given a frame to go, so the next pass starts without the one
        // for level 2.
        dialog->Hide();
        app().RunFrame();
    }
}

// Both ways raise the fog level by one and announce the perk once. Only the card also adds to the
// perk count and asks for a redraw of the player view.
TEST_F(SkillAndTapCardsTest, TheDialogAndTheCardUpgradeWithTheirOwnSideEffects)
{
    OpenSkills();
    OpenInventory(true);
    // The listeners hold references to these counters, so they are set back to 0 later and not
    // declared anew.
    int perk = 0, money = 0, view = 0;
    Messenger::AddListener(Keys::ON_GET_INCREASING_IN_SKILL_PERK, Messenger::BroadcastHandler([&] { ++perk; }));
    Messenger::AddListener(Keys::REFRESH_COUNTER_MONEY, Messenger::BroadcastHandler([&] { ++money; }));
    Messenger::AddListener(Keys::REFRESH_PLAYER_VIEW_IN_DIALOG, Messenger::BroadcastHandler([&] { ++view; }));
    SkillUpgradeEntry* card = Card(SKILLS::FOG);
    ASSERT_NE(card, nullptr);
    const double price = Utils::SkillUtils::GetSkillUpgradePrice(SKILLS::FOG);
    Utils::ResourcesUtils::SetMoney(price - 1.0);
    // Sent by hand, so the card redraws whether or not setting the money announces anything.
    Messenger::Broadcast(Keys::REFRESH_COUNTER_MONEY);
    EXPECT_EQ(card->_upgradePriceText->color(), SkillUpgradeEntry::HighPriceColor);
    EXPECT_FALSE(card->_upgradeButton->interactable());
    // If the card takes the price read above, twice that amount is left for the dialog's upgrade,
    // which starts one level higher.
    Utils::ResourcesUtils::SetMoney(price * 3.0);
    Messenger::Broadcast(Keys::REFRESH_COUNTER_MONEY);
    EXPECT_EQ(card->_upgradePriceText->color(), SkillUpgradeEntry::AvailablePriceColor) << "the colour flips on 121";
    // The broadcasts above have already been counted. Without this reset the exact counts below
    // would be off.
    perk = money = view = 0;
    const int counted = Utils::PerkUtils::GetPerkCount();
    const int32_t level = Utils::SkillUtils::GetSkillLevel(SKILLS::FOG);
    card->_upgradeButton->Click();
    EXPECT_EQ(Utils::SkillUtils::GetSkillLevel(SKILLS::FOG), level + 1);
    EXPECT_EQ(Utils::PerkUtils::GetPerkCount(), counted + 1);
    EXPECT_EQ(perk, 1);
    // At least one refresh is asked for, since a purchase may announce the money more than once.
    EXPECT_GE(money, 1);
    EXPECT_EQ(view, 1);

    auto* dialog = CanvasDialogs()->ShowSkillUpgradeDialog(SKILLS::FOG);
    perk = money = view = 0;
    // Runs on the level the card has already raised, so the result is two above the start while
    // the perk count stays one above.
    dialog->Upgrade();
    EXPECT_EQ(Utils::SkillUtils::GetSkillLevel(SKILLS::FOG), level + 2);
    EXPECT_EQ(Utils::PerkUtils::GetPerkCount(), counted + 1) << "the dialog does not count the upgrade";
    EXPECT_EQ(perk, 1);
    EXPECT_EQ(view, 0);
}

TEST_F(SkillAndTapCardsTest, TheTapCardSellsFromItsExactPriceAndNeverBelowIt)
{
    // The price at level 1 is 1010. The first pass has exactly that and can buy; the second is one
    // short and cannot.
    for (double money : {1010.0, 1009.0})
    {
        Setups::TapsUpgradeSetup::SetCurrentLevel(1);
        Utils::ResourcesUtils::SetMoney(money);
        int available = 0;
        // Added before the inventory opens, so an announcement made while the card starts is
        // counted too.
        Messenger::AddListener(Keys::ON_TAPS_UPGRADE_AVAILABLE, Messenger::BroadcastHandler([&] { ++available; }));
        OpenInventory(true);
        TapsUpgradeEntry* card = Any<TapsUpgradeEntry>();
        ASSERT_NE(card, nullptr);
        // The setup is dropped once the card is open. After 0.6 seconds the price, colour and
        // button state must still hold without that pointer.
        card->_setup = nullptr;
        app().Step(0.6);
        const bool affordable = money >= 1010.0;
        EXPECT_DOUBLE_EQ(card->cachedUpgradePrice(), 1010.0);
        EXPECT_EQ(card->_upgradeButton->interactable(), affordable) << money;
        EXPECT_EQ(card->_priceText->color(),
                  affordable ? TapsUpgradeEntry::AvailablePriceColor : TapsUpgradeEntry::HighPriceColor);
        // Exactly one announcement is expected when the card is affordable, so time passing must
        // not repeat it.
        EXPECT_EQ(available, affordable ? 1 : 0) << money;
        // The listener refers to a counter that dies with this pass. Left in place, it would write
        // to a dead variable during the next one.
        Messenger::ResetForTests();
    }
    // The money falls below the shown price without a redraw: the click buys nothing.
    Setups::TapsUpgradeSetup::SetCurrentLevel(1);
    Utils::ResourcesUtils::SetMoney(1010.0);
    OpenInventory(true);
    TapsUpgradeEntry* card = Any<TapsUpgradeEntry>();
    ASSERT_TRUE(card->_upgradeButton->interactable());
    Utils::ResourcesUtils::GetMoney();
    // 1010 less 500 leaves 510, below the price, while the button still shows the state drawn for
    // 1010.
    Utils::ResourcesUtils::DecreaseMoney(500.0, false);
    card->OnUpgradeClick();
    EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 510.0);
    EXPECT_FALSE(card->_upgradeButton->interactable()) << "the click redraws the card";
    Utils::ResourcesUtils::SetMoney(5000.0);
    // The handler is called directly, so the button just switched off does not stop it. The
    // purchase is judged on the money held now: 5000 less 1010 leaves 3990.
    card->OnUpgradeClick();
    EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 2);
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 5000.0 - 1010.0);
}

TEST_F(SkillAndTapCardsTest, EachQuickUpgradeRaisesTheDamageItShows)
{
    const Setups::PlayerAttackSetup attack = Setups::PlayerAttackSetup::Load();
    // GameBalance is given the address of a local, so the setup has to live until the pointer is
    // cleared at the end.
    GameBalance::SetPlayerAttackSetup(&attack);
    Utils::ResourcesUtils::SetMoney(1e9);
    OpenInventory(true);
    for (BonusView* bonus : FindAll<BonusView>())
    {
        const std::string before = bonus->_productValueText->text();
        // Damage is read before and after the click through the function that fits the button's
        // attack type, so each button is measured on the damage it raises.
        const double damageBefore = bonus->AttackTypeBtn == ATTACK_TYPE_BTN::TOUCH
                                        ? GameBalance::GetTouchDamage()
                                        : GameBalance::GetFireballDamage(false);
        // No frame runs after the click, so both the damage and the text must change within the
        // click itself.
        bonus->_button->Click();
        const double damageAfter = bonus->AttackTypeBtn == ATTACK_TYPE_BTN::TOUCH
                                       ? GameBalance::GetTouchDamage()
                                       : GameBalance::GetFireballDamage(false);
        EXPECT_GT(damageAfter, damageBefore) << Engine::EnumName(bonus->AttackTypeBtn);
        EXPECT_NE(bonus->_productValueText->text(), before) << Engine::EnumName(bonus->AttackTypeBtn);
        EXPECT_FLOAT_EQ(bonus->_spriteRenderer->color().a, 1.0f);
    }
    // Guards the loop above, which would pass without checking anything if no buttons were found.
    EXPECT_EQ(FindAll<BonusView>().size(), 2u);
    // Clears the pointer before the local setup goes. The checks above do not leave the test on
    // failure, so this line is still reached.
    GameBalance::SetPlayerAttackSetup(nullptr);
}

// Colours are compared with each other and not with exact values, so small changes of shade do not
// fail the test.
TEST_F(SkillAndTapCardsTest, ThePictureShowsTheSkillsPage)
{
    OpenSkills();
    Utils::ResourcesUtils::SetMoney(100000.0);
    OpenInventory(true);
    Engine::IPaintSurface* surface = Picture("skills_page.png");
    ASSERT_NE(surface, nullptr);
    // The first card's green upgrade button at its right (about 560, 438 from the top).
    const Engine::Color button = surface->ReadPixel(600, 1280 - 438);
    EXPECT_GT(button.g, button.r);
    EXPECT_GT(button.g, button.b);
    // The tab of the page shown (skills, right) is the bright one; the equipment tab is dimmed.
    const Engine::Color skillsTab = surface->ReadPixel(395, 1280 - 165);
    const Engine::Color equipmentTab = surface->ReadPixel(95, 1280 - 165);
    EXPECT_GT(Brightness(skillsTab), Brightness(equipmentTab) + 0.3f);

    // Each card holds its perk rows, and the bars' tracks stand out from the dark card (at their right end, where
    // the fill has not come).
    const auto cards = FindAll<SkillUpgradeEntry>();
    // Stops the test if the number of cards is wrong, since the loop would otherwise check too
    // few.
    ASSERT_EQ(cards.size(), 3u);
    for (SkillUpgradeEntry* card : cards)
    {
        const Engine::Rect box = ScreenRect(card->gameObject());
        // 30 px in and 12 px up from the card's lower left corner lies the plain background that
        // the bars are measured against.
        const Engine::Color fill =
            surface->ReadPixel(static_cast<int>(box.xMin() + 30.0f), static_cast<int>(box.yMin() + 12.0f));
        for (const auto& row : card->_perkUpgradeViews)
        {
            // The row is reached as the parent of its name label, and its rectangle must lie
            // within the card. Touching edges are allowed.
            const Engine::Rect r = ScreenRect(*row._nameText.Get()->gameObject().parent());
            EXPECT_TRUE(r.xMin() >= box.xMin() && r.xMax() <= box.xMax() && r.yMin() >= box.yMin() &&
                        r.yMax() <= box.yMax())
                << "a perk row of " << Engine::EnumName(card->_skillType) << " sticks out of its card";
            const Engine::Rect bar = ScreenRect(row._slider.Get()->gameObject());
            const Engine::Color track =
                surface->ReadPixel(static_cast<int>(bar.xMax() - 8.0f), static_cast<int>(bar.y + bar.height * 0.5f));
            EXPECT_GT(Brightness(track), Brightness(fill) + 0.4f) << "an empty bar does not show on the card";
        }
    }
}

TEST_F(SkillAndTapCardsTest, TheQuickUpgradeNumbersReadOnTheirButtons)
{
    OpenSkills();
    OpenInventory(true);
    // The page is scrolled and given a frame before the picture, because the pixels below are read
    // at the places where the labels then stand.
    Find<PlayerCustomizationDialog>()->_skillsPage->GetComponent<Engine::Ui::ScrollRect>()->SetNormalizedPosition(
        {0.0f, 0.0f});
    app().RunFrame();
    Engine::IPaintSurface* surface = Picture("quick_upgrades.png");
    ASSERT_NE(surface, nullptr);
    // The contrast of each number's colour with the button behind it, at the label's empty right end.
    const auto luminance = [](Engine::Color c) {
        // Turns an sRGB channel into linear light. The weights in the next line add up to 1, so
        // black gives 0 and white gives 1.
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const auto views = FindAll<BonusView>();
    ASSERT_EQ(views.size(), 2u);
    for (BonusView* view : views)
        for (const Engine::Ui::Text* label : {view->_productValueText.Get(), view->_costText.Get()})
        {
            const Engine::Rect box = ScreenRect(label->gameObject());
            const Engine::Color behind =
                surface->ReadPixel(static_cast<int>(box.xMax() - 4.0f), static_cast<int>(box.y + box.height * 0.5f));
            // The added 0.05 keeps the ratio finite on pure black: white on black gives 1.05 /
            // 0.05 = 21.
            const float a = luminance(label->color()) + 0.05f;
            const float b = luminance(behind) + 0.05f;
            // Dividing the larger by the smaller makes the order of text and background
            // irrelevant. Luminances of 1 and 0.3 give 1.05 / 0.35 = 3, which is just enough.
            EXPECT_GE(std::max(a, b) / std::min(a, b), 3.0f)
                << label->gameObject().name() << " of " << view->gameObject().name() << " does not read";
        }
}
} // namespace
