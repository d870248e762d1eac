// The upgrades board on a small board of its own: the zig-zag column and the split line, which tracks count as
// open, rings only while an upgrade is affordable, the value texts, one pop-up per view with a dead price button
// when too poor, the spooky track's announcements and the scroller's start on the main track's next upgrade.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "../../support/GameAppTest.h"
#include "../../support/TestGameState.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/LineRenderer.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/WorldText.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/Dialogs/PopupDialog.h"
#include "Scripts/GameUpgradesMap/TrackView.h"
#include "Scripts/GameUpgradesMap/UpgradeView.h"
#include "Scripts/GameUpgradesMap/UpgradesMap.h"
#include "Scripts/GameUpgradesMap/UpgradesMapScene.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using namespace GameUpgradesMap;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::ResourceType;

// Distinct numbers give distinct keys, and a test can write a state under a key to make an upgrade
// count as bought before the board opens.
std::string Key(int n)
{
    char text[64];
    std::snprintf(text, sizeof(text), "upgrade_00000000-0000-4000-8000-%012d", n);
    return text;
}

// Opens the real board scene on a three-track map. A test calls Build, sets the balance and any
// stored states, and then Open, since the board's first look depends on all of them.
class UpgradesMapBoardTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        // Held in an optional so that it starts after the app's own set-up and, in TearDown, ends
        // before the app does.
        state.emplace(store);
        Messenger::AddListener(MessengerKeys::ON_SPOOKY_UPGRADE_AVAILABLE,
                               Messenger::BroadcastHandler([this] { ++available; }));
        Messenger::AddListener(MessengerKeys::ON_SPOOKY_UPGRADE_ACQUIRED,
                               Messenger::BroadcastHandler([this] { ++acquired; }));
    }
    void TearDown() override
    {
        state.reset();
        GameAppTest::TearDown();
    }
    /// MAIN (zig-zag, 4 upgrades, the first opens SPOOKY), SPOOKY (2) and FOG (1, opened by nothing bought).
    void Build()
    {
        std::vector<Track> tracks;
        tracks.emplace_back(
            TrackType::MAIN,
            std::vector<Upgrade>{Upgrade({PerkType::increasing_dmg_simple, 2}, UpgradeState::LOCKED, Key(1),
                                         ResourceType::MONEY, 100, TrackType::SKILL_SPOOKY),
                                 Upgrade({PerkType::decreasing_cooldown_simple, 3}, UpgradeState::LOCKED, Key(2),
                                         ResourceType::MONEY, 200),
                                 Upgrade({PerkType::none, 0}, UpgradeState::LOCKED, Key(3), ResourceType::STARS, 5),
                                 Upgrade({PerkType::critical_damage_chance, 5}, UpgradeState::LOCKED, Key(4),
                                         ResourceType::MONEY, 400)});
        // The source, then the step from one upgrade to the next. With a sideways step of 60 the
        // column alternates between x = 30 and x = -30, so it stays centred on the board.
        tracks.back().SetLayout({30.0f, 0.0f}, {60.0f, 190.0f}, PopupDialogPivot::UP);
        tracks.emplace_back(
            TrackType::SKILL_SPOOKY,
            std::vector<Upgrade>{
                Upgrade({PerkType::skill_opened, 1}, UpgradeState::LOCKED, Key(5), ResourceType::MONEY, 50),
                Upgrade({PerkType::skill_level_up, 1}, UpgradeState::LOCKED, Key(6), ResourceType::MONEY, 60)});
        tracks.back().SetLayout({-240.0f, 380.0f}, {0.0f, 190.0f}, PopupDialogPivot::RIGHT);
        tracks.emplace_back(TrackType::SKILL_FOG,
                            std::vector<Upgrade>{Upgrade({PerkType::skill_opened, 1}, UpgradeState::LOCKED, Key(7),
                                                         ResourceType::MONEY, 50)});
        // Placed far above the other two so that this track sets the board's upper bound: MAIN and
        // SPOOKY both top out at 950.
        tracks.back().SetLayout({240.0f, 1200.0f}, {0.0f, 190.0f}, PopupDialogPivot::LEFT);
        map = UpgradesMapSetup(std::move(tracks));
        // The scene is built later by Open, so the map has to be current before that.
        UpgradesMapSetup::SetCurrent(&map);
        map.Initialize();
    }
    // Runs one frame after loading, so callers get a board that has been through its first update.
    // Build must have been called.
    UpgradesMap& Open()
    {
        LoadTestScene(Scenes::BuildUpgradesMapScene, "UpgradesMap");
        app().RunFrame();
        return *app().scenes().activeScene()->FindComponent<UpgradesMap>();
    }
    UpgradeView& View(UpgradesMap& board, TrackType track, size_t i)
    {
        // The track must be on the board, as its view is used without a check.
        return *board.GetTrackView(track)->UpgradeViews().at(i).Get();
    }
    std::vector<Dialogs::PopupDialog*> Popups()
    {
        return app().scenes().activeScene()->FindComponents<Dialogs::PopupDialog>();
    }

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
    UpgradesMapSetup map;
    // Count the spooky track's two messages, so a test can tell one announcement from several.
    int available = 0;
    int acquired = 0;
};

