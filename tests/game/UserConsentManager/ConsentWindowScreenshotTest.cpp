// Pictures of the consent window over the settings dialog in the attack scene at 720 x 1280, in English and in
// Arabic, checked at a few points: the dimmed screen, the logo, the texts and the three buttons; and in each
// writing system the window speaks, every text within its box and every button a finger high.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Scripts/City/AttackSceneFixture.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Painter.h"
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
        frames.emplace(app());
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
        frames->Step(0.5);
        UserConsentManager::UserConsentManager::Instance().ShowGdprWithoutConsentWithLanguage(language);
        auto windows = app().scenes().activeScene()->FindComponents<GDPRWindowController>();
        EXPECT_EQ(windows.size(), 1u);
        frames->Step(0.2);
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

namespace
{
/// The words of a text: the runs between blanks and line breaks.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ")
        if (c == ' ' || c == '\n')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word.push_back(c);
    return words;
}

/// A label's text as it is drawn stays in its box: no line wider, no text higher, and no word so wide that
/// the wrap has to cut it.
void ExpectFits(const Engine::Ui::Text& label)
{
    SCOPED_TRACE(label.gameObject().name() + ": " + label.text());
    const Engine::Rect box = label.GetComponent<Engine::Ui::RectTransform>()->rect();
    Engine::TextStyle style;
    style.fontSize = label.resolvedFontSize();
    style.bold = label.bold();
    style.richText = label.richText();
    style.lineSpacing = label.lineSpacing();
    style.font = label.font();
    const bool wrap = label.horizontalOverflow() == Engine::Ui::HorizontalWrapMode::Wrap;
    const Engine::Vector2 size =
        Engine::MeasureText(label.text(), style, wrap ? box.width : std::numeric_limits<float>::infinity());
    EXPECT_LE(size.x, box.width + 0.5f);
    EXPECT_LE(size.y, box.height + 0.5f);
    for (const std::string& word : Words(label.plainText()))
        EXPECT_LE(Engine::MeasureText(word, style).x, box.width + 0.5f) << word;
}

class ConsentWindowLanguageTest : public ConsentWindowScreenshotTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ConsentWindowLanguageTest, EveryTextFitsItsBoxAndEveryButtonIsAFingerHigh)
{
    const std::string language = GetParam();
    GDPRWindowController& window = Open(language);
    Shoot("consent_" + language);

    for (const auto* label : window.gameObject().GetComponentsInChildren<Engine::Ui::Text>())
        if (!label->text().empty())
            ExpectFits(*label);

    // A caption keeps clear of its button's edges; the button takes a touch of at least 88 high.
    for (auto* button : {window._termsButton.Get(), window._privacyButton.Get(), window._acceptButton.Get()})
    {
        SCOPED_TRACE(button->gameObject().name());
        const Engine::Rect outer = button->GetComponent<Engine::Ui::RectTransform>()->rect();
        EXPECT_GE(outer.height, 87.5f);
        const auto* caption = button->gameObject().Find("Label");
        ASSERT_NE(caption, nullptr);
        const Engine::Rect inner = caption->GetComponent<Engine::Ui::RectTransform>()->rect();
        EXPECT_GE(outer.width - inner.width, 2.0f * 16.0f);
        EXPECT_GE(outer.height - inner.height, 2.0f * 8.0f);
        // On the screen: the button's colour 40 above and below its middle, beside the caption.
        for (float dy : {40.0f, -40.0f})
        {
            const Color c = At(button->gameObject(), {outer.x + 24.0f, dy});
            EXPECT_GT(std::max(c.r, c.g), c.b + 0.25f) << dy;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ConsentWindowLanguageTest,
                         ::testing::Values("en-US", "ar", "iw-IL", "hi", "th", "es"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });
} // namespace
