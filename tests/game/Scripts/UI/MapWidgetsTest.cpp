// The world map's canvas widgets: the cinema button, the booster panel, the variant switch guard.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "../GlobalMap/MapSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/PaintSurface.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/UI/BoostersRoadmapController.h"
#include "Scripts/UI/GlobalMapCanvas.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Opens the world map with chosen stored values and checks how its canvas widgets follow them, the
// messages they receive and the taps they get. Stored keys and listeners are set up first, then
// Start and OpenMap run, and after that the widgets are looked up in the active scene or through
// GlobalMapCanvas::Instance. Messages broadcast by a test stand in for the dialogs and the
// upgrades map that would send them in play. The last test draws the map offscreen and samples
// pixels.
class MapWidgetsTest : public GameTests::MapSceneFixture
{
protected:
    template <class T> T* Find()
    {
        // Inactive objects are included because the booster panel may have hidden itself; the
        // result is null when the scene has no such component.
        auto all = Engine::Scenes().activeScene()->FindComponents<T>(true);
        return all.empty() ? nullptr : all.front();
    }
    // Goes through the canvas instance without a null check, so it may be called only after
    // OpenMap.
    Engine::GameObject* Cinema() { return &GlobalMapCanvas::Instance()->_cinemaButton->gameObject(); }
};

TEST_F(MapWidgetsTest, BeforeTheBoosterHouseNoCinemaButtonNoPanelButThePackIsGrantedOnce)
{
    Start();
    OpenMap();
    EXPECT_FALSE(Cinema()->activeInHierarchy());
    auto* panel = Find<BoostersRoadmapController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the panel hides itself while the cinema is unavailable";
    // The first opening of the map grants three of each of these boosters, even though the panel
    // is hidden.
    for (BoosterType type : {BoosterType::RAVEN, BoosterType::MULTISHOTS, BoosterType::EYE})
        EXPECT_EQ(BoosterEntity::BoosterCounter::GetCount(type), 3);
    // Spending the three ravens makes a second grant visible: the count would read 3 again instead
    // of 0 after the map is reopened.
    BoosterEntity::BoosterCounter::Subtract(BoosterType::RAVEN, 3);
    ResetMapState();
    store.SetLong("initial_booster_pack_applied_", 1);
    Start();
    OpenMap();
    EXPECT_EQ(BoosterEntity::BoosterCounter::GetCount(BoosterType::RAVEN), 0) << "the pack comes once";
}

TEST_F(MapWidgetsTest, TheBoosterHouseShowsTheCinemaAndTheCountsWithAnOffLookForNone)
{
    // Marks the booster house as present before Start; this value separates the outcome here from
    // the previous test, where the cinema button stays hidden.
    store.SetLong("NecessaryBuildingBoosters", 1);
    Engine::GameObject* announced = nullptr;
    // Registered before the map opens, because the message is sent during the opening. The handler
    // writes to the local `announced` by reference.
    Messenger::AddListener(MessengerKeys::ON_CINEMA_AVAILABLE, Messenger::BroadcastBundleHandler([&](Bundle b) {
                               announced =
                                   b.Get<Engine::Ref<Engine::GameObject>>(BundleKeys::CINEMA_BUTTON_GAMEOBJECT).Get();
                           }));
    Start();
    // Two eyes are added and the starting pack is marked as applied, so the counts are exactly 0
    // ravens and 2 eyes. With the pack they would be 3 and 5, and no booster would show the off
    // look.
    BoosterEntity::BoosterCounter::Add(BoosterType::EYE, 2);
    store.SetLong("initial_booster_pack_applied_", 1);
    OpenMap(true);
    EXPECT_TRUE(Cinema()->activeInHierarchy());
    EXPECT_EQ(announced, Cinema()) << "the tutorial is pointed at the cinema button";
    auto* panel = Find<BoostersRoadmapController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->_ravenCounter->text(), "0");
    // A count of zero selects the Off sprite, and a positive count, as for the eye below, the On
    // sprite.
    EXPECT_EQ(panel->_raven->sprite(), panel->_ravenImages.Off.name);
    EXPECT_EQ(panel->_eyeCounter->text(), "2");
    EXPECT_EQ(panel->_eye->sprite(), panel->_eyeImages.On.name);
    EXPECT_EQ(panel->_canvas->sortingLayerName(), "UIScene");
    // While the cinema dialog is open the panel's canvas moves to the dialogs' layer at order
    // 6000; closing it brings the order back to 1000.
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_DIALOG_OPENED);
    EXPECT_EQ(panel->_canvas->sortingLayerName(), "UIDialogs");
    EXPECT_EQ(panel->_canvas->sortingOrder(), 6000);
    Messenger::Broadcast(MessengerKeys::ON_CINEMA_DIALOG_CLOSED);
    EXPECT_EQ(panel->_canvas->sortingOrder(), 1000);

    // The upgrades map over the map takes the cinema and the panel away; closing it brings them back.
    Messenger::Broadcast(MessengerKeys::ON_UPGRADES_MAP_OPENED);
    // The two widgets leave in different ways: the cinema button's object becomes inactive, while
    // the panel is checked through its canvas's enabled flag.
    EXPECT_FALSE(Cinema()->activeInHierarchy());
    EXPECT_FALSE(panel->_canvas->enabled());
    Messenger::Broadcast(MessengerKeys::ON_UPGRADES_MAP_CLOSED);
    EXPECT_TRUE(Cinema()->activeInHierarchy());
    EXPECT_TRUE(panel->_canvas->enabled());
}

