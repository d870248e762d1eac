// Pictures of the dialogs that end an attack at 720 x 1280: the level-complete dialog after its schedule (three
// stars, the reward, the exit button), the closed prize box, and the defeat dialog over the daylit city.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/Utils/TextUtils.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ParticleGraphic.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "PaintedFrames.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Dialogs/GetPrizeDialog.h"
#include "Scripts/Dialogs/LevelUpDialog.h"
#include "Scripts/Dialogs/MapLevelInfoDialog.h"
#include "Scripts/Dialogs/NextLvlDialog.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/ResultDialogTemplates.h"

namespace
{
// Draws result dialogs into an offscreen surface and compares single pixels and component values
// with the intended look. SetUp installs the backend before it loads the home scene, and hands the
// app to PaintedFrames last. A test steps the app until a dialog has settled, calls Save to paint
// one frame and write it out, and then reads pixels from the same surface. Reading before Save
// would give an older picture. PixelAt finds its pixel through the object's RectTransform, so
// those checks follow the object when the layout moves it.
class ResultDialogsScreenshotTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        // Fetched while the backend is still held here, because the next line gives it away. The
        // pointer does not own the surface and is good only as long as the app keeps this backend.
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        // Only the frame a test looks at is painted: the frames stepped through run the same, unpainted.
        frames.emplace(app());
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        // One test stops time. Restoring the scale here puts it right for the next test even when
        // that one ends early on a failed assertion.
        Engine::Time::SetTimeScale(1.0f);
        // PaintedFrames was built on the app, so it goes before the base class takes the app down.
        frames.reset();
        CityStateFixture::TearDown();
    }
    template <class T> T* Find() { return app().scenes().activeScene()->FindComponent<T>(); }
    // The offset is in the object's own units from its local origin, so {-90, 0} is 90 units to
    // the left. EXPECT is used because ASSERT works only in functions returning void; an object
    // without a RectTransform fails the test and gives a default colour.
    Engine::Color PixelAt(const Engine::GameObject& uiObject, Engine::Vector2 offset = {})
    {
        const auto* rect = uiObject.GetComponent<Engine::Ui::RectTransform>();
        EXPECT_NE(rect, nullptr) << uiObject.name();
        if (!rect)
            return {};
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, offset);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Painting comes first, so the file and the later pixel reads show the same frame. A failed
    // assertion here leaves only this function, and the calling test goes on.
    void Save(const std::string& name)
    {
        frames->Frame();
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / name).string()));
    }
    // Needs strong red and green together with weak blue: (0.9, 0.7, 0.2) passes, while white
    // fails on its blue.
    static bool IsStarGold(Engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }

    Engine::IPaintSurface* surface = nullptr;
    // Optional so that it can be built after the backend and the scene, and released at a chosen
    // point in TearDown.
    std::optional<GameTests::PaintedFrames> frames;
};

TEST_F(ResultDialogsScreenshotTest, TheLevelCompleteDialogShowsThreeStarsTheRewardAndTheExit)
{
    app().Step(30.0); // a fall after 30 s of night: three stars
    SceneController::instance->ShowNextLevelDialog();
    // Long enough for the dialog's schedule to run out; an earlier picture could catch the exit
    // button before it reaches the full scale checked below.
    app().Step(3.0);
    auto* dialog = Find<Dialogs::NextLvlDialog>();
    ASSERT_NE(dialog, nullptr);
    Save("level_complete.png");

    // The list holds the addresses of the dialog's references, so one dereference gives the
    // reference and the arrow then reaches the star.
    for (const auto* star : {&dialog->_star1, &dialog->_star2, &dialog->_star3})
    {
        ASSERT_NE(star->Get(), nullptr);
        EXPECT_TRUE(IsStarGold(PixelAt((*star)->gameObject()))) << (*star)->gameObject().name();
    }
    ASSERT_NE(dialog->_txtCounterMoney.Get(), nullptr);
    // The label shows the reward rounded up to a whole number before formatting: 120.2 would be
    // shown as 121.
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
    // The same height as the gold band but 60 units to the left, which shows that the band is a
    // stripe on the box and not the colour of the whole.
    const Engine::Color side = PixelAt(prize->_boxGraphic->gameObject(), {-60.0f, -60.0f});
    EXPECT_GT(side.b, side.g) << "the box's violet";
}

