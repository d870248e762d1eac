// The dream location's skill panel on the location canvas: available at exactly the price, waiting after a
// press, and the canvas completing the purchase or cancelling it; the arrows' animations.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "DreamLocationFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/Effects/SkillUpgradeArrows.h"
#include "Scripts/GameBalance.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Dialogs::SkillUpgradePanel;
using Effects::SkillUpgradeArrows;
using Utils::ResourcesUtils;

// Checks the buying of a skill from the panel in a dream location, and the arrows that advertise
// the offer. The panel compares the money with the price and, on a press, goes into a waiting
// state and raises its click event; the canvas listens to that event, checks the money again, and
// pays and raises the skill or cancels. Either outcome comes back over the message bus, and the
// panel then refreshes its offer. The arrows are also tested on a bare canvas, where their timing
// can be followed without a location around them.
class SkillUpgradePanelTest : public GameTests::DreamLocationFixture
{
protected:
    SkillUpgradePanel& Panel() { return *app().scenes().activeScene()->FindComponent<SkillUpgradePanel>(); }
    SkillUpgradeArrows& Arrows() { return *Panel()._arrows.Get(); }
    // Packs two facts into one number: the moving arrows count 1 each and the still group counts
    // 10. So 3 means the moving arrows alone, 10 the still ones alone, 13 would be both together
    // and 0 is the waiting state.
    int ShownArrowImages()
    {
        int shown = 0;
        for (auto& arrow : Arrows()._arrows)
            shown += arrow.Image->gameObject().activeInHierarchy();
        return shown + (Arrows()._disabledArrows->activeInHierarchy() ? 10 : 0);
    }
    bool ButtonInteractable() { return Panel()._buyUpgradeButton->interactable(); }
};

TEST_F(SkillUpgradePanelTest, TheOfferIsAvailableAtExactlyThePrice)
{
    // MENTAL at level 1: 60 x 1 + 1200.
    ResourcesUtils::SetMoney(1260.0);
    // The money is set before the location opens, so the panel finds exactly the price on its
    // first check; the comparison must accept equality.
    OpenLocation(SCENES_TYPE::ASYLUM);
    EXPECT_EQ(Panel()._skill.Type, SKILLS::MENTAL);
    EXPECT_EQ(Panel().locationType(), SCENES_TYPE::ASYLUM);
    EXPECT_DOUBLE_EQ(Panel().locationUpgradePrice(), 1260.0);
    EXPECT_EQ(Panel()._upgradePriceText->text(), "1260");
    EXPECT_EQ(Panel()._levelText->text(), "1");
    EXPECT_FALSE(Panel()._damageText->gameObject().activeSelf()) << "a location skill has no damage";
    EXPECT_TRUE(Panel().UpgradeIsAvailable());
    EXPECT_TRUE(ButtonInteractable());
    EXPECT_EQ(ShownArrowImages(), 3);

    ResourcesUtils::SetMoney(1259.0);
    // Changing the money does not refresh the panel by itself, so the test asks for a new check.
    Panel().UpdateUpgradeAvailability();
    EXPECT_FALSE(Panel().UpgradeIsAvailable());
    EXPECT_FALSE(ButtonInteractable());
    EXPECT_EQ(ShownArrowImages(), 10) << "only the still arrows";
}

TEST_F(SkillUpgradePanelTest, APressWaitsThenTheCanvasPaysRaisesTheSkillAndTellsThePanel)
{
    ResourcesUtils::SetMoney(2000.0);
    OpenLocation(SCENES_TYPE::ASYLUM);

    // Without the canvas the panel waits: no arrows, the button inactive.
    Panel().OnBuyUpgradeClick.Clear();
    // With its listeners cleared, the press reaches nobody: the panel must neither take the money
    // itself nor offer the button for a second press.
    Panel().BuyUpgrade();
    EXPECT_EQ(ShownArrowImages(), 0);
    EXPECT_FALSE(ButtonInteractable());
    // A second passes to show that the waiting state does not run out on its own; it lasts until
    // an answer comes.
    app().Step(1.0);
    EXPECT_FALSE(ButtonInteractable());
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 2000.0);

    // With the canvas the purchase completes: 1260 paid, level 2 stored, the panel offers level 3's price.
    OpenLocation(SCENES_TYPE::ASYLUM);
    // The bus forgets its listeners at a scene load: listen in the new scene.
    int upgraded = 0;
    int canceled = 0;
    Messenger::AddListener(MessengerKeys::ON_SKILL_UPGRADED, Messenger::BroadcastHandler([&] { ++upgraded; }));
    Messenger::AddListener(MessengerKeys::ON_SKILL_UPGRADE_CANCELED, Messenger::BroadcastHandler([&] { ++canceled; }));
    // The purchase finishes inside the click. No frame runs before the checks, so paying, storing
    // the level and refreshing the panel all happen in this one call.
    Panel()._buyUpgradeButton->Click();
    EXPECT_EQ(upgraded, 1);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 2000.0 - 1260.0);
    EXPECT_EQ(Utils::SkillUtils::LoadSkillLevel(SKILLS::MENTAL), 2);
    EXPECT_EQ(Panel()._levelText->text(), "2");
    // At level 2 the price is 60 x 2 + 1200 = 1320, more than the 740 that remain.
    EXPECT_DOUBLE_EQ(Panel().locationUpgradePrice(), 1320.0);
    EXPECT_FALSE(Panel().UpgradeIsAvailable()) << "740 left";

    // Money gone between the offer and the press: nothing is paid, the panel hears the cancel.
    ResourcesUtils::SetMoney(5000.0);
    Panel().UpdateUpgradeAvailability();
    ASSERT_TRUE(ButtonInteractable());
    // The panel is deliberately not refreshed here, so its button stays interactable on an offer
    // of 1320 that 100 cannot pay. This is the case the canvas's own check exists for.
    ResourcesUtils::SetMoney(100.0);
    Panel()._buyUpgradeButton->Click();
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 100.0);
    EXPECT_EQ(Utils::SkillUtils::LoadSkillLevel(SKILLS::MENTAL), 2);
    // The cancel ends the waiting state with a new check, so the panel now sees the 100 and
    // withdraws the offer.
    EXPECT_FALSE(Panel().UpgradeIsAvailable());
}

