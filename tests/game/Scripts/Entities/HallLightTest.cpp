// The hall light: half alpha when created, a ten-step flicker of one second per step that runs back and forth,
// a quick fade when turned off, and nothing left running once disabled.
#include <gtest/gtest.h>

#include "../../support/GameAppTest.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Entities/HallLight.h"

namespace
{
class HallLightTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Hall");
        auto& scene = *Engine::Scenes().activeScene();
        holder = &scene.CreateObject("Light");
        auto& glow = scene.CreateObject("Glow", holder);
        sprite = &glow.AddComponent<Engine::SpriteRenderer>();
        light = &holder->AddComponent<HallLight>();
    }
    float Alpha() const { return sprite->color().a; }

    Engine::GameObject* holder = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    HallLight* light = nullptr;
};

TEST_F(HallLightTest, FindsItsSpriteStartsAtHalfAndFlickersBackAndForth)
{
    ASSERT_EQ(light->spriteRenderer(), sprite) << "the first sprite below it is taken";
    EXPECT_FLOAT_EQ(Alpha(), HallLight::StartAlpha);
    ASSERT_TRUE(light->IsBlinking());
    struct Point
    {
        double at;
        float alpha;
    };
    // Forward through 0.3 ... 1.0 in ten seconds, then the same steps backwards (half-way points of the fades).
    const Point points[] = {{1.5, 0.45f}, {4.5, 0.6f}, {9.5, 0.85f}, {10.5, 0.85f}, {13.5, 0.7f}, {18.5, 0.45f}};
    double now = 0.0;
    for (const Point& p : points)
    {
        app().Step(p.at - now);
        now = p.at;
        EXPECT_NEAR(Alpha(), p.alpha, 0.03f) << "at " << p.at << " s";
    }
}

TEST_F(HallLightTest, TurnOffFadesOutQuicklyAndStaysOut)
{
    app().Step(3.0);
    BlinkingObject& asBlinking = *light;
    asBlinking.TurnOff();
    EXPECT_FALSE(light->IsBlinking());
    app().Step(HallLight::TurningTime + 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    app().Step(3.0);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "no flicker brings it back";
}

TEST_F(HallLightTest, DisablingStopsEveryFadeAndEnablingFlickersAgain)
{
    app().Step(1.5);
    holder->SetActive(false);
    EXPECT_FALSE(light->IsBlinking());
    const float frozen = Alpha();
    app().Step(2.0);
    EXPECT_FLOAT_EQ(Alpha(), frozen);
    holder->SetActive(true);
    EXPECT_TRUE(light->IsBlinking());
}
} // namespace
