// Reward icons flying into the money counter: the count per call, their landing, and their reuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Service/AnimatingPrefabs.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/SpriteCatalogue.h"
#include "Engine/Ui/Image.h"
#include "HudFixture.h"
#include "Scripts/UI/HudBuilder.h"

namespace
{
// Launches reward icons at a HUD target and follows them frame by frame, from scatter and flight
// to landing and their return to the pool. LoadHud must run first: it creates the counters and the
// AnimationSource that the tests use through `source`. The source takes icons from its pool
// object, counts those in flight and puts them back when they land, so flyingCount and the pool's
// child count together show where the icons are. Where exact times or places matter, the random
// generator is seeded so that the expected draw is known beforehand.
class RewardIconsFlightTest : public GameTests::HudFixture
{
protected:
    void Fly(int64_t amount)
    {
        // The money counter must exist in the loaded scene, since its result is used without a
        // check.
        ResourceCounter* money = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
        Engine::Transform& target = *money->FlyingResourcesTarget();
        // The level-complete dialog's call.
        source->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, {0.0f, 0.0f, 0.0f}, target, 1.1f, amount,
                              1.2f, 0.0f, 1.0f, 0.75f, 1.5f, 0.8f, {0.0f, 0.0f});
    }
    // Owned by the loaded scene and null until LoadHud's lambda has set it.
    AnimationSource* source = nullptr;
};

TEST_F(RewardIconsFlightTest, IconsLandOnTheCounterAndAreReused)
{
    LoadHud([this](Engine::GameObject& canvas) {
        UI::HudBuilder::AddCounters(canvas);
        source = &canvas.scene()->CreateObject("Context").AddComponent<AnimationSource>();
    });
    Engine::GameObject* pool = source->PoolTransform();
    ASSERT_NE(pool, nullptr);

    // An amount of zero or less launches no icon.
    Fly(0);
    Fly(-3);
    EXPECT_EQ(source->flyingCount(), 0);

    // The number of icons is not always the amount: 10 sends 8, while 3 further down sends 3.
    Fly(10);
    EXPECT_EQ(source->flyingCount(), 8);
    // Longer than the slowest flight: the jitter stays below 0.2, so with the 0.75 multiplier an
    // icon lands before 0.75 x 0.2 + 1.2 = 1.35 s.
    app().Step(1.5);
    EXPECT_EQ(source->flyingCount(), 0);
    EXPECT_EQ(pool->childCount(), 8u);

    // The second call takes the same icons back out of the pool.
    Fly(3);
    // 8 - 3 = 5 icons are left in the pool. Back at 8 after the landing, no new icon was made.
    EXPECT_EQ(pool->childCount(), 5u);
    app().Step(1.5);
    EXPECT_EQ(pool->childCount(), 8u);
}

/// Where the icons of one call start their flight, for one seeded random sequence: the lead-in jitter r and the
/// scatter direction u that the first icon draws.
struct FirstIconDraw
{
    float r;
    Engine::Vector2 u;
    // Predicts the draw by making it: it seeds the generator, draws in the order the first icon
    // does, jitter before direction, and seeds again so the real call repeats the sequence.
    // Anything random between this call and AnimateObject would shift the values.
    static FirstIconDraw For(uint64_t seed)
    {
        Engine::Random::InitState(seed);
        // The limit keeps the jitter strictly under 0.2, even when the range returns its upper
        // end.
        FirstIconDraw draw{std::min(Engine::Random::Range(0.0f, 0.2f), 0.19999f), {}};
        draw.u = Engine::Random::InsideUnitCircle();
        Engine::Random::InitState(seed);
        return draw;
    }
};

TEST_F(RewardIconsFlightTest, TheLevelCompleteCircleScattersFliesAndIsReorderedOnTime)
{
    LoadHud([this](Engine::GameObject& canvas) {
        UI::HudBuilder::AddCounters(canvas);
        source = &canvas.scene()->CreateObject("Context").AddComponent<AnimationSource>();
    });
    ResourceCounter* money = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
    Engine::Transform& target = *money->FlyingResourcesTarget();
    const FirstIconDraw draw = FirstIconDraw::For(42);
    // An amount of 1 gives a single icon, the one whose draw was predicted.
    source->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, {0.0f, -2.0f, 0.0f}, target, 1.1f, 1, 1.2f,
                          0.0f, 1.0f, 0.75f, 1.5f, 0.8f, {0.0f, 0.0f});
    ASSERT_EQ(source->flyingCount(), 1);
    Engine::GameObject* icon = nullptr;
    // Finds the icon by its object name; with a single icon in flight there is just one candidate.
    for (auto* image : app().scenes().activeScene()->FindComponents<Engine::Ui::Image>())
        if (image->gameObject().name() == "RewardIcon")
            icon = &image->gameObject();
    ASSERT_NE(icon, nullptr);
    const Engine::Transform* startParent = icon->transform().parent();

    // Times after the call, with m = 0.75: scatter from 0.75r to 0.75r + 0.375, reorder at 0.75r + 0.9, land at
    // 0.75r + 1.2.
    double now = 0.0;
    // Runs whole frames at 60 per second up to time `t`, rounding up; the 1e-6 keeps rounding
    // noise from adding a frame. From 0 to 0.46 s it takes 28 frames, since 27.6 is rounded up.
    // `now` advances by the frames really run, so errors do not add up. The overshoot stays below
    // 1/60 s, about 0.017, which is why the 0.02 margins below hold.
    auto stepTo = [&](double t) {
        const int frames = static_cast<int>(std::ceil((t - now) * 60.0 - 1e-6));
        for (int i = 0; i < frames; ++i)
            app().RunFrame();
        now += frames / 60.0;
    };
    stepTo(0.75 * draw.r + 0.375 + 0.01);
    // After the scatter the icon is 0.75 along the drawn direction from its start at (0, -2).
    EXPECT_NEAR(icon->transform().position().x, 0.75f * draw.u.x, 0.05f);
    EXPECT_NEAR(icon->transform().position().y, -2.0f + 0.75f * draw.u.y, 0.05f);
    EXPECT_GT(icon->transform().localScale().x, 1.0f) << "grown towards 1.5";
    stepTo(0.75 * draw.r + 0.9 - 0.02);
    EXPECT_EQ(icon->transform().parent(), startParent) << "not yet reordered";
    stepTo(0.75 * draw.r + 0.9 + 0.02);
    EXPECT_EQ(icon->transform().parent(), target.parent()) << "drawn just before the counter";
    // Siblings are drawn in index order, so an index one lower puts the icon directly beneath the
    // counter.
    EXPECT_EQ(icon->GetSiblingIndex() + 1, target.gameObject().GetSiblingIndex());
    stepTo(0.75 * draw.r + 1.2 - 0.02);
    EXPECT_EQ(source->flyingCount(), 1);
    stepTo(0.75 * draw.r + 1.2 + 0.02);
    EXPECT_EQ(source->flyingCount(), 0);
    EXPECT_EQ(icon->transform().parent(), &source->PoolTransform()->transform());
}