// Builds the arrows alone on an empty canvas, so that their timing and the number of running
// animations do not depend on a dream location.
class SkillUpgradeArrowsTest : public TestSupport::HeadlessAppTest
{
protected:
    SkillUpgradeArrows& Build()
    {
        LoadTestScene([](Engine::Scene& scene) {
            auto& canvas = Scenes::MakeCanvas(scene, "Canvas", "UIScene", 0);
            auto& root = Scenes::MakeRect(canvas, "Arrows", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 60.0f});
            // The component is added while its list is still empty and the arrows are filled in
            // below, so it can set up their animations only after the builder has supplied them.
            auto& arrows = root.AddComponent<SkillUpgradeArrows>();
            for (int i = 0; i < 3; ++i)
            {
                auto& arrow = Scenes::MakeRect(root, "Arrow" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {50.0f * static_cast<float>(i), 0.0f}, {40.0f, 30.0f});
                // Each target lies 20 units above its arrow, which is the height an arrow has to
                // reach in the timing test.
                auto& target = Scenes::MakeRect(root, "Target" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {50.0f * static_cast<float>(i), 20.0f}, {1.0f, 1.0f});
                // Only the image and the target are given. The arrow's Transform is left for the
                // component to fill in, and the timing test relies on that.
                SkillUpgradeArrows::Arrow entry;
                entry.Image = &Scenes::AddImage(arrow, "white", Engine::Color::white());
                entry.Target = target.GetComponent<Engine::Ui::RectTransform>();
                arrows._arrows.push_back(entry);
            }
            arrows._disabledArrows = &Scenes::MakeRect(root, "Disabled", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
        });
        return *app().scenes().activeScene()->FindComponent<SkillUpgradeArrows>();
    }
    static float Alpha(const SkillUpgradeArrows::Arrow& arrow) { return arrow.Image->color().a; }
};

TEST_F(SkillUpgradeArrowsTest, ThreeArrowsStartATenthOfASecondApartAndRestartFromTheirPlace)
{
    auto& arrows = Build();
    for (auto& arrow : arrows._arrows)
        EXPECT_FLOAT_EQ(Alpha(arrow), 0.0f) << "transparent once made";
    // The starts are at 0, 0.1 and 0.2 s, and the steps stop between them: at 0.05 s one arrow has
    // begun, at 0.15 s two, at 0.25 s all three.
    app().Step(0.05);
    EXPECT_GT(Alpha(arrows._arrows[0]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(arrows._arrows[1]), 0.0f);
    app().Step(0.1);
    EXPECT_GT(Alpha(arrows._arrows[1]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(arrows._arrows[2]), 0.0f);
    app().Step(0.1);
    EXPECT_GT(Alpha(arrows._arrows[2]), 0.0f);
    // Arrow 0 rises to its target in 0.5 s; a round lasts 1.15 + 0.2 s, after which it starts low again.
    auto* rect = arrows._arrows[0].Transform.Get();
    ASSERT_NE(rect, nullptr);
    // This brings the time to 0.55 s, just past the end of the 0.5 s rise.
    app().Step(0.3);
    EXPECT_NEAR(rect->anchoredPosition().y, 20.0f, 0.5f);
    // The time is now 1.45 s. A round takes 1.35 s, so the arrow is 0.1 s into its second one and
    // must be low again; had it carried on from its target, it would still stand near 20.
    app().Step(0.9);
    EXPECT_LT(rect->anchoredPosition().y, 10.0f);
}

TEST_F(SkillUpgradeArrowsTest, EnablingAgainKeepsOnePairOfAnimationsPerArrow)
{
    auto& arrows = Build();
    const size_t once = Engine::Tweens::ActiveCount();
    // Three arrows with two animations each make six; the count covers the whole engine, hence at
    // least.
    EXPECT_GE(once, 6u);
    arrows.gameObject().SetActive(false);
    // Disabling must stop exactly the arrows' own six animations, leaving whatever else is
    // running.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), once - 6);
    for (auto& arrow : arrows._arrows)
        EXPECT_FALSE(arrow.BlinkingSequence.IsActive());
    arrows.gameObject().SetActive(true);
    arrows.gameObject().SetActive(false);
    arrows.gameObject().SetActive(true);
    // After being switched on twice more the count is the same as at first. Animations started
    // again without stopping the earlier ones would add up here.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), once);
}
} // namespace