TEST_F(UpgradesMapBoardTest, TracksZigZagOpenAsBoughtAndSplitTheirLine)
{
    Build();
    Utils::ResourcesUtils::SetMoney(1000.0);
    UpgradesMap& board = Open();
    TrackView& main = *board.GetTrackView(TrackType::MAIN);
    // Alternating columns from the source, rising by the step.
    const float xs[] = {0.0f, -60.0f, 0.0f, -60.0f};
    // Only x alternates; y keeps rising, so the four upgrades stand at 0, 190, 380 and 570.
    for (size_t i = 0; i < 4; ++i)
    {
        const Engine::Vector3 p = View(board, TrackType::MAIN, i).transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(p.y, 190.0f * static_cast<float>(i)) << i;
    }
    EXPECT_FLOAT_EQ(board.Bounds().min(), 0.0f);
    // FOG's source at 1200 plus two steps for its single upgrade gives 1580, one step more than it
    // has upgrades.
    EXPECT_FLOAT_EQ(board.Bounds().max(), 1200.0f + 2.0f * 190.0f) << "the highest track's top";
    // MAIN is open with its first upgrade buyable: one solid point, the whole line faint.
    EXPECT_EQ(main.FullAxis()->positionCount(), 1);
    // The two lines share the point of the next upgrade to buy, so on an open track their counts
    // add up to one more than its upgrades: 1 + 4 here, 2 + 3 after the purchase below.
    EXPECT_EQ(main.EmptyAxis()->positionCount(), 4);
    EXPECT_FALSE(board.GetTrackView(TrackType::SKILL_SPOOKY)->Entity()->IsUnlocked());
    EXPECT_EQ(board.GetTrackView(TrackType::SKILL_SPOOKY)->EmptyAxis()->positionCount(), 2) << "closed: all faint";
    EXPECT_EQ(board.GetTrackView(TrackType::SKILL_SPOOKY)->FullAxis()->positionCount(), 0);

    // Buying MAIN's first: the solid line reaches the next upgrade and SPOOKY opens.
    View(board, TrackType::MAIN, 0).Entity()->OnClickAcquireInvoke();
    EXPECT_EQ(main.FullAxis()->positionCount(), 2);
    EXPECT_EQ(main.EmptyAxis()->positionCount(), 3);
    EXPECT_TRUE(board.GetTrackView(TrackType::SKILL_SPOOKY)->Entity()->IsUnlocked());
    EXPECT_TRUE(board.IsTrackUnlocked(*board.GetTrackView(TrackType::SKILL_SPOOKY)->Entity()));
    // Nothing bought opens FOG, so it must stay closed although there is money enough for its
    // upgrade.
    EXPECT_FALSE(board.IsTrackUnlocked(*board.GetTrackView(TrackType::SKILL_FOG)->Entity()));
}

TEST_F(UpgradesMapBoardTest, RingsShowOnlyWhileAffordableAndTheValueTextsFollowThePerk)
{
    Build();
    Utils::ResourcesUtils::SetMoney(99.0);
    UpgradesMap& board = Open();
    UpgradeView& first = View(board, TrackType::MAIN, 0);
    EXPECT_FALSE(first.IsHighlighted()) << "99 for a price of 100";
    Utils::ResourcesUtils::SetMoney(100.0);
    // The money is set directly here, so the test sends the message that a purchase would send,
    // and the ring is checked after it.
    Messenger::Broadcast(MessengerKeys::ON_UPGRADE_STATE_CHANGED);
    EXPECT_TRUE(first.IsHighlighted()) << "the exact price is affordable";
    EXPECT_FALSE(View(board, TrackType::MAIN, 1).IsHighlighted()) << "locked";
    EXPECT_EQ(first._perkValueText->text(), first.OutputPerkValue());
    EXPECT_FALSE(first._perkValueText->text().empty());
    // An opener has no number to show, so the value is empty while the text on the board is not.
    EXPECT_EQ(View(board, TrackType::SKILL_SPOOKY, 0).OutputPerkValue(), "") << "a skill opener shows its term";
    EXPECT_FALSE(View(board, TrackType::SKILL_SPOOKY, 0)._perkValueText->text().empty());
    EXPECT_EQ(View(board, TrackType::MAIN, 1)._perkValueText->color().r, UpgradeView::LockedTextColor.r);
}

