// Press feedback, click and touch relays, toggles, the expanding menu, the number keyboard, swipes, the scene base.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/UI_Button/CustomUIButton.h"
#include "ApplicationLibrary/UI_Button/OnTouchListener.h"
#include "ApplicationLibrary/UI_Button/ScaleTouuchBtnObj.h"
#include "ApplicationLibrary/UI_Button/UITrigger.h"
#include "ApplicationLibrary/UI_Button/UITriggerArea.h"
#include "ApplicationLibrary/View/CommonScene.h"
#include "ApplicationLibrary/View/CrossToggleButton.h"
#include "ApplicationLibrary/View/GameMovingObject.h"
#include "ApplicationLibrary/View/ItemsSlider.h"
#include "ApplicationLibrary/View/Keyboard.h"
#include "ApplicationLibrary/View/OpaqueClickButton.h"
#include "ApplicationLibrary/View/Physics2DClickDetector.h"
#include "ApplicationLibrary/View/ScaleTouchButton.h"
#include "ApplicationLibrary/View/SpriteSwap2DButton.h"
#include "ApplicationLibrary/View/SpriteSwapToggleButton.h"
#include "ApplicationLibrary/View/SwipeDetector.h"
#include "ApplicationLibrary/View/Tint2DButton.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Physics2D.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"
#include "Scripts/SelfDestroy.h"

using namespace Corvinth::Hexmoor::Library::View;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using CodeBase::ApplicationLibrary::View::SwipeDetector;
using CodeBase::ApplicationLibrary::View::SwipeDirection;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Gives each test a running app with a fresh scene and one canvas. Tests drive the widgets in two
// ways: scripted input followed by frames, which goes through hit testing, or a direct call of a
// handler, which skips it.
class ButtonWidgetsTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) {
            scene = &s;
            canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        });
    }
    void TearDown() override
    {
        // Listeners added by a test capture its local variables by reference, and those are gone
        // once the body ends. They are dropped here before the base class shuts the app down.
        Messenger::ResetForTests();
        GameAppTest::TearDown();
    }
    /// A 200 x 100 element in the middle of the screen (360, 640).
    GameObject& Element(const std::string& name)
    {
        // Each element gets the same rectangle, x 260 to 460 and y 590 to 690, so several of them
        // overlap. A test that needs one out of many should click it directly instead of tapping
        // the screen.
        return Scenes::MakeRect(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 100.0f});
    }
    // Runs whole app frames one after another. A frame is 1/60 s, so 9 frames make 0.15 s; the
    // frame counts in the tests rest on this step.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app().RunFrame();
    }
    // One event object shared by all direct handler calls, for tests where the pointer's position
    // does not matter.
    static Engine::PointerEventData& Data()
    {
        static Engine::PointerEventData data;
        return data;
    }

    Engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(ButtonWidgetsTest, CustomButtonShrinksAndDimsWhilePressedEvenWhenTheGameIsPaused)
{
    GameObject& object = Element("Button");
    Scenes::AddImage(object, "", Engine::Color::white());
    object.AddComponent<Engine::Ui::Button>();
    // Checked before the component is added, so the group found afterwards can only come from
    // CustomUIButton.
    ASSERT_EQ(object.GetComponent<Engine::Ui::CanvasGroup>(), nullptr);
    auto& custom = object.AddComponent<CustomUIButton>();
    Engine::Ui::CanvasGroup* group = object.GetComponent<Engine::Ui::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a canvas group is added at creation";
    EXPECT_EQ(custom.targetCanvasGroup(), group);
    // With the time scale at 0 scaled time stands still, so the press animation passes only if it
    // runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);

    Engine::Input::script().Press({360.0f, 640.0f});
    Frames(9); // 0.15 s
    EXPECT_NEAR(object.transform().localScale().x, 0.92f, 1e-4f);
    EXPECT_NEAR(object.transform().localScale().y, 0.92f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.9f, 1e-4f);

    Engine::Input::script().Release();
    Frames(9);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
}

