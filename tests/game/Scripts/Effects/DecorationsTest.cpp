// Lights and decorations of the city and of the dream locations: lanterns and garlands, shaking props, parts that
// a location upgrade shows and hides, the gliding ghosts and their church.
#include <algorithm>

#include <gtest/gtest.h>

#include "../Utils/CityStateFixture.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/Effects/AnimationController.h"
#include "Scripts/Effects/AnimationHelper.h"
#include "Scripts/Effects/Church.h"
#include "Scripts/Effects/Lamp.h"
#include "Scripts/Effects/ShakesController.h"
#include "Scripts/Effects/WhiteGhost.h"
#include "Scripts/Entities/Garland.h"
#include "Scripts/Entities/Lantern.h"

namespace
{
float Alpha(const Engine::SpriteRenderer& sprite) { return sprite.color().a; }

// Makes an object that carries a visible sprite, at the top of the scene unless a parent is given.
// Callers reach the object itself through the returned component.
Engine::SpriteRenderer& MakeSprite(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent = nullptr)
{
    auto& object = scene.CreateObject(name, parent);
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite("circle");
    return sprite;
}

class DecorationsTest : public GameTests::CityStateFixture
{
protected:
    // Dereferences the active scene, so a test must load its scene before it calls this or the
    // lookups below.
    Engine::Scene& Scene() { return *app().scenes().activeScene(); }
    template <class T> T* Find() { return Scene().FindComponent<T>(); }
    Engine::SpriteRenderer& SpriteNamed(const std::string& name)
    {
        auto* object = Scene().Find(name);
        // Throws instead of returning null, so tests can bind the result to a reference and a
        // wrong name ends the test with a readable message.
        if (!object || !object->GetComponent<Engine::SpriteRenderer>())
            throw std::runtime_error("no sprite " + name);
        return *object->GetComponent<Engine::SpriteRenderer>();
    }
};

TEST_F(DecorationsTest, ALanternTurnedOffAndOnAgainFlickersFromTheFirstStepOfItsPattern)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& light = MakeSprite(scene, "Lantern");
        light.gameObject().AddComponent<Lantern>();
    });
    auto& light = SpriteNamed("Lantern");
    auto& lantern = *Find<Lantern>();
    // Into the pattern: 6 s of slow breathing, then the first blackout.
    app().Step(6.05);
    EXPECT_LT(Alpha(light), 0.6f) << "the first quick blackout comes 6 s into the loop";
    // Leaves the lantern about 9 s into its loop, so a restart from the first step can be told
    // apart from the old loop simply going on.
    app().Step(3.0);
    lantern.TurnOff();
    app().Step(0.5);
    EXPECT_FLOAT_EQ(Alpha(light), 0.0f);
    EXPECT_FALSE(lantern.IsOn());
    // A flicker loop that was still running would light the lantern again within these 3 s.
    app().Step(3.0);
    EXPECT_FLOAT_EQ(Alpha(light), 0.0f) << "a lantern that is off stays dark";

    lantern.TurnOn();
    app().Step(0.15);
    EXPECT_NEAR(Alpha(light), 1.0f, 0.05f) << "back to full light first";
    // The new pattern: 6 s of slow breathing between 0.7 and 1, then the quick blackouts.
    auto lowestOver = [&](double seconds) {
        // Looks at the light on every frame, at 60 a second, because the blackouts are short. One
        // long Step would show only the value at its end and could miss them.
        float lowest = 1.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame)
        {
            app().RunFrame();
            lowest = std::min(lowest, Alpha(light));
        }
        return lowest;
    };
    // With the 0.15 s already passed, this window ends 5.75 s after the restart, just before the
    // blackout at 6 s. The next 0.6 s runs to 6.35 s and must contain it.
    EXPECT_GT(lowestOver(5.6), 0.65f) << "the first 6 s of the pattern again, not the old loop's blackout";
    EXPECT_LT(lowestOver(0.6), 0.05f) << "the blackout 6 s after the restart";
}

