// A picture of the debug menu's cheats panel open over the attack scene at 720 x 1280: the dark screen, the tab
// strip with "General" and the five section headers with their captions, checked at a few points.
#include <gtest/gtest.h>

#include "../../City/AttackSceneFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Selectable.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scripts/Core/Cheats/Cheats.h"
#include "Scripts/Core/Cheats/CheatsSection.h"
#include "Scripts/Core/Cheats/CheatsTabButton.h"
#include "Scripts/Core/Cheats/CheatsWindow.h"
#include "Scripts/Core/Cheats/DebugWindowController.h"
#include "Templates/CheatsTemplates.h"

namespace
{
using Engine::Color;

// Combines the attack scene with picture reading, so that colours can be checked at points given
// in an object's own coordinates.
class CheatsPanelScreenshotTest : public GameTests::PictureFixture<GameTests::AttackSceneFixture>
{
protected:
    void SetUp() override
    {
        // A fatal assertion in a called function leaves just that function, so without this
        // wrapper the set-up would carry on after the base had failed.
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        // The panel is built from these templates, so they are registered before a test
        // initializes the menu.
        Templates::CheatsTemplates::Register();
        StartAttack(CITIES::CITY_1_3);
    }
    // Compares channels with each other instead of with a fixed colour: (0.5, 0.3, 0.6) passes,
    // while greys and white fail because blue does not exceed green.
    static bool Purple(Color c) { return c.b > c.g + 0.15f && c.r > c.g; }
};

TEST_F(CheatsPanelScreenshotTest, TheOpenPanelShowsTheStripAndTheFiveHeadersOfGeneral)
{
    auto* menu = attackScene->FindComponent<Core::Cheats::DebugWindowController>();
    ASSERT_NE(menu, nullptr);
    menu->Initialize();
    Core::Cheats::DebugWindowController::Show();
    // The controls are laid out in a frame after Show, not inside it, so a picture taken at once
    // would miss the layout.
    app().Step(0.2);
    Shoot("cheats_panel");

    auto* window = Core::Cheats::Cheats::window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tabs.size(), 1u);
    const auto& tab = *window->tabs[0].Button;
    EXPECT_TRUE(Purple(At(tab.gameObject(), {20.0f, 0.0f}))) << "the tab button";
    EXPECT_TRUE(Any(tab.CaptionText->gameObject(), Light)) << "\"General\" is drawn";
    const Engine::Vector2 tabSize = tab.GetComponent<Engine::Ui::RectTransform>()->sizeDelta();
    // 720 less a margin of 20 on both sides.
    EXPECT_NEAR(tabSize.x, 680.0f, 0.5f) << "the only tab spans the strip";

    ASSERT_EQ(window->tabs[0].Sections.size(), 5u);
    // Far above any screen position, so that the first header passes the comparison below.
    float lastY = 1e9f;
    for (const auto& section : window->tabs[0].Sections)
    {
        const auto& header = section->headerButton->gameObject();
        EXPECT_TRUE(Purple(At(header, {300.0f, -50.0f}))) << section->Header;
        EXPECT_TRUE(Any(section->headerLabel->gameObject(), Light)) << section->Header << " caption";
        // Takes the section's own origin to the screen; neighbours with equal heights would mean
        // that the sections lie on top of each other.
        const float y = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(
                            *section->GetComponent<Engine::Ui::RectTransform>(), {})
                            .y;
        EXPECT_NE(y, lastY);
        lastY = y;
    }
    const Color below = surface->ReadPixel(360, 400); // bottom-left origin: under the headers
    EXPECT_LT(below.r + below.g + below.b, 0.4f) << "the dark screen under the headers hides the city";
}

TEST_F(CheatsPanelScreenshotTest, EveryControlOfTheOpenSectionsIsAFingerHigh)
{
    auto* menu = attackScene->FindComponent<Core::Cheats::DebugWindowController>();
    ASSERT_NE(menu, nullptr);
    menu->Initialize();
    Core::Cheats::DebugWindowController::Show();
    app().Step(0.2);
    auto* window = Core::Cheats::Cheats::window();
    ASSERT_NE(window, nullptr);
    for (auto& section : window->tabs[0].Sections)
        section->Expand();
    // Expanding changes the layout again, so more frames pass before sizes and pixels are read.
    app().Step(0.2);
    Shoot("cheats_panel_open");

    // Whatever takes a touch is at least 88 x 88: the tab, the headers, the controls and the close button.
    size_t controls = 0;
    for (const Engine::Ui::Selectable* control : window->gameObject().GetComponentsInChildren<Engine::Ui::Selectable>())
    {
        const Engine::Rect r = control->GetComponent<Engine::Ui::RectTransform>()->rect();
        // Half a unit below 88 leaves room for rounding in the layout.
        EXPECT_GE(r.width, 87.5f) << control->gameObject().name();
        EXPECT_GE(r.height, 87.5f) << control->gameObject().name();
        ++controls;
    }
    // Adds up to 16. Without a lower bound the loop would also pass if it found no controls.
    EXPECT_GE(controls, 1u + 5u + 6u + 3u + 1u) << "the tab, the headers, the buttons, the number fields, close";

    // The same seen on the screen: 40 above and below their middles the tab is purple and close is red.
    auto middle = [](const Engine::GameObject& object) {
        // The rect is measured from the pivot, so its middle need not be zero: x = 0 and width 680
        // give 340, x = -340 gives 0.
        const Engine::Rect r = object.GetComponent<Engine::Ui::RectTransform>()->rect();
        return Engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    };
    const auto& tab = window->tabs[0].Button->Button->gameObject();
    const auto& close = window->closeBtn->gameObject();
    // Half of 88 is 44, so points 40 from the middle lie just inside a control of full height and
    // outside one that is drawn smaller.
    for (float dy : {40.0f, -40.0f})
    {
        EXPECT_TRUE(Purple(At(tab, middle(tab) + Engine::Vector2{0.0f, dy}))) << dy;
        const Color c = At(close, middle(close) + Engine::Vector2{-200.0f, dy});
        EXPECT_GT(c.r, c.b + 0.2f) << dy;
    }
}
} // namespace
