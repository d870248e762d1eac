// The world map scene, headless: city taps, starting an attack, the camera after a completion, the first
// switch of variants, the land and appearing views, the fog and the dome.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Localization.h"
#include "Engine/SpriteMask.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"
#include "MapSceneFixture.h"
#include "Scripts/CameraPack/SceneScroller.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/ConfirmDialog.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/GameTutorial/TutorialStep.h"
#include "Scripts/GlobalMap/AirBalloon.h"
#include "Scripts/GlobalMap/Fog.h"
#include "Scripts/GlobalMap/ProtectiveDome.h"
#include "Scripts/ProgressMap/MapLevelStar.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTests::MapSceneFixture;
using GlobalMap::GlobalMapScene;
using NodeState = GlobalMap::NodeState;

// Gives null when the active scene has no such component, which the tests use to show that no
// dialog was opened.
template <class T> T* Find() { return Engine::Scenes().activeScene()->FindComponent<T>(); }

// Taps three cities of kingdom 0 in turn, one per state. The loaded counter separates a tap that
// starts an attack from one that does nothing or merely opens a dialog.
TEST_F(MapSceneFixture, ACityTapDependsOnItsState)
{
    StoreKingdom(0, NodeState::OPENED);
    StoreCity(0, 0, NodeState::COMPLETED);
    StoreCity(0, 1, NodeState::OPENED);
    Utils::CitiesUtils::SaveCityTimer(0, 0, 40);
    Start();
    GlobalMapScene& map = OpenMap();
    int loaded = 0;
    Messenger::AddListener(MessengerKeys::ON_CITY_LOADED, Messenger::BroadcastHandler([&] { ++loaded; }));

    map.OnLevelClick(View(0, 2)); // locked
    // A frame is run before looking for a dialog, so that one opened by the tap would be found and
    // its absence means something.
    app().RunFrame();
    EXPECT_EQ(Find<Dialogs::ConfirmDialog>(), nullptr);
    EXPECT_EQ(loaded, 0);

    map.OnLevelClick(View(0, 0)); // completed: a replay asks first
    app().RunFrame();
    auto* confirm = Find<Dialogs::ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->HasOkAction());
    EXPECT_EQ(loaded, 0);

    // Values that the attack must overwrite: the time has to fall from 77 to 0, and the cleared
    // position has to become that of the tapped city.
    Utils::CitiesUtils::SetTimeDestroyCurrentCity(77);
    GlobalMapScene::Statics()._lastPickedCityPos = {};
    map.OnLevelClick(View(0, 1)); // opened: a fresh attack
    EXPECT_EQ(Utils::CitiesUtils::GetTimeDestroyCurrentCity(), 0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Utils::CitiesUtils::CurrentCity(), Node(0, 1).RelatedCity);
    EXPECT_EQ(GlobalMapScene::Statics()._lastPickedCityPos, Node(0, 1).transform().position());
    EXPECT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::HOME);

    // While an attack is being started, further taps are ignored.
    map.OnLevelClick(View(0, 1));
    EXPECT_EQ(loaded, 1);
}