TEST_F(ButtonWidgetsTest, ScaleButtonsShrinkOnPressAndAlwaysRestoreOnRelease)
{
    GameObject& plain = Element("Plain");
    // Uneven on purpose: the press must multiply the object's own scale by 0.8, giving 2 * 0.8 =
    // 1.6 and 3 * 0.8 = 2.4, not set a fixed size.
    plain.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    auto& obj = plain.AddComponent<ScaleTouuchBtnObj>();
    GameObject& locked = Element("Locked");
    auto& lockedButton = locked.AddComponent<Engine::Ui::Button>();
    lockedButton.SetInteractable(false);
    auto& scale = locked.AddComponent<ScaleTouchButton>();
    scale._touchOnlyInteractible = true;
    scale.IsNeedToForceStartLocalScale = true;
    scale.startLocalScale = {1.5f, 1.5f, 1.0f};
    Frames(1);

    obj.OnPointerDown(Data());
    EXPECT_NEAR(plain.transform().localScale().x, 1.6f, 1e-5f);
    EXPECT_NEAR(plain.transform().localScale().y, 2.4f, 1e-5f);
    // The pressed scale carries only x and y; z drops to exactly 0 although it was 1.
    EXPECT_EQ(plain.transform().localScale().z, 0.0f);
    // Set while the button is still pressed, so the release has to go to the new rest scale and
    // not back to (2, 3).
    obj.SetInitialScale({1.0f, 1.0f, 1.0f});
    obj.OnPointerUp(Data());
    EXPECT_EQ(plain.transform().localScale().x, 1.0f) << "the rest scale set from code";

    scale.OnPointerDown(Data());
    // The object still has its original scale of 1 here: the forced rest scale of 1.5 has not been
    // applied yet, and the refused press does not apply it either.
    EXPECT_EQ(locked.transform().localScale().x, 1.0f) << "a non-interactable button does not shrink";
    scale.OnPointerUp(Data());
    // The release does not ask whether the button is interactable or whether the press did
    // anything.
    EXPECT_EQ(locked.transform().localScale().x, 1.5f) << "the release resets to the forced rest scale";
    lockedButton.SetInteractable(true);
    scale.OnPointerDown(Data());
    // The press starts from the forced rest scale: 1.5 * 0.8 = 1.2.
    EXPECT_NEAR(locked.transform().localScale().x, 1.2f, 1e-5f);
}

