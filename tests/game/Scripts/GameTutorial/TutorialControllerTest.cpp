/*
 * Drives the tutorial controller with bus events on a small canvas and checks which steps show,
 * wait, complete and get stored. A step starts on its trigger key, loses its pointers on its
 * remove key and completes on its done keys; the broadcast's bundle carries the object it should
 * point at. Tests send these events, step time so that pointers can come and go, then read step
 * flags, live components, the store and analytics. The controller instance and the queue of active
 * steps are static, so the fixture builds a fresh controller and resets it afterwards.
 */
#include "Scripts/GameTutorial/TutorialController.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Analytics.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Engine/Ui/Image.h"
#include "GameAppTest.h"
#include "MemoryDataService.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Boosters/BoosterEntity.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/Dialogs/DialogTutorShaman.h"
#include "Scripts/Dialogs/DialogTutorSunrise.h"
#include "Scripts/Dialogs/DialogTutorTower.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorialStep.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/UI/GlobalMapCanvas.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Templates/TutorialTemplates.h"
#include "TestGameState.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTutorial::TutorialController;
using GameTutorial::TutorialStep;
using GameTutorial::TutorialStepName;
using M = MessengerKeys;
using N = TutorialStepName;

// Bus keys no declared step listens to, for steps of the tests' own making.
constexpr M Trigger = M::ON_LOCATION_UPGRADED;
// Takes the pointers of a step down, which ends its turn in the queue but completes only a minor
// step.
constexpr M Remove = M::REFRESH_COUNTER_STARS;
// Completes every step that listens for it, including one still waiting in the queue.
constexpr M Done = M::REFRESH_COUNTER_DREAMS;
// Serves as a second trigger, or as a remove key that the test leaves unsent so that a step stays
// up.
constexpr M Other = M::REFRESH_COUNTER_PREM_MONEY;

// Adds a canvas with three targets and a live controller to the game app. Tests can use the
// controller's declared steps or make their own with Step().
class TutorialControllerTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        Engine::Analytics::Reset();
        // A, B and C are plain rectangles for pointers to aim at; the dialogs canvas is there for
        // the stories that open as dialogs.
        LoadTestScene([](Engine::Scene& scene) {
            Engine::GameObject& canvas = Scenes::MakeCanvas(scene, "Canvas", "UIScene", 0);
            for (const char* name : {"A", "B", "C"})
                Scenes::MakeRect(canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {120.0f, 120.0f});
            Dialogs::AddDialogsCanvas(scene);
        });
        MakeController();
    }
    void TearDown() override
    {
        // Each own step was built with a reference to the controller, so the steps go before the
        // controller is reset and the app torn down.
        own.clear();
        // A story dialog or the pause test can leave time stopped, which would freeze the timed
        // steps of later tests.
        Engine::Time::SetTimeScale(1.0f);
        TutorialController::ResetForTests();
        Engine::Analytics::Reset();
        GameAppTest::TearDown();
    }
    // Puts the controller into the active scene, so a scene must be loaded first. The pointer
    // templates are assigned before the frame runs, and after that frame the controller has been
    // initialised once.
    TutorialController& MakeController()
    {
        auto& tutorial = app().scenes().activeScene()->CreateObject("Tutorial").AddComponent<TutorialController>();
        tutorial._tutorHandOriginal = Templates::TutorHandTemplate();
        tutorial._tutorArrowOriginal = Templates::TutorArrowTemplate();
        tutorial._tutorBlackoutOriginal = Templates::TutorBlackoutTemplate();
        tutorial._tutorHelperOriginal = Templates::TutorHelperTemplate();
        app().RunFrame();
        return tutorial;
    }
    // Needs a live instance: after a reset or the controller's destruction, use it only once
    // MakeController has run again.
    TutorialController& controller() { return *TutorialController::Instance(); }
    /// A target on the test canvas, also while it is inactive (found through its parent).
    Engine::GameObject& Object(const char* name)
    {
        for (auto& root : app().scenes().activeScene()->rootObjects())
            if (root->name() == "Canvas")
                if (Engine::GameObject* child = root->FindChild(name))
                    return *child;
        // Throws so that a misspelt target stops the test by name and does not pass as a missing
        // one.
        throw std::runtime_error(std::string("no target ") + name);
    }
    // The defaults make two plain calls yield steps that share all their keys, which the queue
    // tests rely on. Steps are held by unique_ptr, so a returned reference stays valid while the
    // vector grows.
    TutorialStep& Step(const std::string& name, M trigger = Trigger, M remove = Remove, std::vector<M> done = {Done})
    {
        own.push_back(std::make_unique<TutorialStep>(controller(), name, trigger, remove, std::move(done)));
        return *own.back();
    }
    // The key must be the one the step reads its target from; under another key the step finds no
    // target.
    static Bundle Pointing(Engine::GameObject& target, BundleKeys key = BundleKeys::GAME_OBJECT)
    {
        Bundle bundle;
        bundle.Set(key, Engine::Ref<Engine::GameObject>(&target));
        return bundle;
    }
    // Counts live components in the active scene. A name other than "hand" or "blackout" counts
    // helpers, so a misspelling goes unnoticed.
    size_t Count(const char* what)
    {
        auto* scene = app().scenes().activeScene();
        if (std::string(what) == "hand")
            return scene->FindComponents<GameTutorial::TutorHand>().size();
        if (std::string(what) == "blackout")
            return scene->FindComponents<GameTutorial::TutorBlackout>().size();
        return scene->FindComponents<GameTutorial::TutorHelper>().size();
    }
    // Gives 1 for a completed step and 0 for one that has not been stored.
    int64_t Stored(N step) { return store.longs["tutor_step_" + TutorialController::GetName(step)]; }
    // Keeps the order in which the events were logged, so comparing the whole list checks order
    // and duplicates together.
    std::vector<std::string> TutorialAnalytics()
    {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsHelper::appmetricsEvents())
            if (event.eventType == AnalyticEvents::tutorial)
                for (const auto& [key, value] : event.parameters)
                    names.push_back(value);
        return names;
    }

    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    // Declared last and therefore destroyed first, though TearDown normally has emptied it by
    // then.
    std::vector<std::unique_ptr<TutorialStep>> own;
};