TEST_F(MapWidgetsTest, AVariantTapDuringASwitchDoesNothing)
{
    Start();
    OpenMap();
    app().Step(1.0);
    // A precondition: if switching were already blocked here, the first tap would do nothing and
    // the rest would prove nothing.
    ASSERT_TRUE(GlobalMapCanvas::CanSwitchSceneVariant());
    const GlobalMap::SceneVariant before = GlobalMap::GlobalMapScene::CurrentSceneVariant();
    GlobalMapCanvas::Instance()->ClickChangeSceneType();
    EXPECT_FALSE(GlobalMapCanvas::CanSwitchSceneVariant());
    // This tap falls inside the running switch. If it were accepted and switched back, the variant
    // would equal `before` again.
    GlobalMapCanvas::Instance()->ClickChangeSceneType();
    // Four seconds are enough for the switch to finish, after which the guard opens again.
    app().Step(4.0);
    EXPECT_NE(GlobalMap::GlobalMapScene::CurrentSceneVariant(), before) << "one switch, not two";
    EXPECT_TRUE(GlobalMapCanvas::CanSwitchSceneVariant());
}

TEST_F(MapWidgetsTest, ThePictureShowsTheCinemaTopRightAndTheBoosterCountsTopLeft)
{
    store.SetLong("NecessaryBuildingBoosters", 1);
    Start();
    OpenMap(false, 2.0);
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // Taken while `backend` still owns the object; after the move below the local pointer is null.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
    // Saving into the test's own directory must succeed, unlike the optional copy below, whose
    // result is ignored.
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "map_widgets.png").string()));
    if (const char* keep = std::getenv("NIGHTHAUNT_KEEP_SHOTS"))
        app().renderBackend()->SaveScreenshot(std::string(keep) + "/map_widgets.png");
    // The cinema button: red disc at the top right (centre about 640, 90 from the top).
    const Engine::Color cinema = surface->ReadPixel(640 - 40, 1280 - 90);
    // Judged by channel limits rather than an exact colour: strong red with little green is enough
    // to recognise the disc.
    EXPECT_GT(cinema.r, 0.6f);
    EXPECT_LT(cinema.g, 0.4f);
    // The booster panel at the top left: the raven's blue-grey disc (centre about 70, 70 from the top), above
    // the bird.
    const Engine::Color raven = surface->ReadPixel(70, 1280 - 50);
    // Blue has to lead red by 0.1 and also be bright in itself, so a dark background cannot pass.
    EXPECT_GT(raven.b, raven.r + 0.1f);
    EXPECT_GT(raven.b, 0.45f);
}
} // namespace
