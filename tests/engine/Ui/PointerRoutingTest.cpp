/*
 * Sends taps, presses and drags through a small scene and checks which objects hear them. The
 * fixture sets up a ground and a house collider in the world and one button on a canvas; probes on
 * them append what they receive to one shared log, which the tests compare with the expected
 * sequence. Gestures are queued first and take effect as frames run, so a test scripts input, runs
 * frames and then reads the log. The log has to be cleared between two phases of the same test, or
 * the second comparison would see the first phase's entries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Ui;

namespace
{
// Shared by all probes and by the button's listener. It outlives the fixture object, so SetUp
// empties it before every test.
std::vector<std::string> g_log;

/// Writes "<object>.<event>" for the pointer events it gets.
class Probe : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler
{
public:
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }

private:
    // The object's name is the prefix, so a press on the object "House" is logged as "House.down".
    void Write(const char* what) { g_log.push_back(gameObject().name() + "." + what); }
};

// Screen 720 x 1280, camera size 5 at the origin: 128 pixels per world unit, the world origin at (360, 640).
constexpr Vector2 Centre{360.0f, 640.0f};

// The world and UI under test are rebuilt for each test, and the three pointers below are looked
// up again after each load.
class PointerRoutingTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        g_log.clear();
        scene = &LoadTestScene([](Scene& s) {
            GameObject& cam = s.CreateObject("Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0, 0, -10});
            cam.AddComponent<Camera>();
            cam.AddComponent<Physics2DRaycaster>();
            s.CreateObject("EventSystem").AddComponent<EventSystem>();

            GameObject& ground = s.CreateObject("Ground");
            // 20 units are 2560 pixels, more than the screen's 720 x 1280, so a tap that nothing
            // else takes lands on the ground.
            ground.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {20, 20}});
            ground.AddComponent<Probe>();

            GameObject& houseObject = s.CreateObject("House");
            houseObject.AddComponent<SpriteRenderer>();
            // 2 x 2 units make a 256 pixel square, which covers x 232 to 488 while the house is at
            // the origin.
            houseObject.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2, 2}});
            houseObject.AddComponent<Probe>();

            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>(CanvasDef{.sortingLayerName = "UIScene"});
            canvas.AddComponent<CanvasScaler>();
            canvas.AddComponent<GraphicRaycaster>();
            canvas.AddComponent<RectTransform>();

            GameObject& buttonObject = s.CreateObject("Button", &canvas);
            // Around (360, 940) on the screen, since 640 + 300 = 940: x 260 to 460 and y 890 to
            // 990.
            buttonObject.AddComponent<RectTransform>(
                RectTransformDef{.anchoredPosition = {0, 300}, .sizeDelta = {200, 100}});
            buttonObject.AddComponent<Image>();
            buttonObject.AddComponent<Button>();
            buttonObject.AddComponent<Probe>();
        });
        house = scene->Find("House");
        button = scene->Find("Button");
        // Logged apart from the probe's "click", so a test can tell the button's own reaction from
        // the raw pointer event.
        button->GetComponent<Button>()->onClick.AddListener([] { g_log.push_back("Button.onClick"); });
    }

    // Puts an element on the canvas unless a parent is given. The image makes it a raycast target,
    // but it gets no handler, so it can block a press without logging anything.
    GameObject& AddUi(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr)
    {
        GameObject& o = scene->CreateObject(name, parent ? parent : scene->Find("Canvas"));
        o.AddComponent<RectTransform>(RectTransformDef{.anchoredPosition = position, .sizeDelta = size});
        o.AddComponent<Image>();
        return o;
    }
    void Tap(Vector2 screen)
    {
        Input::script().Tap(screen);
        // The script only queues the gesture; these frames carry it out, with time for both the
        // press and the release.
        app().RunFrames(3);
    }
    // Returns a copy, so a saved result survives clearing g_log.
    std::vector<std::string> Log() const { return g_log; }

    Scene* scene = nullptr;
    GameObject* house = nullptr;
    GameObject* button = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(PointerRoutingTest, AButtonOverAColliderTakesThePressAndClicks)
{
    house->transform().SetPosition({0, 2.34f, 0}); // under the button
    Tap({360, 940});
    EXPECT_EQ(Log(), (Events{"Button.down", "Button.up", "Button.onClick", "Button.click"}));
}

TEST_F(PointerRoutingTest, ColliderWithAHigherSortingOrderTakesThePressFromTheOneBehind)
{
    house->GetComponent<SpriteRenderer>()->SetSortingOrder(5);
    Tap(Centre);
    EXPECT_EQ(Log(), (Events{"House.down", "House.up", "House.click"}));

    g_log.clear();
    // 300 pixels are 2.34 units, past the house's edge at 1 unit but still on the screen at x 660.
    Tap(Centre + Vector2{300, 0}); // beside the house
    EXPECT_EQ(Log(), (Events{"Ground.down", "Ground.up", "Ground.click"}));
}

// One arrangement of the house against the ground, which stays at z 0 with the default sorting
// order.
struct OrderCase
{
    const char* name;
    int houseOrder;
    // The camera looks from z -10, so a smaller z is nearer to it.
    float houseZ;
    bool houseAfterGround; // hierarchy
    const char* winner;
};

class ColliderOrderTest : public PointerRoutingTest, public ::testing::WithParamInterface<OrderCase>
{
};

// Sorting order is compared first, then z, then the place in the hierarchy; a later key counts
// only when the earlier ones are equal.
TEST_P(ColliderOrderTest, TopmostColliderFollowsSortingThenZThenHierarchy)
{
    const OrderCase& c = GetParam();
    GameObject* ground = scene->Find("Ground");
    // Gives the ground a sorting order of its own, so both colliders are compared by the same
    // keys.
    ground->AddComponent<SpriteRenderer>();
    house->GetComponent<SpriteRenderer>()->SetSortingOrder(c.houseOrder);
    house->transform().SetPosition({0, 0, c.houseZ});
    // The index after the ground's puts the house later among the siblings; taking the ground's
    // own index puts it earlier.
    if (c.houseAfterGround)
        house->SetSiblingIndex(ground->GetSiblingIndex() + 1);
    else
        house->SetSiblingIndex(ground->GetSiblingIndex());
    Tap(Centre);
    // Stops here when nothing was hit, because front() on an empty vector is undefined.
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front(), std::string(c.winner) + ".down");
}

// The weaker keys are set against the expected result where they can be. In LowerOrderLoses the
// house is nearer (z -5) and later in the hierarchy, yet order -1 loses to 0; in NearerZWins it is
// earlier in the hierarchy and still wins. The case names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ColliderOrderTest,
                         ::testing::Values(OrderCase{"LowerOrderLoses", -1, -5, true, "Ground"},
                                           OrderCase{"NearerZWins", 0, -1, false, "House"},
                                           OrderCase{"FartherZLoses", 0, 1, true, "Ground"},
                                           OrderCase{"LaterInHierarchyWins", 0, 0, true, "House"},
                                           OrderCase{"EarlierInHierarchyLoses", 0, 0, false, "Ground"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PointerRoutingTest, ATriggerWithoutAPointerHandlerNeverTakesThePress)
{
    GameObject& wave = scene->CreateObject("Wave");
    wave.AddComponent<SpriteRenderer>().SetSortingOrder(50);
    // With a radius of 10 units and order 50 the trigger lies over the tapped point and sorts
    // above the ground, so sorting alone would give it the press.
    wave.AddComponent<CircleCollider2D>(CircleCollider2DDef{.isTrigger = true, .radius = 10});
    Tap(Centre + Vector2{300, 0});
    EXPECT_EQ(Log(), (Events{"Ground.down", "Ground.up", "Ground.click"}));
}

// The object that got the down keeps the pointer until release, and a click needs the release to
// be over that same object.
TEST_F(PointerRoutingTest, TheReleaseGoesToWhoeverTookThePress)
{
    house->GetComponent<SpriteRenderer>()->SetSortingOrder(5);
    Input::script().Press(Centre).Move(Centre + Vector2{300, -300}).Release();
    app().RunFrames(4);
    // Released over the ground: the house gets its up, nobody clicks, the ground hears nothing.
    EXPECT_EQ(Log(), (Events{"House.down", "House.up"}));
}

TEST_F(PointerRoutingTest, HiddenOrPassThroughUiLetsTheTouchReachTheWorld)
{
    house->GetComponent<SpriteRenderer>()->SetSortingOrder(5);
    // Covers x 160 to 560 and y 440 to 840, so the whole house is behind it.
    GameObject& blocker = AddUi("Blocker", {}, {400, 400});
    Tap(Centre);
    EXPECT_EQ(Log(), Events{}) << "a raycast-target image blocks even without handlers";

    blocker.transform().SetLocalScale({0, 0, 1});
    Tap(Centre);
    EXPECT_EQ(Log(), (Events{"House.down", "House.up", "House.click"})) << "scaled to 0";

    g_log.clear();
    // Back to full size, so that the group alone can be what lets the next tap through.
    blocker.transform().SetLocalScale({1, 1, 1});
    blocker.AddComponent<CanvasGroup>(CanvasGroupDef{.blocksRaycasts = false});
    Tap(Centre);
    EXPECT_EQ(Log(), (Events{"House.down", "House.up", "House.click"})) << "group without raycast blocking";
}

TEST_F(PointerRoutingTest, IgnoreRaycastLayerIsNeverHit)
{
    GameObject& blocker = AddUi("Blocker", {}, {400, 400});
    blocker.SetLayer(Layers::IgnoreRaycast);
    GameObject& effect = scene->CreateObject("Effect");
    effect.SetLayer(Layers::IgnoreRaycast);
    effect.AddComponent<SpriteRenderer>().SetSortingOrder(99);
    // Reaches 5 units to each side and sorts at 99 with a probe attached, so it would show up in
    // the log if the raycast did not skip its layer.
    effect.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {10, 10}});
    effect.AddComponent<Probe>();
    // 200 pixels down are 1.56 units, below the house's edge at 1 unit, which leaves the ground to
    // answer.
    Tap(Centre + Vector2{0, -200});
    EXPECT_EQ(Log(), (Events{"Ground.down", "Ground.up", "Ground.click"}));
}

TEST_F(PointerRoutingTest, ScriptedInputRaisesTheSameEventsAsARealTouch)
{
    // 42 is the finger's id, while GetTouch takes an index into the current touches, hence 0
    // below.
    Input::raw().FingerDown(42, {360, 940});
    // A frame between down and up lets the Began phase be seen before the finger leaves.
    app().RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::raw().FingerUp(42, {360, 940});
    app().RunFrames(2);
    Events real = Log();

    g_log.clear();
    Input::script().Tap({360, 940}, 3);
    app().RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{360, 940}));
    app().RunFrames(2);
    EXPECT_EQ(Log(), real);
    // Pins the real sequence as well, since two empty logs would also be equal.
    EXPECT_EQ(real, (Events{"Button.down", "Button.up", "Button.onClick", "Button.click"}));
}

TEST_F(PointerRoutingTest, SwitchedOffRoutingReachesNobody)
{
    // Without the event system neither the button nor the colliders are reached, so both taps stay
    // silent.
    scene->Find("EventSystem")->GetComponent<EventSystem>()->SetEnabled(false);
    Tap({360, 940});
    Tap(Centre);
    EXPECT_EQ(Log(), Events{});
    scene->Find("EventSystem")->GetComponent<EventSystem>()->SetEnabled(true);

    // The raycaster on the camera serves the colliders alone: the tap at the centre is lost, the
    // one on the button still arrives.
    scene->Find("Camera")->GetComponent<Physics2DRaycaster>()->SetEnabled(false);
    Tap(Centre);
    Tap({360, 940});
    EXPECT_EQ(Log(), (Events{"Button.down", "Button.up", "Button.onClick", "Button.click"})) << "UI only";

    g_log.clear();
    EventSystem::SetGlobalInputEnabled(false);
    Tap({360, 940});
    // This switch is static and not part of the scene, so it is turned back on at once to keep
    // later tests working.
    EventSystem::SetGlobalInputEnabled(true);
    EXPECT_EQ(Log(), Events{});
}

TEST_F(PointerRoutingTest, ADisabledOrNonInteractableButtonDoesNotClick)
{
    button->GetComponent<Button>()->SetInteractable(false);
    Tap({360, 940});
    // The probe still hears all three pointer events; only the button's onClick is missing.
    EXPECT_EQ(Log(), (Events{"Button.down", "Button.up", "Button.click"}));
    g_log.clear();
    button->GetComponent<Button>()->SetInteractable(true);
    // The button itself is interactable again, so it is the group that has to stop the click.
    button->AddComponent<CanvasGroup>(CanvasGroupDef{.interactable = false});
    // Called directly, without a pointer, to show that Click itself respects the group.
    button->GetComponent<Button>()->Click();
    EXPECT_EQ(Log(), Events{});
}

// Once a press turns into a drag, the scroll view takes over: the item gets its up but no click.
TEST_F(PointerRoutingTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonUnderTheFinger)
{
    GameObject& view = AddUi("View", {0, -200}, {400, 400});
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>(ScrollRectDef{.horizontal = false});
    GameObject& content = scene->CreateObject("Content", &view);
    // Hangs from the view's top edge at full width. 1200 units of content in a 400 unit view leave
    // 800 to scroll.
    auto& contentRect = content.AddComponent<RectTransform>(
        RectTransformDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1200}});
    scroll.SetContent(&contentRect);
    scroll.SetViewport(view.GetComponent<RectTransform>());
    GameObject& item = AddUi("Item", {0, -100}, {300, 80}, &content);
    item.AddComponent<Probe>();
    // AddUi leaves the default anchors, so they are moved to the content's top centre, from where
    // the item's -100 is measured.
    item.GetComponent<RectTransform>()->SetAnchorMin({0.5f, 1});
    item.GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1});
    app().RunFrame();

    // The item sits at canvas y = -200 + 200 - 100 = -100, screen y 540.
    Input::script().Drag({360, 540}, {360, 740}, 10);
    app().RunFrames(12);
    EXPECT_EQ(Log(), (Events{"Item.down", "Item.up"}));
    // It follows the finger from where the drag began (past the threshold), then coasts on.
    EXPECT_GT(contentRect.anchoredPosition().y, 170.0f);
    // The finger travels 200 pixels; the range allows for the drag threshold below that and for
    // coasting above it.
    EXPECT_LT(contentRect.anchoredPosition().y, 260.0f);

    // Pulled past the top edge, it springs back once released (unscaled time: also at time scale 0).
    Time::SetTimeScale(0.0f);
    // Lets the coasting run out, so it cannot move the content after the position is reset.
    app().Step(2.0);
    scroll.SetVerticalNormalizedPosition(1.0f); // back to the top
    EXPECT_NEAR(contentRect.anchoredPosition().y, 0.0f, 0.01f);
    // Pulls down by 440 pixels while the content is already at its top, which makes its y
    // negative.
    Input::script().Drag({360, 540}, {360, 100}, 5);
    app().RunFrames(7);
    EXPECT_LT(contentRect.anchoredPosition().y, 0.0f);
    app().Step(2.0);
    EXPECT_NEAR(contentRect.anchoredPosition().y, 0.0f, 0.5f);
    // The time scale is global and would otherwise stay at 0 for the code that follows.
    Time::SetTimeScale(1.0f);

    // A tap without movement still clicks the item.
    g_log.clear();
    // The content has sprung back, so the item is at y 540 again.
    Tap({360, 540});
    EXPECT_EQ(Log(), (Events{"Item.down", "Item.up", "Item.click"}));
}
} // namespace
