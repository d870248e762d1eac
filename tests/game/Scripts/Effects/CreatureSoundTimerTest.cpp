// The dream-location creatures that sound on timers: when each plays, what, how loud and at which pitch, and
// that disabling one stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Enum.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Scripts/Effects/AsylumGirl.h"
#include "Scripts/Effects/AsylumSnake.h"
#include "Scripts/Effects/AsylumToy.h"
#include "Scripts/Effects/ForestTallCreature.h"
#include "Scripts/Effects/VampireWoman.h"
#include "TestSupport.h"

namespace
{
// One row of the table: how to attach the creature's component and what its plays must look like.
// Each entry in the list of first plays is a timer of its own, and all timers of a creature share
// one period.
struct CreatureCase
{
    std::string name;
    std::function<CreatureSoundTimer&(Engine::GameObject&)> add;
    // The sounds a play may choose from. A play must use one of them, but neither their order nor
    // the use of each one is checked.
    std::vector<SoundType> sounds;
    /// Seconds of each timer's first play; the period is 2 s (the test clip's length) unless given.
    std::vector<float> first;
    float period;
    float volume;
    float minPitch;
    float maxPitch;
};

// Gives every creature type the same function signature, so that the table can hold them all in
// one std::function field. T must derive from CreatureSoundTimer.
template <class T> CreatureSoundTimer& Add(Engine::GameObject& object) { return object.AddComponent<T>(); }

const std::vector<CreatureCase>& Cases()
{
    // A local static is built on the first call, so the table is ready when the suite is
    // instantiated during static initialization.
    static const std::vector<CreatureCase> cases = {
        {"AsylumToy", Add<AsylumToy>, {SoundType::PSYH_TOY_EYES}, {1.35f, 2.7f}, 2.0f, 1.0f, 1.0f, 1.0f},
        {"ForestTallCreature",
         Add<ForestTallCreature>,
         {SoundType::FRST_MONSTER_EYES},
         {0.25f, 0.85f},
         2.0f,
         0.75f,
         1.0f,
         1.0f},
        {"VampireWoman", Add<VampireWoman>, {SoundType::VAMP_WOMAN_SCREAM}, {1.03f}, 2.0f, 0.9f, 0.95f, 1.15f},
        {"AsylumSnake", Add<AsylumSnake>, {SoundType::PSYH_SNAKE}, {0.0f}, 6.0f, 1.0f, 1.0f, 1.0f},
        {"AsylumGirl",
         Add<AsylumGirl>,
         {SoundType::PSYH_GIRL_SCREAM_0, SoundType::PSYH_GIRL_SCREAM_1, SoundType::PSYH_GIRL_SCREAM_2,
          SoundType::PSYH_GIRL_SCREAM_3, SoundType::PSYH_GIRL_SCREAM_4},
         {4.0f},
         8.0f,
         1.0f,
         1.0f,
         1.0f},
    };
    return cases;
}

struct Play
{
    SoundType sound;
    float volume;
    float pitch;
};

class CreatureSoundTimerTest : public TestSupport::HeadlessAppTest, public testing::WithParamInterface<CreatureCase>
{
protected:
    /// Plays expected by `t` seconds after the creature was enabled.
    static int Expected(const CreatureCase& c, double t)
    {
        // Each timer that has started adds its first play and one for each full period since. For
        // AsylumToy at 3.6 s, the timer from 1.35 gives 1 + floor(2.25 / 2) = 2 and the one from
        // 2.7 gives 1, so 3 in all.
        int count = 0;
        for (float first : c.first)
            if (t >= first)
                count += 1 + static_cast<int>(std::floor((t - first) / c.period));
        return count;
    }
    static bool NearAPlay(const CreatureCase& c, double t)
    {
        // Walks each timer's plays to one second past t, so a play just after t is found as well
        // as one just before. For AsylumToy the sample at 2.7 s falls on the second timer's first
        // play and is rejected.
        for (float first : c.first)
            for (double at = first; at < t + 1.0; at += c.period)
                if (std::abs(at - t) < 0.05)
                    return true;
        return false;
    }
};

TEST_P(CreatureSoundTimerTest, SoundsOnItsTimersAndStopsWhenDisabled)
{
    const CreatureCase& c = GetParam();
    Engine::Scene& scene = LoadTestScene([&c](Engine::Scene& s) {
        auto& creature = s.CreateObject("Creature");
        // The creature stays inactive until the test listens for its sounds. AsylumSnake has a
        // first delay of 0, so its opening play could be missed if it were active from the start.
        creature.SetActive(false);
        auto& view = creature.AddComponent<Engine::SkeletonView>();
        view.SetSkeleton("skill_hand");
        c.add(creature).SetAnimation(&view);
    });
    Engine::GameObject* creature = scene.Find("Creature");
    ASSERT_NE(creature, nullptr);
    auto* timer = creature->GetComponent<CreatureSoundTimer>();
    // Expected counts with the period from the table, so a different real period would make every
    // later count meaningless. The test stops here in that case.
    ASSERT_FLOAT_EQ(timer->RepeatPeriod(), c.period);
    std::vector<Play> played;
    timer->OnPlaySound +=
        Engine::Delegate<void(SoundType, float, float)>([&played](SoundType sound, float volume, float pitch) {
            played.push_back({sound, volume, pitch});
        });

    creature->SetActive(true);
    double t = 0.0;
    // The span covers repeats as well as first plays: it reaches 8.4 s for a 2 s period and 21.6 s
    // for AsylumGirl, whose plays then fall at 4, 12 and 20 s.
    for (double sample = 0.3; sample < 2.2 * c.period + 4.0; sample += 0.3)
    {
        if (NearAPlay(c, sample))
            continue;
        // The step runs from the last sample checked, not the last one visited, so time skipped
        // near a play is made up. After skipping 2.7 s, the next step goes from 2.4 to 3.0.
        app().Step(sample - t);
        t = sample;
        EXPECT_EQ(static_cast<int>(played.size()), Expected(c, t)) << "at " << t << " s";
    }
    ASSERT_FALSE(played.empty());
    bool pitchVaries = false;
    for (const Play& play : played)
    {
        EXPECT_NE(std::find(c.sounds.begin(), c.sounds.end(), play.sound), c.sounds.end())
            << Engine::EnumName(play.sound);
        EXPECT_FLOAT_EQ(play.volume, c.volume);
        EXPECT_GE(play.pitch, c.minPitch);
        EXPECT_LE(play.pitch, c.maxPitch);
        pitchVaries |= play.pitch != played.front().pitch;
    }
    // Works both ways: a creature with a pitch range must produce at least two different pitches,
    // and one with equal limits must never change.
    EXPECT_EQ(pitchVaries, c.minPitch != c.maxPitch) << "a new pitch for each play";

    const size_t atDisable = played.size();
    creature->SetActive(false);
    // Three whole periods are long enough for any timer still running to play again.
    app().Step(3.0 * c.period);
    EXPECT_EQ(played.size(), atDisable) << "silent while disabled";
    creature->SetActive(true);
    // Runs just past the earliest first delay, so exactly one play is due. For AsylumToy that is
    // 1.40 s, well before its second timer at 2.7. This needs the earliest delay to stand first in
    // the table.
    app().Step(c.first.front() + 0.05);
    EXPECT_EQ(played.size(), atDisable + 1) << "enabled again, the first delay runs again";
}

INSTANTIATE_TEST_SUITE_P(Creatures, CreatureSoundTimerTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CreatureCase>& param) { return param.param.name; });
} // namespace
