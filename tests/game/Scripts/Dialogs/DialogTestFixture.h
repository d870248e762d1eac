/*
 * Gives dialog tests a headless app with a small scene and two records of what happened in it: the
 * clips played and the messages broadcast. A test calls LoadDialogScene first and then opens
 * dialogs through container(), which has nothing to return before that. Record has to come before
 * the action whose messages Heard is to count. The messenger, canvas, pools and audio controller
 * are shared by the whole process, so they are reset on both sides of each test.
 */
#pragma once
// A test scene with the dialogs canvas, the audio-source pools and an audio controller, so dialogs open from their
// templates and their interface sounds are recorded.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Audio.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "TestSupport.h"

namespace GameTests
{
class DialogTestFixture : public TestSupport::HeadlessAppTest
{
protected:
    using Messenger = CodeBase::ApplicationLibrary::Common::Messenger;
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    void SetUp() override
    {
        Messenger::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        PoolsManager::ResetForTests();
        AudioController::ResetForTests();
        HeadlessAppTest::SetUp();
    }
    void TearDown() override
    {
        // The app goes first, so its objects are gone before the shared state they used is
        // cleared.
        HeadlessAppTest::TearDown();
        // The time scale is global, and a value left by one test would change how fast the next
        // one runs.
        Engine::Time::SetTimeScale(1.0f);
        Messenger::ResetForTests();
        Dialogs::CanvasDialogsController::ResetForTests();
        PoolsManager::ResetForTests();
        AudioController::ResetForTests();
    }

    /// The scene, started, with its audio controller initialised; `extra` adds objects of the test's own.
    Engine::Scene& LoadDialogScene(
        const std::string& name = "TestScene", Engine::SceneBuilder extra = [](Engine::Scene&) {})
    {
        Engine::Scene& scene = LoadTestScene(
            [extra](Engine::Scene& s) {
                Scenes::MakeScenePools(s);
                Dialogs::AddDialogsCanvas(s);
                s.CreateObject("Audio").AddComponent<AudioController>();
                // Runs last, so the test's own objects can already find the pools, the canvas and
                // the audio controller.
                extra(s);
            },
            name);
        // One frame starts the objects before the audio controller is initialised.
        app().RunFrame();
        scene.FindComponent<AudioController>()->Initialize();
        return scene;
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }

    static size_t TimesPlayed(const std::string& clip)
    {
        const auto& played = Engine::Audio::Recorder()->played();
        return static_cast<size_t>(
            std::count_if(played.begin(), played.end(), [&clip](const auto& p) { return p.clip == clip; }));
    }
    /// Records the keys broadcast from now on.
    void Record(std::initializer_list<MessengerKeys> keys)
    {
        // Each handler copies its key and writes to this fixture; the reset in TearDown drops it
        // before the fixture is destroyed.
        for (auto key : keys)
            Messenger::AddListener(key, Messenger::BroadcastHandler([this, key] { heard.push_back(key); }));
    }
    int Heard(MessengerKeys key) const { return static_cast<int>(std::count(heard.begin(), heard.end(), key)); }

    std::vector<MessengerKeys> heard;
};
} // namespace GameTests
