// Pictures of the consent window over the settings dialog in the attack scene at 720 x 1280, in English and in
// Arabic, checked at a few points: the dimmed screen, the logo, the texts and the three buttons.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../Scripts/Utils/CityStateFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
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

class ConsentWindowScreenshotTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        CityStateFixture::TearDown();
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
    void Shoot(const std::string& name)
    {
        // NIGHTHAUNT_SHOTS keeps the pictures for a look; otherwise they go with the test's folder.
        const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
        const std::string file = (keep ? std::filesystem::path(keep) : _dir.path()) / (name + ".png");
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot(file));
    }
    Color At(const Engine::GameObject& object, Engine::Vector2 local = {})
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        EXPECT_NE(rect, nullptr) << object.name();
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, local);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    bool Any(const Engine::GameObject& object, const std::function<bool(Color)>& test)
    {
        const Engine::Rect r = object.GetComponent<Engine::Ui::RectTransform>()->rect();
        for (float y = r.y + 2.0f; y < r.y + r.height; y += 2.0f)
            for (float x = r.x + 2.0f; x < r.x + r.width; x += 2.0f)
                if (test(At(object, {x, y})))
                    return true;
        return false;
    }
    static bool Light(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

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

    Engine::IPaintSurface* surface = nullptr;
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
