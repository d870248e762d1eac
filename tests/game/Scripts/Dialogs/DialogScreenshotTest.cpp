// Pictures of the settings dialog, a message dialog with its lock icon and a creature's comic over the attack
// scene at 720 x 1280, checked at a few points.

#include <gtest/gtest.h>

#include "../City/AttackSceneFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/ComixViewController.h"
#include "Scripts/Dialogs/MessageDialog.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "Templates/ComixTemplates.h"

namespace
{
using Engine::Color;

class DialogScreenshotTest : public GameTests::PictureFixture<GameTests::AttackSceneFixture>
{
protected:
    void SetUp() override
    {
        // Stops here if the base set-up failed, because the steps below need its app.
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        // The canvas reference is cleared before the attack scene is loaded, so container() can't
        // return one from an earlier test.
        Dialogs::CanvasDialogsController::ResetForTests();
        frames.emplace(app());
        StartAttack(CITIES::CITY_1_3);
    }
    void TearDown() override
    {
        Dialogs::CanvasDialogsController::ResetForTests();
        PictureFixture::TearDown();
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
};

TEST_F(DialogScreenshotTest, SettingsOverTheAttackShowTheLanguageBothKnobsAndTheWaysOut)
{
    Utils::SettingsUtils::SetGDPRIsOn(false); // one knob at each end
    container().ShowSettingsDialog();
    auto* dialog = container().gameObject().GetComponentInChildren<Dialogs::SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    // Half a second lets the opening finish before the picture is taken; all checks below read
    // that picture.
    frames->Step(0.5);
    Shoot("settings");

    EXPECT_TRUE(Any(dialog->_currentLanguageText->gameObject(), Light)) << "the language code is drawn";
    for (auto* slider : {dialog->_soundSlider.Get(), dialog->_gdprSlider.Get()})
    {
        const auto* knob = slider->handleRect();
        ASSERT_NE(knob, nullptr);
        EXPECT_TRUE(Light(At(knob->gameObject()))) << "a visible knob";
    }
    // Read 100 units left of the pivot, away from the middle of the caption. Only the order of the
    // channels matters, not an exact shade.
    const Color map = At(dialog->_btnBackToMap->gameObject(), {-100.0f, 0.0f});
    EXPECT_GT(map.g, map.r) << "the green back-to-map button";
    const Color restart = At(dialog->_btnRestart->gameObject(), {-100.0f, 0.0f});
    EXPECT_GT(restart.r, restart.b) << "the orange restart button";
}

TEST_F(DialogScreenshotTest, AMessageWithTheLockIconAfterItsSlide)
{
    Dialogs::MessageDialog* dialog = container().ShowMessageDialog("Locked", "Destroy more cities first");
    ASSERT_NE(dialog, nullptr);
    // Set before any time passes, so the icon is already there for the slide and the picture.
    dialog->SetTopIcon({"ui_dialog_lock"});
    frames->Step(0.5);
    Shoot("message");
    // Green is left out of the test, so white and pale violet both count, while a dark or orange
    // pixel does not.
    EXPECT_TRUE(Any(dialog->_topIcon->gameObject(), [](Color c) { return c.r > 0.75f && c.b > 0.8f; }))
        << "the lock's body";
    EXPECT_TRUE(Any(dialog->_header->gameObject(), Light)) << "the header is drawn on the panel in the centre";
    // This pixel is near the left edge at half of the 1280 height, beside the panel. A sum below
    // 0.6 means less than 0.2 per channel on average.
    const Color left = surface->ReadPixel(20, 640);
    EXPECT_LT(left.r + left.g + left.b, 0.6f) << "the shadow dims the scene";
}

TEST_F(DialogScreenshotTest, ACreaturesComicWithItsThreeSheets)
{
    auto& comic = Engine::Instantiate(Templates::ComixTemplate(CREATURES::UNICORN), &container().gameObject());
    auto* viewer = comic.GetComponent<Dialogs::ComixViewController>();
    // The viewer has to begin before Show is called, so one frame runs first.
    app().RunFrame();
    viewer->Show();
    // With sheets half a second apart, the third appears after about 1.0 and has 0.6 seconds left
    // to fade in.
    frames->Step(1.6);
    Shoot("comic");
    for (const auto& sheet : viewer->comicsSheets)
    {
        const Color c = At(sheet->gameObject(), {0.0f, 60.0f});
        // The three channels are summed, so a sheet of any hue passes if it is bright enough to
        // stand out from the backdrop.
        EXPECT_GT(c.r + c.g + c.b, 0.3f) << sheet->gameObject().name() << " is drawn over the dark backdrop";
        EXPECT_TRUE(Any(*sheet->gameObject().Find("Caption"), Light)) << "captioned";
    }
}
} // namespace
