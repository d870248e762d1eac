// The bottom menu on the world map: locks, dots, the locked message, the width animation and the layout.
#include <filesystem>

#include <gtest/gtest.h>

#include "../GlobalMap/MapSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Localization.h"
#include "Engine/PaintSurface.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/UI/SwitcherElement.h"
#include "Scripts/UI/SwitcherElementMap.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTests::MapSceneFixture;

// Unlock keys go into the store first, then Start and OpenMap run, and only then can the menu be
// reached through its static instance. Tests that lend the game a local setup or configuration by
// address set that pointer back to null before the local dies.
class SwitcherTest : public MapSceneFixture
{
protected:
    // The base is set up first. The listener is then in place before any map opens, so no click on
    // the menu goes uncounted.
    void SetUp() override
    {
        MapSceneFixture::SetUp();
        Messenger::AddListener(MessengerKeys::ON_SWITCHER_TOGGLE_CLICK,
                               Messenger::BroadcastHandler([this] { ++clicks; }));
    }
    // The instance is fetched anew on each call, so a reloaded scene cannot leave a stale menu
    // behind. It is dereferenced even when the check fails, so call this only after OpenMap.
    Switcher& Menu()
    {
        Switcher* menu = Switcher::Instance();
        EXPECT_NE(menu, nullptr) << "the world map carries the bottom menu";
        return *menu;
    }
    // Gives the five toggles as plain pointers that belong to the scene. Callers compare them with
    // the roadmap toggle and do not rely on their order.
    std::vector<SwitcherElement*> Toggles()
    {
        Switcher& m = Menu();
        return {m._playerCustomsToggle.Get(), m._upgradesMapToggle.Get(), m._roadmapToggle.Get(), m._prisonToggle.Get(),
                m._tasksToggle.Get()};
    }
    // Reads the size set on the transform, which is where the layout puts a toggle's width.
    static float Width(SwitcherElement* toggle)
    {
        return toggle->gameObject().GetComponent<Engine::Ui::RectTransform>()->sizeDelta().x;
    }
    // Goes through the button, so the lock, the animation check and the click message all take
    // part as in a real tap.
    static void Tap(SwitcherElement* toggle) { toggle->_button->Click(); }
    template <class T> T* Find() { return Engine::Scenes().activeScene()->FindComponent<T>(); }

    // Counts click messages and not switches, so taps on a locked toggle and taps that are dropped
    // count as well.
    int clicks = 0;
};

// No unlock key is stored, so the roadmap alone must be open. Comparing each state with the
// roadmap flag checks both sides: it is open and wide, and the others are neither.
TEST_F(SwitcherTest, AFreshGameHasOnlyTheWideRoadmapOpenAndNoDots)
{
    Start();
    OpenMap();
    Switcher& menu = Menu();
    EXPECT_EQ(menu.CurrentToggle(), menu.RoadmapToggle());
    const float wide = menu.togglesData().MaxToggleScale.x;
    for (SwitcherElement* toggle : Toggles())
    {
        ASSERT_NE(toggle, nullptr);
        const bool roadmap = toggle == menu.RoadmapToggle();
        EXPECT_EQ(toggle->IsUnlocked(), roadmap) << toggle->gameObject().name();
        EXPECT_FALSE(toggle->IsNotifierShown()) << toggle->gameObject().name();
        // An exact comparison, so the roadmap must have been given the very maximum width, and the
        // others must differ from it.
        EXPECT_EQ(Width(toggle) == wide, roadmap) << toggle->gameObject().name();
    }
}

TEST_F(SwitcherTest, ALockedPrisonTapSaysClosedNamesTheHallAndLoadsNothing)
{
    Start();
    OpenMap();
    Tap(Menu()._prisonToggle.Get());
    // A second passes, so that a scene load started by the tap would show in the name checked
    // next.
    app().Step(1.0);
    EXPECT_EQ(Engine::Scenes().activeScene()->name(), "GlobalMap");
    auto* message = Find<Dialogs::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->header(), Engine::Localization::Translate("CLOSED"));
    EXPECT_NE(message->message().find(Engine::Localization::Translate("HallOfFame")), std::string::npos)
        << message->message();
    // The lock icon comes from the map scene's sprite container.
    EXPECT_TRUE(message->hasTopIcon());
    EXPECT_EQ(clicks, 1);
}