TEST_F(DecorationsTest, GarlandsBlinkWithTheHalfDurationOfTheLastOneCreatedAndGoDarkWhenOff)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& slowObject = scene.CreateObject("Slow");
        auto& slow = slowObject.AddComponent<Garland>();
        // Sets a half duration of 2 s, which the second garland then replaces with 0.5 s, because
        // the value is shared by all garlands. The order of creation in this scene therefore
        // matters.
        slow.SetBlinkingDuration(4.0f);
        slow.AddBulb(MakeSprite(scene, "SlowBulb", &slowObject), 0.0f);
        auto& fastObject = scene.CreateObject("Fast");
        auto& fast = fastObject.AddComponent<Garland>();
        fast.SetBlinkingDuration(1.0f);
        // The second argument is the bulb's start delay. This bulb waits 0.5 s, while the slow
        // garland's bulb starts at once.
        fast.AddBulb(MakeSprite(scene, "FastBulb", &fastObject), 0.5f);
    });
    EXPECT_FLOAT_EQ(Garland::BlinkingDurationHalf(), 0.5f);
    auto& slowBulb = SpriteNamed("SlowBulb");
    auto& fastBulb = SpriteNamed("FastBulb");
    EXPECT_FLOAT_EQ(Alpha(fastBulb), 0.0f) << "bulbs start dark";
    app().Step(0.25);
    // With a half duration of its own, 2 s, this bulb would be only an eighth of the way through
    // its rise at 0.25 s.
    EXPECT_GT(Alpha(slowBulb), 0.5f) << "the 4 s garland lights up within 0.5 s like the other";
    EXPECT_FLOAT_EQ(Alpha(fastBulb), 0.0f) << "still waiting for its start delay";
    // Now at 0.75 s: the slow garland's bulb, which peaked at 0.5 s, is halfway out, and the other
    // is 0.25 s into its rise.
    app().Step(0.5);
    EXPECT_GT(Alpha(fastBulb), 0.5f);
    EXPECT_LT(Alpha(slowBulb), 0.5f) << "and on its way out again";

    auto* slow = Scene().Find("Slow")->GetComponent<Garland>();
    slow->TurnOff();
    // The routines must be gone as soon as the garland is turned off. One left running could light
    // the bulb again during the 2 s that follow.
    EXPECT_EQ(slow->RunningRoutines(), 0u);
    app().Step(2.0);
    EXPECT_FLOAT_EQ(Alpha(slowBulb), 0.0f);
}