TEST_F(RewardIconsFlightTest, AScalableCircleLandsInItsSlotAndPulsesIt)
{
    Engine::GameObject* slot = nullptr;
    LoadHud([&](Engine::GameObject& canvas) {
        slot = &Scenes::MakeRect(canvas, "BoosterSlot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 400.0f}, {80.0f, 80.0f});
        source = &canvas.scene()->CreateObject("Context").AddComponent<AnimationSource>();
    });
    const FirstIconDraw draw = FirstIconDraw::For(9);
    source->AnimateObject(AnimationType::ScalableCircle, AnimateObjectType::BOOSTER_RAVEN, {0.0f, 0.0f, 0.0f},
                          slot->transform(), 1.0f, 1, 0.0f, 0.0f, 1.0f, 1.0f, 1.4f, 0.7f, {1.0f, 1.0f});
    // Checked before any frame runs, so the icon must be attached within the call.
    ASSERT_EQ(slot->childCount(), 1u) << "the icon hangs under its slot at once";
    auto* image = slot->GetChild(0)->GetComponent<Engine::Ui::Image>();
    EXPECT_EQ(image->sprite(), "ui_icon_booster_raven");

    // Lands at r + 0.8 s, then the slot swells to 1.2 in 0.1 s and settles back to 1 in 0.2 s.
    const int landing = static_cast<int>(std::ceil((draw.r + 0.8) * 60.0));
    // One frame more than the computed landing. With r = 0.11 the landing is at 0.91 x 60 = 54.6,
    // rounded up to 55, and 56 frames run.
    for (int i = 0; i < landing + 1; ++i)
        app().RunFrame();
    EXPECT_EQ(source->flyingCount(), 0);
    EXPECT_EQ(slot->childCount(), 0u);
    // Six frames are 0.1 s, the time of the swelling, so the scale is read near its peak.
    for (int i = 0; i < 6; ++i)
        app().RunFrame();
    EXPECT_NEAR(slot->transform().localScale().x, 1.2f, 0.05f);
    // Thirteen frames are about 0.217 s, just past the 0.2 s of settling.
    for (int i = 0; i < 13; ++i)
        app().RunFrame();
    EXPECT_NEAR(slot->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(RewardIconsFlightTest, TheShippedPicturesAreTheGamesIconsAndSquareOldReturnsAtOnce)
{
    const AnimatingPrefabs prefabs = AnimatingPrefabs::Load();
    // Pairs each kind with its expected sprite. The name must match, and the catalogue must also
    // contain it, or there would be no picture to draw.
    for (auto [kind, sprite] : std::vector<std::pair<AnimateObjectType, const char*>>{
             {AnimateObjectType::MONEY, "icon_coin"},
             {AnimateObjectType::BOOSTER_MULTISHOT, "ui_icon_booster_multishot"},
             {AnimateObjectType::BOOSTER_DARKNESS, "ui_icon_booster_darkness"},
             {AnimateObjectType::BOOSTER_RAVEN, "ui_icon_booster_raven"},
             {AnimateObjectType::BOOSTER_TRIPLESHOT, "ui_icon_booster_tripleshot"},
             {AnimateObjectType::BOOSTER_EYE, "ui_icon_booster_eye"}})
    {
        EXPECT_EQ(prefabs.GetSprite(kind).name, sprite);
        EXPECT_TRUE(Engine::SpriteCatalogue::Instance().Contains(sprite)) << sprite;
    }

    LoadHud([this](Engine::GameObject& canvas) {
        source = &canvas.scene()->CreateObject("Context").AddComponent<AnimationSource>();
    });
    Engine::GameObject& target = app().scenes().activeScene()->CreateObject("Target");
    // Three icons are asked for, but this kind gives each back at once. The same icon therefore
    // serves all three, and the pool ends with one child instead of three.
    source->AnimateObject(AnimationType::SquareOld, AnimateObjectType::MONEY, {0.0f, 0.0f, 0.0f}, target.transform(),
                          1.0f, 3, 0.0f, 0.0f, 1.0f, 1.0f, 1.5f, 0.8f, {0.0f, 0.0f});
    EXPECT_EQ(source->flyingCount(), 0);
    EXPECT_EQ(source->PoolTransform()->childCount(), 1u) << "each icon is back before the next is taken";
}
} // namespace