TEST_F(ButtonWidgetsTest, TwoDimensionalButtonsSwapSpriteAndTintWhilePressedAndRelayClicks)
{
    GameObject& swapObject = scene->CreateObject("Swap");
    auto& swapRenderer = swapObject.AddComponent<Engine::SpriteRenderer>();
    swapRenderer.SetSprite("normal");
    auto& swap = swapObject.AddComponent<SpriteSwap2DButton>();
    swap._pressedSprite = "pressed";
    GameObject& tintObject = scene->CreateObject("Tint");
    auto& tintRenderer = tintObject.AddComponent<Engine::SpriteRenderer>();
    tintRenderer.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto& tint = tintObject.AddComponent<Tint2DButton>();
    tint._pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
    int clicks = 0;
    swap.OnClick += [&] { ++clicks; };
    tint.OnClick += [&] { ++clicks; };

    swap.OnPointerDown(Data());
    tint.OnPointerDown(Data());
    EXPECT_EQ(swapRenderer.sprite(), "pressed");
    EXPECT_EQ(tintRenderer.color().r, 1.0f);
    // Changed between press and release, so the renderer has to follow at once; the release below
    // still returns to "normal".
    swap.SetPressedSprite("pressed2");
    EXPECT_EQ(swapRenderer.sprite(), "pressed2") << "a new sprite shows at once";
    swap.OnPointerUp(Data());
    tint.OnPointerUp(Data());
    EXPECT_EQ(swapRenderer.sprite(), "normal");
    // The colour the renderer had before the press comes back, though the component was never told
    // it.
    EXPECT_FLOAT_EQ(tintRenderer.color().b, 0.6f);
    // The button is not pressed now, so a new normal colour reaches the renderer without waiting
    // for another press.
    tint.SetNormalColor(Engine::Color::white());
    EXPECT_EQ(tintRenderer.color().b, 1.0f);
    swap.OnPointerClick(Data());
    tint.OnPointerClick(Data());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonWidgetsTest, RelaysReachTheirTargets)
{
    GameObject& area = Element("Area");
    // Alpha 0 makes the area invisible, yet it has to stay a target for hit testing.
    area.AddComponent<UITriggerArea>(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& trigger = area.AddComponent<UITrigger>();
    auto& listener = area.AddComponent<OnTouchListener>();
    int actions = 0;
    int broadcasts = 0;
    trigger.SetPointerDownAction([&] { ++actions; });
    Messenger::AddListener(MessengerKeys::ON_POINTER_DOWN, [&] { ++broadcasts; });
    EXPECT_EQ(listener._onPointerDownEvent, MessengerKeys::ON_POINTER_DOWN);

    // The first tap hits the middle of the area. The second, at (700, 40), lies outside its
    // rectangle, so both counters must stop at 1.
    Engine::Input::script().Tap({360.0f, 640.0f}).Tap({700.0f, 40.0f});
    Frames(6);
    EXPECT_EQ(actions, 1) << "an invisible trigger area still takes its touch";
    EXPECT_EQ(broadcasts, 1);

    // An empty function clears the action. Calling an empty std::function would throw, so the
    // trigger has to check for it first.
    trigger.SetPointerDownAction({});
    trigger.OnPointerDown(Data()); // without an action: nothing

    GameObject& image = Element("Opaque");
    auto& img = image.AddComponent<Engine::Ui::Image>();
    image.AddComponent<OpaqueClickButton>();
    Frames(1);
    EXPECT_FLOAT_EQ(img.alphaHitTestMinimumThreshold(), 0.4f);

    GameObject& body = scene->CreateObject("Body");
    auto& detector = body.AddComponent<Physics2DClickDetector>();
    int clicks = 0;
    detector.OnClick += [&] { ++clicks; };
    // Called directly, so this covers only the relay from the handler to OnClick and not the
    // physics hit test.
    detector.OnPointerClick(Data());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonWidgetsTest, TogglesFlipOnClicksAndShowTheirStateOnlyOnceWritten)
{
    GameObject& crossObject = Element("Cross");
    auto& button = crossObject.AddComponent<Engine::Ui::Button>();
    GameObject& cross = Element("CrossMark");
    auto& toggle = crossObject.AddComponent<CrossToggleButton>();
    toggle._crossObject = &cross;
    std::vector<bool> seen;
    // Records each raised value in order, so repeated writes can be told from real changes.
    toggle.OnCheckChanged += [&](bool checked) { seen.push_back(checked); };
    Frames(1);
    EXPECT_TRUE(cross.activeSelf()) << "the editor state stays until IsChecked is written";

    button.Click();
    // The first click turns the toggle from unchecked to checked, and checked hides the cross: the
    // mark shows the unchecked state.
    EXPECT_FALSE(cross.activeSelf());
    button.Click();
    EXPECT_TRUE(cross.activeSelf());
    // The second click already left it unchecked. This third write gives the last `false` in the
    // list, so listeners must cope with a value they have seen before.
    toggle.SetIsChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false})) << "a write of the same value is raised too";

    GameObject& swapObject = Element("Swap");
    auto& image = swapObject.AddComponent<Engine::Ui::Image>();
    auto& group = swapObject.AddComponent<Engine::Ui::CanvasGroup>();
    swapObject.AddComponent<Engine::Ui::Button>();
    auto& swap = swapObject.AddComponent<SpriteSwapToggleButton>();
    swap._checkedSprite = "on";
    swap._uncheckedSprite = "off";
    // No frame is run after the write: sprite and alpha have to change within the call itself.
    swap.SetIsChecked(true);
    EXPECT_EQ(image.sprite(), "on");
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    swap.SetIsChecked(false);
    EXPECT_EQ(image.sprite(), "off");
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);

    Engine::Destroy(&crossObject);
    Frames(1);
    EXPECT_TRUE(button.onClick.Empty()) << "destruction removes the click listeners";
}