TEST_F(TutorialControllerTest, WithoutAControllerEveryStepCountsAsCompleted)
{
    // Code that asks about a step must not be held up in a scene without a tutorial, so the answer
    // is true for each name.
    TutorialController::ResetForTests();
    for (auto step : Engine::EnumValues<TutorialStepName>())
        EXPECT_TRUE(TutorialController::IsStepCompleted(step)) << Engine::EnumName(step);
}

TEST_F(TutorialControllerTest, OnlyDeclaredOpenStepsAnswerFalse)
{
    EXPECT_EQ(controller().steps().size(), 28u);
    // Written straight to the store, past the controller: the answer follows the stored value, not
    // a flag kept in the step.
    store.longs["tutor_step_USE_SKILL"] = 1;
    EXPECT_TRUE(TutorialController::IsStepCompleted(N::USE_SKILL));
    EXPECT_FALSE(TutorialController::IsStepCompleted(N::GET_PROFIT_FROM_HALL_PART_3));
    // These names exist in the enumeration but have no declared step, so nothing could ever
    // complete them; they count as done.
    for (N undeclared : {N::UPGRADE_SKILL_PART_3, N::LEASING_IN_PREMSHOP_PART_2, N::NONE})
        EXPECT_TRUE(TutorialController::IsStepCompleted(undeclared)) << Engine::EnumName(undeclared);
}

TEST_F(TutorialControllerTest, TwoStepsOfOneBroadcastShowOneAfterTheOther)
{
    TutorialStep& first = Step("FIRST").SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010);
    // Shares the trigger with the first but has its own remove key, so the Remove sent below takes
    // down only the first.
    TutorialStep& second =
        Step("SECOND", Trigger, Other, {Done}).SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010);
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    EXPECT_TRUE(first.IsActual);
    EXPECT_FALSE(second.IsStarted) << "queued behind the first";
    EXPECT_EQ(TutorialController::ActualPointerAnchor(), &Object("A"));

    Messenger::Broadcast(Remove); // the first's pointers go
    // The handover is not immediate: the first hand has to disappear before the second step may
    // show its own.
    app().Step(1.0);
    EXPECT_FALSE(first.IsActual);
    EXPECT_TRUE(second.IsActual) << "the second follows once the first's hand is gone";
    // Exactly one hand proves that the second appeared and the first is gone.
    EXPECT_EQ(Count("hand"), 1u);
}

