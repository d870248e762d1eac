/*
 * Checks view helpers for the camera's half height, the search for a named child and the width of
 * a text on one line. The screen sizes and the object tree are built so that a wrong rule gives a
 * different answer. Text widths depend on the font, so they are compared with each other and not
 * with fixed numbers.
 */
#include "ApplicationLibrary/Utils/ViewUtils.h"

#include <gtest/gtest.h>

#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Utils::ViewUtils;

class ViewUtilsTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ViewUtilsTest, ScreenHalfHeightGrowsOnlyOnTallerScreens)
{
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(), 6.4f); // the 720 x 1280 test screen
    // 3:4 is wider than the 9:16 test screen, so the half height stays at its minimum of 6.4.
    EXPECT_FLOAT_EQ(ViewUtils::ScreenHalfHeight(1536, 2048), 6.4f);
    // The half width is held at 3.6, which is 6.4 * 720 / 1280, so the half height becomes 3.6 *
    // 2340 / 1080 = 7.8.
    EXPECT_NEAR(ViewUtils::ScreenHalfHeight(1080, 2340), 7.8f, 1e-5f);
}

TEST_F(ViewUtilsTest, FindInChildrenSearchesDepthFirstParentFirst)
{
    // Two objects share a name and differ by tag. Going down through A reaches the deep one first;
    // a search level by level would return the shallow one.
    Engine::Scene& scene = LoadTestScene([](Engine::Scene& s) {
        auto& root = s.CreateObject("Root");
        auto& a = s.CreateObject("A", &root);
        s.CreateObject("Target", &a).SetTag("deep");
        s.CreateObject("Target", &root).SetTag("shallow");
    });
    Engine::GameObject* root = scene.Find("Root");
    ASSERT_NE(root, nullptr);
    // The search starts with the given object itself, not with its children.
    EXPECT_EQ(ViewUtils::FindInChildren(root->transform(), "Root"), root);
    Engine::GameObject* found = ViewUtils::FindInChildren(root->transform(), "Target");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag(), "deep");
    // Names are compared with regard to case.
    EXPECT_EQ(ViewUtils::FindInChildren(root->transform(), "target"), nullptr);
}

TEST_F(ViewUtilsTest, OneLineTextWidthAddsTheAdvancesOfEveryCharacter)
{
    Engine::Ui::Text small(Engine::Ui::TextDef{.text = "Level", .fontSize = 20.0f});
    Engine::Ui::Text large(Engine::Ui::TextDef{.text = "Level", .fontSize = 40.0f});
    Engine::Ui::Text longer(Engine::Ui::TextDef{.text = "Level Level", .fontSize = 20.0f});
    Engine::Ui::Text tagged(Engine::Ui::TextDef{.text = "<b>Level</b>", .fontSize = 20.0f});
    const float width = ViewUtils::GetOneLineTextWidth(small);
    EXPECT_GT(width, 0.0f);
    // Twice the font size gives about twice the width; the tolerance leaves room for rounding of
    // the single advances.
    EXPECT_NEAR(ViewUtils::GetOneLineTextWidth(large), 2.0f * width, 0.15f * width);
    // Never wrapped: the text is measured on one line however narrow its rectangle.
    EXPECT_GT(ViewUtils::GetOneLineTextWidth(longer), 2.0f * width);
    // The characters of rich-text tags count as written.
    EXPECT_GT(ViewUtils::GetOneLineTextWidth(tagged), 1.5f * width);
}
} // namespace