TEST_F(ButtonWidgetsTest, ItemsSliderExpandsAnimatedOrAtOnceAndRaisesOncePerChange)
{
    // The toggle's own position, y = 20, is where the items gather when collapsed.
    GameObject& toggle = Scenes::MakeRect(*canvas, "Toggle", {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, 20.0f}, {50, 50});
    auto& button = toggle.AddComponent<Engine::Ui::Button>();
    auto& slider = canvas->AddComponent<ItemsSlider>();
    slider._button = &button;
    std::vector<Engine::Ui::RectTransform*> items;
    for (float y : {100.0f, 200.0f})
    {
        // The items are placed at their expanded positions before the first frame. The slider has
        // to remember y = 100 and 200 before it collapses them, or it could not send them back.
        GameObject& item = Scenes::MakeRect(*canvas, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {10.0f, y}, {50, 50});
        items.push_back(item.GetComponent<Engine::Ui::RectTransform>());
        slider._items.push_back(items.back());
    }
    std::vector<bool> events;
    slider.OnExpandChanged += [&](bool e) { events.push_back(e); };
    Frames(1);
    EXPECT_EQ(items[1]->anchoredPosition().y, 20.0f) << "collapsed onto the toggle at start";

    // The second argument turns the animation off, so the positions are final without running a
    // frame.
    slider.SetExpanded(true, false);
    EXPECT_EQ(items[0]->anchoredPosition().y, 100.0f);
    EXPECT_EQ(items[1]->anchoredPosition().y, 200.0f);
    slider.SetExpanded(true, false);
    EXPECT_EQ(events.size(), 1u) << "the same state again does nothing";

    button.Click(); // collapses over 0.2 s
    Frames(6);      // 0.1 s
    // Halfway through 0.2 s the second item is halfway between 200 and 20, that is at 110. The
    // tolerance of 1 leaves room for rounding in the frame time.
    EXPECT_NEAR(items[1]->anchoredPosition().y, 110.0f, 1.0f);
    // 18 frames in all, 0.3 s, is past the end of the move, and the item must then rest exactly on
    // the toggle without overshooting.
    Frames(12);
    EXPECT_EQ(items[1]->anchoredPosition().y, 20.0f);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

// Keeps the keyboard's calls in the order they came, so tests can check both the values and how
// often each was raised.
class RecordingKeyboardCallback : public Keyboard::ICallback
{
public:
    void OnNumberInput(int number) override { numbers.push_back(number); }
    void OnDeleteNumber() override { ++deletes; }
    void OnVisibilityChanged(bool visible) override { visibility.push_back(visible); }
    std::vector<int> numbers;
    int deletes = 0;
    std::vector<bool> visibility;
};

TEST_F(ButtonWidgetsTest, KeyboardTypesDigitsAndSlidesAwayOnce)
{
    GameObject& object = scene->CreateObject("Keyboard");
    // The position at the start is the one Show() returns to.
    object.transform().SetPosition({4.0f, 1.0f, 0.0f});
    object.AddComponent<GameMovingObject>();
    std::vector<Engine::Ui::Button*> digits;
    auto& keyboard = object.AddComponent<Keyboard>();
    for (int i = 0; i < 10; ++i)
    {
        digits.push_back(&Element("Digit").AddComponent<Engine::Ui::Button>());
        // A button's place in this list is the digit it types, so the order of adding matters.
        keyboard._numberButtons.push_back(digits.back());
    }
    auto& del = Element("Del").AddComponent<Engine::Ui::Button>();
    keyboard._delButton = &del;
    keyboard._hiddenPosition = {-16.0f, -3.0f};
    Frames(1);

    // Capturing starts after setup, so only warnings from the click below are counted.
    TestSupport::LogCapture log;
    digits[7]->Click();
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "[Keyboard]"), 1u) << "no callback: ignored with a warning";

    // The local pointer keeps the recorder alive until the end of the test, whatever the keyboard
    // does with its own handle.
    auto callback = std::make_shared<RecordingKeyboardCallback>();
    keyboard.Callback = callback;
    digits[7]->Click();
    digits[0]->Click();
    del.Click();
    EXPECT_EQ(callback->numbers, (std::vector<int>{7, 0}));
    EXPECT_EQ(callback->deletes, 1);

    keyboard.Hide(); // 20 units at 40 per second
    // Called while the first slide is still running; it must neither restart the move nor notify
    // again.
    keyboard.Hide();
    // The state changes as soon as hiding begins, not when the slide ends.
    EXPECT_FALSE(keyboard.Visible());
    Frames(15);
    // 15 frames are 0.25 s, or 10 of the 20 horizontal units: 4 - 10 = -6.
    EXPECT_NEAR(object.transform().position().x, -6.0f, 0.05f);
    // 31 frames in all are just over the 0.5 s the slide takes, so the keyboard has arrived.
    Frames(16);
    EXPECT_NEAR(object.transform().position().x, -16.0f, 1e-4f);
    EXPECT_NEAR(object.transform().position().y, -3.0f, 1e-4f);
    EXPECT_EQ(callback->visibility, (std::vector<bool>{false})) << "hiding twice notifies once";

    keyboard.Show();
    Frames(31);
    EXPECT_NEAR(object.transform().position().x, 4.0f, 1e-4f);
    keyboard.HideImmediately();
    // No frame is run in between: the jump is done within the call, and it still notifies the
    // callback as a slide does.
    EXPECT_EQ(object.transform().position().x, -16.0f);
    EXPECT_EQ(callback->visibility, (std::vector<bool>{false, true, false}));
}

// One drag. Its length is given in multiples of the detector's threshold, so the cases hold for
// any threshold, and `extraPixels` pushes a move just past the limit. `expected` is the number of
// the SwipeDirection value: 0 up, 1 down, 2 right, 3 left.
struct SwipeCase
{
    const char* name;
    Vector2 move; // in thresholds
    float extraPixels;
    int expected; // -1: nothing
};