TEST_F(TutorialControllerTest, AMinorStepGivesWayAndCompletesWhenItsPointersGo)
{
    TutorialStep& minor =
        Step("MINOR").SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010).SetAsMinor();
    // Has its own trigger, remove and done keys, so the Remove broadcast below reaches only the
    // minor step.
    TutorialStep& ordinary = Step("ORDINARY", Other, M::ON_POPUP_OPEN, {M::REFRESH_COUNTER_MONEY})
                                 .SetPointerTarget(BundleKeys::GAME_OBJECT)
                                 .UseArrow("UIDialogs", 7010);
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    // The minor step is still shown, yet it does not make this one wait, unlike the two ordinary
    // steps in the test above.
    Messenger::Broadcast(Other, Pointing(Object("B")));
    EXPECT_TRUE(minor.IsActual);
    EXPECT_TRUE(ordinary.IsActual) << "both are up at once";
    Messenger::Broadcast(Remove);
    app().Step(1.0);
    EXPECT_TRUE(minor.IsCompleted()) << "a minor step completes as soon as it stops being shown";
    EXPECT_EQ(store.longs["tutor_step_MINOR"], 1);
    EXPECT_TRUE(ordinary.IsActual);
}

TEST_F(TutorialControllerTest, ASharedCompleteEventEndsAQueuedStepToo)
{
    TutorialStep& shown = Step("SHOWN").SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010);
    TutorialStep& queued = Step("QUEUED").SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010);
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    ASSERT_FALSE(queued.IsStarted);
    // The queued step has been triggered but never shown; the shared key must complete it anyway,
    // or it would pop up later for something already done.
    Messenger::Broadcast(Done);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(queued.IsCompleted());
    app().Step(1.0);
    // Checked on the static queue itself, since a finished step left in it would hold up those
    // behind it.
    EXPECT_TRUE(TutorialController::Statics()._activeSteps.empty()) << "both leave the queue";
    EXPECT_EQ(Count("hand"), 0u);
}

TEST_F(TutorialControllerTest, AFalseConditionWaitsForALaterOccurrence)
{
    bool open = false;
    // The condition is evaluated at each broadcast, so changing the local variable is enough to
    // let the next one through. A refused trigger does not use the step up.
    TutorialStep& step = Step("WAITS").AddOnTriggerCondition([&] { return open; });
    Messenger::Broadcast(Trigger);
    EXPECT_FALSE(step.IsTriggered());
    open = true;
    Messenger::Broadcast(Trigger);
    EXPECT_TRUE(step.IsTriggered());
}

TEST_F(TutorialControllerTest, ForceCompletingAnUntriggeredStepPersistsItQuietly)
{
    int removed = 0;
    // The step has no pointers to take away, so completing it must not run the callback that
    // belongs to their removal.
    controller().FindStep(N::USE_SKILL)->AddOnRemovePointerCallback([&] { ++removed; });
    TutorialController::ForceComplete(N::USE_SKILL, false);
    EXPECT_EQ(Stored(N::USE_SKILL), 1);
    EXPECT_TRUE(TutorialController::IsStepCompleted(N::USE_SKILL));
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(Count("hand"), 0u);
}

TEST_F(TutorialControllerTest, ASecondInitialisationLeavesEachStepSingle)
{
    // Initialising again must replace the declared steps and not add to them. With two sets
    // listening, the home broadcast would open two dialogs and log the step twice.
    controller().Initialize();
    EXPECT_EQ(controller().initializeCount(), 2);
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Messenger::Broadcast(M::ON_HOME_SCENE_INITIALIZED);
    app().RunFrame();
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::DialogTutorSunrise>().size(), 1u);
    EXPECT_EQ(TutorialAnalytics(), std::vector<std::string>{"6_SUNRISE_WARNING"});
}

TEST_F(TutorialControllerTest, ARestartedControllerDeclaresItsOwnStepsOnce)
{
    // The instance is checked after a frame has run. If the old controller's steps still listened
    // to the bus, the broadcast below would open a second dialog.
    Engine::Destroy(&controller().gameObject());
    app().RunFrame();
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    MakeController();
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Messenger::Broadcast(M::ON_HOME_SCENE_INITIALIZED);
    app().RunFrame();
    EXPECT_EQ(app().scenes().activeScene()->FindComponents<Dialogs::DialogTutorSunrise>().size(), 1u);
}

