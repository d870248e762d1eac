// The screen-fitting components on the screens a phone or tablet reports.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Camera/CameraResizer.h"
#include "ApplicationLibrary/Canvas/CanvasResizer.h"
#include "ApplicationLibrary/Canvas/SafeAreaBottomResizer.h"
#include "ApplicationLibrary/Canvas/SafeAreaTopResizer.h"
#include "ApplicationLibrary/Canvas/SquareResizer.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"
#include "TestSupport.h"

namespace
{
using namespace CodeBase::ApplicationLibrary::ScreenFitting;

// One screen with the results expected on it. PrintTo lets GoogleTest show the screen size in its
// messages in place of raw bytes.
struct ScreenCase
{
    const char* name;
    int width;
    int height;
    float referenceHeight;
    bool cameraResized;
    // Where cameraResized is false, this is the 5 the camera was built with.
    float orthographicSize;
    float squareScale; // of a source scale of 2
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }
};

// A test calls Start first and then Load, which needs the application. A safe area has to be set
// between the two, so that it is in place when the resizers start.
class ScreenFittingTest : public ::testing::Test
{
protected:
    void Start(int width, int height)
    {
        // The cached resolution is static and outlives an application, so it is cleared before a
        // screen of another size is set up.
        SquareResizer::ResetForTests();
        Engine::ApplicationConfig config = TestSupport::HeadlessConfig(_dir.path());
        config.width = width;
        config.height = height;
        _app = std::make_unique<Engine::Application>(config);
    }
    Engine::Scene& Load(Engine::SceneBuilder builder)
    {
        // The builder runs during the frames below, while the test's locals that it captures by
        // reference are still alive.
        _app->scenes().Register("Fit", 1, std::move(builder));
        _app->scenes().LoadScene("Fit");
        _app->RunFrame(); // switches at the end of the frame
        _app->RunFrame(); // pending starts run
        return *_app->scenes().activeScene();
    }
    void TearDown() override
    {
        // The safe area is static too; without this, the notch of one test would shift the layout
        // of the next.
        Engine::Ui::Screen::SetSafeArea(std::nullopt);
        _app.reset();
        SquareResizer::ResetForTests();
    }

    // Declared before _app, so it is destroyed after it and the folder outlasts the application
    // that uses it.
    TestSupport::TempDir _dir;
    std::unique_ptr<Engine::Application> _app;
};

class ScreenFittingByScreen : public ScreenFittingTest, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(ScreenFittingByScreen, EachResizerFitsTheScreenOnce)
{
    const ScreenCase& c = GetParam();
    Start(c.width, c.height);
    int canvasEvents = 0;
    int cameraEvents = 0;
    Engine::Scene& scene = Load([&](Engine::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::Canvas>();
        canvas.AddComponent<Engine::Ui::CanvasScaler>();
        // Subscribed while the scene is being built, before the starts run, so the resize made at
        // start is counted.
        canvas.AddComponent<CanvasResizer>().OnCanvasResized += [&] { ++canvasEvents; };

        auto& camera = s.CreateObject("Camera");
        camera.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
        camera.AddComponent<CameraResizer>().OnCameraResized += [&] { ++cameraEvents; };

        auto& square = s.CreateObject("Square");
        // The z of 3 differs from the 1 expected later, which shows that the resizer sets z itself
        // and doesn't scale it.
        square.transform().SetLocalScale({2.0f, 2.0f, 3.0f});
        square.AddComponent<SquareResizer>();
    });

    auto* canvas = scene.Find("Canvas");
    // The reference width stays 720 and the height follows the aspect. 1080 x 2340 gives 720 x
    // 2340 / 1080 = 1560. For 1536 x 2048 the same sum gives 960, but 1280 is expected, so the
    // height doesn't drop below that of the reference screen.
    EXPECT_EQ(canvas->GetComponent<Engine::Ui::CanvasScaler>()->referenceResolution(),
              Engine::Vector2(720.0f, c.referenceHeight));
    EXPECT_EQ(canvasEvents, 1);
    // The scale it sets lasts until the canvas update places the screen-space canvas again.
    canvas->GetComponent<CanvasResizer>()->SetupCanvas();
    EXPECT_EQ(canvas->transform().localScale(), Engine::Vector3(0.01f, 0.01f, 0.01f));
    // Unlike the camera, the canvas is set up again on every call, so a second event is expected.
    EXPECT_EQ(canvasEvents, 2);

    auto* camera = scene.Find("Camera");
    auto* resizer = camera->GetComponent<CameraResizer>();
    EXPECT_EQ(resizer->Resized(), c.cameraResized);
    EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->orthographicSize(), c.orthographicSize);
    EXPECT_EQ(cameraEvents, c.cameraResized ? 1 : 0);
    // A second set-up after resizing changes nothing.
    camera->GetComponent<Engine::Camera>()->SetOrthographicSize(3.0f);
    // The size was changed to 3 by hand; if the set-up ran again, it would overwrite that value
    // and raise a second event.
    resizer->SetupCamera();
    // Where the camera wasn't resized, the outcome of the second call is left unchecked.
    if (c.cameraResized)
    {
        EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->orthographicSize(), 3.0f);
        EXPECT_EQ(cameraEvents, 1);
    }

    // From a source scale of 2, 1.84 means a factor of 0.92 on the tall phone and 2.08 a factor of
    // 1.04 on the tablet. The x scale is thus multiplied, not replaced.
    EXPECT_NEAR(scene.Find("Square")->transform().localScale().x, c.squareScale, 1e-5f);
    EXPECT_EQ(scene.Find("Square")->transform().localScale().z, 1.0f);
    EXPECT_EQ(SquareResizer::CachedScreenResolution(),
              Engine::Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
}

