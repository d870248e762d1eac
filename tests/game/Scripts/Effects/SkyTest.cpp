// The night sky: drifting stars that come back at the right edge, meteors never slow sideways, clouds from the
// first two templates only, and a moon whose pulse holds while the darkness hides it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "../Utils/CityStateFixture.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/Effects/CloudController.h"
#include "Scripts/Effects/CloudsController.h"
#include "Scripts/Effects/CloudsMoving.h"
#include "Scripts/Effects/Meteor.h"
#include "Scripts/Effects/Moon.h"
#include "Scripts/Effects/Star.h"
#include "Scripts/Effects/WeatherController.h"

namespace
{
using Assets::Scripts::Effects::Meteor;
using Assets::Scripts::Effects::Star;

// Makes GetSelfSpeed public so the test can draw speeds directly; the using declaration changes
// the access and not the behaviour.
class ProbeMeteor : public Meteor
{
public:
    using Meteor::GetSelfSpeed;
};

class SkyTest : public GameTests::CityStateFixture
{
protected:
    Engine::Scene& Scene() { return *app().scenes().activeScene(); }
};

TEST_F(SkyTest, AStarWithoutItsOwnSpeedDriftsLeftAndComesBackAtTheRightEdge)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Star");
        // Starts 0.1 units short of the limit at -7. The first second ends near -6.95, and the
        // next 1.1 s would lead to -7.005, just past it.
        object.transform().SetPosition({-6.9f, 5.0f, 0.0f});
        object.AddComponent<Engine::SpriteRenderer>().SetSprite("sky_star");
        // Zero ranges on both axes leave the star no speed of its own, so what the test measures
        // is the common drift.
        object.AddComponent<Star>().SetSelfSpeedRange({{0.0f, 0.0f}, {0.0f, 0.0f}});
    });
    auto& star = Scene().Find("Star")->transform();
    app().Step(1.0);
    EXPECT_NEAR(star.position().x, -6.95f, 0.002f) << "0.05 units a second to the left";
    app().Step(1.1);
    EXPECT_NEAR(star.position().x, 7.0f, 0.01f) << "past -7 it starts again at 7";
    EXPECT_FLOAT_EQ(star.position().y, 5.0f);
}

TEST_F(SkyTest, AMeteorNeverMovesSlowerSidewaysThanItsExclusion)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Meteor");
        object.AddComponent<Engine::SpriteRenderer>().SetSprite("meteor");
        auto& meteor = object.AddComponent<ProbeMeteor>();
        // The sideways range runs through zero, so an unrestricted draw could give 0.2. The
        // exclusion has to push such values out to at least 1 on either side.
        meteor.SetSelfSpeedRange({{-3.0f, 3.0f}, {-2.0f, -1.0f}});
    });
    auto* meteor = Scene().Find("Meteor")->GetComponent<ProbeMeteor>();
    bool left = false;
    bool right = false;
    // With 200 draws on a fair coin, the chance that one direction never turns up is 2 times 0.5
    // to the power of 200, so the random test does not fail by bad luck.
    for (int i = 0; i < 200; ++i)
    {
        const auto speed = meteor->GetSelfSpeed();
        EXPECT_GE(std::fabs(speed.x), 1.0f);
        left = left || speed.x < 0.0f;
        right = right || speed.x > 0.0f;
    }
    EXPECT_TRUE(left && right) << "both ways, on a fair coin";

    // It waits 5 to 15 s, then appears at the top of the sky and streaks on.
    app().Step(0.3);
    EXPECT_TRUE(meteor->IsStopped());
    EXPECT_GE(meteor->CurrentSpawnDelay(), 5.0f);
    EXPECT_LE(meteor->CurrentSpawnDelay(), 15.0f);
    // Stepping by the drawn delay keeps the test independent of the random value. Part of the wait
    // may already lie in the 0.3 s above, so the meteor can have been falling for a moment: below
    // 10, yet still above 9.
    app().Step(meteor->CurrentSpawnDelay());
    EXPECT_FALSE(meteor->IsStopped());
    EXPECT_LT(meteor->transform().position().y, 10.0f);
    EXPECT_GT(meteor->transform().position().y, 9.0f);
}