TEST_F(TutorialControllerTest, AMissingOrDyingTargetDropsTheStepAndItsPointers)
{
    // Inactive at the start: dropped at once, and a minor step completed.
    Object("A").SetActive(false);
    TutorialStep& minor =
        Step("MINOR").SetPointerTarget(BundleKeys::GAME_OBJECT).UseHand("UIDialogs", 7010).SetAsMinor();
    // The target is found but inactive, so there is nothing to point at. A minor step counts as
    // completed when it is dropped this way.
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    EXPECT_FALSE(minor.IsActual);
    EXPECT_TRUE(minor.IsCompleted());

    // Destroyed while shown: the hand, the blackout and the helper go at the next check and the queue moves on.
    TutorialStep& shown = Step("SHOWN", Other, M::ON_POPUP_OPEN, {M::REFRESH_COUNTER_MONEY})
                              .SetPointerTarget(BundleKeys::GAME_OBJECT)
                              .UseHand("UIDialogs", 7010)
                              .UseBlackout(0.7f, false, 0.0f);
    // Remembering the helper ties it to the step, so it is taken down together with the hand and
    // the blackout.
    shown.AddOnBecomeActualCallback(
        [&] { shown.RememberHelper(controller().ShowTutorHelper(M::REFRESH_COUNTER_MONEY, "TUTOR_SKILL_INFO")); });
    // Triggered second, so it waits behind the shown step and proves later that the queue moves
    // on.
    TutorialStep& next = Step("NEXT", M::ON_COMIX_SHOW, M::ON_POPUP_OPEN, {M::REFRESH_COUNTER_MONEY});
    next.SetPointerTarget(BundleKeys::GAME_OBJECT).UseArrow("UIDialogs", 7010);
    Messenger::Broadcast(Other, Pointing(Object("B")));
    Messenger::Broadcast(M::ON_COMIX_SHOW, Pointing(Object("C")));
    app().Step(0.3);
    ASSERT_TRUE(shown.IsActual);
    EXPECT_EQ(Count("helper"), 1u);
    EXPECT_TRUE(TutorialController::IsBlackoutActive());
    // Neither the remove key nor the done key is sent; the loss of the target alone has to end the
    // step.
    Engine::Destroy(&Object("B"));
    app().Step(1.0);
    EXPECT_FALSE(shown.IsActual);
    EXPECT_EQ(Count("hand"), 0u);
    EXPECT_EQ(Count("blackout"), 0u);
    EXPECT_EQ(Count("helper"), 0u);
    EXPECT_FALSE(TutorialController::IsBlackoutActive());
    EXPECT_TRUE(next.IsActual) << "the queue is not stalled";
}

TEST_F(TutorialControllerTest, ABlackoutLostDuringTheDelayDropsTheStep)
{
    TutorialStep& step = Step("DELAYED")
                             .SetPointerTarget(BundleKeys::GAME_OBJECT)
                             .UseHand("UIDialogs", 7010)
                             .UseBlackout(0.7f, true, 1.0f);
    // Shares the default trigger, so the single broadcast below queues it behind the delayed step.
    TutorialStep& next = Step("NEXT").SetPointerTarget(BundleKeys::GAME_OBJECT).UseArrow("UIDialogs", 7010);
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    ASSERT_NE(step.blackout(), nullptr);
    // The blackout exists and blocks from the trigger on, although the step becomes actual only
    // after its 1 s delay.
    EXPECT_TRUE(step.blackout()->IsBlocking()) << "it catches touches while it waits";
    Engine::Destroy(&step.blackout()->gameObject()); // as a scene change would
    // 1.2 s goes past the 1 s delay, the moment at which the step would have been shown.
    app().Step(1.2);
    EXPECT_FALSE(step.IsActual);
    EXPECT_EQ(Count("hand"), 0u);
    EXPECT_TRUE(next.IsActual);
}

TEST_F(TutorialControllerTest, APausedGameShowsABlackoutStepAtOnce)
{
    // With the time scale at zero a 1 s delay would never run out, so the step has to skip the
    // wait. The blackout settings are the same as in the delayed case above.
    Engine::Time::SetTimeScale(0.0f);
    TutorialStep& step = Step("PAUSED")
                             .SetPointerTarget(BundleKeys::GAME_OBJECT)
                             .UseHand("UIDialogs", 7010)
                             .UseBlackout(0.7f, true, 1.0f);
    Messenger::Broadcast(Trigger, Pointing(Object("A")));
    EXPECT_TRUE(step.IsActual);
    ASSERT_NE(step.blackout(), nullptr);
    EXPECT_FALSE(step.blackout()->IsBlocking()) << "no catching awaiter stays up in a paused game";
}

