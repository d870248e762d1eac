// Reward icons flying into the money counter: the count per call, their landing, and their reuse.
#include <gtest/gtest.h>

#include "ApplicationLibrary/Service/AnimationSource.h"
#include "Engine/Scene.h"
#include "HudFixture.h"
#include "Scripts/UI/HudBuilder.h"

namespace
{
class RewardIconsFlightTest : public GameTests::HudFixture
{
protected:
    void Fly(int64_t amount)
    {
        ResourceCounter* money = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
        Engine::Transform& target = *money->FlyingResourcesTarget();
        // The level-complete dialog's call.
        source->AnimateObject(AnimationType::Circle, AnimateObjectType::MONEY, {0.0f, 0.0f, 0.0f}, target, 1.1f, amount,
                              1.2f, 0.0f, 1.0f, 0.75f, 1.5f, 0.8f, {0.0f, 0.0f});
    }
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

    Fly(0);
    Fly(-3);
    EXPECT_EQ(source->flyingCount(), 0);

    Fly(10);
    EXPECT_EQ(source->flyingCount(), 8);
    app().Step(1.5);
    EXPECT_EQ(source->flyingCount(), 0);
    EXPECT_EQ(pool->childCount(), 8u);

    // The second call takes the same icons back out of the pool.
    Fly(3);
    EXPECT_EQ(pool->childCount(), 5u);
    app().Step(1.5);
    EXPECT_EQ(pool->childCount(), 8u);
}
} // namespace
