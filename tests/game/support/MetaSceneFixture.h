#pragma once
// A meta screen on the test's in-memory store: a scene with the rewarded-video helper (the ad SDK's local
// provider), the dialogs canvas and whatever the test adds, and a way to count bus messages.
#include <functional>
#include <map>

#include "../Scripts/Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "Engine/Ads.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Dialogs/CanvasDialogsController.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/ResourceCounter.h"

namespace GameTests
{
class MetaSceneFixture : public CityStateFixture
{
protected:
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;

    void SetUp() override
    {
        Core::ResetGameStatics();
        CityStateFixture::SetUp();
        SetMap({{{CITIES::CITY_1_3}, {CITIES::CITY_1_3}}});
        Start();
        Engine::Preferences::DeleteAll();
        Engine::Ads::SetVideoAvailable(true);
    }
    void TearDown() override
    {
        CityStateFixture::TearDown();
        Engine::Time::SetTimeScale(1.0f);
        Core::ResetGameStatics();
    }

    /// The scene: the ads helper, the dialogs canvas, then the test's own objects.
    Engine::Scene& LoadMeta(const std::function<void(Engine::Scene&)>& extra = {}, const std::string& name = "Meta")
    {
        Engine::Scene& scene = LoadTestScene(
            [extra](Engine::Scene& s) {
                s.CreateObject("Context").AddComponent<AdsHelper>();
                Dialogs::AddDialogsCanvas(s);
                if (extra)
                    extra(s);
            },
            name);
        app().RunFrames(3);
        return scene;
    }
    DialogsContainer& container() { return *Dialogs::CanvasDialogsController::DialogsContainer(); }
    /// Counts the broadcasts of a key from now on.
    void Count(MessengerKeys key)
    {
        CodeBase::ApplicationLibrary::Common::Messenger::AddListener(
            key, CodeBase::ApplicationLibrary::Common::Messenger::BroadcastHandler([this, key] { ++counts[key]; }));
    }
    /// Runs a rewarded video to its end.
    void FinishVideo() { app().Step(Engine::Ads::VideoSeconds + 0.5); }
    void Advance(int64_t seconds) { clock().SetUtcNow(clock().UtcNowTicks() + seconds * Engine::TicksPerSecond); }

    std::map<MessengerKeys, int> counts;
};
} // namespace GameTests
