/*
 * Feeds raw mouse, finger, key and text events into an input system and checks the table a game
 * would read each frame. Raw calls come first and show up at the next Update, which also moves
 * older touches to their next phase. So each test alternates between sending events and stepping
 * one frame, and reads the table right after the step.
 */
#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Input/InputSystem.h"

using namespace Engine;

namespace
{
constexpr float Frame = 1.0f / 60.0f;

class InputTableTest : public ::testing::Test
{
protected:
    InputSystem input{false};
    void Step() { input.Update(Frame); }
    // Expects exactly one touch. The result refers to an entry of the live list, so read it before
    // the next step.
    const Touch& Only()
    {
        EXPECT_EQ(input.touches().size(), 1u);
        return input.touches().front();
    }
};

TEST_F(InputTableTest, MouseIsTouchZeroThroughItsPhases)
{
    input.raw().MouseButton(0, true, {100, 200});
    Step();
    EXPECT_EQ(Only().fingerId, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_TRUE(input.mouseDown(0));

    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.mouseDown(0));
    EXPECT_TRUE(input.mouseHeld(0));

    input.raw().MouseMoved({110, 190});
    input.raw().MouseMoved({130, 180});
    // Both moves fall into one frame and are summed: from (100, 200) to (130, 180) is (30, -20),
    // not just the last leg of (20, -10). The raw position stays where the press began.
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().deltaPosition, (Vector2{30, -20}));
    EXPECT_EQ(Only().rawPosition, (Vector2{100, 200}));

    input.raw().MouseButton(0, false, {130, 180});
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseUp(0));
    // Ended is shown for a single frame, then the touch leaves the table.
    Step();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTableTest, PressAndReleaseBetweenTwoFramesStillShowsBothPhases)
{
    input.raw().FingerDown(77, {10, 10});
    input.raw().FingerUp(77, {12, 10});
    // Both events wait for the same step, yet only Began shows. The release is held for the next
    // frame, so a quick tap is not lost.
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, (Vector2{12, 10}));
    Step();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTableTest, FingersTakeTheLowestFreeIdsAndMultiTouchOffIgnoresExtraFingers)
{
    input.raw().MouseButton(0, true, {1, 1});
    input.raw().FingerDown(5000, {2, 2});
    input.raw().FingerDown(9, {3, 3});
    Step();
    ASSERT_EQ(input.touches().size(), 3u);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[2].fingerId, 2);

    input.raw().FingerUp(5000, {2, 2});
    Step();
    // The first step shows the finger as Ended and the second removes it, which frees id 1 for the
    // next finger.
    Step();
    input.raw().FingerDown(6000, {4, 4});
    Step();
    ASSERT_EQ(input.touches().size(), 3u);
    // The list is in order of arrival, not of id: the ids now read 0, 2, 1.
    EXPECT_EQ(input.touches()[2].fingerId, 1); // the freed id is reused

    InputSystem single(false);
    single.SetMultiTouchEnabled(false);
    single.raw().FingerDown(1, {0, 0});
    single.raw().FingerDown(2, {5, 5});
    single.Update(Frame);
    ASSERT_EQ(single.touches().size(), 1u);
    single.raw().FingerMoved(2, {9, 9}); // the ignored finger stays ignored
    single.Update(Frame);
    EXPECT_EQ(single.touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTableTest, CancelAllEndsEveryTouchAsCanceled)
{
    input.raw().MouseButton(0, true, {1, 1});
    input.raw().FingerDown(3, {2, 2});
    Step();
    input.raw().CancelAll();
    Step();
    // Canceled touches stay in the table for this one frame, so readers can see how they ended.
    ASSERT_EQ(input.touches().size(), 2u);
    for (auto& t : input.touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.mouseHeld(0));
}

TEST_F(InputTableTest, KeysLastOneFrameAndTheBackKeyReadsAsEscape)
{
    input.raw().Key(KeyCode::Back, true);
    input.raw().Text("ab");
    Step();
    EXPECT_TRUE(input.keyDown(KeyCode::Escape));
    EXPECT_TRUE(input.keyDown(KeyCode::Back));
    EXPECT_EQ(input.text(), "ab");
    // Without a new event the key is still held but no longer newly down, and the text is gone.
    Step();
    EXPECT_FALSE(input.keyDown(KeyCode::Escape));
    EXPECT_TRUE(input.keyHeld(KeyCode::Escape));
    EXPECT_TRUE(input.text().empty());
    input.raw().Key(KeyCode::Back, false);
    Step();
    EXPECT_TRUE(input.keyUp(KeyCode::Escape));
    EXPECT_FALSE(input.keyHeld(KeyCode::Escape));
}

TEST_F(InputTableTest, ScriptedStepsPlayOnePerFrame)
{
    // Together lets the drag run beside the tap. The tap takes two frames and the drag five, one
    // Began, three Moved and one Ended, so eight steps leave time for both to finish.
    input.script().Tap({50, 60}).Wait(1).Together();
    input.script().Drag({0, 0}, {0, 30}, 3, 2);
    std::vector<TouchPhase> mouse, finger;
    for (int i = 0; i < 8; ++i)
    {
        // The raw position is the point of the press and does not follow the drag, so it tells the
        // two touches apart in every frame.
        Step();
        for (auto& t : input.touches())
            (t.rawPosition == Vector2{50, 60} ? mouse : finger).push_back(t.phase);
    }
    EXPECT_EQ(mouse, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(finger, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(input.script().Idle());
}
} // namespace
