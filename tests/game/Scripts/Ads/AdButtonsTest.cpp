// The ad buttons' two watchers: the pulse while no video is ready, and the dimmed button with its loading sign.
#include <gtest/gtest.h>

#include "Engine/Ads.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Ads/AdsChecker.h"
#include "Scripts/Ads/AdsStateChecker.h"
#include "TestSupport.h"

namespace
{
// Starts the ad provider with rewarded videos as its only unit before a test builds its scene. The
// tests then switch the availability by hand, and the watchers see it change without a video being
// played.
class AdButtonsTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // The base set-up comes first because the application belongs to it. The frame after Init
        // gives the provider a turn before a test changes the availability.
        Engine::Ads::Init("", {"REWARDED_VIDEO"});
        app().RunFrame();
    }
};

TEST_F(AdButtonsTest, TheButtonDimsAndShowsItsLoadingSignWhileNoVideoIsReady)
{
    // Set before the scene is loaded, so the checker finds no video at its very first look and the
    // assertions after the load need no step.
    Engine::Ads::SetVideoAvailable(false);
    Engine::Scene& scene = LoadTestScene([](Engine::Scene& s) {
        auto& button = s.CreateObject("AdButton");
        button.AddComponent<Engine::Ui::Image>();
        auto& checker = button.AddComponent<AdsChecker>();
        // The checker's references are filled in by hand inside the builder, before the scene is
        // handed back. The Image is not among them, although its alpha is what the assertions read
        // as the dimming.
        checker._adButton = &button.AddComponent<Engine::Ui::Button>();
        checker._playVideoIcon = &s.CreateObject("Play", &button).AddComponent<Engine::Ui::Image>();
        checker._adLoadingAnim = &s.CreateObject("Loading", &button);
    });
    auto* checker = scene.FindComponent<AdsChecker>();
    auto* image = checker->gameObject().GetComponent<Engine::Ui::Image>();
    EXPECT_EQ(image->color().a, AdsChecker::AdNotAvailableAlpha);
    EXPECT_FALSE(checker->_playVideoIcon->gameObject().activeSelf());
    EXPECT_TRUE(checker->_adLoadingAnim->activeSelf());

    Engine::Ads::SetVideoAvailable(true);
    app().Step(0.5);
    EXPECT_EQ(image->color().a, AdsChecker::AdNotAvailableAlpha) << "checked once a second";
    // The two steps add up to 1.1 seconds, just past the one-second check, while the 0.5 before it
    // was still too early.
    app().Step(0.6);
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_TRUE(checker->_playVideoIcon->gameObject().activeSelf());
    EXPECT_FALSE(checker->_adLoadingAnim->activeSelf());

    Engine::Ads::SetVideoAvailable(false);
    app().Step(1.0);
    EXPECT_EQ(image->color().a, AdsChecker::AdNotAvailableAlpha);
    EXPECT_TRUE(checker->_adLoadingAnim->activeSelf());
}

TEST_F(AdButtonsTest, TheButtonPulsesWhileNoVideoIsReadyAndEndsAtFullOpacity)
{
    Engine::Ads::SetVideoAvailable(false);
    Engine::Scene& scene = LoadTestScene([](Engine::Scene& s) {
        auto& button = s.CreateObject("AdButton");
        button.AddComponent<Engine::Ui::CanvasGroup>();
        button.AddComponent<AdsStateChecker>();
    });
    auto* group = scene.FindComponent<Engine::Ui::CanvasGroup>();
    // Half a second brings the group down to the pulse's lowest alpha and the next half brings it
    // back, so one pulse takes a second.
    app().Step(0.5);
    EXPECT_NEAR(group->alpha(), AdsStateChecker::PulseAlpha, 0.05f);
    app().Step(0.5);
    EXPECT_NEAR(group->alpha(), 1.0f, 0.05f);
    Engine::Ads::SetVideoAvailable(true);
    app().Step(3.0);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4) << "no pulse while a video is ready";
    // The watcher does not switch itself off once a video is ready; it stays active and merely
    // stops pulsing.
    EXPECT_TRUE(scene.FindComponent<AdsStateChecker>()->isActive());
}
} // namespace