TEST_F(UpgradesMapBoardTest, APressOpensOnePopupWhosePriceButtonIsDeadWhenTooPoor)
{
    Build();
    Utils::ResourcesUtils::SetMoney(10.0);
    UpgradesMap& board = Open();
    UpgradeView& first = View(board, TrackType::MAIN, 0);
    Engine::PointerEventData press;
    first.OnPointerDown(press);
    // No frame runs between the two presses, so the second has to be refused even before the first
    // pop-up has been updated.
    first.OnPointerDown(press);
    app().Step(0.4);
    ASSERT_EQ(Popups().size(), 1u) << "no second pop-up while one is open";
    Dialogs::PopupDialog& popup = *Popups().front();
    ASSERT_NE(popup.ConfirmButton(), nullptr);
    // Too little money must not hide the button: it stays visible with its price and only stops
    // reacting.
    EXPECT_TRUE(popup.ConfirmButton()->gameObject().activeSelf());
    EXPECT_FALSE(popup.ConfirmButton()->interactable());
    // The third MAIN upgrade carries the perk none. The count stays at the one pop-up that is
    // already open.
    View(board, TrackType::MAIN, 2).OnPointerDown(press);
    app().Step(0.5);
    EXPECT_EQ(Popups().size(), 1u) << "a perk of none opens nothing";
}

TEST_F(UpgradesMapBoardTest, TheSpookyTrackAnnouncesItsAffordableUpgradeAndItsPurchase)
{
    Build();
    store.SetLong(Key(1), static_cast<int64_t>(UpgradeState::ACQUIRED));
    // Build has already read the states once, so the map is initialised again to pick up the
    // purchase written to the store. MAIN's first upgrade then counts as bought, which opens
    // SPOOKY.
    map.Initialize();
    Utils::ResourcesUtils::SetMoney(500.0);
    UpgradesMap& board = Open();
    EXPECT_EQ(available, 1) << "the spooky opener is affordable when the board is built";
    View(board, TrackType::SKILL_SPOOKY, 0).Entity()->OnClickAcquireInvoke();
    // The message must not come with the click itself; the step of 0.2 s then passes the delay.
    EXPECT_EQ(acquired, 0);
    app().Step(0.2);
    EXPECT_EQ(acquired, 1) << "0.15 s after the purchase";
}

TEST_F(UpgradesMapBoardTest, TheScrollerStartsOnTheMainTracksNextUpgrade)
{
    Build();
    store.SetLong(Key(1), static_cast<int64_t>(UpgradeState::ACQUIRED));
    store.SetLong(Key(2), static_cast<int64_t>(UpgradeState::ACQUIRED));
    // The state a purchase of the second upgrade would have left on the third is written by hand,
    // as no purchase runs here.
    store.SetLong(Key(3), static_cast<int64_t>(UpgradeState::NOT_ACQUIRED));
    map.Initialize();
    UpgradesMap& board = Open();
    auto* setUp = app().scenes().activeScene()->FindComponent<UpgradesMapScene>();
    ASSERT_NE(setUp, nullptr);
    const UpgradeView& next = View(board, TrackType::MAIN, 2);
    EXPECT_NEAR(next.transform().position().y, 9.0f / 3.0f, 0.05f) << "a third above the centre";
    // With the terms moved round: the lowest scene position plus the board's top, 1580 pixels
    // turned into units, may be at most 6.3. Scrolled all the way, the top is then at that height
    // or below it. The small addend allows for float rounding.
    EXPECT_LE(setUp->GetSceneMinY(), 9.0f * 0.7f - board.Bounds().max() / Scenes::UpgradesBoardPixelsPerUnit + 1e-4f)
        << "the board's top can be reached";
}
} // namespace
