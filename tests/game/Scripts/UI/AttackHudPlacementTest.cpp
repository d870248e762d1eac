// The attack scene's heads-up widgets as built by the scene: where they sit, and the x2 button with the
// god-touch hand working through real taps and the multishot booster's messages.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../City/AttackSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/FrameAnimator.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "PictureFixture.h"
#include "Scenes/HomeScene.h"
#include "Scripts/Character/GodTouch.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/Character/X2ReloadController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameTutorial/TapsTutor.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Tasks/TaskNotificator.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using GameTests::Apart;
using GameTests::ScreenRect;

// Starts an attack on one city, looks the widgets up by object name and turns them into screen
// rectangles or points. The placement tests compare those rectangles with each other or with
// projected house colliders. The behaviour tests send scripted taps and messenger broadcasts, then
// step the app and read the resulting state. Their steps add up on one clock, so changing one wait
// moves every later check.
class AttackHudPlacementTest : public GameTests::AttackSceneFixture
{
protected:
    void SetUp() override
    {
        AttackSceneFixture::SetUp();
        StartAttack(CITIES::CITY_1_3);
        scene = attackScene;
    }

    // Throws instead of returning null, so a renamed or absent widget fails the test with its name
    // and callers can use the reference unchecked.
    Engine::GameObject& Object(const char* name) const
    {
        Engine::GameObject* object = scene->Find(name);
        if (!object)
            throw std::runtime_error(std::string("no object ") + name);
        return *object;
    }
    // Gives the point to tap: a rectangle at x 20 with width 100 has its centre at x 70.
    static Engine::Vector2 ScreenCentre(const Engine::GameObject& object)
    {
        const Engine::Rect r = ScreenRect(object);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // Not owned; null until SetUp has started the attack, so Object works only after that.
    Engine::Scene* scene = nullptr;
};

TEST_F(AttackHudPlacementTest, TheWidgetsSitApartBelowTheLevelBar)
{
    // The quick-upgrade button waits at scale 0 for its first check; measure it as it will show.
    Object("btnQuickUpgrade").transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Measured after the rescale above, because a button at scale 0 has no area and could overlap
    // nothing.
    const Engine::Rect bar = ScreenRect(Object("LevelProgressScrollbar"));
    const Engine::Rect clock = ScreenRect(Object("Clock"));
    std::vector<std::pair<std::string, Engine::Rect>> widgets = {{"LevelProgressScrollbar", bar}, {"Clock", clock}};
    for (const char* name :
         {"CounterMONEY", "CounterDREAMS", "CounterPREM_MONEY", "BtnSettings", "btnQuickUpgrade", "BtnX2"})
        widgets.emplace_back(name, ScreenRect(Object(name)));

    // Screen y grows upwards, so a counter is below the bar when its top edge is no higher than
    // the bar's bottom edge. Touching edges pass.
    for (const char* counter : {"CounterMONEY", "CounterDREAMS", "CounterPREM_MONEY"})
        EXPECT_LE(ScreenRect(Object(counter)).yMax(), bar.yMin()) << counter << " is below the level bar";
    // Starting j at i + 1 compares each pair once and no widget with itself: 8 widgets make 28
    // pairs.
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            EXPECT_TRUE(Apart(widgets[i].second, widgets[j].second))
                << widgets[i].first << " overlaps " << widgets[j].first;

    // The limits are the middle of a 720 by 1280 screen, so the centre must lie in the left half
    // and the lower half.
    const Engine::Vector2 x2 = ScreenCentre(Object("BtnX2"));
    EXPECT_LT(x2.x, 360.0f);
    EXPECT_LT(x2.y, 640.0f) << "bottom left";
}

TEST_F(AttackHudPlacementTest, TheBottomButtonsAndTheTaskInformerHideNoHouseOfAnyCity)
{
    Object("btnQuickUpgrade").transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The task informer where it stops when slid in.
    TaskNotificator* informer = TaskNotificator::instance.Get();
    ASSERT_NE(informer, nullptr);
    Engine::GameObject& panel = *informer->_objNotificator.Get();
    // Placed at the end of its slide by hand, so the test needs no waiting and measures the spot
    // where the panel covers the most lasting area.
    panel.transform().SetLocalPosition({informer->_endXPosition, 0.0f, 0.0f});
    // The rectangles are taken once, before the layouts exist, and serve for every city.
    const std::vector<std::pair<std::string, Engine::Rect>> buttons = {
        {"BtnX2", ScreenRect(Object("BtnX2"))},
        {"btnQuickUpgrade", ScreenRect(Object("btnQuickUpgrade"))},
        {"the task informer", ScreenRect(panel)}};
    // Every layout laid where the scene lays its city, under an inactive holder so nothing of it comes alive.
    const City::CityTemplates templates = City::CityTemplates::Load();
    Engine::GameObject& holder = scene->CreateObject("Layouts");
    holder.SetActive(false);
    // The holder takes the live city's position, so the colliders of each layout project to the
    // pixels where that city's houses would stand.
    holder.transform().SetPosition(SceneController::instance->GetCityController()->transform().position());
    const Engine::Camera& camera = *Engine::Camera::main();
    int houses = 0;
    for (const auto& city : templates._cities)
    {
        // Earlier layouts stay under the holder, but the search starts at the new one, so no house
        // is counted twice. The true argument includes inactive objects, which all of these are.
        Engine::GameObject& layout = Engine::Instantiate(templates.MakeTemplate(city.city), &holder);
        for (const auto* collider : layout.GetComponentsInChildren<Engine::BoxCollider2D>(true))
        {
            // Only solid colliders tagged as buildings count as houses; triggers may reach beyond
            // the visible body.
            if (collider->isTrigger() || collider->gameObject().tag() != "Building")
                continue;
            ++houses;
            const Engine::Bounds2D b = collider->bounds();
            // Two opposite corners are projected and their difference gives the size: corners at
            // (100, 400) and (220, 560) make a house 120 wide and 160 high.
            const Engine::Vector3 lo = camera.WorldToScreenPoint({b.min.x, b.min.y, 0.0f});
            const Engine::Vector3 hi = camera.WorldToScreenPoint({b.max.x, b.max.y, 0.0f});
            const Engine::Rect house{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            for (const auto& [name, rect] : buttons)
                EXPECT_TRUE(Apart(rect, house))
                    << name << " covers " << collider->gameObject().name() << " of " << Engine::EnumName(city.city);
        }
    }
    // Guards against an empty pass: if no layout loaded or the tag matched nothing, the overlap
    // checks above would never run and the test would still succeed.
    EXPECT_GT(houses, 100);
}

TEST_F(AttackHudPlacementTest, ATapOnTheX2ButtonSpendsTheGaugeAndTheBoosterHandPressesIt)
{
    Engine::GameObject& x2 = Object("BtnX2");
    auto* button = x2.GetComponent<Engine::Ui::Button>();
    auto* image = x2.GetComponent<Engine::Ui::Image>();
    auto* gauge = x2.GetComponent<X2ReloadController>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(x2.GetComponent<GodTouch>(), nullptr);
    Engine::GameObject& hand = Object("GodTouchHand");
    int clicks = 0;
    // Taps and the hand's presses both arrive through onClick, so one counter follows both for the
    // rest of the test.
    button->onClick.AddListener([&clicks] { ++clicks; });

    EXPECT_FALSE(hand.activeSelf()) << "no booster: no hand";
    EXPECT_FLOAT_EQ(gauge->Fill(), 1.0f);
    Engine::Input::script().Tap(ScreenCentre(x2));
    // The scripted tap takes effect as frames run, so the click and the gauge are read only
    // afterwards.
    app().RunFrames(2);
    EXPECT_EQ(clicks, 1);
    // One tap takes oneTapCost off a full gauge of 1; the tolerance allows for a small change
    // during the two frames.
    EXPECT_NEAR(gauge->Fill(), 1.0f - gauge->oneTapCost, 0.01f);

    // The booster's hand rests on the button's target and presses it a third of the rate in, then every second.
    Messenger::Broadcast(MessengerKeys::ON_MULTISHOTS_BOOSTER_EXECUTED);
    EXPECT_TRUE(hand.activeSelf());
    ASSERT_NE(hand.GetComponent<GameTutorial::TutorHand>(), nullptr) << "the tutorial's hand";
    // The broadcast activates the hand at once, while the animator's flag is checked after a frame
    // has run.
    app().RunFrame();
    EXPECT_TRUE(hand.GetComponent<Engine::FrameAnimator>()->GetBool(GameTutorial::TutorHand::IsVisibleParam));
    Engine::Vector2 fingertip;
    Engine::Vector2 target;
    // Both points are in screen pixels, so the fingertip may miss the target by one pixel at most.
    ASSERT_TRUE(GameTutorial::TutorScreenAnchor::ScreenPointOf(*hand.Find("Pointer"), fingertip));
    ASSERT_TRUE(GameTutorial::TutorScreenAnchor::ScreenPointOf(Object("tutor_hand_target"), target));
    EXPECT_NEAR(fingertip.x, target.x, 1.0f);
    EXPECT_NEAR(fingertip.y, target.y, 1.0f);
    // With a one-second rate the first press falls about 0.33 s in: not yet at 0.2 s, done by 0.4
    // s. The pressed sprite is gone by 0.5 s, and the next press, near 1.33 s, is counted by 1.5
    // s.
    app().Step(0.2);
    EXPECT_EQ(clicks, 1);
    app().Step(0.2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image->sprite(), "ui_button") << "pressed for a tenth of a second";
    app().Step(0.1);
    EXPECT_EQ(image->sprite(), "ui_button_green");
    app().Step(1.0);
    EXPECT_EQ(clicks, 3);

    Messenger::Broadcast(MessengerKeys::ON_MULTISHOTS_BOOSTER_FINISHED);
    EXPECT_FALSE(hand.activeSelf());
    // Two seconds would hold two more presses at that rate, so an unchanged count shows that the
    // pressing has stopped, not just that the hand is hidden.
    app().Step(2.0);
    EXPECT_EQ(clicks, 3);
}

TEST_F(AttackHudPlacementTest, TheFirstTapsHintPressesOnTheAttackedHouseUntilFiveWavesHitIt)
{
    // Static because TouchesArea is given its address: the setup stays valid even if a failed
    // ASSERT leaves the test before the pointer is cleared.
    static const Setups::PlayerAttackSetup shipped = Setups::PlayerAttackSetup::Load();
    TouchesArea::SetAttackSetup(&shipped);
    ASSERT_NE(scene->FindComponent<GameTutorial::TapsTutor>(), nullptr);
    Engine::GameObject& hand = Object("TapsTutorHand");
    EXPECT_FALSE(hand.activeSelf());
    app().Step(4.5);
    EXPECT_FALSE(hand.activeSelf()) << "the player has 5 s of their own";
    // The waits total 5.2 s, just past the five-second limit that 4.5 s had not reached.
    app().Step(0.7);
    ASSERT_TRUE(hand.activeSelf());
    ASSERT_NE(hand.GetComponent<GameTutorial::TutorHand>(), nullptr);

    // The fingertip rests on the body of the house the spirit attacks.
    HouseController* house = SceneController::instance->GetSelectedHouse();
    ASSERT_NE(house, nullptr);
    const Engine::Bounds2D body = house->GetComponent<Engine::BoxCollider2D>()->bounds();
    const Engine::Camera& camera = *Engine::Camera::main();
    const Engine::Vector3 lo = camera.WorldToScreenPoint({body.min.x, body.min.y, 0.0f});
    const Engine::Vector3 hi = camera.WorldToScreenPoint({body.max.x, body.max.y, 0.0f});
    Engine::Vector2 fingertip;
    ASSERT_TRUE(GameTutorial::TutorScreenAnchor::ScreenPointOf(*hand.Find("Pointer"), fingertip));
    EXPECT_GT(fingertip.x, lo.x);
    EXPECT_LT(fingertip.x, hi.x);
    // The lowest fifth of the collider is excluded: for a body from y 400 to 560 the fingertip
    // must be above 432.
    EXPECT_GT(fingertip.y, lo.y + (hi.y - lo.y) * 0.2f) << "over the body, not the door step";
    EXPECT_LT(fingertip.y, hi.y);

    // Five taps on the house end the hint for good.
    for (int tap = 0; tap < 5; ++tap)
    {
        // Aims at the centre of the collider projected earlier. The pause after each tap gives its
        // wave time to reach the house before the next one.
        Engine::Input::script().Tap({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
        app().Step(0.4);
    }
    EXPECT_FALSE(hand.activeSelf());
    // The stored 1 is what outlasts the scene; the hidden hand alone would not show that the hint
    // is finished for good.
    EXPECT_EQ(store.GetLong(GameTutorial::TapsTutor::OnTapKey), 1);
    // Clears the shared pointer so that later tests don't run with this setup.
    TouchesArea::SetAttackSetup(nullptr);
}
} // namespace