TEST_F(TutorialControllerTest, TheRavenStepWaitsForARavenThatCanBePressed)
{
    Messenger::Broadcast(M::ON_BOOSTERS_MANAGER_INITIALIZED,
                         Pointing(Object("A"), BundleKeys::BOOSTER_VIEW_GAMEOBJECT));
    // Without a raven there is nothing to press, so the broadcast must leave the step untriggered
    // and free for a later one.
    EXPECT_FALSE(controller().FindStep(N::USE_BOOSTER)->IsTriggered());
    EXPECT_EQ(Count("helper"), 0u) << "no helper halts the attack";
    BoosterEntity::BoosterCounter::Add(BoosterType::RAVEN, 2);
    Messenger::Broadcast(M::ON_BOOSTERS_MANAGER_INITIALIZED,
                         Pointing(Object("A"), BundleKeys::BOOSTER_VIEW_GAMEOBJECT));
    app().Step(0.2);
    EXPECT_TRUE(controller().FindStep(N::USE_BOOSTER)->IsActual);
    EXPECT_EQ(Count("helper"), 1u);
    Messenger::Broadcast(M::ON_RAVEN_BOOSTER_EXECUTED);
    app().Step(1.0);
    EXPECT_EQ(Stored(N::USE_BOOSTER), 1);
    // The counts are unsigned, so a zero sum means that both are zero.
    EXPECT_EQ(Count("helper") + Count("hand"), 0u);
}

TEST_F(TutorialControllerTest, TheShopBalloonsThawWhenTheirStepStopsBeingShown)
{
    Messenger::Broadcast(M::ON_AIR_BALLOON_INITIALIZED, Pointing(Object("A"), BundleKeys::PREM_SHOP_BUTTON_GAMEOBJECT));
    app().Step(1.3);
    // The freeze is held in the controller and not in the balloon, so it must be lifted even when
    // the balloon no longer exists.
    EXPECT_TRUE(TutorialController::ShopBalloonsFrozen());
    Engine::Destroy(&Object("A")); // the balloon flies off or its scene goes
    app().Step(0.5);
    EXPECT_FALSE(TutorialController::ShopBalloonsFrozen());
}

TEST_F(TutorialControllerTest, AFailingCallbackEndsNeitherTheStepNorTheBroadcast)
{
    int later = 0;
    TutorialStep& step = Step("THROWS").AddOnTriggerCallback([] { throw std::runtime_error("boom"); });
    // Counts whether the broadcast still reaches this listener although the step's callback
    // throws.
    Messenger::AddListener(Trigger, Messenger::BroadcastHandler([&] { ++later; }));
    EXPECT_NO_THROW(Messenger::Broadcast(Trigger));
    // The trigger is recorded in spite of the exception, so the step is not lost.
    EXPECT_TRUE(step.IsTriggered());
    EXPECT_EQ(later, 1);
}

