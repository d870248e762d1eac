/*
 * Checks the visible side of a house without any combat: window lights, the health bar, damage
 * numbers and the sprite's material. Every test but the damage number one loads a tiny scene
 * holding just the component under test, calls it directly and reads back its state. Step supplies
 * the frames for whatever changes over time, such as blinks, the trailing bar and the motion blur.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HousesWindowsController.h"
#include "Scripts/City/VFXTxtDmg.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "TestSupport.h"

namespace
{
class HouseVisualsTest : public TestSupport::HeadlessAppTest
{
protected:
    // Builds one house with the given number of window objects and hands them to the controller
    // after its config. A null config is allowed and stands for a tower. The returned reference
    // belongs to the loaded scene and lasts only as long as that scene.
    HousesWindowsController& MakeWindows(int count, std::shared_ptr<Setups::BuildingWindowsConfig> config)
    {
        LoadTestScene([&](Engine::Scene& s) {
            auto& house = s.CreateObject("House");
            std::vector<Engine::GameObject*> lights;
            for (int i = 0; i < count; ++i)
                lights.push_back(&s.CreateObject("Window", &house));
            auto& blocks = s.CreateObject("Blocks", &house);
            // Starts hidden, so BlocksShown() can become true only through a window update.
            blocks.SetActive(false);
            windows = &house.AddComponent<HousesWindowsController>();
            windows->SetConfig(config);
            windows->SetWindows(lights, &blocks);
        });
        return *windows;
    }
    // Converts seconds to 60ths and rounds to the nearest frame: 0.05 s gives 3 frames, 0.55 s
    // gives 33. Adding 0.5 keeps a product just below a whole number from losing a frame.
    void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            app().RunFrame();
    }
    HousesWindowsController* windows = nullptr;
};

TEST_F(HouseVisualsTest, WindowsGoDarkOneStepPerHPChange)
{
    auto& w = MakeWindows(10, std::make_shared<Setups::BuildingWindowsConfig>());
    int lightsOff = 0;
    w.OnTurnOffWindowLight += Engine::Delegate<void()>([&] { ++lightsOff; });
    // The cases run in order on one controller, each starting from the state the last one left.
    // Lit windows go 10, 7, 4, 4, 0: the repeated 0.8 takes the second step, 0.75 relights
    // nothing, and 1.0 darkens the rest.
    struct Case
    {
        float darkShare;
        int lit;
    };
    // A jump from full HP to 80 % damage darkens one step now and the next step on the following change.
    for (const Case& c : {Case{0.1f, 10}, Case{0.8f, 7}, Case{0.8f, 4}, Case{0.75f, 4}, Case{1.0f, 0}})
    {
        w.UpdateWindowsLight(c.darkShare, true, false);
        EXPECT_EQ(w.LitWindowsCount(), c.lit) << "dark share " << c.darkShare;
    }
    EXPECT_TRUE(w.BlocksShown());
    // Two steps of three windows raise the event six times; the last four windows raise none.
    EXPECT_EQ(lightsOff, 6) << "the last step goes dark all at once and sends nobody out";

    // A heal lights every window but never lowers the step; out-of-range shares count as all dark.
    w.TurnOnAllWindows(true);
    w.UpdateWindowsLight(0.4f, true, false);
    EXPECT_EQ(w.LitWindowsCount(), 10);
    w.UpdateWindowsLight(-0.5f, true, false);
    EXPECT_EQ(w.LitWindowsCount(), 0);
}

TEST_F(HouseVisualsTest, WindowsAtStartRaiseNothingAndWithoutConfigFollowTheShare)
{
    auto& w = MakeWindows(10, nullptr);
    int lightsOff = 0;
    w.OnTurnOffWindowLight += Engine::Delegate<void()>([&] { ++lightsOff; });
    // Ten windows at 0.45 make 4.5 dark ones; the expected 6 lit means the half window stays lit.
    // The last argument marks the initial state, so four windows go dark without raising the
    // event.
    w.UpdateWindowsLight(0.45f, true, true);
    EXPECT_EQ(w.LitWindowsCount(), 6);
    EXPECT_EQ(lightsOff, 0);
    bool done = false;
    w.BlinkIfPossible([&] { done = true; }); // a tower without a config does not blink
    // The callback runs even though nothing blinks, so a caller waiting for it is not left
    // hanging.
    EXPECT_TRUE(done);
    EXPECT_FALSE(w.IsBlinking());
}

TEST_F(HouseVisualsTest, BlinksAreDroppedWhileBlinkingAndSkippedDuringTheCooldown)
{
    auto config = std::make_shared<Setups::BuildingWindowsConfig>();
    config->cooldownBlinkWindows = 0.5f;
    auto& w = MakeWindows(4, config);
    int completed = 0;
    w.BlinkIfPossible([&] { ++completed; });
    EXPECT_TRUE(w.IsBlinking());
    bool dropped = false;
    // A call during a blink loses its callback for good, unlike a call during the cooldown, whose
    // callback runs at once.
    w.BlinkIfPossible([&] { dropped = true; });
    // Three frames, well inside the first 0.1 s dark phase.
    Step(0.05);
    EXPECT_LT(w.LitWindowsCount(), 4) << "dark phase of the blink";
    Step(0.55); // 2 x (0.1 dark + 0.1 pause)
    EXPECT_FALSE(w.IsBlinking());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(w.LitWindowsCount(), 4);

    // About 0.6 s have passed and the blink took 0.4 s, so the 0.5 s cooldown after it is still
    // running.
    bool atOnce = false;
    w.BlinkIfPossible([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    EXPECT_FALSE(w.IsBlinking());
    // Carries the time to about 1.2 s, past the end of the cooldown at roughly 0.9 s.
    Step(0.6);
    EXPECT_TRUE(w.IsCooldownExpired());
}

TEST_F(HouseVisualsTest, HealthBarShowsTheShareAtOnceAndTheLowerBarTrails)
{
    HealthBar* bar = nullptr;
    LoadTestScene([&](Engine::Scene& s) {
        auto& root = s.CreateObject("Bar");
        auto& upper = s.CreateObject("Upper", &root);
        auto& lower = s.CreateObject("Lower", &root);
        bar = &root.AddComponent<HealthBar>();
        // The third part is left null, so the bar has to work with the upper and lower parts
        // alone.
        bar->SetParts(&upper, &lower, nullptr);
    });
    bar->SetPercentValue(1.0f, true);
    bar->SetPercentValue(0.4f, false);
    EXPECT_FLOAT_EQ(bar->UpperValue(), 0.4f);
    Step(0.1);
    // After six frames the upper bar already stands at 0.4 while the lower one must still be
    // clearly on its way down from 1.0.
    EXPECT_GT(bar->LowerValue(), 0.45f);
    Step(3.0);
    EXPECT_NEAR(bar->LowerValue(), 0.4f, 0.01f);
    // A share above 1 is shown as an empty bar, not clamped to a full one.
    bar->SetPercentValue(1.5f, true);
    EXPECT_FLOAT_EQ(bar->UpperValue(), 0.0f);
    EXPECT_FLOAT_EQ(bar->LowerValue(), 0.0f);
}

TEST_F(HouseVisualsTest, DamageNumbersRoundUpAndTakeTheColourOfTheirSource)
{
    // 12.2 becomes 13, and the heal gets a plus sign. A whole 7.0 stays 7, and 0.1 becomes 1, so a
    // small hit is not shown as 0.
    EXPECT_EQ(VFXTxtDmg::TextOf(12.2, DMG_PLACE::WHITE_CROWD), "+13");
    EXPECT_EQ(VFXTxtDmg::TextOf(7.0, DMG_PLACE::TOUCH), "7");
    EXPECT_EQ(VFXTxtDmg::TextOf(0.1, DMG_PLACE::FIREBALL), "1");
    // Expected colours are read from the same config that ColorOf receives, so changing the
    // palette does not break the test.
    Setups::GlobalConfig config;
    struct Case
    {
        DMG_PLACE place;
        Engine::Color expected;
    };
    for (const Case& c :
         {Case{DMG_PLACE::TOUCH, config.colorTxtDMGTouch}, Case{DMG_PLACE::BOOSTER_DARKNESS, config.colorTxtDMGSkills},
          Case{DMG_PLACE::BOOBLE_SPEACH, config.colorTxtDMGSkills},
          Case{DMG_PLACE::WHITE_CROWD, config.colorTxtHealWhiteCrowd},
          Case{DMG_PLACE::POISON, config.colorTxtDMGPoison}, Case{DMG_PLACE::FIRE, config.colorTxtDMGFire},
          Case{DMG_PLACE::GOLDEN_FIRE, config.colorTxtDmgGoldenFire},
          Case{DMG_PLACE::FIREBALL, config.colorTxtDMGFireball}})
    {
        const auto got = VFXTxtDmg::ColorOf(c.place, config);
        // Only red, green and blue are compared; alpha is left out on purpose of the check.
        EXPECT_TRUE(got.r == c.expected.r && got.g == c.expected.g && got.b == c.expected.b)
            << Engine::EnumName(c.place);
    }
}

TEST_F(HouseVisualsTest, RendererLookOfAliveAndDestroyedHouses)
{
    Engine::SpriteRenderer* sprite = nullptr;
    LoadTestScene([&](Engine::Scene& s) { sprite = &s.CreateObject("House").AddComponent<Engine::SpriteRenderer>(); });
    BuildingRendererModule module(sprite, true);
    module.SetAlive(false);
    auto& material = sprite->material();
    // Read before any frame has run: the outline and tint of a destroyed house apply at once,
    // while the blur below needs time to grow.
    EXPECT_FLOAT_EQ(material.GetFloat("_OutlineAlpha"), 0.3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_InnerOutlineAlpha"), 0.8f);
    EXPECT_FLOAT_EQ(material.GetColor("_Color").r, 0.74f);
    Step(1.0);
    EXPECT_GT(material.GetFloat("_MotionBlurDist"), 0.0f);
    module.SetAlive(true);
    Step(0.5);
    // The fallback of -1 tells a blur that was set back to 0 from a property that is not there.
    EXPECT_FLOAT_EQ(material.GetFloat("_MotionBlurDist", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_OutlineAlpha"), 0.0f);
    EXPECT_TRUE(module.IsAlive());
}
} // namespace