TEST_F(DecorationsTest, APropShakesOnItsTimerAndSilentlyWhileItsRendererIsInactive)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& controllerObject = scene.CreateObject("Props");
        auto& controller = controllerObject.AddComponent<Effects::ShakesController>();
        // Sets 2 s of rest and 1 s of shaking. After the 0.5 s start delay, the props shake from
        // 0.5 to 1.5 s and again from 3.5 s, and the samples at 0.3, 0.8, 1.8 and 3.8 s fall clear
        // of these changes.
        controller.SetDurations(2.0f, 1.0f);
        auto& heard = MakeSprite(scene, "Heard", &controllerObject);
        auto& hidden = MakeSprite(scene, "Hidden", &controllerObject);
        // Only the sprite's own object is inactive. The controller sits on the active parent, so
        // its timers keep running for this prop too.
        hidden.gameObject().SetActive(false);
        controller.AddShakedObject(heard, 0.5f, Effects::ShakeMode::STANDARD, SoundType::PSYH_KNIFE_SHAKE);
        controller.AddShakedObject(hidden, 0.5f, Effects::ShakeMode::DRAWN, SoundType::PSYH_MED_THING_SHAKE);
    });
    auto* controller = Find<Effects::ShakesController>();
    ASSERT_NE(controller, nullptr);
    int heardShakes = 0;
    int hiddenShakes = 0;
    // The handlers are added after loading but before any step, so the start delay ensures that
    // the first shake is counted.
    controller->ShakedObjects()[0]->OnStartShake += Engine::Delegate<void()>([&] { ++heardShakes; });
    controller->ShakedObjects()[1]->OnStartShake += Engine::Delegate<void()>([&] { ++hiddenShakes; });
    auto& heard = SpriteNamed("Heard");
    // The search passes true because the hidden sprite's object is inactive, and takes the last
    // result because that sprite was created second.
    auto& hidden = *Scene().Find("Props")->GetComponentsInChildren<Engine::SpriteRenderer>(true).back();

    app().Step(0.3);
    // The fallback of -1 tells a speed that was set to 0 from one that was never set.
    EXPECT_FLOAT_EQ(heard.material().GetFloat("_ShakeUvSpeed", -1.0f), 0.0f) << "rests through its start delay";
    app().Step(0.5);
    EXPECT_FLOAT_EQ(heard.material().GetFloat("_ShakeUvSpeed"), 7.5f);
    // The shake mode decides which material parameter is driven: _ShakeUvSpeed for STANDARD and
    // _HandDrawnSpeed for DRAWN.
    EXPECT_FLOAT_EQ(hidden.material().GetFloat("_HandDrawnSpeed"), 7.5f) << "a drawn prop shakes its own parameter";
    app().Step(1.0);
    EXPECT_FLOAT_EQ(heard.material().GetFloat("_ShakeUvSpeed"), 0.0f) << "1 s of shaking, then rest";
    app().Step(2.0);
    EXPECT_FLOAT_EQ(heard.material().GetFloat("_ShakeUvSpeed"), 7.5f) << "again after 2 s of rest";
    EXPECT_EQ(heardShakes, 2);
    EXPECT_EQ(hiddenShakes, 2) << "the inactive prop shakes as well";
}

// A helper that governs the fading, as a ghost does, and records what it was asked.
class FadingHelper : public Effects::AnimationHelper
{
public:
    // This flag tells the part that the helper does the fading, which is why NeedFadingControl is
    // false for the helped part below.
    FadingHelper() { _changeStateFadingControl = true; }
    // Only records the request and leaves the sprites alone. Any change in the helped sprite's
    // alpha must therefore come from the part itself.
    void SetVisible(bool visibility, bool animated) override { calls.emplace_back(visibility, animated); }
    std::vector<std::pair<bool, bool>> calls;
};

TEST_F(DecorationsTest, APartFadesItsSpritesItselfUnlessItsHelperDoesAndDeactivatesThemAfterTheFade)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& own = scene.CreateObject("Own");
        auto& ownPart = own.AddComponent<Effects::AnimationController>();
        ownPart.AddSprite(MakeSprite(scene, "OwnSprite", &own));
        auto& helped = scene.CreateObject("Helped");
        auto& helpedPart = helped.AddComponent<Effects::AnimationController>();
        helpedPart.AddSprite(MakeSprite(scene, "HelpedSprite", &helped));
        helpedPart.SetHelper(&helped.AddComponent<FadingHelper>());
    });
    auto* ownPart = Scene().Find("Own")->GetComponent<Effects::AnimationController>();
    auto* helpedPart = Scene().Find("Helped")->GetComponent<Effects::AnimationController>();
    auto& ownSprite = SpriteNamed("OwnSprite");
    auto& helpedSprite = SpriteNamed("HelpedSprite");
    EXPECT_TRUE(ownPart->NeedFadingControl());
    EXPECT_FALSE(helpedPart->NeedFadingControl());

    // Hidden at once, as a location hides the parts of upgrades not bought.
    ownPart->SetVisible(false, false, 0.0f);
    helpedPart->SetVisible(false, false, 0.0f);
    EXPECT_FALSE(ownSprite.gameObject().activeSelf());
    // The helper changes no sprite, so this zero was set by the part: hiding at once clears the
    // alpha even when a helper governs the fading.
    EXPECT_FLOAT_EQ(Alpha(helpedSprite), 0.0f);

    // Shown with the 1.5 s fade of a bought upgrade.
    ownPart->SetVisible(true, true, 1.5f);
    helpedPart->SetVisible(true, true, 1.5f);
    EXPECT_TRUE(ownSprite.gameObject().activeSelf());
    // Activating the sprite stays with the part even when the fade does not.
    EXPECT_TRUE(helpedSprite.gameObject().activeSelf());
    app().Step(1.6);
    EXPECT_NEAR(Alpha(ownSprite), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Alpha(helpedSprite), 0.0f) << "the helper fades it, not the part";
    auto* helper = Scene().Find("Helped")->GetComponent<FadingHelper>();
    // One call came from hiding and one from showing. The helper is told whether to animate, but
    // not how long the fade lasts.
    ASSERT_EQ(helper->calls.size(), 2u);
    EXPECT_EQ(helper->calls.back(), std::make_pair(true, true));

    ownPart->SetVisible(false, true, 1.0f);
    // Halfway through the 1 s fade the sprite must still be active, since deactivating it now
    // would cut the fade short. The later step of 0.6 s goes just past the end.
    app().Step(0.5);
    EXPECT_TRUE(ownSprite.gameObject().activeSelf()) << "still fading out";
    EXPECT_GT(Alpha(ownSprite), 0.05f);
    app().Step(0.6);
    EXPECT_FALSE(ownSprite.gameObject().activeSelf()) << "deactivated once its fade completed";
}

