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

class NightClockTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        Utils::StatsUtils::ResetForTests();
        Utils::StatsUtils::SetDataService(&store);
        Utils::SettingsUtils::SetDataService(&store);
        SceneController::ResetForTests();
        HouseController::ResetForTests();
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        app().RunFrame();
        Messenger::AddListener(MessengerKeys::ON_SUNRISE, Messenger::BroadcastHandler([this] { ++sunrises; }));
    }
    void TearDown() override
    {
        SceneController::ResetForTests();
        Utils::StatsUtils::ResetForTests();
        Engine::Time::SetTimeScale(1.0f);
        CityStateFixture::TearDown();
    }
    TimesOfDayController& Clock()
    {
        TimesOfDayController* clock = TimesOfDayController::Instance();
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
    EXPECT_NEAR(SkyAngle(), 215.0f * 239.0f / 240.0f, 1.0f) << "the sky turns at an even pace";
    app().Step(1.5);
    EXPECT_EQ(sunrises, 1);
    EXPECT_EQ(store.GetLong(Utils::StatsUtils::STR_SUNRISES), 1);
    EXPECT_EQ(FindInScene<Dialogs::DefeatDialog>(), nullptr) << "the dialog waits for the sun's move";

    app().Step(clock.SunriseDuration() + 0.2);
    EXPECT_NE(FindInScene<Dialogs::DefeatDialog>(), nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(sunrises, 1);
}
} // namespace
