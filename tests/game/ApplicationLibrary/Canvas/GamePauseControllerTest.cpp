// Game time paused and resumed on bus keys, and resumed when the next scene has loaded.
#include <gtest/gtest.h>

#include <string>

#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "GameAppTest.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace
{
class GamePauseControllerTest : public GameTests::GameAppTest
{
protected:
    // Builds a scene with one controller that pauses on ON_POPUP_OPEN and resumes on
    // ON_DIALOG_CLOSED. The fields are set inside the builder, so they are in place before the
    // controller starts. The returned reference belongs to the loaded scene and must not be used
    // after the next load.
    GamePauseController& LoadWithController(const std::string& name, bool resumeOnLoad)
    {
        GamePauseController* controller = nullptr;
        LoadTestScene(
            [&](Engine::Scene& s) {
                controller = &s.CreateObject("GamePauseController").AddComponent<GamePauseController>();
                controller->_pauseTriggerEvents = {MessengerKeys::ON_POPUP_OPEN};
                controller->_resumeTriggerEvents = {MessengerKeys::ON_DIALOG_CLOSED};
                controller->_resumeOnLoadScene = resumeOnLoad;
            },
            name);
        return *controller;
    }
};

TEST_F(GamePauseControllerTest, KeysPauseAndResumeOnlyWhileEnabled)
{
    GamePauseController& controller = LoadWithController("A", true);
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Messenger::Broadcast(MessengerKeys::ON_DIALOG_CLOSED);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // While disabled, the controller must miss the pause key: the scale was 1 before the broadcast
    // and stays 1.
    controller.SetEnabled(false);
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    controller.SetEnabled(true);
    Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "re-enabling subscribes once again";
}

// The controller of the scene being loaded decides. The first scene is the same in both passes, so
// the different results, 1 and 0, come from the second scene's flag.
TEST_F(GamePauseControllerTest, APauseEndsWhenTheNextSceneLoadsUnlessItsControllerSaysOtherwise)
{
    for (bool resumeOnLoad : {true, false})
    {
        LoadWithController("Paused", true);
        Messenger::Broadcast(MessengerKeys::ON_POPUP_OPEN);
        ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
        LoadWithController(resumeOnLoad ? "Resuming" : "Keeping", resumeOnLoad);
        EXPECT_EQ(Engine::Time::timeScale(), resumeOnLoad ? 1.0f : 0.0f);
        // The time scale is static and the second pass leaves it at 0, so it is put back by hand.
        Engine::Time::SetTimeScale(1.0f);
    }
}

class GameScenePauseTest : public GameTests::GameAppTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(GameScenePauseTest, ResumesTimeWhenItLoads)
{
    // Time is stopped before the load, so the 1 expected below has to come from loading the scene.
    Engine::Time::SetTimeScale(0.0f);
    app().scenes().LoadScene(GetParam());
    app().RunFrame();
    ASSERT_EQ(ActiveSceneName(), GetParam());
    // Checks that the scene carries a controller, since the time scale alone wouldn't show what
    // restored it.
    EXPECT_NE(app().scenes().activeScene()->FindComponent<GamePauseController>(), nullptr);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryBuilder, GameScenePauseTest,
                         ::testing::Values(Scenes::BOOT_SCENE, Scenes::LOADER_SCENE, "FirstScene", "GlobalMap", "Hall"),
                         [](const ::testing::TestParamInfo<const char*>& testInfo) {
                             // The scene name becomes part of the test name, so it must be unique
                             // in the list and hold only letters, digits and underscores.
                             return std::string(testInfo.param);
                         });
} // namespace