TEST_F(TutorialControllerTest, TheHomeBaseChainLeadsToTheFirstCity)
{
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    // Switched off beforehand, so that finding it on later shows that the step itself opened it.
    GlobalMapCanvas::SetCanSwitchSceneVariant(false);
    Messenger::Broadcast(M::PLAYER_BASE_GENERATOR_CIRCLE_INIT_0,
                         Pointing(Object("A"), BundleKeys::PLAYER_BASE_GENERATOR_BUILD_PLACE));
    app().Step(1.2);
    EXPECT_EQ(TutorialController::ActualPointerAnchor(), &Object("A"));
    EXPECT_EQ(Count("blackout"), 1u);
    // Opening the dialog passes the hand from the build place to the buy button; closing it leaves
    // both parts stored and the blackout gone.
    Messenger::Broadcast(M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_OPENED,
                         Pointing(Object("B"), BundleKeys::PLAYER_BASE_BUILDING_DIALOG_BUY_BUTTON));
    app().Step(1.0);
    EXPECT_EQ(TutorialController::ActualPointerAnchor(), &Object("B")) << "the hand moves onto the buy button";
    Messenger::Broadcast(M::PLAYER_BASE_BUILDING_GENERATOR_DIALOG_CLOSED);
    app().Step(1.0);
    EXPECT_EQ(Stored(N::PLAYER_BASE_BUILD_GENERATOR_PART_1), 1);
    EXPECT_EQ(Stored(N::PLAYER_BASE_BUILD_GENERATOR_PART_2), 1);
    EXPECT_EQ(Count("blackout"), 0u);

    Bundle toggle = Pointing(Object("C"), BundleKeys::GLOBAL_MAP_SWITCH_SCENE_BUTTON);
    // This bundle carries a second reference, the parent for the pointer, besides the target.
    toggle.Set(BundleKeys::SET_PARENT_POINTER, Engine::Ref<Engine::GameObject>(&Object("C")));
    Messenger::Broadcast(M::PLAYER_BASE_GENERATOR_CIRCLE_INIT_1, toggle);
    EXPECT_TRUE(GlobalMapCanvas::CanSwitchSceneVariant()) << "the step opens the switch";
    Messenger::Broadcast(M::GLOBAL_MAP_SCENE_VARIANT_CHANGED);
    // The permission lasts only as long as the step: the scene change that ends it closes the
    // switch again.
    EXPECT_FALSE(GlobalMapCanvas::CanSwitchSceneVariant());
    app().Step(1.0);
    EXPECT_EQ(Stored(N::GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON), 1);

    Messenger::Broadcast(M::KINGDOM_APPEARED, Pointing(Object("A"), BundleKeys::KINGDOMS_CITY));
    EXPECT_TRUE(controller().FindStep(N::KINGDOMS_PRESS_FIRST_CITY)->IsActual);
    EXPECT_NE(controller().FindStep(N::KINGDOMS_PRESS_FIRST_CITY)->arrow(), nullptr);
    Messenger::Broadcast(M::ON_CITY_LOADED);
    EXPECT_EQ(Stored(N::KINGDOMS_PRESS_FIRST_CITY), 1);
    // One entry per step in the order of completion; a repeated or swapped step would break the
    // comparison.
    EXPECT_EQ(TutorialAnalytics(),
              (std::vector<std::string>{"2_PLAYER_BASE_BUILD_GENERATOR_PART_1", "3_PLAYER_BASE_BUILD_GENERATOR_PART_2",
                                        "4_GLOBAL_MAP_PRESS_CHANGE_SCENE_BUTTON", "5_KINGDOMS_PRESS_FIRST_CITY"}));
}

TEST_F(TutorialControllerTest, TheNecklaceChainEndsWithTheItemEquipped)
{
    // City, destroy time and level are set before the first broadcast, because a step's conditions
    // are judged at the moment its trigger arrives.
    Utils::CitiesUtils::SetCurrentCity(std::make_shared<GlobalMap::GlobalMapCity>(0, 0, CITIES::CITY_1_3, true));
    Utils::CitiesUtils::CurrentCity()->DestroyByPlayerTime = 42;
    Utils::GlobalMapUtils::SetCurrentLevelGlobalId(5);
    Messenger::Broadcast(M::ON_SWITCHER_INITIALIZED,
                         Pointing(Object("A"), BundleKeys::PLAYER_CUSTOMS_TOGGLE_GAMEOBJECT));
    EXPECT_NE(controller().FindStep(N::EQUIP_NECKLACE_PART_1)->arrow(), nullptr);
    Messenger::Broadcast(M::ON_PLAYER_CUSTOMS_DIALOG_OPENED,
                         Pointing(Object("B"), BundleKeys::NECKLACE_SLOT_GAMEOBJECT));
    // The pause lets the previous part's pointers go, so that the next part can have its turn.
    app().Step(1.0);
    EXPECT_TRUE(controller().FindStep(N::EQUIP_NECKLACE_PART_2)->IsActual);
    Messenger::Broadcast(M::ON_EQUIPMENT_LIST_OPENED, Pointing(Object("C"), BundleKeys::EQUIP_BUTTON_GAMEOBJECT));
    app().Step(1.0);
    EXPECT_TRUE(controller().FindStep(N::EQUIP_NECKLACE_PART_3)->IsActual);
    // A single event at the end of the chain; all three parts must be stored after it.
    Messenger::Broadcast(M::ON_ITEM_EQUIPPED);
    for (N step : {N::EQUIP_NECKLACE_PART_1, N::EQUIP_NECKLACE_PART_2, N::EQUIP_NECKLACE_PART_3})
        EXPECT_EQ(Stored(step), 1) << Engine::EnumName(step);
}

