// The developer tools of the attack scene, on the game as it boots: without the debug switch there is no debug
// button and every way to the debug dialog is silent; with it the two buttons stand in the HUD's left column and
// the dialog binds its controls, runs its fast action (white vehicle or not) and closes in its first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "GameAppTest.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Autoplay.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DebugDialog.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/UI/CanvasLocationBuilder.h"
#include "Scripts/UI/CanvasLocationController.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "TestSupport.h"

using Dialogs::DebugDialog;
using Engine::GameObject;

namespace
{
// The dialog is gone after one frame, so this log line is the proof that its fast action ran. It
// has to match the text the dialog logs.
constexpr const char* FastActionLine = "DO fast debug and CLOSE";

class DebugDialogTest : public GameTests::GameAppTest
{
protected:
    /// The game from its loader scene, through the start-up loader's first scene, to the attack scene, with the
    /// debug switch as given; the attack scene has begun.
    Engine::Scene& BootToHome(bool debugActive)
    {
        app().scenes().LoadScene(Scenes::LOADER_SCENE);
        // The wait ends as soon as the first scene is active and gives up after 600 frames, so a
        // loader that hangs fails the check below instead of blocking the run.
        for (int frame = 0; frame < 600 && ActiveSceneName() != "FirstScene"; ++frame)
            app().RunFrame();
        EXPECT_EQ(ActiveSceneName(), "FirstScene") << "the start-up loader opened no first scene";
        // The switch is set before the attack scene is loaded, because the debug buttons are there
        // or missing according to its value at that time.
        Setups::GlobalConfig* config = Core::Context::GlobalConfig();
        EXPECT_NE(config, nullptr);
        if (config)
            config->IsDebugActive = debugActive;
        Core::Context::SceneManager::LoadScene(SCENES_TYPE::HOME);
        RunUntilScene("Home", 5.0);
        app().RunFrames(2);
        Engine::Scene* scene = app().scenes().activeScene();
        // An ASSERT can't be used in a function that returns a reference, so a missing scene is
        // reported by an exception, which fails the test before anything uses the scene.
        if (!scene || scene->name() != "Home")
            throw std::runtime_error("the attack scene did not open");
        return *scene;
    }
    static DialogsContainer& Container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    // Looks the dialog up by its object's name; nullptr means that none is open, which is how the
    // tests see that it has closed.
    static GameObject* OpenDialog(const Engine::Scene& scene) { return scene.Find("DebugDialog"); }

