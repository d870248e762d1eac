// The drop-down: the caption follows the choice, the choice stays inside the options, and the opened list takes
// the touch over what lies under it on the canvas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Ui;

namespace
{
// Screen 720 x 1280 matching the canvas: a canvas point (x, y) from the centre is the pixel (360 + x, 640 + y).
Vector2 Screen(float x, float y) { return {360.0f + x, 640.0f + y}; }

class DropdownTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        LoadTestScene([this](Scene& s) {
            GameObject& cam = s.CreateObject("Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0, 0, -10});
            cam.AddComponent<Camera>();
            s.CreateObject("EventSystem").AddComponent<EventSystem>();
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>(CanvasDef{.sortingLayerName = "UIScene"});
            canvas.AddComponent<CanvasScaler>();
            canvas.AddComponent<GraphicRaycaster>();
            canvas.AddComponent<RectTransform>();

            // A 300 x 60 control at y 300 with three options; its list opens below it, one 60-unit row each.
            GameObject& control = s.CreateObject("Level", &canvas);
            control.AddComponent<RectTransform>(RectTransformDef{.anchoredPosition = {0, 300}, .sizeDelta = {300, 60}});
            control.AddComponent<Image>();
            GameObject& label = s.CreateObject("Label", &control);
            label.AddComponent<RectTransform>(
                RectTransformDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
            Text& caption = label.AddComponent<Text>();
            dropdown = &control.AddComponent<Dropdown>(DropdownDef{.options = {"1", "2", "3"}});
            dropdown->SetCaptionText(&caption);
            dropdown->onValueChanged.AddListener([this](int value) { reported.push_back(value); });

            // A later sibling right where the second row opens: it would take the touch if the list did not.
            GameObject& under = s.CreateObject("Under", &canvas);
            under.AddComponent<RectTransform>(RectTransformDef{.anchoredPosition = {0, 180}, .sizeDelta = {400, 60}});
            under.AddComponent<Image>();
            under.AddComponent<Button>().onClick.AddListener([this] { ++underClicks; });
        });
        app().RunFrame();
    }
    void Tap(Vector2 canvasPoint)
    {
        Input::script().Tap(Screen(canvasPoint.x, canvasPoint.y));
        app().RunFrames(3);
    }
    std::string Caption() const { return dropdown->captionText()->text(); }

    Dropdown* dropdown = nullptr;
    std::vector<int> reported;
    int underClicks = 0;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnARowChoosesItOverWhatLiesBelow)
{
    EXPECT_EQ(Caption(), "1");
    Tap({0, 300});
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_NE(dropdown->gameObject().Find(Dropdown::ListName), nullptr);

    Tap({0, 180}); // the second row
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(Caption(), "2");
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(underClicks, 0) << "the opened list lies over the later sibling";

    // Closed, the same spot belongs to the sibling again; a tap on the open control closes the list.
    Tap({0, 180});
    EXPECT_EQ(underClicks, 1);
    Tap({0, 300});
    Tap({0, 300});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(DropdownTest, TheChoiceStaysInsideTheOptions)
{
    dropdown->SetValue(10);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "2");
    EXPECT_EQ(reported, (std::vector<int>{2, 0}));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(Caption(), "");
    dropdown->Show();
    EXPECT_FALSE(dropdown->isExpanded()) << "nothing to list";
    dropdown->AddOptions({"7", "8"});
    EXPECT_EQ(dropdown->selectedText(), "7");
}
} // namespace