// The first tap starts the animation, and the second arrives before any time has passed. It is
// counted but must not lead to the upgrades map.
TEST_F(SwitcherTest, ATapDuringTheWidthAnimationIsIgnoredButCounted)
{
    // Both toggles have to be unlocked. Otherwise the second tap could be turned away by its lock
    // and would prove nothing about the animation.
    store.SetLong("NecessaryBuildingUpdateCharacter", 1);
    store.SetLong("NecessaryBuildingSkillBranches", 1);
    Start();
    OpenMap();
    // The reference follows the object's life, so it no longer matches the instance if the map is
    // loaded again.
    Engine::Ref<Switcher> before(&Menu());
    const double duration = Menu()._transitionDuration;
    Tap(Menu()._playerCustomsToggle.Get());
    EXPECT_TRUE(Menu().isAnimating());
    Tap(Menu()._upgradesMapToggle.Get());
    EXPECT_EQ(clicks, 2);
    // The extra 0.1 seconds takes the clock past the end of the animation.
    app().Step(duration + 0.1);
    // The inventory opens over the map: no scene load, so the very same menu is still there.
    EXPECT_EQ(before.Get(), Switcher::Instance()) << "the map was reloaded";
    Switcher& menu = Menu();
    EXPECT_FALSE(menu.isAnimating());
    EXPECT_EQ(Switcher::CurrentActiveToggle(), SwitcherElementType::PLAYER_CUSTOMS);
    EXPECT_EQ(Engine::Scenes().activeScene()->name(), "GlobalMap") << "the upgrades map tap was dropped";
    EXPECT_FLOAT_EQ(Width(menu._playerCustomsToggle.Get()), menu.togglesData().MaxToggleScale.x);
}

// The stored number must be above 0 to unlock, so both 0 and -3 leave their toggle locked.
TEST_F(SwitcherTest, UnlockKeysNotAboveZeroReadLockedAndALockedToggleNeverShowsItsDot)
{
    store.SetLong("NecessaryBuildingUpdateCharacter", 0);
    store.SetLong("NecessaryBuildingHallofFame", -3);
    Start();
    OpenMap();
    for (SwitcherElement* toggle : {Menu()._playerCustomsToggle.Get(), Menu()._prisonToggle.Get()})
    {
        EXPECT_FALSE(toggle->IsUnlocked());
        // With the second argument true the lock is respected and the dot stays hidden. With false
        // the lock is passed over and the dot shows.
        toggle->SetNotifierActive(true, true);
        EXPECT_FALSE(toggle->IsNotifierShown());
        toggle->SetNotifierActive(true, false);
        EXPECT_TRUE(toggle->IsNotifierShown());
    }
}

// The track has a single upgrade costing 500, so 499 and 500 lie on either side of the limit.
TEST_F(SwitcherTest, TheUpgradesMapDotShowsAnAffordableNextUpgradeOnlyOnceTheLaboratoryIsOpen)
{
    using GameUpgradesMap::Upgrade;
    std::vector<GameUpgradesMap::Track> tracks;
    tracks.emplace_back(
        GameUpgradesMap::TrackType::SKILL_FOG,
        std::vector<Upgrade>{Upgrade({PerkType::skill_opened, 1}, GameUpgradesMap::UpgradeState::NOT_ACQUIRED,
                                     "dot_upgrade", Utils::ResourceType::MONEY, 500.0)});
    GameUpgradesMap::UpgradesMapSetup map(std::move(tracks));
    map.Initialize(store);
    // The map is a local lent by address, and it is in place before the game starts. It is taken
    // back on the last line of the test.
    Utils::SkillUtils::SetUpgradesMapSetup(&map);
    Start();
    Utils::ResourcesUtils::SetMoney(499.0);
    // Opens the toggle, so that the hidden dot below is due to the money and not to the lock.
    store.SetLong("NecessaryBuildingSkillBranches", 1);
    OpenMap();
    SwitcherElement* toggle = Menu()._upgradesMapToggle.Get();
    EXPECT_FALSE(toggle->IsNotifierShown()) << "499 does not buy a 500 upgrade";
    Utils::ResourcesUtils::SetMoney(500.0);
    // The dot is worked out afresh here, after the money has changed to exactly the price.
    Menu().UpdateNotifiers();
    EXPECT_TRUE(toggle->IsNotifierShown());
    // The money still covers the upgrade, so the lock alone must now hide the dot.
    toggle->SetIsUnlocked(false);
    Menu().UpdateNotifiers();
    EXPECT_FALSE(toggle->IsNotifierShown()) << "a locked toggle keeps its dot hidden";
    Utils::SkillUtils::SetUpgradesMapSetup(nullptr);
}