// After an ordinary city the camera returns to that city; after the last city of a kingdom it
// stands over the centre of the captured land. City 5 is the boss of kingdom 2 here, so its case
// expects the land centre and not the city's place.
TEST_F(MapSceneFixture, TheCameraGoesBackToTheCityOrOverTheCapturedKingdom)
{
    struct Case
    {
        const char* name;
        int kingdom;
        int city;
        Engine::Vector3 expected;
        float zoom;
    };
    const Engine::Vector2 kingdomTwo = Scenes::KingdomLandCentre(2);
    const Case cases[] = {
        {"ordinary city", 1, 3, PlaceOf(1, 3), 16.0f},
        {"boss of a completed kingdom", 2, 5, {kingdomTwo.x, kingdomTwo.y, 0.0f}, 16.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so progress stored by the previous case is cleared before
        // new progress is written.
        ResetMapState();
        StoreKingdom(c.kingdom, NodeState::OPENED);
        // Cities before the chosen one are completed, so destroying the chosen one is the step
        // that may complete the kingdom.
        for (int other = 0; other < c.city; ++other)
            StoreCity(c.kingdom, other, NodeState::COMPLETED);
        StoreCity(c.kingdom, c.city, NodeState::OPENED);
        Start();
        DestroyCity(c.kingdom, c.city);
        // Set after the city is destroyed and before the map opens, because opening the map is
        // what uses it.
        GlobalMapScene::Statics()._lastPickedCityPos = PlaceOf(c.kingdom, c.city);
        OpenMap(false, 1.5);
        EXPECT_NEAR(CameraPosition().x, c.expected.x, 0.05f);
        EXPECT_NEAR(CameraPosition().y, c.expected.y, 0.05f);
        EXPECT_NEAR(Engine::Camera::main()->orthographicSize(), c.zoom, 0.01f);
        // The position is used up by the opening: it returns to zero, so a later opening does not
        // move the camera to the same city again.
        EXPECT_EQ(GlobalMapScene::Statics()._lastPickedCityPos, Engine::Vector3{});
    }
}

// With exactly one city destroyed, the switch leads to the kingdoms and drops the caller's
// callback. The test with two destroyed cities further down shows the callback being run.
TEST_F(MapSceneFixture, TheFirstSwitchAfterTheOpeningCityShowsTheKingdomsInstead)
{
    Start();
    DestroyCity(0, 0);
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    ASSERT_EQ(Utils::CitiesUtils::GetCountDestroyedCity(), 1);
    GlobalMapScene& map = OpenMap(true);
    ASSERT_EQ(GlobalMapScene::CurrentSceneVariant(), GlobalMap::SceneVariant::PlayerBase);
    EXPECT_FALSE(map.KingdomsInitialized());

    bool called = false;
    // Passed by reference and set to true beforehand, so that the scene's change to false can be
    // seen.
    bool isKingdomScene = true;
    map.SwitchSceneVariant([&] { called = true; }, isKingdomScene);
    app().Step(1.0);
    EXPECT_FALSE(isKingdomScene);
    EXPECT_EQ(GlobalMapScene::CurrentSceneVariant(), GlobalMap::SceneVariant::Kingdoms);
    EXPECT_TRUE(map.KingdomsInitialized());
    // The state was written while the kingdoms were being initialised by the switch, in time for
    // them to be shown.
    EXPECT_EQ(store.GetLong("IsCityNodeOpened_0_0"), 2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(map.KingdomsMapParent()->activeSelf());
    EXPECT_FALSE(map.PlayerBaseParent()->activeSelf());
}

// The callback must run exactly once, whether the animation reaches its end or its tween is killed
// halfway; otherwise a caller waiting for it would hang or go on twice.
TEST_F(MapSceneFixture, TheLandCallbackRunsOnceWhetherTheCaptureCompletesOrIsKilled)
{
    Start();
    OpenMap();
    GlobalMap::KingdomView& view = KingdomViewOf(3);
    int completed = 0;
    view.SetLandView(true, true, [&] { ++completed; });
    app().Step(2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(view.Border()->color(), sceneConfig._capturedKingdomsBorderColor);

    int killed = 0;
    view.SetLandView(true, true, [&] { ++killed; });
    app().Step(0.5);
    // Half a second is within the animation, which the first part let finish in a two-second step.
    // Killing by the land piece's transform ends the tween there.
    Engine::Tweens::Kill(view.CapturedLandPiece()->transform());
    app().Step(2.0);
    EXPECT_EQ(killed, 1);
    // The second call on the same view must not run the first callback again.
    EXPECT_EQ(completed, 1);
}

// Runs the appearance of a whole kingdom with a step-by-step clock, then looks at the message sent
// about it. The payload depends on the tutorial flag and on whether the current city is a boss.
TEST_F(MapSceneFixture, CitiesAppearInTheirOrderAndTheAppearanceSaysWhatToPointAt)
{
    struct Case
    {
        const char* name;
        bool tutorial;
        bool bossCurrent;
        BundleKeys expectedKey; // NONE: no payload
    };
    const Case cases[] = {
        {"the first city for the tutorial", true, false, BundleKeys::KINGDOMS_CITY},
        {"passive income after a boss", true, true, BundleKeys::PASSIVE_INCOME_BUTTON},
        {"no tutorial", false, false, BundleKeys::NONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetMapState();
        Start();
        OpenMap(c.tutorial);
        // Picking city (0, 4) as the current one makes the message point to the passive income
        // button and not to the first city of the kingdom.
        if (c.bossCurrent)
            Utils::CitiesUtils::SetCurrentCity(Utils::GlobalMapUtils::GetGlobalMapCity(0, 4));
        std::vector<Bundle> announced;
        int plain = 0;
        // The same key can be broadcast with or without a bundle, so a listener of each kind is
        // added and the later check accepts either.
        Messenger::AddListener(MessengerKeys::KINGDOM_APPEARED,
                               Messenger::BroadcastBundleHandler([&](Bundle b) { announced.push_back(b); }));
        Messenger::AddListener(MessengerKeys::KINGDOM_APPEARED, Messenger::BroadcastHandler([&] { ++plain; }));
        GlobalMap::KingdomNode& kingdom = *Kingdoms().GetKingdomNode(1);
        std::vector<GlobalMap::CityNode*> cities;
        for (const auto& city : kingdom.CitiesNodes())
            cities.push_back(city.Get());
        std::vector<int> preOpened;
        int done = 0;
        KingdomViewOf(1).SetCitiesAppearing(
            cities, true, [&](GlobalMap::CityNode& city) { preOpened.push_back(city.Id()); }, [&] { ++done; });

        // One city at a time: the pre-opened (1, 0) first, the boss (1, 5) last.
        app().Step(0.5);
        EXPECT_FALSE(View(1, 0).IsAppearingDone());
        // IsAppearingDone is also true for a city whose turn has not come, so true alone does not
        // prove that it has appeared.
        EXPECT_TRUE(View(1, 5).IsAppearingDone()) << "not started yet";
        // Elapsed time is now 1.5 seconds: the first city has finished and the second is under
        // way.
        app().Step(1.0);
        EXPECT_TRUE(View(1, 0).IsAppearingDone());
        EXPECT_FALSE(View(1, 1).IsAppearingDone());
        EXPECT_EQ(preOpened, std::vector<int>{0});
        // At 5.3 seconds in all the last city is still appearing, so the final callback must wait;
        // by 6.3 seconds it has run once.
        app().Step(3.8);
        EXPECT_FALSE(View(1, 5).IsAppearingDone());
        EXPECT_EQ(done, 0);
        app().Step(1.0);
        EXPECT_EQ(done, 1);
        // The callback for pre-opened cities ran for city 0 only, and was not repeated as the
        // others appeared.
        EXPECT_EQ(preOpened, std::vector<int>{0});
        EXPECT_GE(announced.size() + static_cast<size_t>(plain), 1u);
        if (c.expectedKey == BundleKeys::NONE)
        {
            // Without the tutorial a bundle may still be sent, but both of its targets must be
            // null, so nothing is pointed at.
            for (const auto& bundle : announced)
            {
                EXPECT_EQ(bundle.Get<Engine::Ref<Engine::GameObject>>(BundleKeys::KINGDOMS_CITY).Get(), nullptr);
                EXPECT_EQ(bundle.Get<Engine::Ref<Engine::GameObject>>(BundleKeys::PASSIVE_INCOME_BUTTON).Get(),
                          nullptr);
            }
        }
        else
        {
            // Asserted first because back() on an empty vector is undefined.
            ASSERT_FALSE(announced.empty());
            auto object = announced.back().Get<Engine::Ref<Engine::GameObject>>(c.expectedKey);
            ASSERT_NE(object.Get(), nullptr);
            if (c.expectedKey == BundleKeys::KINGDOMS_CITY)
            {
                EXPECT_EQ(object.Get(), &Node(1, 0).gameObject());
                // The city object must carry both children, the target of the arrow and that of
                // the blackout, besides being the right city.
                EXPECT_NE(object->FindChild("tutor_arrow_target"), nullptr);
                EXPECT_NE(object->FindChild("tutor_blackout_target"), nullptr);
            }
        }
    }
}

TEST_F(MapSceneFixture, ALiftedFogRisesFadesAndLeavesItsParticleBehind)
{
    Start();
    OpenMap();
    GlobalMap::Fog& fog = *View(1, 0).Fog();
    ASSERT_TRUE(fog.gameObject().activeInHierarchy());
    // Parent and height are read before hiding starts, since the animation moves the fog and the
    // particle is compared with the original parent.
    Engine::GameObject* parent = fog.gameObject().parent();
    const float y = fog.transform().position().y;
    fog.HideAnimated();
    EXPECT_TRUE(fog.IsBusy());
    ASSERT_NE(fog.DisappearParticle(), nullptr);
    // The particle sits beside the fog, not under it. The fog object is deactivated at the end,
    // and a child would be switched off with it, which the last check rules out.
    EXPECT_EQ(fog.DisappearParticle()->gameObject().parent(), parent);
    app().Step(1.0);
    EXPECT_GT(fog.transform().position().y, y + 0.5f);
    // 2.2 seconds after the start the fog has fully faded and its object is off.
    app().Step(1.2);
    EXPECT_FALSE(fog.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fog.FogSpriteRenderer()->color().a, 0.0f);
    EXPECT_TRUE(fog.DisappearParticle()->gameObject().activeInHierarchy());
}

TEST_F(MapSceneFixture, ATapOnTheDomeSaysWhyTheBossIsClosed)
{
    StoreKingdom(0, NodeState::OPENED);
    // Only city 1 is opened, so the boss, city 4, remains closed and its dome is active.
    StoreCity(0, 1, NodeState::OPENED);
    Start();
    OpenMap();
    auto* dome = View(0, 4).gameObject().GetComponentInChildren<GlobalMap::ProtectiveDome>();
    ASSERT_NE(dome, nullptr);
    ASSERT_TRUE(dome->gameObject().activeInHierarchy());
    Engine::PointerEventData data;
    dome->OnPointerClick(data);
    app().RunFrame();
    auto* message = Find<Dialogs::MessageDialog>();
    ASSERT_NE(message, nullptr);
    // Compared through the translation keys, so rewording the text does not break the test.
    EXPECT_EQ(message->header(), Engine::Localization::Translate("CLOSED"));
    EXPECT_EQ(message->message(), Engine::Localization::Translate("BossBuildingDescription"));
}
} // namespace

namespace
{
// Configuration and scene places are matched by kingdom and city number. A mismatch on either side
// must cost one error and that one entry, not the whole map.
TEST_F(MapSceneFixture, ACityWithoutAPlaceAndAPlaceWithoutACityAreLeftOutWithAnError)
{
    Setups::CityConfig extra;
    extra.Id = 9;
    extra.ParentKindgomId = 0;
    extra.RelatedCity = CITIES::CITY_1_1;
    // Added before Start, so that the game starts with the extra city already in its
    // configuration.
    configs.ConfigWorkingClone[0]._citiesConfigs.push_back(extra);
    Start();
    std::vector<Scenes::MapCityPlace> places(Scenes::ShippedMapPlaces().begin(), Scenes::ShippedMapPlaces().end());
    // Kingdom 7 city 3 is the opposite mismatch: a place in the scene for which there is no
    // configured city.
    places.push_back({7, 3, {0.0f, 0.0f}});
    // Created before the scene is loaded, since the errors are logged while it is built and
    // started.
    TestSupport::LogCapture log;
    // The scene is built directly because the places differ from the shipped ones. The builder
    // lambda refers to the local list, which outlives the call.
    LoadTestScene([&places](Engine::Scene& scene) { Scenes::BuildGlobalMapScene(scene, places); }, "GlobalMap");
    app().Step(0.5);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "kingdom 0 city 9"), 1u);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "kingdom 7 city 3"), 1u);
    EXPECT_EQ(Kingdoms().GetCityNode(0, 9), nullptr);
    EXPECT_NE(Kingdoms().GetCityNode(0, 4), nullptr) << "the rest of the map is there";
}

