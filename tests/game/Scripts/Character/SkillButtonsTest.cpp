// The skill buttons of the attack HUD: the start rule around the tutorial's skill step, the reload shown from
// the stored deadline, presses while reloading, and a deadline left far ahead by a clock set back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Character/Skills/SkillFogController.h"

namespace
{
// Each test stores a deadline or none, unlocks skills if needed, and only then loads the scene, so
// that the button starts from the stored value.
class SkillButtonsTest : public GameTests::AttackPowersFixture
{
protected:
    void SetUp() override
    {
        AttackPowersFixture::SetUp();
        // The full reload the tests expect, 60 s in ticks. Comparisons allow 0.1 s because frames
        // run between setting the deadline and reading it.
        fogReload = 60 * Engine::TicksPerSecond;
    }
    /// The attack scene, with the tutorial running when `tutorial` (its skill step not done yet).
    void LoadWith(bool tutorial)
    {
        // One test loads the scene twice, so the static state of the previous load has to be
        // cleared first.
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        LoadTestScene(
            [tutorial](Engine::Scene& scene) {
                Scenes::BuildHomeScene(scene);
                // The mere presence of the controller in the scene makes the difference between
                // the two start rules.
                if (tutorial)
                    scene.CreateObject("Tutorial").AddComponent<GameTutorial::TutorialController>();
            },
            "Home");
        app().RunFrame();
    }
    // The value is an absolute point in time, not a remaining duration.
    void StoreFogDeadline(int64_t ticks) { store.SetLong("CoolDownSkill101", ticks); }
    int64_t fogReload = 0;
};

TEST_F(SkillButtonsTest, APassedDeadlineIsReadyBeforeTheSkillLessonAndAFullReloadAfterIt)
{
    for (bool tutorial : {true, false})
    {
        SCOPED_TRACE(tutorial ? "before the step" : "after the step");
        StoreFogDeadline(Now() - 5 * Engine::TicksPerSecond);
        OpenSkills();
        LoadWith(tutorial);
        UISkillsController* fog = SkillButton(SKILLS::FOG);
        ASSERT_NE(fog, nullptr);
        EXPECT_TRUE(fog->gameObject().activeInHierarchy()) << "opened on the upgrades map";
        // With the lesson still ahead, the deadline that passed 5 s ago counts as it stands:
        // ready, full and ringed.
        if (tutorial)
        {
            EXPECT_TRUE(fog->IsBtnActive());
            EXPECT_FLOAT_EQ(fog->Fill()->fillAmount(), 1.0f);
            EXPECT_TRUE(fog->Ring()->activeSelf());
        }
        else
        {
            EXPECT_FALSE(fog->IsBtnActive());
            EXPECT_NEAR(static_cast<double>(Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG) - Now()),
                        static_cast<double>(fogReload), 0.1 * Engine::TicksPerSecond);
            // The restarted deadline must also reach the store, otherwise the next load would
            // start from the old one.
            EXPECT_EQ(store.GetLong("CoolDownSkill101"), Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG));
        }
        LoadElsewhere();
    }
}

TEST_F(SkillButtonsTest, ALockedSkillHasNoButton)
{
    Utils::SkillUtils::Initialize();
    LoadWith(false);
    UISkillsController* hand = SkillButton(SKILLS::HAND);
    // The button component still exists for a locked skill; only its object is switched off.
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->gameObject().activeSelf());
}

TEST_F(SkillButtonsTest, ANineAndAHalfSecondReloadCountsNineToZeroThenShowsNothing)
{
    // Integer arithmetic for 9.5 s: 95 times a second's ticks, divided by 10.
    StoreFogDeadline(Now() + 95 * Engine::TicksPerSecond / 10);
    OpenSkills();
    LoadWith(true);
    UISkillsController* fog = SkillButton(SKILLS::FOG);
    ASSERT_NE(fog, nullptr);
    EXPECT_FALSE(fog->IsBtnActive());
    EXPECT_FALSE(fog->Ring()->activeSelf());
    std::vector<std::string> shown;
    double t = 0.0;
    float fillBefore = 0.0f;
    while (t < 11.0)
    {
        const std::string text = fog->RestTimeText()->text();
        // Only changes are recorded, so repeats collapse while a skipped number or a jump back
        // would show in the list.
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
        // The last sample falls shortly before the reload ends at 9.5 s, so the fill has to be
        // still below full there.
        if (t < 9.3)
            fillBefore = fog->Fill()->fillAmount();
        app().Step(0.1);
        t += 0.1;
    }
    // Seconds are rounded down: 9.5 s left shows 9, the last second shows 0, and the text is empty
    // once the deadline has passed.
    const std::vector<std::string> expected{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", ""};
    EXPECT_EQ(shown, expected);
    EXPECT_LT(fillBefore, 1.0f);
    EXPECT_FLOAT_EQ(fog->Fill()->fillAmount(), 1.0f);
    EXPECT_TRUE(fog->IsBtnActive());
    EXPECT_TRUE(fog->Ring()->activeSelf());
}

TEST_F(SkillButtonsTest, APressWhileReloadingDoesNothingAndAReadyPressRunsTheSkill)
{
    StoreFogDeadline(Now() + 3 * Engine::TicksPerSecond);
    OpenSkills();
    LoadWith(true);
    UISkillsController* fog = SkillButton(SKILLS::FOG);
    ASSERT_NE(fog, nullptr);
    // Registered before the first click, so that a skill wrongly started during the reload would
    // be counted.
    KeyCounter used(Keys::ON_SKILL_USED);
    fog->Button()->Click();
    app().RunFrame();
    EXPECT_EQ(used.count, 0);
    EXPECT_EQ(app().scenes().activeScene()->FindComponent<SkillFogController>(), nullptr);

    // 3.2 s outlasts the 3 s reload stored above.
    app().Step(3.2);
    ASSERT_TRUE(fog->IsBtnActive());
    fog->Button()->Click();
    app().RunFrame();
    EXPECT_EQ(used.count, 1);
    EXPECT_NE(app().scenes().activeScene()->FindComponent<SkillFogController>(), nullptr);
    // A successful press starts a full reload at once, measured from now.
    EXPECT_FALSE(fog->IsBtnActive());
    EXPECT_NEAR(static_cast<double>(Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG) - Now()),
                static_cast<double>(fogReload), 0.1 * Engine::TicksPerSecond);
}

TEST_F(SkillButtonsTest, ADeadlineMoreThanAReloadAheadStartsTheReloadNow)
{
    // The clock was set back an hour after the fog was used.
    StoreFogDeadline(Now() + 3600 * Engine::TicksPerSecond);
    OpenSkills();
    // The tutorial is running, so the restart seen here cannot come from the rule that applies
    // after the lesson. The stored 3600 s exceed the 60 s reload and are cut to it.
    LoadWith(true);
    EXPECT_NEAR(static_cast<double>(Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG) - Now()),
                static_cast<double>(fogReload), 0.1 * Engine::TicksPerSecond);
    EXPECT_EQ(store.GetLong("CoolDownSkill101"), Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG));
}
} // namespace