// The first two screens share the 9:16 shape but not the pixel count and expect equal results, so
// the fit depends on the aspect and not on the resolution.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFittingByScreen,
                         ::testing::Values(ScreenCase{"Reference", 720, 1280, 1280.0f, true, 9.0f, 2.0f},
                                           ScreenCase{"FullHd", 1080, 1920, 1280.0f, true, 9.0f, 2.0f},
                                           ScreenCase{"TallPhone", 1080, 2340, 1560.0f, true, 9.75f, 1.84f},
                                           ScreenCase{"Tablet", 1536, 2048, 1280.0f, false, 5.0f, 2.08f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ScreenFittingTest, SquareResizerUsesTheResolutionCachedFirst)
{
    Start(1080, 2340);
    SquareResizer::Initialize();
    _app.reset();
    Start(1536, 2048);
    SquareResizer::Initialize(); // what the game context does
    Engine::Scene& scene = Load([](Engine::Scene& s) { s.CreateObject("Square").AddComponent<SquareResizer>(); });
    // Start clears the cache, so the second Initialize stores 1536 x 2048. The square has a source
    // scale of 1, and the tablet's factor makes it 1.04.
    EXPECT_NEAR(scene.Find("Square")->transform().localScale().x, 1.04f, 1e-5f);
}

TEST_F(ScreenFittingTest, TopResizerMovesBelowTheNotch)
{
    Start(1080, 2340);
    // The rectangle is measured from the bottom: it starts at 60 and is 2190 high, so its top edge
    // is at 2250 of 2340.
    Engine::Ui::Screen::SetSafeArea(Engine::Rect{0.0f, 60.0f, 1080.0f, 2190.0f}); // 90 px notch at the top
    Engine::Scene& scene = Load([](Engine::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::Canvas>();
        auto& bar = s.CreateObject("TopBar", &canvas);
        bar.AddComponent<Engine::Ui::RectTransform>(Engine::Ui::RectTransformDef{.anchoredPosition = {30.0f, -20.0f}});
        bar.AddComponent<SafeAreaTopResizer>();
    });
    // Minus half the top inset: -0.5 x (2340 - (2190 + 60)) = -45; x becomes 0.
    auto* rect = scene.Find("TopBar")->GetComponent<Engine::Ui::RectTransform>();
    // The offset is added to the bar's own y: -20 - 45 = -65.
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, -65.0f));
}

TEST_F(ScreenFittingTest, TopOffsetIsFixedOnTheNotchedModelFamily)
{
    struct Case
    {
        const char* model;
        float offset;
    };
    // The first two models match whatever the case and wherever the name begins, and get -85 for
    // the same screen. "PLANE" contains "ANE" but no "ANE-", so it gets the computed -45, as an
    // unknown model does.
    for (const Case& c :
         {Case{"ANE-LX1", -85.0f}, Case{"huawei ane-l21", -85.0f}, Case{"Desktop", -45.0f}, Case{"PLANE", -45.0f}})
        EXPECT_EQ(SafeAreaTopResizer::TopOffset(c.model, 2340.0f, 60.0f, 2190.0f), c.offset) << c.model;
    // With a safe area as high as the screen the inset is 0, and so is the offset.
    EXPECT_EQ(SafeAreaTopResizer::TopOffset("Desktop", 1280.0f, 0.0f, 1280.0f), 0.0f);
}

TEST_F(ScreenFittingTest, BottomResizerRaisesByFixedSteps)
{
    Start(720, 1280);
    Engine::Scene& scene = Load([](Engine::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Engine::Ui::Canvas>();
        auto& panel = s.CreateObject("Panel", &canvas);
        panel.AddComponent<Engine::Ui::RectTransform>(Engine::Ui::RectTransformDef{.anchoredPosition = {12.0f, 5.0f}});
        panel.AddComponent<SafeAreaBottomResizer>();
    });
    auto* panel = scene.Find("Panel");
    auto* resizer = panel->GetComponent<SafeAreaBottomResizer>();
    // The steps add up: 5 + 65 = 70 after the first call, then 70 + 40 = 110 after the second.
    // Unlike the top resizer, this one keeps x at 12.
    resizer->GiveAreForbanner();
    EXPECT_EQ(panel->GetComponent<Engine::Ui::RectTransform>()->anchoredPosition(), Engine::Vector2(12.0f, 70.0f));
    resizer->GiveAreForMenuButton();
    EXPECT_EQ(panel->GetComponent<Engine::Ui::RectTransform>()->anchoredPosition(), Engine::Vector2(12.0f, 110.0f));
}
} // namespace