TEST_F(MapSceneFixture, StarsAboveThreeDrawThree)
{
    StoreKingdom(0, GlobalMap::NodeState::OPENED);
    StoreCity(0, 0, GlobalMap::NodeState::COMPLETED);
    Start();
    // Written to the city between Start and OpenMap, so the view draws its stars from the
    // excessive value: 7 gives three stars, all full, not seven and not an error.
    Utils::GlobalMapUtils::GetGlobalMapCity(0, 0)->RatingStars = 7;
    OpenMap();
    const auto& stars = View(0, 0).RateStars();
    ASSERT_EQ(stars.size(), 3u);
    for (const auto& star : stars)
        EXPECT_TRUE(star->IsFull());
}
} // namespace

namespace
{
TEST_F(MapSceneFixture, KingdomsFirstShownBySwitchingAreInitialisedThen)
{
    StoreKingdom(0, GlobalMap::NodeState::OPENED);
    StoreCity(0, 0, GlobalMap::NodeState::COMPLETED);
    StoreCity(0, 1, GlobalMap::NodeState::OPENED);
    Utils::CitiesUtils::SaveCityTimer(0, 0, 40);
    Utils::CitiesUtils::SaveCityTimer(0, 1, 40);
    Start();
    // Two destroyed cities take the switch past the special case of the first one, so the callback
    // is expected to run.
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    GlobalMapScene& map = OpenMap(true); // the tutorial keeps the start on the home base
    ASSERT_FALSE(map.KingdomsInitialized());
    // The store already says OPENED, yet the node shows LOCKED: stored states reach the nodes only
    // when the kingdoms are initialised, here by the switch.
    EXPECT_EQ(Node(0, 1).CurrentState(), GlobalMap::NodeState::LOCKED) << "not loaded yet";

    bool isKingdomScene = true;
    bool called = false;
    map.SwitchSceneVariant([&] { called = true; }, isKingdomScene);
    app().Step(1.0);
    EXPECT_TRUE(map.KingdomsInitialized());
    EXPECT_EQ(Node(0, 1).CurrentState(), GlobalMap::NodeState::OPENED);
    EXPECT_TRUE(View(0, 1).gameObject().activeInHierarchy());
    EXPECT_TRUE(called);
}

TEST_F(MapSceneFixture, TheBalloonFindsItsWayPointWithoutAScroller)
{
    Start();
    OpenMap();
    // A precondition, not a result: with a scroller present the search would not be tested under
    // the intended condition.
    ASSERT_EQ(SceneScroller::Instance(), nullptr);
    Engine::GameObject* waypoint = GlobalMap::AirBalloon::GetScreenUpClosestWaypoint();
    ASSERT_NE(waypoint, nullptr);
    // The way point nearest a third of the view above the camera's centre.
    const Engine::Camera& camera = *Engine::Camera::main();
    // The size is added to the camera's height after division by three, so with a size of 16 the
    // wanted height is about 5.33 above the centre.
    const float wanted = camera.transform().position().y + camera.orthographicSize() / 3.0f;
    for (const auto& other : GlobalMap::AirBalloonPath::Path())
    {
        // Entries of the path may be empty references and are passed over.
        if (!other.Get())
            continue;
        // Only the vertical distance counts. The small allowance keeps rounding from failing way
        // points that are equally near.
        EXPECT_LE(std::abs(waypoint->transform().position().y - wanted),
                  std::abs(other->transform().position().y - wanted) + 1e-4f);
    }
}

TEST_F(MapSceneFixture, TheAirBalloonWaitsForTheShopsLevelSoItsTutorialStepCannotHoldUpTheFirstCities)
{
    // The levels on either side of the threshold: at 5 the balloon stays hidden and silent, at 6
    // it shows, announces itself and triggers the shop step.
    for (const int32_t level : {5, 6})
    {
        ResetMapState();
        int announced = 0;
        Start();
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(level);
        // Registered before the map opens, as the announcement is made during opening and would
        // otherwise be missed.
        Messenger::AddListener(MessengerKeys::ON_AIR_BALLOON_INITIALIZED,
                               Messenger::BroadcastHandler([&announced] { ++announced; }));
        OpenMap(true, 1.5);
        // The argument includes inactive objects. At level 5 the balloon exists but is switched
        // off, and the count of one must hold there too.
        auto balloons = Engine::Scenes().activeScene()->FindComponents<GlobalMap::AirBalloon>(true);
        ASSERT_EQ(balloons.size(), 1u);
        auto* shopStep = GameTutorial::TutorialController::Instance()->FindStep(
            GameTutorial::TutorialStepName::COLLECT_MONEY_IN_PREMSHOP_PART_1);
        ASSERT_NE(shopStep, nullptr);
        EXPECT_EQ(balloons.front()->gameObject().activeSelf(), level >= 6) << "level " << level;
        // From level 6 the home base's shop balloon announces itself too.
        EXPECT_EQ(announced > 0, level >= 6) << "level " << level;
        EXPECT_EQ(shopStep->IsTriggered(), level >= 6) << "level " << level;
    }
}
} // namespace