// The base fixture takes no parameter, so the parameter interface is mixed in beside it.
class SwipeTest : public ButtonWidgetsTest, public ::testing::WithParamInterface<SwipeCase>
{
};

TEST_P(SwipeTest, ReportsTheMainDirectionOfAMoveBeyondTheThreshold)
{
    auto& detector = scene->CreateObject("Swipe").AddComponent<SwipeDetector>();
    float threshold = detector.swipeThreshold();
    // Works out to 150 pixels on the 1280-pixel-high test screen: 640 / 6.4 = 100, times 1.5.
    ASSERT_NEAR(threshold, 1280.0f * 0.5f / 6.4f * 1.5f, 0.01f);
    std::vector<SwipeDirection> seen;
    detector.OnSwipe += [&](SwipeDirection d) { seen.push_back(d); };
    const SwipeCase& c = GetParam();
    Vector2 from{360.0f, 640.0f};
    // The extra pixels lengthen a move in its own direction, and an axis without movement stays at
    // exactly 0. For "Down" y is -1 * 150 - 1 = -151 and x is 0.2 * 150 + 1 = 31.
    auto grow = [&](float v) { return v == 0.0f ? 0.0f : v * threshold + (v > 0 ? c.extraPixels : -c.extraPixels); };
    Vector2 to{from.x + grow(c.move.x), from.y + grow(c.move.y)};
    // The drag is spread over several steps, and the frames below run beyond its end so that the
    // release is handled too.
    Engine::Input::script().Drag(from, to, 4);
    Frames(8);
    if (c.expected < 0)
        EXPECT_TRUE(seen.empty());
    else
        EXPECT_EQ(seen, (std::vector<SwipeDirection>{static_cast<SwipeDirection>(c.expected)}));
}

// The longer axis decides: "Right" moves 151 by 76 pixels and reports only right. The limit itself
// does not count, so exactly 150 pixels gives nothing. With equal axes, 225 by 225, there is no
// main direction and nothing is reported, however long the move.
INSTANTIATE_TEST_SUITE_P(Moves, SwipeTest,
                         ::testing::Values(SwipeCase{"Up", {0.0f, 1.0f}, 1.0f, 0},
                                           SwipeCase{"Down", {0.2f, -1.0f}, 1.0f, 1},
                                           SwipeCase{"Right", {1.0f, 0.5f}, 1.0f, 2},
                                           SwipeCase{"Left", {-1.5f, 0.0f}, 0.0f, 3},
                                           SwipeCase{"ExactlyTheThreshold", {0.0f, 1.0f}, 0.0f, -1},
                                           SwipeCase{"WithinTheThreshold", {0.5f, -0.5f}, 0.0f, -1},
                                           SwipeCase{"Diagonal", {1.5f, 1.5f}, 0.0f, -1}),
                         [](const ::testing::TestParamInfo<SwipeCase>& p) { return std::string(p.param.name); });

// Makes the protected back-key hook countable from a test.
class BackKeyScene : public CommonScene
{
public:
    int backKeys = 0;

protected:
    void OnBackKey() override { ++backKeys; }
};

TEST_F(ButtonWidgetsTest, SceneBaseKeepsTheScreenAwakeAndAnswersTheReleasedBackKey)
{
    // Set to another value first, so the check below proves that adding the scene component
    // changed it.
    Engine::Ui::Screen::SetSleepTimeout(Engine::Ui::Screen::SystemSetting);
    auto& base = scene->CreateObject("Scene").AddComponent<BackKeyScene>();
    EXPECT_EQ(Engine::Ui::Screen::sleepTimeout(), Engine::Ui::Screen::NeverSleep);
    Engine::Input::script().KeyPress(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(base.backKeys, 0) << "the press alone does not count";
    Frames(2);
    EXPECT_EQ(base.backKeys, 1);
    // Quitting only raises a request on the app; the test goes on running after it.
    base.Quit();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(ButtonWidgetsTest, SelfDestroyRemovesItsObjectAfterTheDelay)
{
    GameObject& object = scene->CreateObject("Shortlived");
    object.AddComponent<Assets::Scripts::SelfDestroy>()._delayDestroy = 0.5f;
    // The reference turns null once the object is destroyed, so it can be asked safely where a
    // plain pointer would dangle.
    Engine::Ref<GameObject> ref(&object);
    // 25 frames are about 0.42 s, short of the 0.5 s delay; the 10 frames after that bring it to
    // about 0.58 s.
    Frames(25);
    EXPECT_NE(ref.Get(), nullptr);
    Frames(10);
    EXPECT_EQ(ref.Get(), nullptr);
}
} // namespace
