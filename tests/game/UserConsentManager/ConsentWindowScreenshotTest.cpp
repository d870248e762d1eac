// Pictures of the consent window over the settings dialog in the attack scene at 720 x 1280, in English and in
// Arabic, checked at a few points: the dimmed screen, the logo, the texts and the three buttons.
#include <string>

#include <gtest/gtest.h>

#include "../Scripts/City/AttackSceneFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/SettingsDialog.h"
#include "Scripts/ResourceCounter.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/UserConsentManager.h"

namespace
{
using Engine::Color;
using UserConsentManager::GDPRWindowController;

class ConsentWindowScreenshotTest : public GameTests::PictureFixture<GameTests::AttackSceneFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        Dialogs::CanvasDialogsController::ResetForTests();
        StartAttack(CITIES::CITY_1_3);
    }
    void TearDown() override
    {
        Dialogs::CanvasDialogsController::ResetForTests();
        PictureFixture::TearDown();
    }
    /// Settings open, then the window in that language over it.
    GDPRWindowController& Open(const std::string& language)
    {
        Dialogs::CanvasDialogsController::DialogsContainer()->ShowSettingsDialog();
        app().Step(0.5);
        UserConsentManager::UserConsentManager::Instance().ShowGdprWithoutConsentWithLanguage(language);
        auto windows = app().scenes().activeScene()->FindComponents<GDPRWindowController>();
        EXPECT_EQ(windows.size(), 1u);
        app().Step(0.2);
        return *windows.front();
    }
    void ExpectTheWindow(GDPRWindowController& window)
    {
        const Color beside = surface->ReadPixel(12, 640);
        EXPECT_LT(beside.r + beside.g + beside.b, 0.5f) << "the screen beside the panel is dimmed";
        EXPECT_TRUE(Any(window.logoImage->gameObject(), Light)) << "the logo";
        for (auto* label : {window._headerText.Get(), window._gdprText.Get(), window._termsText.Get(),
                            window._privacyText.Get(), window._acceptText.Get()})
        {
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().empty()) << label->gameObject().name();
            EXPECT_TRUE(Any(label->gameObject(), Light)) << label->gameObject().name() << " is drawn";
        }
        for (auto* button : {window._termsButton.Get(), window._privacyButton.Get()})
        {
            const Color c = At(button->gameObject(), {-120.0f, 0.0f});
            EXPECT_GT(c.r, c.b + 0.3f) << button->gameObject().name() << " is an orange button";
        }
        const Color accept = At(window._acceptButton->gameObject(), {-190.0f, 0.0f});
        EXPECT_GT(accept.g, accept.r + 0.1f) << "the green accept button";
    }
};

TEST_F(ConsentWindowScreenshotTest, InEnglishOverTheSettings)
{
    GDPRWindowController& window = Open("en-US");
    Shoot("consent_en");
    ExpectTheWindow(window);
    EXPECT_EQ(window._headerText->text(), "We value your privacy");
}

TEST_F(ConsentWindowScreenshotTest, InArabicOverTheSettings)
{
    GDPRWindowController& window = Open("ar");
    Shoot("consent_ar");
    ExpectTheWindow(window);
    EXPECT_EQ(window._gdprText->horizontalOverflow(), Engine::Ui::HorizontalWrapMode::Overflow);
    EXPECT_NE(window._gdprText->text().find("Nighthaunt Games"), std::string::npos);
}
} // namespace