// A template tags its root with its own letter, so the tags found in the scene tell which
// templates were copied. Four are given so that a pick of C or D would show up in the set.
TEST_F(SkyTest, CloudsAreCopiesOfTheFirstTwoTemplatesOnly)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& clouds = scene.CreateObject("Clouds").AddComponent<CloudsController>();
        std::vector<Engine::Template> templates;
        for (const char* name : {"A", "B", "C", "D"})
            templates.push_back(Engine::Template{name, [name](Engine::GameObject& root) {
                                                     root.SetTag(name);
                                                     root.AddComponent<CloudController>();
                                                 }});
        clouds.SetClouds(std::move(templates));
        clouds.SetTimeBetween(0.5f);
        clouds.SetDurations(2.0f, 3.0f);
    });
    std::set<std::string> seen;
    // The tags are gathered after every frame because clouds come and go; a single look at the end
    // could miss one of the two. At 60 frames a second this is 20 s, time for about 40 clouds.
    for (int i = 0; i < 60 * 20; ++i)
    {
        app().RunFrame();
        for (auto* cloud : Scene().FindComponents<CloudController>())
            seen.insert(cloud->gameObject().tag());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"}));
    app().Step(5.0);
    // With a cloud every 0.5 s and a crossing of at most 3 s, about 6 are in the sky at once. The
    // limit of 9 leaves a margin, while clouds that were never removed would be far more.
    EXPECT_LE(Scene().FindComponents<CloudController>().size(), 9u) << "each cloud is gone after its crossing";
}

TEST_F(SkyTest, TheMoonPulsesButHoldsStillWhileTheDarknessHidesIt)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& object = scene.CreateObject("Moon");
        object.AddComponent<Engine::SpriteRenderer>().SetSprite("moon");
        object.AddComponent<Effects::Moon>();
    });
    auto* sprite = Scene().Find("Moon")->GetComponent<Engine::SpriteRenderer>();
    auto* moon = Scene().Find("Moon")->GetComponent<Effects::Moon>();
    EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
    // Half a pulse takes 3 s: alpha climbs from 0.75 to 1, then falls back in the next 3 s, so a
    // whole cycle is 6 s.
    app().Step(3.0);
    EXPECT_NEAR(sprite->color().a, 1.0f, 0.02f);
    app().Step(3.0);
    EXPECT_NEAR(sprite->color().a, 0.75f, 0.02f);

    // The hold comes before the fade because the pulse and the fade both write the sprite's alpha;
    // a running pulse would work against the fade.
    moon->SetHeldDark(true);
    Engine::Tweens::Fade(*sprite, 0.0f, 1.0f);
    // Ten seconds cover the 1 s fade and more than one whole 6 s cycle, so a pulse that still ran
    // would be seen.
    app().Step(10.0);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f) << "the pulse does not bring the moon back";
    moon->SetHeldDark(false);
    EXPECT_TRUE(moon->IsPulsing());
}

TEST_F(SkyTest, TheEditorToolsLineTheBandUpAndSetTheFogs)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& band = scene.CreateObject("Band");
        for (int i = 0; i < 3; ++i)
        {
            auto& piece = scene.CreateObject("Piece", &band);
            // The pieces start at x 0, 1, 2 with y 1, 2, 3 and z 3, so the test can tell a moved x
            // and a cleared z from an untouched y.
            piece.transform().SetPosition({static_cast<float>(i), 1.0f + static_cast<float>(i), 3.0f});
            piece.AddComponent<Engine::SpriteRenderer>().SetSprite("square");
        }
        band.AddComponent<CloudsMoving>();
        auto& weather = scene.CreateObject("Weather");
        for (int i = 0; i < 2; ++i)
            scene.CreateObject("Fog", &weather).AddComponent<Engine::ParticleSystem>();
        // The weather object is its own fogs parent, so the count of 2 checked below is that of
        // its Fog children.
        weather.AddComponent<Assets::Scripts::Effects::WeatherController>().SetFogsParent(&weather);
    });
    auto* band = Scene().Find("Band");
    band->GetComponent<CloudsMoving>()->ShrinkToFit();
    const auto pieces = band->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    ASSERT_EQ(pieces.size(), 3u);
    // The spacing is read from the sprite's bounds, so the expected places 0, -width and -2 *
    // width hold whatever the size of the picture.
    const float width = pieces[0]->bounds().width;
    EXPECT_FLOAT_EQ(pieces[0]->transform().position().x, 0.0f) << "the first stays";
    EXPECT_NEAR(pieces[1]->transform().position().x, -width, 1e-5f);
    EXPECT_NEAR(pieces[2]->transform().position().x, -2.0f * width, 1e-5f);
    EXPECT_FLOAT_EQ(pieces[2]->transform().position().y, 3.0f) << "each keeps its y";
    EXPECT_FLOAT_EQ(pieces[2]->transform().position().z, 0.0f);

    auto* weather = Scene().Find("Weather")->GetComponent<Assets::Scripts::Effects::WeatherController>();
    weather->SetFogSettings();
    ASSERT_EQ(weather->FogsCount(), 2u);
    for (auto* fog : Scene().Find("Weather")->GetComponentsInChildren<Engine::ParticleSystem>(true))
    {
        EXPECT_FALSE(fog->main().playOnAwake);
        // Colour channels run from 0 to 1, so 170 of 255 is about 0.667.
        EXPECT_NEAR(fog->main().startColor.min.g, 170.0f / 255.0f, 1e-6f);
    }
}
} // namespace