TEST_F(ResultDialogsScreenshotTest, TheDefeatDialogOpensOverTheDaylitCity)
{
    TimesOfDayController* clock = TimesOfDayController::Instance();
    ASSERT_NE(clock, nullptr);
    clock->Sunrise();
    // The sunrise length is asked from the clock, and half a second is added for the dialog. The
    // test never opens it: the end of the night has to do that.
    app().Step(clock->SunriseDuration() + 0.5);
    auto* defeat = Find<Dialogs::DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    Save("defeat.png");

    // Beside the panel the backdrop shows the day sky through the dialog's shade.
    const Engine::Color sky = surface->ReadPixel(20, 1180);
    // The point is near the left edge, 100 rows below the top. The limit is low because the shade
    // darkens the sky.
    EXPECT_GT(sky.b, 0.2f) << sky.r << " " << sky.g << " " << sky.b;
    ASSERT_NE(defeat->_restartButton.Get(), nullptr);
    const Engine::Color restart = PixelAt(defeat->_restartButton->gameObject(), {-110.0f, 0.0f});
    EXPECT_GT(restart.g, restart.r) << "the restart button's green";
}
TEST_F(ResultDialogsScreenshotTest, TheOpenedBoxBurstsInsideItsDialog)
{
    auto* container = app().scenes().activeScene()->FindComponent<DialogsContainer>();
    ASSERT_NE(container, nullptr);
    Dialogs::GetPrizeDialog* prize = container->ShowGetPrizeDialog(Dialogs::PrizeType::BASIC_NECKLACE, nullptr);
    ASSERT_NE(prize, nullptr);
    app().Step(0.5);
    // The taps go through the button, so its wiring is tested too, and their number follows the
    // dialog's own constant.
    for (int tap = 0; tap < Dialogs::GetPrizeDialog::TapsToOpenBox; ++tap)
        prize->_tapToGetPrizeButton->Click();
    ASSERT_NE(prize->_openBoxExplosion.Get(), nullptr);
    Engine::ParticleSystem& burst = *prize->_openBoxExplosion;
    // Waits for the first particle without assuming when the burst begins. The limit of 240 frames
    // ends the wait if none appears, and the next assertion then reports it.
    for (int frame = 0; frame < 240 && burst.particleCount() == 0; ++frame)
        app().RunFrame();
    ASSERT_GT(burst.particleCount(), 0) << "the box opened without its burst";
    // Lets the sparks spread from where they start, so that they cover enough of the sampled
    // points.
    app().Step(0.15);
    auto* graphic = burst.gameObject().GetComponent<Engine::Ui::ParticleGraphic>();
    ASSERT_NE(graphic, nullptr) << "the burst is not drawn by the dialog's canvas";

    // The same still frame with and without the burst: its sparks show over the dialog's shade.
    Engine::Time::SetTimeScale(0.0f);
    // Save runs a frame of its own. With the time scale at 0 the sparks stay where they are, so
    // the two pictures can be compared pixel by pixel.
    Save("prize_burst.png");
    const auto* rect = burst.gameObject().GetComponent<Engine::Ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    std::vector<Engine::Color> with;
    std::vector<Engine::Vector2> points;
    // A grid from -170 to 170 in steps of 10 has 35 values on each axis, 1225 points in all,
    // centred on the burst's local origin.
    for (float x = -170.0f; x <= 170.0f; x += 10.0f)
        for (float y = -170.0f; y <= 170.0f; y += 10.0f)
        {
            const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {x, y});
            // Positions and colours are kept because the second Save paints over the surface; the
            // same pixels are then read again.
            points.push_back(p);
            with.push_back(surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
        }
    // Switches off only the drawing. The particles and the rest of the dialog stay as they were,
    // so a difference comes from the sparks.
    graphic->SetEnabled(false);
    Save("prize_burst_without.png");
    int sparks = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Engine::Color without = surface->ReadPixel(static_cast<int>(points[i].x), static_cast<int>(points[i].y));
        // Adds up the change in the three channels: 0.15, 0.1 and 0.1 make 0.35 and count as a
        // spark, while slight differences do not. Twenty hits are less than two percent of the
        // points.
        if (std::abs(with[i].r - without.r) + std::abs(with[i].g - without.g) + std::abs(with[i].b - without.b) > 0.3f)
            ++sparks;
    }
    EXPECT_GE(sparks, 20) << "the burst's sparks are not drawn inside the dialog";
}

TEST_F(ResultDialogsScreenshotTest, TheLevelCardAndTheLevelUpAreDrawnAsLaidOut)
{
    auto* container = app().scenes().activeScene()->FindComponent<DialogsContainer>();
    ASSERT_NE(container, nullptr);
    Dialogs::MapLevelInfoDialog* card = container->ShowMapLevelInfoDialog(nullptr, nullptr, 95);
    ASSERT_NE(card, nullptr);
    app().Step(0.5);
    Save("level_card.png");
    // The 95 passed in above is in seconds: one minute and 35 seconds.
    EXPECT_EQ(card->_recordText->text(), "01:35");
    // Every row shows its star slot; the record is written in gold.
    for (const auto& star : card->_stars)
    {
        ASSERT_NE(star._image.Get(), nullptr);
        const Engine::Color c = PixelAt(star._image->gameObject());
        EXPECT_GT(c.r + c.g + c.b, 0.6f) << star._image->gameObject().name();
    }
    // Hidden and given a frame to go, so that the card does not lie over the next picture.
    card->Hide();
    app().RunFrame();

    // Nothing opens the level-up yet: it is placed where the container puts its dialogs.
    Engine::GameObject& object = Engine::Instantiate(Templates::LevelUpDialogTemplate(), &container->gameObject());
    auto* levelUp = object.GetComponent<Dialogs::LevelUpDialog>();
    ASSERT_NE(levelUp, nullptr);
    // Gives a level, an amount and one sprite in each list. The level text, the visible equipment
    // block and the new icon are checked below.
    levelUp->SetData(12, 1500.5, {"ui_equip_staff_1"}, {"ui_equip_staff_2"});
    app().Step(0.5);
    Save("level_up.png");
    EXPECT_EQ(levelUp->_levelNumberText->text(), "12");
    ASSERT_TRUE(levelUp->_equipment->activeSelf());
    // The limit only tells a drawn icon from a nearly black place; it does not check which icon it
    // is.
    const Engine::Color icon = PixelAt(levelUp->_newEquipmentIcon->gameObject());
    EXPECT_GT(icon.r + icon.g + icon.b, 0.3f) << "the new equipment icon";
    const Engine::Color ok = PixelAt(levelUp->_okButton->gameObject(), {-90.0f, 0.0f});
    EXPECT_GT(ok.g, ok.r) << "the ok button's green";
}
} // namespace
