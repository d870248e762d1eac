// Tween-based helpers: the gauge, the covered image, the breathing fade, the pulse; the local trail and the
// random start of frame animations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ApplicationLibrary/Extensions/CustomExtensions.h"
#include "ApplicationLibrary/View/CoveredImage.h"
#include "ApplicationLibrary/View/FadeImage.h"
#include "ApplicationLibrary/View/LocalTrailRenderer.h"
#include "ApplicationLibrary/View/RandomAnimationProgressController.h"
#include "ApplicationLibrary/View/ResizeProgressBar.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/LineRenderer.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "GameAppTest.h"
#include "Scenes/SceneKit.h"

using Engine::GameObject;

namespace
{
// The helpers start tweens or work once per frame, so the cases step frames of a sixtieth of a
// second. Many use one frame more than the nominal duration, such as 31 for half a second, so that
// the tween has surely ended.
class TweenHelpersTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        LoadTestScene([this](Engine::Scene& s) {
            scene = &s;
            canvas = &Scenes::MakeCanvas(s, "Canvas", "UIScene", 0);
        });
    }
    // The Filled type is what makes the fill amount govern how much of the image is drawn, as the
    // arc and the cover need.
    Engine::Ui::Image& FilledImage(const std::string& name)
    {
        GameObject& object = Scenes::MakeRect(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.0f, 100.0f});
        Engine::Ui::ImageDef def;
        def.type = Engine::Ui::ImageType::Filled;
        return object.AddComponent<Engine::Ui::Image>(def);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            app().RunFrame();
    }
    Engine::Scene* scene = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(TweenHelpersTest, TheGaugeAimsItsNeedleAndArcAtTheProgressWithoutClamping)
{
    GameObject& arrow = Scenes::MakeRect(*canvas, "Arrow", {}, {}, {}, {10.0f, 80.0f});
    auto& bar = canvas->AddComponent<Corvinth::Hexmoor::Library::View::ResizeProgressBar>();
    bar._arrow = &arrow;
    bar._shleif = &FilledImage("Arc");
    // Both values are linear in the progress: the angle is 84.8 - 111 * p and the fill 0.21 + 0.59
    // * p. At one half that is 84.8 - 55.5 = 29.3 and 0.21 + 0.295 = 0.505. The order of the rows
    // moves the needle forward and then all the way back.
    for (auto [progress, angle, fill] : std::vector<std::tuple<float, float, float>>{
             {0.5f, 29.3f, 0.505f}, {1.0f, -26.2f, 0.8f}, {0.0f, 84.8f, 0.21f}})
    {
        bar.SetProgress(progress);
        // Seven frames, a little under 0.12 s, are enough for the needle and the arc to arrive.
        Frames(7);
        EXPECT_NEAR(arrow.transform().localRotationZ(), angle, 1e-3f);
        EXPECT_NEAR(bar._shleif.Get()->fillAmount(), fill, 1e-4f);
    }
}

TEST_F(TweenHelpersTest, TheCoverShowsACooldownAndBlinks)
{
    GameObject& object = Scenes::MakeRect(*canvas, "Booster", {}, {}, {}, {100.0f, 100.0f});
    Engine::Ui::Image& cover = FilledImage("Cover");
    auto& covered = object.AddComponent<CoveredImage>();
    covered._cover = &cover;
    covered._coverActiveOnAwake = false;
    // With a duration of zero the alpha is there without a frame being run.
    covered.SetCoverActive(false, 0.0f);
    EXPECT_EQ(cover.alpha(), 0.0f);
    EXPECT_EQ(covered.RectTransform(), object.GetComponent<Engine::Ui::RectTransform>());

    // Setting a fill also makes the hidden cover opaque at once, and the object returns itself so
    // that calls can be chained.
    EXPECT_EQ(&covered.SetFillAmount(0.7f), &covered);
    EXPECT_EQ(cover.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(cover.fillAmount(), 0.7f);
    covered.ActivateBuster();
    Frames(60);
    // The tolerance is wide, from 0.1 to 0.5: the cover must be partly emptied after one second,
    // whatever the exact course. It is empty after two.
    EXPECT_NEAR(cover.fillAmount(), 0.3f, 0.2f);
    Frames(61);
    EXPECT_EQ(cover.fillAmount(), 0.0f);

    covered.SetCoverActive(false, 0.5f);
    Frames(31);
    EXPECT_EQ(cover.alpha(), 0.0f);
    // One blink goes up to full alpha in about 0.1 s and back to zero in another 0.1 s, so the
    // peak is looked for at frame 6 and the end at frame 13.
    covered.Blink();
    Frames(6);
    EXPECT_NEAR(cover.alpha(), 1.0f, 0.05f);
    Frames(7);
    EXPECT_EQ(cover.alpha(), 0.0f);
    // The fill tween is killed before a frame has run. The lookup goes by the image as the tween's
    // target, so a tween left on the cover would be found.
    covered.DoFillAmount(1.0f, 1.0f);
    covered.Kill();
    EXPECT_FALSE(Engine::Tweens::IsTweening(static_cast<const Engine::Object*>(&cover)));
}

TEST_F(TweenHelpersTest, TheFadeBreathesWhileEnabledAndRestoresItsColour)
{
    Engine::Ui::Image& image = FilledImage("Glow");
    image.SetColor({1.0f, 0.5f, 0.2f, 0.9f});
    auto& fade = image.gameObject().AddComponent<FadeImage>();
    // The image and the duration are assigned after the component is added but before the first
    // frame, in time for the fade to use them.
    fade._image = &image;
    fade._duration = 1.0f;
    Frames(61);
    EXPECT_NEAR(image.alpha(), 0.3f, 0.02f);
    Frames(60);
    EXPECT_NEAR(image.alpha(), 0.9f, 0.02f) << "back and forth";
    // Half a second into the second way down the alpha is well away from both ends, so a return to
    // 0.9 on disabling must come from the component and not from the tween.
    Frames(30);
    fade.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.alpha(), 0.9f);
    Frames(30);
    EXPECT_FLOAT_EQ(image.alpha(), 0.9f) << "no tween left";
    fade.SetEnabled(true);
    Frames(31);
    EXPECT_LT(image.alpha(), 0.7f) << "each enable starts the fade again";
}