    /// The screen rectangle of a HUD element (pixels of the 720 x 1280 screen, origin at the lower left).
    static Engine::Rect ScreenRect(const GameObject& object)
    {
        // Two opposite corners are converted and then sorted with min and abs, so width and height
        // stay positive even if the transform mirrors an axis. The result fits rectangles that are
        // not rotated.
        const auto& rect = *object.GetComponent<Engine::Ui::RectTransform>();
        const Engine::Rect local = rect.rect();
        const Engine::Vector2 a = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(rect, {local.x, local.y});
        const Engine::Vector2 b = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(
            rect, {local.x + local.width, local.y + local.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
    {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
        // from 0 to 100 and b starting at 100, 100 < 100 is false.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

TEST_F(DebugDialogTest, WithoutTheDebugSwitchThereAreNoButtonsAndEveryWayToTheDialogIsSilent)
{
    Engine::Scene& scene = BootToHome(false);
    EXPECT_EQ(scene.Find("BtnDebug"), nullptr);
    EXPECT_EQ(scene.Find(UI::CanvasLocationBuilder::DebugDialogButtonName), nullptr);

    // Capturing starts after the boot, so only lines caused by the calls below are searched.
    TestSupport::LogCapture log;
    auto* canvas = scene.FindComponent<CanvasLocationController>();
    ASSERT_NE(canvas, nullptr);
    canvas->OpenDebugWindows();
    canvas->ShowDebugDialog();
    Container().ShowDebugDialog();
    Core::Cheats::DebugWindowController::Show();
    EXPECT_EQ(OpenDialog(scene), nullptr);
    // A dialog runs its fast action in its first step, so one frame has to pass before the missing
    // log line proves anything.
    app().RunFrame();
    EXPECT_FALSE(log.Contains(FastActionLine));
}

TEST_F(DebugDialogTest, WithTheDebugSwitchBothButtonsStandLeftOfTheScreenClearOfTheCounters)
{
    Engine::Scene& scene = BootToHome(true);
    GameObject* panelButton = scene.Find("BtnDebug");
    GameObject* dialogButton = scene.Find(UI::CanvasLocationBuilder::DebugDialogButtonName);
    ASSERT_NE(panelButton, nullptr);
    ASSERT_NE(dialogButton, nullptr);
    for (GameObject* button : {panelButton, dialogButton})
    {
        SCOPED_TRACE(button->name());
        EXPECT_TRUE(button->activeInHierarchy());
        const Engine::Rect rect = ScreenRect(*button);
        EXPECT_GE(rect.x, 0.0f);
        // 240 is a third of the 720 pixel width, and the whole button has to lie within it, not
        // just its left edge.
        EXPECT_LT(rect.x + rect.width, 240.0f) << "the left column";
        for (auto type : {Utils::ResourceType::MONEY, Utils::ResourceType::DREAMS})
        {
            ResourceCounter* counter = ResourceCounter::GetCounterInstance(type);
            ASSERT_NE(counter, nullptr);
            EXPECT_FALSE(Overlap(rect, ScreenRect(counter->gameObject()))) << Engine::EnumName(type);
        }
    }
    EXPECT_FALSE(Overlap(ScreenRect(*panelButton), ScreenRect(*dialogButton)));

    // The second button opens the dialog, which runs its fast action and is gone after its first step.
    TestSupport::LogCapture log;
    // The click opens the dialog at once, so it can be found before any frame has run; the next
    // frame is its first step and its last.
    dialogButton->GetComponent<Engine::Ui::Button>()->Click();
    EXPECT_NE(OpenDialog(scene), nullptr);
    app().RunFrame();
    EXPECT_EQ(OpenDialog(scene), nullptr);
    EXPECT_EQ(log.Count(Engine::Log::Level::Info, FastActionLine), 1u);
}

TEST_F(DebugDialogTest, TheFastActionMovesAnActiveWhiteVehicleAndClosesWithOrWithoutOne)
{
    Engine::Scene& scene = BootToHome(true);
    GameObject* vehicles = scene.Find("Vehicles");
    ASSERT_NE(vehicles, nullptr);
    auto* white = scene.Find("WhiteVehicle")->GetComponent<WhiteVehicle>();
    ASSERT_NE(white, nullptr);
    CrowController* crowd = SceneController::instance->GetCityController()->CrowController();
    ASSERT_NE(crowd, nullptr);
    // A place other than the spawn place, so a vehicle that was moved can be told from one that
    // stayed.
    const Engine::Vector3 away{-9.0f, -5.5f, 0.0f};

    for (bool withVehicle : {false, true})
    {
        SCOPED_TRACE(withVehicle ? "an active white vehicle" : "no active white vehicle");
        // Switching this object decides whether the white vehicle counts as active, which is the
        // one difference between the two rounds.
        vehicles->SetActive(withVehicle);
        // Position, member count and log capture are all taken anew in each round, so what the
        // first round did can't make the second pass.
        white->transform().SetPosition(away);
        const size_t membersBefore = crowd->ActiveMembers().size();
        TestSupport::LogCapture log;
        Container().ShowDebugDialog();
        ASSERT_NE(OpenDialog(scene), nullptr);
        app().RunFrame();
        EXPECT_EQ(OpenDialog(scene), nullptr) << "the panel closes itself in its first step";
        EXPECT_EQ(log.Count(Engine::Log::Level::Info, FastActionLine), 1u);
        if (withVehicle)
        {
            // With an active vehicle the action moves it, adds crowd members and logs no warning
            // about it.
            EXPECT_EQ(white->transform().position(), DebugDialog::WhiteVehicleSpawnPlace);
            EXPECT_GT(crowd->ActiveMembers().size(), membersBefore) << "the vehicle lets out its healers";
            EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "WhiteVehicle"), 0u);
        }
        else
        {
            // Without one the vehicle stays where it was put and exactly one warning names it; the
            // checks above show that the dialog still logs its action and closes.
            EXPECT_EQ(white->transform().position(), away);
            EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "WhiteVehicle"), 1u);
        }
    }
}

TEST_F(DebugDialogTest, AutoplayWithTheDebugSwitchOnPressesNoDebugButtonAndOpensNoSettings)
{
    Engine::Scene& scene = BootToHome(true);
    // The player lives in the persistent scene, not in the attack scene, so it doesn't depend on
    // the attack scene staying loaded.
    auto& player = app().scenes().persistentScene().CreateObject("Autoplay").AddComponent<Core::Autoplay>();
    TestSupport::LogCapture log;
    bool settingsSeen = false;
    for (int frame = 0; frame < 600; ++frame)
    {
        app().RunFrame();
        // The flag is kept once set, because a settings dialog could open and close again before
        // the loop ends.
        settingsSeen = settingsSeen || scene.FindComponent<Dialogs::SettingsDialog>() != nullptr;
    }
    // Guards the two checks below, which would also pass if autoplay had done nothing at all.
    EXPECT_GT(player.tapsSent(), 0) << "autoplay played the attack";
    EXPECT_FALSE(settingsSeen);
    EXPECT_FALSE(log.Contains(FastActionLine));
}

/// Right after the panel on its object has started: presses its give-money button and moves its AOE slider.
class UseControlsOnStart : public Engine::Behaviour
{
protected:
    void OnBegin() override
    {
        // Expects the panel on the same object. It is added after the panel, so it begins once the
        // panel has bound its handlers, and the click and the slider go through those bindings
        // instead of calling a handler directly.
        auto* dialog = GetComponent<DebugDialog>();
        // An unbound control is skipped, so a broken binding shows up as a failed check in the
        // test, not as a crash here.
        if (auto* button = dialog->_btnGiveMoney.Get())
            button->Click();
        if (auto* slider = dialog->_sliderAOE.Get())
            slider->SetValue(2.5f);
    }
};

TEST_F(DebugDialogTest, TheTemplateBindsEveryControlAndTheHandlersDoWhatTheirControlsName)
{
    Engine::Scene& scene = BootToHome(true);
    Container().ShowDebugDialog();
    GameObject* object = OpenDialog(scene);
    ASSERT_NE(object, nullptr);
    DebugDialog& dialog = *object->GetComponent<DebugDialog>();

    // Holds pointers to the dialog's own references, so the loop below can test each binding and
    // name a missing one by its index.
    const Engine::Ref<Engine::Ui::Button>* buttons[] = {
        &dialog._btnClose,
        &dialog._btnClearAll,
        &dialog._btnKillAllHouses,
        &dialog._btnOpenAllCreatures,
        &dialog._btnGiveMoney,
        &dialog._btnOpenAllEquip,
        &dialog._btnCloseAllEquip,
        &dialog._btnCityOpen,
        &dialog._btnRestoreAllBuildingsHP,
        &dialog._btnStatsMonitor,
        &dialog._btnTouch1,
        &dialog._btnTouch2,
        &dialog._btnTouch3,
        &dialog._btnTouch4,
        &dialog._btnTouch5,
        &dialog._btnHideDebug,
        &dialog._btnHideUI,
        &dialog._btnIncreaseDMG,
        &dialog._btnNullTimeCurrentCity,
        &dialog._btn10mTimeCurrentCity,
        &dialog._btnDuskOn,
        &dialog._clearPreviousDestroyinTimeCurrentCityData,
        &dialog._btn9m50sTime,
    };
    for (size_t i = 0; i < std::size(buttons); ++i)
        EXPECT_NE(buttons[i]->Get(), nullptr) << "button " << i;
    ASSERT_NE(dialog._sliderAOE.Get(), nullptr);
    EXPECT_EQ(dialog._sliderAOE->minValue(), 0.5f);
    EXPECT_EQ(dialog._sliderAOE->maxValue(), 5.0f);
    ASSERT_NE(dialog._dropDownSelectorLVL.Get(), nullptr);
    const auto& levels = dialog._dropDownSelectorLVL->options();
    // The selector has one option per city, labelled from 1. With more than one city the first and
    // last labels differ, so the two checks can't both be met by a single option.
    const size_t cities = Utils::GlobalMapUtils::KingdomConfigsAsset()->GetAllCities().size();
    ASSERT_EQ(levels.size(), cities);
    ASSERT_GT(cities, 1u);
    EXPECT_EQ(levels.front(), "1");
    EXPECT_EQ(levels.back(), std::to_string(cities));

    // Before the panel's start: each handler on its own.
    const double money = Utils::ResourcesUtils::GetMoney();
    dialog.GiveMoney();
    // At least the debug sum must have been added; money that comes in from elsewhere does not
    // break the check.
    EXPECT_GE(Utils::ResourcesUtils::GetMoney(), money + DebugDialog::DebugMoney);

    dialog.ChangeTouch3();
    EXPECT_EQ(TouchesArea::AttackSetup().playerTouchAttackType, TOUCH_ATTACK_TYPE::TOUCH_AOE_RADIUS_DMG);

    dialog.Set9MTime();
    // The time is in seconds: 9 minutes 50 are 9 * 60 + 50 = 590.
    EXPECT_EQ(Utils::CitiesUtils::GetTimeDestroyCurrentCity(), 590);
    // The object is only marked for destruction here and can still be reached; the frame below
    // removes it.
    EXPECT_TRUE(object->IsDestroying()) << "the 9:50 button also closes the panel";
    app().RunFrame();
    EXPECT_EQ(OpenDialog(scene), nullptr);

    // The binding at start: controls used right after it reach their handlers before the panel goes.
    Container().ShowDebugDialog();
    object = OpenDialog(scene);
    ASSERT_NE(object, nullptr);
    // Has to be added before the frame, since that one frame both starts the panel and closes it.
    object->AddComponent<UseControlsOnStart>();
    // The first dialog has already given money, so the second grant needs its own starting value.
    const double beforeStart = Utils::ResourcesUtils::GetMoney();
    app().RunFrame();
    EXPECT_GE(Utils::ResourcesUtils::GetMoney(), beforeStart + DebugDialog::DebugMoney);
    // 2.5 lies inside the slider's range of 0.5 to 5, so it arrives unclamped as the skill's area.
    EXPECT_EQ(TouchesArea::AttackSetup().touchSkillArea, 2.5f);
    EXPECT_EQ(OpenDialog(scene), nullptr);
}
} // namespace

namespace
{
/// A screen pixel of a point of a rectangle (its own space, origin at the pivot).
Engine::Vector2 Pixel(const GameObject& object, Engine::Vector2 local = {})
{
    // The default point is the pivot itself; other points are offsets from it in the rectangle's
    // own units, with y upwards.
    return Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*object.GetComponent<Engine::Ui::RectTransform>(),
                                                                     local);
}
/// The screen pixels of a rectangle, every 2 units.
std::vector<Engine::Vector2> Pixels(const GameObject& object)
{
    std::vector<Engine::Vector2> pixels;
    const Engine::Rect r = object.GetComponent<Engine::Ui::RectTransform>()->rect();
    // Sampling starts 2 units inside the lower left corner and stops before the far edges. A
    // rectangle 10 wide from -5 gives x = -3, -1, 1 and 3; one no more than 2 units wide or high
    // gives no points.
    for (float y = r.y + 2.0f; y < r.y + r.height; y += 2.0f)
        for (float x = r.x + 2.0f; x < r.x + r.width; x += 2.0f)
            pixels.push_back(Pixel(object, {x, y}));
    return pixels;
}

TEST_F(DebugDialogTest, ThePanelsOneFrameShowsItsControlsOverTheAttack)
{
    Engine::Scene& scene = BootToHome(true);
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // The reference is taken while the backend is still owned here. Moving the pointer into the
    // app does not move the backend itself, so the reference stays good for as long as the app
    // keeps it.
    Engine::IPaintSurface& surface = *Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));

    Container().ShowDebugDialog();
    GameObject* object = OpenDialog(scene);
    ASSERT_NE(object, nullptr);
    DebugDialog& dialog = *object->GetComponent<DebugDialog>();
    // The panel lives for one frame: where to look is taken before it, the colours from the picture it leaves.
    const Engine::Vector2 gap = Pixel(*object->Find("Panel"), {0.0f, 150.0f});
    // The buttons are sampled well to the left of their pivot, where the letters of a caption are
    // less likely to be hit than in the middle.
    const Engine::Vector2 money = Pixel(dialog._btnGiveMoney->gameObject(), {-120.0f, 0.0f});
    const Engine::Vector2 wipe = Pixel(dialog._btnClearAll->gameObject(), {-120.0f, 0.0f});
    const Engine::Vector2 open = Pixel(dialog._btnCityOpen->gameObject(), {-90.0f, 0.0f});
    const auto title = Pixels(*object->Find("Title"));
    // The caption's parent is taken, so the whole field around the level's text is searched, not
    // just the text's own box.
    const auto level = Pixels(*dialog._dropDownSelectorLVL->captionText()->gameObject().parent());
    const auto tap = Pixels(*dialog._btnTouch3->gameObject().Find("Label"));
    // A finger's height of button: points 38 above and below the middle of two buttons.
    std::vector<Engine::Vector2> tall;
    for (const GameObject* button : {&dialog._btnGiveMoney->gameObject(), &dialog._btnTouch1->gameObject()})
    {
        // The rectangle's x is its left edge measured from the pivot, so adding 20 stays just
        // inside the button whatever its width.
        const float left = button->GetComponent<Engine::Ui::RectTransform>()->rect().x;
        tall.push_back(Pixel(*button, {left + 20.0f, 38.0f}));
        tall.push_back(Pixel(*button, {left + 20.0f, -38.0f}));
    }

    // Every control takes a touch of at least 88 x 88; every caption is one line clear of its button's edges.
    for (auto* button : object->GetComponentsInChildren<Engine::Ui::Button>())
    {
        SCOPED_TRACE(button->gameObject().name());
        const Engine::Rect rect = ScreenRect(button->gameObject());
        // Half a pixel below 88 leaves room for rounding when units are turned into screen pixels.
        EXPECT_GE(rect.width, 87.5f);
        EXPECT_GE(rect.height, 87.5f);
        // A button without a label is checked for its size only.
        const GameObject* labelObject = button->gameObject().Find("Label");
        if (!labelObject)
            continue;
        const auto* label = labelObject->GetComponent<Engine::Ui::Text>();
        ASSERT_NE(label, nullptr);
        const Engine::Rect inner = ScreenRect(*labelObject);
        // The label's box keeps 14 pixels to each side, and the preferred width must fit into that
        // box, so the caption needs no second line.
        EXPECT_GE(inner.x - rect.x, 14.0f) << label->text();
        EXPECT_GE(rect.x + rect.width - (inner.x + inner.width), 14.0f) << label->text();
        EXPECT_LE(label->preferredWidth(), inner.width + 0.5f) << label->text();
    }
    for (const GameObject* control : {&dialog._sliderAOE->gameObject(), &dialog._dropDownSelectorLVL->gameObject()})
        EXPECT_GE(ScreenRect(*control).height, 87.5f) << control->name();
    // This frame draws the panel and also ends it. No other frame may run before the pixels are
    // read, or the picture would no longer show the panel.
    app().RunFrame();
    ASSERT_EQ(OpenDialog(scene), nullptr);
    // With the variable set the picture is kept in that folder; otherwise it goes into the test's
    // own directory.
    const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : _dir.path()) / "debug_dialog.png";
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot(file.string()));

    auto read = [&surface](Engine::Vector2 p) {
        // The casts drop the fraction, so a point at 100.7 reads pixel 100.
        return surface.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // One pixel above 0.8 in all three channels is enough, and an empty list gives false. White
    // lettering passes, while an orange of 1.0, 0.6, 0.2 fails on green and blue.
    auto anyLight = [&](const std::vector<Engine::Vector2>& pixels) {
        return std::any_of(pixels.begin(), pixels.end(), [&](Engine::Vector2 p) {
            const Engine::Color c = read(p);
            return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
        });
    };
    const Engine::Color panel = read(gap);
    const Engine::Color button = read(money);
    // The channel differences are added up, so three small ones count together: 0.06 + 0.05 + 0.05
    // = 0.16 is just enough.
    EXPECT_GT(std::abs(button.r - panel.r) + std::abs(button.g - panel.g) + std::abs(button.b - panel.b), 0.15f)
        << "a command button on the panel";
    for (Engine::Vector2 p : tall)
    {
        const Engine::Color c = read(p);
        // Compares channels with each other, not with a fixed colour, so a somewhat lighter or
        // darker orange still passes.
        EXPECT_GT(c.r, c.b + 0.3f) << "the orange of a button at (" << p.x << ", " << p.y << ")";
    }
    const Engine::Color red = read(wipe);
    EXPECT_GT(red.r, red.g + 0.15f) << "the red wipe button";
    const Engine::Color green = read(open);
    EXPECT_GT(green.g, green.r) << "the green open-city button";
    EXPECT_TRUE(anyLight(title)) << "the title is drawn";
    EXPECT_TRUE(anyLight(level)) << "the level selector shows its first level";
    EXPECT_TRUE(anyLight(tap)) << "the tap buttons carry their numbers";
}
} // namespace