TEST_F(TutorialControllerTest, TheHallChainAndItsSkip)
{
    Messenger::Broadcast(M::TOGGLE_PRISON_AVAILABLE, Pointing(Object("A"), BundleKeys::PRISON_TOGGLE_GAMEOBJECT));
    app().Step(1.3);
    EXPECT_TRUE(controller().FindStep(N::GET_PROFIT_FROM_HALL_PART_1)->IsActual);
    Messenger::Broadcast(M::ON_HALL_OPENED);
    // Sent right after the hall opens, with no time in between; the second part is checked only
    // after a second, once the first has made way.
    Messenger::Broadcast(M::ON_CREATURE_PROFIT_READY, Pointing(Object("B"), BundleKeys::SHOW_DIALOG_BUTTON_GAMEOBJECT));
    app().Step(1.0);
    EXPECT_TRUE(controller().FindStep(N::GET_PROFIT_FROM_HALL_PART_2)->IsActual);
    Messenger::Broadcast(M::ON_CREATURE_PROFIT_DIALOG_OPENED,
                         Pointing(Object("C"), BundleKeys::GET_PROFIT_BUTTON_GAMEOBJECT));
    app().Step(1.0);
    EXPECT_TRUE(controller().FindStep(N::GET_PROFIT_FROM_HALL_PART_3)->IsActual);
    Messenger::Broadcast(M::ON_CREATURE_PROFIT_COLLECTED);
    for (N step : {N::GET_PROFIT_FROM_HALL_PART_1, N::GET_PROFIT_FROM_HALL_PART_2, N::GET_PROFIT_FROM_HALL_PART_3})
        EXPECT_EQ(Stored(step), 1) << Engine::EnumName(step);
}

TEST_F(TutorialControllerTest, StoriesOfOneSceneStartOpenInTurnAndOneCloseCompletesThemAll)
{
    Utils::CitiesUtils::IncreaseCountDestroyedCity();
    Utils::CitiesUtils::SetCurrentCity(std::make_shared<GlobalMap::GlobalMapCity>(0, 0, CITIES::CITY_1_3, true));
    Utils::GlobalMapUtils::SetCurrentLevelGlobalId(20);
    // This one broadcast triggers several stories together, and they open one at a time.
    Messenger::Broadcast(M::ON_HOME_SCENE_INITIALIZED);
    app().RunFrame();
    auto* scene = app().scenes().activeScene();
    auto* sunrise = scene->FindComponent<Dialogs::DialogTutorSunrise>();
    ASSERT_NE(sunrise, nullptr);
    // An open story stops the game, so the scale must be back at 1 before the next test, which
    // TearDown sees to.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // Closes the first story. That stores the other triggered stories as well, even though their
    // dialogs have not been shown yet.
    sunrise->ChangeScene();
    app().Step(0.5);
    for (N step : {N::SUNRISE_WARNING, N::NEUTRALIZE_TOWERS, N::WHITE_SHAMANS})
        EXPECT_EQ(Stored(step), 1) << Engine::EnumName(step);
    // This step was not among the stories started here, so the shared close must leave it open.
    EXPECT_EQ(Stored(N::SHOW_WHITE_MEMBERS), 0);
    EXPECT_EQ(scene->FindComponents<Dialogs::DialogTutorSunrise>().size(), 0u);
    EXPECT_EQ(scene->FindComponents<Dialogs::DialogTutorTower>().size(), 1u) << "the next story still opens";
}

TEST_F(TutorialControllerTest, StepsFourAndTwentyShareTheKingdomsAnnouncement)
{
    Utils::CitiesUtils::SetCurrentCity(std::make_shared<GlobalMap::GlobalMapCity>(0, 0, CITIES::CITY_1_3, true));
    // The bundle holds only the passive income button. The first-city step hears the same key but
    // finds no city under its own, so it is completed and does not block the step that has a
    // target.
    Messenger::Broadcast(M::KINGDOM_APPEARED, Pointing(Object("A"), BundleKeys::PASSIVE_INCOME_BUTTON));
    app().Step(0.5);
    EXPECT_TRUE(controller().FindStep(N::GET_PASSIVE_INCOME)->IsActual);
    EXPECT_EQ(Stored(N::KINGDOMS_PRESS_FIRST_CITY), 1) << "without its target the first-city step is done";
    Messenger::Broadcast(M::PASSIVE_INCOME_GOT);
    EXPECT_EQ(Stored(N::GET_PASSIVE_INCOME), 1);
}
} // namespace