TEST_F(TweenHelpersTest, APulseOfThreeEndsAtTheStartingScaleAfterThreeTenths)
{
    // Each pulse lasts 0.1 s, up and down again, so frame 3 is at the first peak of 1.4. Three
    // pulses take 18 frames; the 19th lets the tween finish and become inactive.
    GameObject& object = scene->CreateObject("Icon");
    auto tween = CodeBase::ApplicationLibrary::Extensions::CustomExtensions::DOPulse(object.transform(), 3, 1.4f);
    Frames(3);
    EXPECT_NEAR(object.transform().localScale().x, 1.4f, 0.1f);
    Frames(16);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenHelpersTest, ALimitedTrailKeepsItsNewestPoints)
{
    GameObject& holder = scene->CreateObject("Trail");
    auto& line = holder.AddComponent<Engine::LineRenderer>();
    // The followed object is a child of the line's holder, so its local positions are already in
    // the space the line draws in.
    GameObject& followed = scene->CreateObject("Comet", &holder);
    auto& trail = holder.AddComponent<ApplicationLibrary::View::LocalTrailRenderer>();
    trail.objToFollow = &followed;
    trail.limitTrailLength = true;
    Frames(1);
    EXPECT_FALSE(line.useWorldSpace());
    ASSERT_EQ(line.positionCount(), 1);
    // The point from the first frame lies at the origin and these ten steps add 0.5 to 5.0. That
    // makes eleven points for a limit of ten, so the origin goes and the line starts at 0.5.
    for (int i = 1; i <= 10; ++i)
    {
        followed.transform().SetLocalPosition({0.5f * i, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(line.positionCount(), 10) << "the eleventh point pushed out the first";
    EXPECT_FLOAT_EQ(line.GetPosition(0).x, 0.5f);
    EXPECT_FLOAT_EQ(line.GetPosition(9).x, 5.0f);
    // Only 0.05 from the last point, so the trail neither adds a point nor shifts the last one.
    followed.transform().SetLocalPosition({5.05f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(line.GetPosition(9).x, 5.0f) << "closer than 0.1: no point";
    holder.SetActive(false);
    EXPECT_EQ(line.positionCount(), 0);
}

TEST_F(TweenHelpersTest, CopiesOfAnAnimationStartAtDifferentPoints)
{
    // A fixed seed makes the four starting points the same in every run, so the comparison can't
    // fail by chance on one run and pass on the next.
    Engine::Random::InitState(7);
    std::set<float> starts;
    std::vector<Engine::FrameAnimator*> animators;
    for (int i = 0; i < 4; ++i)
    {
        GameObject& door = scene->CreateObject("Door");
        auto& animator = door.AddComponent<Engine::FrameAnimator>();
        ASSERT_TRUE(animator.SetController("house_door"));
        // Added once the animator has its controller, so there is an animation to place when the
        // frame runs.
        door.AddComponent<RandomAnimationProgressController>();
        animators.push_back(&animator);
    }
    Frames(1);
    for (auto* animator : animators)
    {
        EXPECT_EQ(animator->currentState(), "Idle");
        // The animators all run for the same single frame, so a difference in their times can only
        // come from where they started. The set drops equal values: four entries mean four
        // different starts.
        starts.insert(animator->normalizedTime());
    }
    EXPECT_EQ(starts.size(), 4u);
}
} // namespace