TEST_F(DecorationsTest, AnAnimatedPartPausesAfterEachClipUnlessItRunsWithoutEndDelay)
{
    LoadTestScene([](Engine::Scene& scene) {
        // The two objects differ only in their name and in the no-end-delay setting, so any
        // difference in behaviour comes from that setting.
        for (const bool noEndDelay : {false, true})
        {
            auto& object = scene.CreateObject(noEndDelay ? "Running" : "Pausing");
            auto& animator = object.AddComponent<Engine::FrameAnimator>();
            animator.SetController("decoration_swing");
            auto& part = object.AddComponent<Effects::AnimationController>();
            part.SetAnimator(&animator);
            part.SetStartDelay(0.5f);
            part.SetNoEndDelay(noEndDelay);
            part.SetEndDelayRange(3.0f);
            part.SetPlayOnAwake(true);
        }
    });
    auto* pausing = Scene().Find("Pausing")->GetComponent<Engine::FrameAnimator>();
    auto* running = Scene().Find("Running")->GetComponent<Engine::FrameAnimator>();
    auto* part = Scene().Find("Pausing")->GetComponent<Effects::AnimationController>();
    // A part that could not find its clip's length would make the checks on pausing after a clip
    // meaningless, so the test stops here.
    ASSERT_GT(part->ClipDuration(), 0.0f) << "the swing clip has a length";
    EXPECT_FALSE(pausing->enabled());
    EXPECT_FALSE(running->enabled()) << "off through the start delay";
    // Goes just past the 0.5 s start delay, which is when the part turns its animator on.
    app().Step(0.6);
    EXPECT_TRUE(pausing->enabled());
    EXPECT_TRUE(running->enabled());
    int offFrames = 0;
    bool runningStayedOn = true;
    // Watches 20 s frame by frame, since a pause could begin and end inside one long step. A
    // disabled animator is the sign of a pause: the first part must show at least one such frame
    // and the second none.
    for (int frame = 0; frame < 60 * 20; ++frame)
    {
        app().RunFrame();
        offFrames += pausing->enabled() ? 0 : 1;
        runningStayedOn = runningStayedOn && running->enabled();
    }
    EXPECT_GT(offFrames, 0) << "pauses between clips";
    EXPECT_TRUE(runningStayedOn);
}