TEST_F(SwitcherTest, TheTasksToggleWithoutADreamLocationLogsAndLoadsNothing)
{
    // The tasks toggle has to be open, or the tap would end at its lock and never look for a
    // location.
    store.SetLong("NecessaryBuildingSeasons", 1);
    Start();
    OpenMap();
    // Every season number a running game counts maps to a dream location; only a damaged one (below 0) maps to none.
    Tasks::TasksUtils::Own().season_count = -1;
    // The rest of the test means nothing unless the damaged season really gives no location, so it
    // stops here if one is found.
    ASSERT_EQ(LocationUpgradesUtils::GetCurrentLocation(), SCENES_TYPE::NONE) << "no season runs";
    TestSupport::LogCapture log;
    Engine::Ref<Switcher> before(&Menu());
    const double duration = Menu()._transitionDuration;
    Tap(Menu()._tasksToggle.Get());
    // Waits past the width animation, so a load that follows it would have had time to begin.
    app().Step(duration + 0.2);
    EXPECT_EQ(before.Get(), Switcher::Instance()) << "no scene was loaded";
    EXPECT_EQ(Engine::Scenes().activeScene()->name(), "GlobalMap");
    EXPECT_GE(log.Count(Engine::Log::Level::Warning, "no dream location"), 1u);
}

// The expected widths are for the current toggle, for the roadmap when it is not current, and for
// the others. Each case fills the bar: plain gives 230.4 + 4 x 122.4 = 720, and parallel gives 2 x
// 176.4 + 3 x 122.4 = 720.
struct LayoutCase
{
    bool parallel;
    SwitcherElementType current;
    float currentWidth, roadmapWidth, otherWidth;
};

TEST_F(SwitcherTest, TheLayoutSplitsTheReferenceWidthPlainAndParallel)
{
    // W 720, wide share 0.32: wide 230.4, narrow (720 - 230.4) / 4 = 122.4, middle (720 - 3 x 122.4) / 2 = 176.4.
    const LayoutCase cases[] = {
        {false, SwitcherElementType::GLOBALMAP, 230.4f, 230.4f, 122.4f},
        {false, SwitcherElementType::PRISON, 230.4f, 122.4f, 122.4f},
        {true, SwitcherElementType::GLOBALMAP, 176.4f, 176.4f, 122.4f},
        {true, SwitcherElementType::PRISON, 176.4f, 176.4f, 122.4f},
    };
    Start();
    OpenMap();
    Switcher& menu = Menu();
    // Fixes the share, so the expected numbers do not depend on the value in the scene: 720 x 0.32
    // = 230.4.
    menu._maxToggleWidthPercent = 0.32f;
    for (const LayoutCase& c : cases)
    {
        Setups::GlobalConfig config;
        config.isSwitcherParallelTransition = c.parallel;
        // The configuration has to be set before the toggle, because the layout reads it then. It
        // is cleared at the end of the pass, before the local goes.
        Switcher::SetGlobalConfig(&config);
        // No time is stepped afterwards, so the widths must be in place as soon as this returns.
        menu.SetActiveToggle(c.current);
        EXPECT_FLOAT_EQ(menu.togglesData().SwitcherWidth, 720.0f);
        for (SwitcherElement* toggle : Toggles())
        {
            // The current toggle is tested first, so a roadmap that is itself current takes the
            // current width. Prison in the plain layout leaves the roadmap at 122.4.
            const float expected = toggle->Type() == c.current      ? c.currentWidth
                                   : toggle == menu.RoadmapToggle() ? c.roadmapWidth
                                                                    : c.otherWidth;
            EXPECT_NEAR(Width(toggle), expected, 0.01f)
                << (c.parallel ? "parallel " : "plain ") << toggle->gameObject().name();
        }
        Switcher::SetGlobalConfig(nullptr);
    }
    menu.SetActiveToggle(SwitcherElementType::NONE);
    EXPECT_EQ(menu.CurrentToggle(), menu.RoadmapToggle()) << "a type the menu lacks falls back to the roadmap";
}

