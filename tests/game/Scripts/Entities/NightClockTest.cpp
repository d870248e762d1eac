// The night of the attack scene: the sky turns for 240 s of game time, then the sun rises, the attack is lost and
// the defeat dialog opens; the level bar re-times the rest of the night, and the fall of the city stops it.
#include <gtest/gtest.h>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Dialogs/DefeatDialog.h"
#include "Scripts/Entities/TimesOfDayController.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;
using Utils::CitiesUtils;
using Utils::ResourcesUtils;

// Plays the attack night in simulated time and watches the sky circle's angle, the number of
// sunrise messages and whether the defeat dialog exists. SetUp prepares the map, loads the home
// scene, runs one frame and only then starts listening for sunrises. The tests then step the app
// across the moments that matter and compare the angle with an even turn of 215 degrees. Clock,
// SkyAngle and FindInScene look their objects up anew on each call, so they keep no pointer from
// an earlier scene. TearDown puts back the scene controller's state and the time scale, which
// outlive a single test.
class NightClockTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        SceneController::ResetForTests();
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        // A counter rather than a flag, so that a second sunrise shows up as 2.
        Messenger::AddListener(MessengerKeys::ON_SUNRISE, Messenger::BroadcastHandler([this] { ++sunrises; }));
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        // The defeat dialog leaves the time scale at 0; without this line the next test would
        // begin with game time standing still.
        Engine::Time::SetTimeScale(1.0f);
        CityStateFixture::TearDown();
    }
    TimesOfDayController& Clock()
    {
        TimesOfDayController* clock = TimesOfDayController::Instance();
        // ASSERT macros only work in functions that return void, so a missing clock is reported by
        // an exception before the null pointer is used.
        if (!clock)
            throw std::runtime_error("the attack scene has no night clock");
        return *clock;
    }
    float SkyAngle() { return Clock().SkyCircle()->transform().rotationZ(); }
    template <class T> T* FindInScene() { return app().scenes().activeScene()->FindComponent<T>(); }

    int sunrises = 0;
};

TEST_F(NightClockTest, AnUntouchedNightEndsInSunriseAndTheDefeatDialogAtTimeScaleZero)
{
    TimesOfDayController& clock = Clock();
    ASSERT_NE(clock.SkyCircle(), nullptr);
    EXPECT_EQ(clock.gameObject().tag(), "GameController");
    EXPECT_EQ(clock.City(), SceneController::instance->GetCityController()) << "the city attaches itself";
    ASSERT_NE(clock.Fog().Renderer.Get(), nullptr) << "the city attaches its fog";

    app().Step(239.0);
    EXPECT_EQ(sunrises, 0);
    // 215 * 239 / 240 is about 214.1 degrees, so the sky must be almost at the end of its arc one
    // second before sunrise.
    EXPECT_NEAR(SkyAngle(), 215.0f * 239.0f / 240.0f, 1.0f) << "the sky turns at an even pace";
    // 239 + 1.5 = 240.5 s, just past the end of the night but still inside the sun's move.
    app().Step(1.5);
    EXPECT_EQ(sunrises, 1);
    EXPECT_EQ(store.GetLong(Utils::StatsUtils::STR_SUNRISES), 1);
    EXPECT_EQ(FindInScene<Dialogs::DefeatDialog>(), nullptr) << "the dialog waits for the sun's move";

    app().Step(clock.SunriseDuration() + 0.2);
    EXPECT_NE(FindInScene<Dialogs::DefeatDialog>(), nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(sunrises, 1);
}

TEST_F(NightClockTest, RetimingFollowsTheBarAndNeverRaisesASecondSunrise)
{
    TimesOfDayController& clock = Clock();
    // x2 with 100 s left: the rest of the arc in 50 s.
    clock.SpeedUpTweens(2.0f, 100.0f);
    // Read before time moves on: 25 of the remaining 50 s must cover half of what is left. From 0
    // degrees that would be 107.5.
    const float start = SkyAngle();
    app().Step(25.0);
    EXPECT_NEAR(SkyAngle(), start + (215.0f - start) * 0.5f, 1.0f);
    // Back to normal speed with 90 s left: the rest in 90 s.
    clock.SetDefaultSpeedTweens(90.0f);
    // The new timing starts from the angle reached so far. From 107.5 degrees, 45 of 90 s lead to
    // 161.25.
    const float resumed = SkyAngle();
    app().Step(45.0);
    EXPECT_NEAR(SkyAngle(), resumed + (215.0f - resumed) * 0.5f, 1.0f);
    // 45 + 46 = 91 s, one second beyond the re-timed night, so the sunrise must have come.
    app().Step(46.0);
    EXPECT_EQ(sunrises, 1);
    clock.SetDefaultSpeedTweens(10.0f);
    app().Step(11.0);
    EXPECT_EQ(sunrises, 1) << "a re-timing after sunrise raises none";
}

TEST_F(NightClockTest, TheFallOfTheCityStopsTheNight)
{
    app().Step(10.0);
    SceneController::instance->ShowNextLevelDialog();
    app().Step(3.0);
    const float angle = SkyAngle();
    EXPECT_FALSE(Clock().IsNightRunning());
    // Longer than a whole night of 240 s, so a clock that still ran would have raised the sun by
    // now.
    app().Step(250.0);
    EXPECT_EQ(sunrises, 0);
    EXPECT_FLOAT_EQ(SkyAngle(), angle);
}

TEST_F(NightClockTest, RestartAfterDefeatLoadsHomeAtTimeScaleOneKeepingTheMoney)
{
    ResourcesUtils::AddMoney(50.0, AnalyticParams::none, "test", false, false, false);
    // Taken after the 50 are added, so the comparison below covers money earned during the attack.
    const double money = ResourcesUtils::GetMoney();
    app().Step(240.0 + Clock().SunriseDuration() + 1.0);
    auto* defeat = FindInScene<Dialogs::DefeatDialog>();
    ASSERT_NE(defeat, nullptr);
    ASSERT_NE(defeat->_restartButton.Get(), nullptr);
    defeat->_restartButton->Click();
    // Reads the store itself, so the amount must be there as soon as the click returns, before the
    // new scene has had a frame.
    EXPECT_DOUBLE_EQ(store.GetDouble(ResourcesUtils::STR_MONEY), money) << "the attack's money is kept";
    app().Step(0.5);
    EXPECT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::HOME);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the new scene's pause controller resumes time";
    const auto& city = CitiesUtils::CurrentCity();
    EXPECT_EQ(CitiesUtils::GetTimeDestroyingCity(city->ParentKingdomId(), city->Id()), 0) << "no record";
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetStars(), 0.0);
}
} // namespace