TEST_F(DecorationsTest, AnEightSecondGhostLapFadesTwoSecondsInAndOutAndItsChurchFlashesDuringTheFadeOut)
{
    LoadTestScene([](Engine::Scene& scene) {
        auto& start = scene.CreateObject("Node0");
        start.transform().SetPosition({-2.0f, 0.0f, 0.0f});
        auto& middle = scene.CreateObject("Node1");
        middle.transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto& end = scene.CreateObject("Node2");
        end.transform().SetPosition({2.0f, 0.0f, 0.0f});
        auto& sprite = MakeSprite(scene, "Ghost");
        auto& ghost = sprite.gameObject().AddComponent<Effects::WhiteGhost>();
        // The nodes are passed in travel order, from x = -2 over the middle to x = 2. The later
        // position checks rely on this direction.
        ghost.SetPathNodes({&start, &middle, &end});
        ghost.SetPathDuration(8.0f);
        auto& part = sprite.gameObject().AddComponent<Effects::AnimationController>();
        part.AddSprite(sprite);
        // The ghost is its own part's helper, so showing the part starts the ghost's lap instead
        // of a fade by the part.
        part.SetHelper(&ghost);
        auto& church = scene.CreateObject("Church");
        auto& flash = MakeSprite(scene, "Flash", &church);
        auto& churchFlash = church.AddComponent<Effects::Church>();
        churchFlash.SetFlashRender(&flash);
        // Ties the church to the ghost, whose fade-out sets the time of the flash.
        churchFlash.AddGhost(ghost);
    });
    auto& ghost = SpriteNamed("Ghost");
    auto& flash = SpriteNamed("Flash");
    EXPECT_FLOAT_EQ(Alpha(flash), 0.0f);
    Scene().Find("Ghost")->GetComponent<Effects::AnimationController>()->SetVisible(true, true, 1.5f);
    // Checked before any step, so the ghost must be made transparent and moved to its start node
    // within the SetVisible call itself.
    EXPECT_FLOAT_EQ(Alpha(ghost), 0.0f) << "the ghost fades itself in";
    EXPECT_FLOAT_EQ(ghost.transform().position().x, -2.0f) << "from its start node";

    // The steps of a lap add up to 8.05 s, so the second lap is sampled 0.05 s later than the
    // first. The times are chosen with enough room for this, and the second pass shows that fade
    // and flash repeat.
    for (int lap = 0; lap < 2; ++lap)
    {
        app().Step(1.0);
        EXPECT_GT(Alpha(ghost), 0.2f);
        EXPECT_LT(Alpha(ghost), 0.95f) << "fading in over 2 s, lap " << lap;
        app().Step(1.1);
        EXPECT_NEAR(Alpha(ghost), 1.0f, 0.02f);
        // Stops at 5.9 s, just before the fade-out begins at 6 s. In the second lap this is 5.95
        // s, still inside the fully visible part.
        app().Step(3.8);
        EXPECT_NEAR(Alpha(ghost), 1.0f, 0.02f) << "fully visible for 4 s";
        EXPECT_FLOAT_EQ(Alpha(flash), 0.0f);
        // Now at 7.4 s, 1.4 s into the fade-out and 0.1 s before the flash begins at 7.5 s.
        app().Step(1.5);
        EXPECT_LT(Alpha(ghost), 0.95f) << "fading out";
        EXPECT_FLOAT_EQ(Alpha(flash), 0.0f) << "the flash waits 1.5 s into the fade-out";
        // At 7.65 s the flash is on its way to its peak at 7.75 s, so the check asks for a bright
        // flash and not a full one.
        app().Step(0.25);
        EXPECT_GT(Alpha(flash), 0.6f) << "and peaks 0.25 s later";
        EXPECT_GT(ghost.transform().position().x, 1.5f) << "near the end of its path";
        app().Step(0.3);
        EXPECT_NEAR(Alpha(ghost), 0.0f, 0.05f) << "faded out as it arrives";
        // Carries the time past 8 s, so the next pass starts in a new lap.
        app().Step(0.1);
    }
}
} // namespace