// The same tap has two meanings. With a dialog open it only closes the dialog; with none open it
// changes the map variant.
TEST_F(SwitcherTest, TheWideRoadmapClosesOpenDialogsElseSwitchesTheVariant)
{
    Start();
    OpenMap();
    app().Step(2.0);
    auto* dialogs = GlobalMap::GlobalMapServices::Dialogs();
    ASSERT_NE(dialogs, nullptr);
    // The reference turns null once the dialog is destroyed, which is how the test sees that it
    // was closed.
    Engine::Ref<Dialogs::MessageDialog> message(dialogs->ShowMessageDialog("header", "message"));
    ASSERT_NE(message.Get(), nullptr);
    app().RunFrame();
    ASSERT_TRUE(dialogs->HasActiveDialogs());
    const GlobalMap::SceneVariant before = GlobalMap::GlobalMapScene::CurrentSceneVariant();
    Tap(Menu().RoadmapToggle());
    EXPECT_EQ(clicks, 1);
    // The roadmap is already the wide toggle, so closing a dialog must not start a width
    // animation.
    EXPECT_FALSE(Menu().isAnimating());
    app().Step(1.0);
    EXPECT_EQ(message.Get(), nullptr) << "the open dialog was hidden";
    EXPECT_EQ(GlobalMap::GlobalMapScene::CurrentSceneVariant(), before);
    // No dialog is left now, so this tap reaches the variant change, which gets 4 seconds to
    // finish.
    Tap(Menu().RoadmapToggle());
    app().Step(4.0);
    EXPECT_NE(GlobalMap::GlobalMapScene::CurrentSceneVariant(), before);
}

// The instance is static, so it must be cleared when its scene goes. Otherwise later callers would
// get a destroyed menu.
TEST_F(SwitcherTest, TheMenuIsInTheSceneInstanceAndClearsWithIt)
{
    Start();
    OpenMap();
    EXPECT_NE(Switcher::Instance(), nullptr);
    LoadTestScene([](Engine::Scene&) {}, "Empty");
    app().RunFrame();
    EXPECT_EQ(Switcher::Instance(), nullptr);
}
} // namespace

namespace
{
TEST_F(SwitcherTest, TheMapPictureShowsTheMenuBarWithTheWideRoadmapAndFourLocks)
{
    Start();
    OpenMap(false, 2.0);
    // The size fixes the pixel positions used below.
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // The surface is taken before the backend is handed over. The move changes only the owner, so
    // the pointer stays good while the app keeps the backend.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    // The frame draws the scene into the new backend. Without it there would be nothing to save or
    // read.
    app().RunFrame();
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "map_menu.png").string()));
    // The bar: dark purple across the foot, 150 px tall, seen above the narrow toggles (pixels count from the
    // bottom left).
    const Engine::Color bar = surface->ReadPixel(60, 145);
    EXPECT_LT(bar.r, 0.2f);
    EXPECT_GT(bar.b, bar.g);
    // The wide roadmap toggle in the middle carries the active background (purple, lighter than the bar).
    const Engine::Color wide = surface->ReadPixel(360 - 90, 75);
    EXPECT_GT(wide.r, 0.22f);
    EXPECT_GT(wide.b, wide.r + 0.1f);
    // Each locked toggle shows the grey lock at its centre.
    for (SwitcherElement* toggle : Toggles())
        if (toggle != Menu().RoadmapToggle())
        {
            // The lock is checked by the name of its sprite and not by pixels.
            EXPECT_EQ(toggle->_icon->sprite(), "menu_icon_lock") << toggle->gameObject().name();
        }
}
} // namespace
