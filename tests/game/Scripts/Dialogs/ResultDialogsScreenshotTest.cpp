// Pictures of the dialogs that end an attack at 720 x 1280: the level-complete dialog after its schedule (three
// stars, the reward, the exit button), the closed prize box, and the defeat dialog over the daylit city.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Rendering.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
class ResultDialogsScreenshotTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        // Only the frame a test looks at is painted: the frames stepped through run the same, unpainted.
        Engine::Screenshots::SetPaintOnlyCapturedFrames(true);
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Screenshots::SetPaintOnlyCapturedFrames(false);
        CityStateFixture::TearDown();
    }
    template <class T> T* Find() { return app().scenes().activeScene()->FindComponent<T>(); }
    Engine::Color PixelAt(const Engine::GameObject& uiObject, Engine::Vector2 offset = {})
    {
        const auto* rect = uiObject.GetComponent<Engine::Ui::RectTransform>();
        EXPECT_NE(rect, nullptr) << uiObject.name();
        if (!rect)
            return {};
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, offset);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Save(const std::string& name)
    {
        Engine::Screenshots::SetPaintOnlyCapturedFrames(false);
        app().RunFrame();
        Engine::Screenshots::SetPaintOnlyCapturedFrames(true);
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / name).string()));
    }
    static bool IsStarGold(Engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }

    Engine::IPaintSurface* surface = nullptr;
};

TEST_F(ResultDialogsScreenshotTest, TheLevelCompleteDialogShowsThreeStarsTheRewardAndTheExit)
{
    app().Step(30.0); // a fall after 30 s of night: three stars
    SceneController::instance->ShowNextLevelDialog();
    app().Step(3.0);
    auto* dialog = Find<Dialogs::NextLvlDialog>();
    ASSERT_NE(dialog, nullptr);
    Save("level_complete.png");

    for (const auto* star : {&dialog->_star1, &dialog->_star2, &dialog->_star3})
    {
        ASSERT_NE(star->Get(), nullptr);
        EXPECT_TRUE(IsStarGold(PixelAt((*star)->gameObject()))) << (*star)->gameObject().name();
    }
    ASSERT_NE(dialog->_txtCounterMoney.Get(), nullptr);
    EXPECT_EQ(dialog->_txtCounterMoney->text(),
              CodeBase::ApplicationLibrary::Utils::TextUtils::FormatDouble(std::ceil(dialog->money)));
    EXPECT_GT(dialog->money, 0.0);
    // The exit button has grown and is drawn in its green.
    ASSERT_NE(dialog->_btnGoToMap.Get(), nullptr);
    EXPECT_FLOAT_EQ(dialog->_btnGoToMap->transform().localScale().x, 1.0f);
    const Engine::Color exit = PixelAt(dialog->_btnGoToMap->gameObject(), {-90.0f, 0.0f});
    EXPECT_GT(exit.g, exit.r) << "the exit button's green";
}

TEST_F(ResultDialogsScreenshotTest, ThePrizeBoxIsDrawnInsideItsDialog)
{
    auto* container = app().scenes().activeScene()->FindComponent<DialogsContainer>();
    ASSERT_NE(container, nullptr);
    Dialogs::GetPrizeDialog* prize = container->ShowGetPrizeDialog(Dialogs::PrizeType::BASIC_NECKLACE, nullptr);
    ASSERT_NE(prize, nullptr);
    app().Step(0.5);
    Save("prize_box.png");
    ASSERT_NE(prize->_boxGraphic.Get(), nullptr);
    // The box's gold band runs down its middle, a little below the rectangle's centre.
    const Engine::Color band = PixelAt(prize->_boxGraphic->gameObject(), {0.0f, -60.0f});
    EXPECT_TRUE(IsStarGold(band)) << band.r << " " << band.g << " " << band.b;
    const Engine::Color side = PixelAt(prize->_boxGraphic->gameObject(), {-60.0f, -60.0f});
    EXPECT_GT(side.b, side.g) << "the box's violet";
}

TEST_F(ResultDialogsScreenshotTest, TheDefeatDialogOpensOverTheDaylitCity)
{
    TimesOfDayController* clock = TimesOfDayController::Instance();
    ASSERT_NE(clock, nullptr);
    clock->Sunrise();
    app().Step(clock->SunriseDuration() + 0.5);
    auto* defeat = Find<Dialogs::DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    Save("defeat.png");

    // Beside the panel the backdrop shows the day sky through the dialog's shade.
    const Engine::Color sky = surface->ReadPixel(20, 1180);
    EXPECT_GT(sky.b, 0.2f) << sky.r << " " << sky.g << " " << sky.b;
    ASSERT_NE(defeat->_restartButton.Get(), nullptr);
    const Engine::Color restart = PixelAt(defeat->_restartButton->gameObject(), {-110.0f, 0.0f});
    EXPECT_GT(restart.g, restart.r) << "the restart button's green";
}
} // namespace
