/*
 * Checks a gauge that pays for presses: a press fires a volley and takes an eighth of the fill,
 * which then grows back at an eighth per second. An emptied gauge blocks the button until it is
 * full again. Image, button and controller share one object and are joined by SetParts before the
 * tests run.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "PlayerAttackFixture.h"
#include "Scripts/Character/X2ReloadController.h"

namespace GameTests
{
namespace
{
class X2ReloadControllerTest : public PlayerAttackFixture
{
protected:
    void SetUp() override
    {
        PlayerAttackFixture::SetUp();
        BuildScene(false, [this](Engine::Scene& scene) {
            auto& object = scene.CreateObject("X2Button");
            image = &object.AddComponent<Engine::Ui::Image>();
            button = &object.AddComponent<Engine::Ui::Button>();
            gauge = &object.AddComponent<X2ReloadController>();
            gauge->SetParts(image, button);
        });
    }
    Engine::Ui::Image* image = nullptr;
    Engine::Ui::Button* button = nullptr;
    X2ReloadController* gauge = nullptr;
};

TEST_F(X2ReloadControllerTest, EightPressesEmptyTheGaugeUntilItRefills)
{
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    for (int press = 1; press <= 8; ++press)
    {
        EXPECT_TRUE(button->IsInteractable()) << press;
        button->Click();
    }
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(ActiveFireballs().size(), 8u); // one volley per press
    button->Click();
    EXPECT_EQ(ActiveFireballs().size(), 8u);

    // The two steps bracket the 8 s refill: still blocked at 7.8 s, open again at 8.2 s.
    app().Step(7.8);
    EXPECT_FALSE(button->IsInteractable());
    app().Step(0.4);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(X2ReloadControllerTest, APressRestartsTheRefillFromTheLowerLevel)
{
    button->Click();
    app().Step(0.5);
    const float partly = image->fillAmount();
    // One press leaves 0.875 and half a second adds 0.0625, giving 0.9375. The second press lowers
    // that to 0.8125, so 0.1875 x 8 = 1.5 s remain, which the steps to 1.4 s and 1.6 s enclose.
    EXPECT_NEAR(partly, 0.875f + 0.5f / 8.0f, 0.01f);
    button->Click();
    EXPECT_NEAR(image->fillAmount(), partly - 0.125f, 1e-4f);
    // (1 - fill) x 8 s from the new level: about 1.5 s.
    app().Step(1.4);
    EXPECT_LT(image->fillAmount(), 1.0f);
    app().Step(0.2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(button->IsInteractable());
}
} // namespace
} // namespace GameTests
