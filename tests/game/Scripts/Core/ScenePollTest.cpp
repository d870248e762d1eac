// Autoplay's watch for a component: it finds one that appears within its interval, keeps it without searching
// while it stays active, and never hands out one that went inactive or belongs to a scene left behind.
#include "Scripts/Core/ScenePoll.h"

#include <gtest/gtest.h>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "TestSupport.h"

namespace
{
class Watched : public Engine::Behaviour
{
};

class ScenePollTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ScenePollTest, FindsWhatAppearsKeepsWhatStaysAndDropsWhatGoes)
{
    using Poll = Core::ScenePoll<Watched>;
    Engine::Scene& first = LoadTestScene([](Engine::Scene&) {});
    Poll poll;
    EXPECT_EQ(poll.Get(0.0f), nullptr);

    Watched& watched = first.CreateObject("Watched").AddComponent<Watched>();
    EXPECT_EQ(poll.Get(Poll::Interval * 0.5f), nullptr) << "no search before the interval is up";
    EXPECT_EQ(poll.Get(Poll::Interval * 0.6f), &watched) << "found at the next search";
    EXPECT_EQ(poll.Get(0.0f), &watched) << "kept between searches";

    watched.gameObject().SetActive(false);
    EXPECT_EQ(poll.Get(0.0f), nullptr) << "an inactive one is not handed out";
    watched.gameObject().SetActive(true);
    EXPECT_EQ(poll.Get(Poll::Interval), &watched);

    Engine::Scene& second = LoadTestScene([](Engine::Scene& scene) { scene.CreateObject("Other"); }, "Second");
    ASSERT_NE(&second, nullptr);
    EXPECT_EQ(poll.Get(0.0f), nullptr) << "the new scene has none; the old one's is gone";
    Watched& again = second.CreateObject("Watched").AddComponent<Watched>();
    EXPECT_EQ(poll.Get(Poll::Interval), &again);
}
} // namespace
