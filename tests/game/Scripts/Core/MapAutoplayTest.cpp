// The autoplay's walk of the meta screens goes through the bottom menu as a player's would: to the upgrades board
// and back by the toggles, and no tap at a city that lies under the menu.
#include "Scripts/Core/MapAutoplay.h"

#include <gtest/gtest.h>

#include "../GlobalMap/MapSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Camera.h"
#include "Engine/Input.h"
#include "Engine/Scene.h"
#include "Engine/Ui/RectTransform.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/CameraPack/TransparentCameraProvider.h"
#include "Scripts/Dialogs/PlayerCustomizationDialog.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/UI/Switcher.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameUpgradesMap::Upgrade;

class MapAutoplayTest : public GameTests::MapSceneFixture
{
protected:
    void SetUp() override
    {
        MapSceneFixture::SetUp();
        Messenger::AddListener(MessengerKeys::ON_SWITCHER_TOGGLE_CLICK,
                               Messenger::BroadcastHandler([this] { ++toggleTaps; }));
        // The home base has had its first circle and nothing there is affordable: the map is the autoplay's.
        store.SetLong(PlayerMainLocation::Buildings::FogWar::EnabledBlackCircleKey, 1);
        app().scenes().Register("UpgradesMap", 1001, Scenes::BuildUpgradesMapScene);
    }
    void TearDown() override
    {
        Utils::SkillUtils::SetUpgradesMapSetup(nullptr);
        MapSceneFixture::TearDown();
    }
    /// Runs the autoplay's map walk for the unscaled seconds, frame by frame; stops early once the predicate holds.
    template <class Done> bool Play(double seconds, Done done)
    {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
        {
            autoplay.Update(1.0f / 60.0f);
            app().RunFrame();
            if (done())
                return true;
        }
        return false;
    }
    std::string SceneName() { return Engine::Scenes().activeScene()->name(); }

    Core::MapAutoplay autoplay;
    int toggleTaps = 0;
};

TEST_F(MapAutoplayTest, GoesToTheBoardAndBackByTheMenuToggles)
{
    std::vector<GameUpgradesMap::Track> tracks;
    tracks.emplace_back(
        GameUpgradesMap::TrackType::MAIN,
        std::vector<Upgrade>{Upgrade({PerkType::increasing_dmg_simple, 1}, GameUpgradesMap::UpgradeState::NOT_ACQUIRED,
                                     "autoplay_upgrade", Utils::ResourceType::MONEY, 40.0)});
    tracks.back().SetLayout({30.0f, 0.0f}, {60.0f, 190.0f}, GameUpgradesMap::PopupDialogPivot::UP);
    GameUpgradesMap::UpgradesMapSetup map(std::move(tracks));
    map.Initialize(store);
    GameUpgradesMap::UpgradesMapSetup::SetCurrent(&map);
    Utils::SkillUtils::SetUpgradesMapSetup(&map);
    store.SetLong("NecessaryBuildingSkillBranches", 1);
    Start();
    Utils::ResourcesUtils::SetMoney(45.0);
    OpenMap();

    ASSERT_TRUE(Play(5.0, [&] { return SceneName() == "UpgradesMap"; })) << "the board was not reached";
    EXPECT_EQ(toggleTaps, 1) << "the board is reached by the upgrades-map toggle";
    EXPECT_EQ(Switcher::CurrentActiveToggle(), SwitcherElementType::UPGRADES_MAP);

    // The one upgrade is bought; with nothing more to buy it goes back to the map, again by a toggle.
    ASSERT_TRUE(Play(30.0, [&] { return SceneName() == "GlobalMap"; })) << "the board was not left";
    EXPECT_EQ(map.IsNextUpgradeCanBeAcquired(), false) << "the affordable upgrade was bought on the board";
    EXPECT_EQ(toggleTaps, 2) << "the map is reached by the roadmap toggle";
    EXPECT_EQ(Switcher::CurrentActiveToggle(), SwitcherElementType::GLOBALMAP);
}

TEST_F(MapAutoplayTest, ACityUnderTheMenuIsNeverTappedSoNoToggleAndNoInventoryOpen)
{
    store.SetLong("NecessaryBuildingUpdateCharacter", 1);
    Start();
    DestroyCity(0, 0, 2);
    OpenMap(false, 9.0);
    Switcher* menu = Switcher::Instance();
    ASSERT_NE(menu, nullptr);
    auto* bar = menu->gameObject().GetComponent<Engine::Ui::RectTransform>();
    const Engine::Rect area = bar->rect();
    // Each toggle's middle lies under the menu; a point well above the bar does not.
    for (float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
    {
        const Engine::Vector2 point = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(
            *bar, {area.xMin() + area.width * x, area.yMin() + area.height * 0.5f});
        EXPECT_TRUE(Core::MapAutoplay::IsUnderMenu(point)) << x;
    }
    const Engine::Vector2 top = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*bar, {0.0f, area.yMax()});
    const Engine::Vector2 bottom = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*bar, {0.0f, area.yMin()});
    const float away = top.y + (top.y - bottom.y) * 2.0f;
    EXPECT_FALSE(Core::MapAutoplay::IsUnderMenu({top.x, away}));

    // The city to play lies under the customs toggle, wherever the camera goes: the walk keeps off it.
    const Engine::Vector2 customs = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(
        *bar, {area.xMin() + area.width * 0.1f, area.yMin() + area.height * 0.5f});
    bool cityOffered = false;
    auto keepUnderMenu = [&] {
        TransparentCamera* mapCamera = Core::Context::TransparentCameraProvider().CameraHandler.Camera();
        Engine::Camera* camera = mapCamera ? mapCamera->SelfCamera() : Engine::Camera::main();
        if (auto* view = Core::MapAutoplay::NextPlayableCity(); view && camera)
        {
            cityOffered = true;
            const Engine::Vector3 below = camera->ScreenToWorldPoint({customs.x, customs.y, 0.0f});
            view->transform().SetPosition({below.x, below.y, view->transform().position().z});
        }
        return false;
    };
    keepUnderMenu();
    Play(8.0, keepUnderMenu);
    ASSERT_TRUE(cityOffered) << "the map offered no city to play";
    EXPECT_EQ(autoplay.tapsSent(), 0) << "a city under the menu was tapped";
    EXPECT_NE(Switcher::CurrentActiveToggle(), SwitcherElementType::PLAYER_CUSTOMS);
    EXPECT_EQ(Engine::Scenes().activeScene()->FindComponent<Dialogs::PlayerCustomizationDialog>(), nullptr);
}
} // namespace
