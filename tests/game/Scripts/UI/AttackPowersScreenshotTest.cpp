// A picture of the attack scene with three owned boosters (the raven running) and the three skills opened (the
// fog reloading after its use): the booster icons and counts and the skill buttons are drawn, the raven's
// countdown shows its time, and the fog drifts over the city.
#include <gtest/gtest.h>

#include <cmath>

#include "../Boosters/AttackPowersFixture.h"
#include "ApplicationLibrary/View/CountdownTimer.h"
#include "ApplicationLibrary/View/TextAdapter.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "PaintedFrames.h"
#include "Scripts/Character/Skills/SkillFogController.h"

namespace
{
class AttackPowersScreenshotTest : public GameTests::AttackPowersFixture
{
protected:
    static Engine::Vector2 ScreenCentre(const Engine::GameObject& object)
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        return Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {});
    }
    static bool IsNight(Engine::Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; }
};

TEST_F(AttackPowersScreenshotTest, BoostersAndSkillsOnTheAttackHud)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    GameTests::PaintedFrames frames(app());

    SetMap({{{CITIES::CITY_2_1}}});
    Start();
    Counter::Add(BoosterType::RAVEN, 2);
    Counter::Add(BoosterType::MULTISHOTS, 3);
    Counter::Add(BoosterType::EYE, 1);
    OpenSkills();
    Engine::Scene& scene = LoadHome();
    BoosterView* raven = View(BoosterType::RAVEN);
    UISkillsController* fog = SkillButton(SKILLS::FOG);
    ASSERT_NE(raven, nullptr);
    ASSERT_NE(fog, nullptr);
    ASSERT_TRUE(fog->gameObject().activeInHierarchy());
    raven->Button()->Click();
    // Each entry starts a fresh reload; the debug reset makes the fog ready for its use here.
    fog->ResetSkill();
    ASSERT_TRUE(fog->IsBtnActive());
    fog->Button()->Click();
    frames.Step(2.5);
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "powers.png").string()));

    // Every booster icon and the badge of its count are drawn.
    for (BoosterType type : {BoosterType::RAVEN, BoosterType::MULTISHOTS, BoosterType::EYE})
    {
        BoosterView* view = View(type);
        ASSERT_NE(view, nullptr);
        Engine::GameObject* icon = view->gameObject().Find("Icon");
        Engine::GameObject* badge = view->gameObject().Find("Badge");
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(badge, nullptr);
        // The icon's disc shows around its middle figure.
        const Engine::Vector2 at = ScreenCentre(*icon);
        int drawn = 0;
        for (int i = 0; i < 8; ++i)
        {
            const double a = 0.7853981633974483 * i;
            const int x = static_cast<int>(at.x + 30.0 * std::cos(a));
            const int y = static_cast<int>(at.y + 30.0 * std::sin(a));
            drawn += IsNight(surface->ReadPixel(x, y)) ? 0 : 1;
        }
        EXPECT_GE(drawn, 3) << Engine::EnumName(type);
        const Engine::Vector2 badgeAt = ScreenCentre(*badge);
        const Engine::Color red = surface->ReadPixel(static_cast<int>(badgeAt.x) + 10, static_cast<int>(badgeAt.y));
        EXPECT_GT(red.r, 0.6f) << Engine::EnumName(type) << " count badge";
    }
    EXPECT_EQ(raven->CounterView()->CountText()->text(), "1");
    EXPECT_EQ(View(BoosterType::MULTISHOTS)->CounterView()->CountText()->text(), "3");
    const std::string left = raven->Timer()->Text().text();
    EXPECT_FALSE(left.empty());
    EXPECT_NE(left, "00:00");

    // The skill buttons, the fog's reloading with its seconds.
    for (SKILLS skill : {SKILLS::FOG, SKILLS::SPOOKY_PARTY, SKILLS::HAND})
    {
        UISkillsController* button = SkillButton(skill);
        ASSERT_NE(button, nullptr);
        const Engine::Vector2 at = ScreenCentre(button->gameObject());
        EXPECT_FALSE(IsNight(surface->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y))))
            << Engine::EnumName(skill);
    }
    EXPECT_FALSE(fog->IsBtnActive());
    EXPECT_FALSE(fog->RestTimeText()->text().empty());

    // The fog bank is over the city: a pale pixel where the fog is.
    auto* bank = scene.FindComponent<SkillFogController>();
    ASSERT_NE(bank, nullptr);
    const Engine::Vector3 fogAt = Engine::Camera::main()->WorldToScreenPoint(bank->transform().position());
    const Engine::Color pale = surface->ReadPixel(static_cast<int>(fogAt.x), static_cast<int>(fogAt.y));
    EXPECT_GT(pale.r + pale.g + pale.b, 1.2f) << "fog over the city";
}
} // namespace
