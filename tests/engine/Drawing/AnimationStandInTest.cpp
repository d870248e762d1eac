/*
 * Steps the skeleton view and the frame animator by hand and checks their poses, events, state
 * changes and parse errors. The scene tests take component pointers out of the build callback and
 * then call Advance with chosen times, so the results do not hang on the frame rate. Handlers and
 * Receiver collect what fired, in order, for comparison afterwards. The "spirit" skeleton and the
 * "house_door" controller are loaded by name, so the times and names expected here must match
 * their data.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Drawing/AnimationData.h"
#include "Engine/Error.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
class AnimationStandInTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(AnimationStandInTest, SkeletonEventsCompletionQueueAndBones)
{
    SkeletonView* view = nullptr;
    LoadTestScene([&](Scene& s) { view = &s.CreateObject("spirit").AddComponent<SkeletonView>(); });
    ASSERT_TRUE(view->SetSkeleton("spirit"));
    std::vector<std::string> log;
    view->onEvent.Add([&](const std::string& anim, const std::string& e) { log.push_back(anim + ":" + e); });
    view->onComplete.Add([&](const std::string& anim) { log.push_back(anim + ":done"); });
    ASSERT_TRUE(view->SetAnimation(0, "attack", false));
    ASSERT_TRUE(view->AddAnimation(0, "idle", true));
    Vector3 restingHand = view->BoneWorldPosition("hand");

    view->Advance(0.3f); // the event at 0.3 is not yet passed: events fire in [from, to)
    EXPECT_TRUE(log.empty());
    EXPECT_GT(view->BoneWorldPosition("hand").x, restingHand.x + 0.3f); // the attack pose moves the hand
    // This runs from 0.3 to 0.7. The attack ends at 0.6, and the 0.1 left over goes to the queued
    // idle, which is why TrackTime is 0.1 below and not 0.
    view->Advance(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack:target-1", "attack:attack", "attack:done"}));
    EXPECT_EQ(view->CurrentAnimation(), "idle");
    EXPECT_NEAR(view->TrackTime(), 0.1f, 1e-4f);

    // Time scale 0 through the update freezes the tracks; the view's own time scale multiplies game time.
    view->SetTimeScale(0.0f);
    app().Step(1.0);
    EXPECT_NEAR(view->TrackTime(), 0.1f, 1e-4f);
    // An unknown name is refused with false, not with an exception.
    EXPECT_FALSE(view->SetAnimation(0, "no-such-animation", true));
}

TEST_F(AnimationStandInTest, SkinsCombineLaterWinning)
{
    SkeletonView* view = nullptr;
    LoadTestScene([&](Scene& s) { view = &s.CreateObject("spirit").AddComponent<SkeletonView>(); });
    view->SetSkeleton("spirit");
    view->SetSkins({"default", "hat-red", "hat-blue"});
    // Skins set together keep the given order: the last one passed is at the back, and an earlier
    // one is still found.
    EXPECT_EQ(view->skins().back(), "hat-blue");
    EXPECT_TRUE(view->HasSkin("hat-red"));
    EXPECT_FALSE(view->HasSkin("hat-green"));
}

struct Receiver : Behaviour, IAnimationEventReceiver
{
    std::vector<std::string> calls;
    // Records each call before deciding, so the list would also show functions it turns down. It
    // returns true only for "OnOpened".
    bool OnAnimationEvent(const std::string& function) override
    {
        calls.push_back(function);
        return function == "OnOpened";
    }
};

TEST_F(AnimationStandInTest, AnimatorTransitionsParametersAndEvents)
{
    FrameAnimator* animator = nullptr;
    Receiver* receiver = nullptr;
    SpriteRenderer* sprite = nullptr;
    LoadTestScene([&](Scene& s) {
        auto& o = s.CreateObject("door");
        sprite = &o.AddComponent<SpriteRenderer>();
        receiver = &o.AddComponent<Receiver>();
        // All three components sit on one object: the animator finds the sprite and the receiver
        // without the test linking them.
        animator = &o.AddComponent<FrameAnimator>();
    });
    ASSERT_TRUE(animator->SetController("house_door"));
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(sprite->sprite(), "window_lit"); // the state's frame is shown

    animator->SetFloat("Speed", 2.0f);
    // 0.25 s at double rate is 0.5 s of the clip, and that is half of it.
    animator->Advance(0.25f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f); // "Speed" doubles the clip rate

    // Parameters act at once: the state changes without an Advance in between. The same holds for
    // the trigger below.
    animator->SetBool("Open", true);
    EXPECT_EQ(animator->currentState(), "Open");
    animator->Advance(0.6f); // passes OnOpened at 0.25, ends, goes on to "Opened"
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnOpened"}));
    EXPECT_EQ(animator->currentState(), "Opened");

    int hits = 0;
    animator->AddEventHandler("OnHit", [&] { ++hits; });
    animator->SetTrigger("Hit");
    EXPECT_EQ(animator->currentState(), "Hit");
    animator->Advance(0.5f);
    EXPECT_EQ(hits, 1);
    // Back to Idle at the end; the trigger was used up, so it does not fire again. "Open" is still true, so the
    // bool transition takes it on to Open.
    EXPECT_EQ(animator->currentState(), "Open");
    // Play enters the state asked for and does not take the open transition on the spot, so Idle
    // is reported although "Open" is still true.
    animator->Play("Idle");
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST(AnimationData, MalformedFilesNameTheField)
{
    // Parsing must throw an EngineError whose text holds the path of the field. A normal return is
    // recorded as a failure, and an exception of another type passes this catch and fails the
    // test.
    auto expectField = [](auto parse, const char* json, const char* field) {
        try
        {
            parse(json, "x.json");
            ADD_FAILURE() << "accepted " << json;
        }
        catch (const EngineError& e)
        {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    };
    auto skeleton = [](const char* j, const char* s) { SkeletonData::Parse(j, s); };
    auto animator = [](const char* j, const char* s) { FrameAnimatorData::Parse(j, s); };
    // Each document breaks one rule: a parent that is no bone, a duration of zero, a next state
    // that does not exist, and a trigger the file declares nowhere. Indices in the path count from
    // zero, so bones[1] is the second bone.
    expectField(skeleton, R"({"bones": [{"name": "root"}, {"name": "a", "parent": "nope"}]})", "bones[1].parent");
    expectField(skeleton, R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": 0}}})",
                "animations.idle.duration");
    expectField(animator, R"({"states": {"A": {"next": "B"}}})", "states.A.next");
    expectField(animator, R"({"states": {"A": {}}, "transitions": [{"to": "A", "trigger": "Go"}]})",
                "transitions[0].trigger");
}
} // namespace
