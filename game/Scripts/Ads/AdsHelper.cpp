/*
 * Connects the game to the ad service: it starts the service, listens to its events and plays
 * rewarded videos. PlayVideo stops time, mutes the sound and keeps the caller's callback; the
 * rewarded event runs that callback, and the closed or failed event sets time and sound going
 * again. The place of the current video lives in the shared game state, where the analytics events
 * read it. Handlers are bound to this object, so they are added before the service starts and
 * removed when the object is destroyed.
 */
#include "Scripts/Ads/AdsHelper.h"

#include "Engine/Ads.h"
#include "Engine/Application.h"
#include "Engine/Audio.h"
#include "Engine/Enum.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scripts/Core/AnalyticEvents.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"

namespace
{
constexpr const char* Tag = "[AdsHelper] ";

// Takes the place from the shared state rather than a parameter, so PlayVideo has to store it
// before the first event is sent.
void SendPlaceEvent(AnalyticEvents event)
{
    AnalyticsHelper::SendEvent(event, {{"type", std::string(Engine::EnumName(AdsHelper::Own().videoPlace))}});
}
} // namespace

// Prefers the helper registered in the context and falls back to a search of the active scene. The
// result is null when neither has one, so callers must check it.
AdsHelper* AdsHelper::Current()
{
    if (::AdsHelper* helper = Core::Context::AdsHelper())
        return helper;
    Engine::Scene* scene = Engine::Application::Current().scenes().activeScene();
    return scene ? scene->FindComponent<::AdsHelper>() : nullptr;
}

// This state belongs to the game state, not to the component, so static code can read it without a
// helper at hand.
AdsHelper::State& AdsHelper::Own() { return Core::State().ads; }

void AdsHelper::OnBegin() { InitAds(true); }

void AdsHelper::OnDestroy() { Unsubscribe(); }

// Can be called again to change the consent: the two consent settings are passed on each time,
// while subscribing and starting happen once. The do_not_sell value is the reverse of the
// argument, so accepted = true sends "False".
void AdsHelper::InitAds(bool accepted)
{
    Engine::Log::Info(std::string(Tag) + "Initializing ads");
    Engine::Ads::SetConsent(accepted);
    Engine::Ads::SetMetaData("do_not_sell", accepted ? "False" : "True");
    // _subscribed covers the wait between Init and its completion event, when _initialized is
    // still false; without it a second call in that time would add the handlers twice.
    if (_initialized || _subscribed)
        return;
    // Subscribed before Init, so that the completion event finds its handler even if it comes at
    // once.
    Subscribe();
    Engine::Ads::Init(_applicationKey, {"REWARDED_VIDEO", "INTERSTITIAL"});
}

void AdsHelper::Subscribe()
{
    auto& events = Engine::Ads::events();
    events.initializationCompleted.Add({this, &AdsHelper::OnInitializationCompleted});
    events.rewardedVideoAvailable.Add({this, &AdsHelper::OnRewardedVideoAvailable});
    events.rewardedVideoUnavailable.Add({this, &AdsHelper::OnRewardedVideoUnavailable});
    events.rewardedVideoOpened.Add({this, &AdsHelper::OnRewardedVideoOpened});
    events.rewardedVideoClosed.Add({this, &AdsHelper::OnRewardedVideoClosed});
    events.rewardedVideoRewarded.Add({this, &AdsHelper::OnRewardedVideoRewarded});
    events.rewardedVideoShowFailed.Add({this, &AdsHelper::OnRewardedVideoShowFailed});
    events.rewardedVideoClicked.Add({this, &AdsHelper::OnRewardedVideoClicked});
    events.interstitialReady.Add({this, &AdsHelper::OnInterstitialReady});
    events.interstitialLoadFailed.Add({this, &AdsHelper::OnInterstitialLoadFailed});
    events.interstitialShowSucceeded.Add({this, &AdsHelper::OnInterstitialShowSucceeded});
    events.interstitialShowFailed.Add({this, &AdsHelper::OnInterstitialShowFailed});
    events.interstitialClicked.Add({this, &AdsHelper::OnInterstitialClicked});
    events.interstitialOpened.Add({this, &AdsHelper::OnInterstitialOpened});
    events.interstitialClosed.Add({this, &AdsHelper::OnInterstitialClosed});
    _subscribed = true;
}

// Mirrors Subscribe entry for entry: a handler added there needs its removal here, or the service
// would keep a binding to a destroyed object.
void AdsHelper::Unsubscribe()
{
    if (!_subscribed)
        return;
    auto& events = Engine::Ads::events();
    // This one may be gone already, since OnInitializationCompleted removes itself.
    events.initializationCompleted.Remove({this, &AdsHelper::OnInitializationCompleted});
    events.rewardedVideoAvailable.Remove({this, &AdsHelper::OnRewardedVideoAvailable});
    events.rewardedVideoUnavailable.Remove({this, &AdsHelper::OnRewardedVideoUnavailable});
    events.rewardedVideoOpened.Remove({this, &AdsHelper::OnRewardedVideoOpened});
    events.rewardedVideoClosed.Remove({this, &AdsHelper::OnRewardedVideoClosed});
    events.rewardedVideoRewarded.Remove({this, &AdsHelper::OnRewardedVideoRewarded});
    events.rewardedVideoShowFailed.Remove({this, &AdsHelper::OnRewardedVideoShowFailed});
    events.rewardedVideoClicked.Remove({this, &AdsHelper::OnRewardedVideoClicked});
    events.interstitialReady.Remove({this, &AdsHelper::OnInterstitialReady});
    events.interstitialLoadFailed.Remove({this, &AdsHelper::OnInterstitialLoadFailed});
    events.interstitialShowSucceeded.Remove({this, &AdsHelper::OnInterstitialShowSucceeded});
    events.interstitialShowFailed.Remove({this, &AdsHelper::OnInterstitialShowFailed});
    events.interstitialClicked.Remove({this, &AdsHelper::OnInterstitialClicked});
    events.interstitialOpened.Remove({this, &AdsHelper::OnInterstitialOpened});
    events.interstitialClosed.Remove({this, &AdsHelper::OnInterstitialClosed});
    _subscribed = false;
}

bool AdsHelper::HasVideo() const { return Engine::Ads::IsRewardedVideoAvailable(); }

// The callback is the reward: it runs from OnRewardedVideoRewarded, not when the video closes.
// With no video ready the call ends early and the callback is dropped without being run, though
// the place has been recorded by then.
void AdsHelper::PlayVideo(std::function<void()> callback, VideoPlace place)
{
    Own().videoPlace = place;
    if (!HasVideo())
        return;
    SetListenerVolume(0.0f);
    Engine::Ads::ShowRewardedVideo(std::string(Engine::EnumName(place)));
    SendPlaceEvent(AnalyticEvents::ad_reward_show);
    Engine::Time::SetTimeScale(0.0f);
    _onVideoShown = std::move(callback);
    _place = place;
    Own().interstitialTimer = 0.0f;
}

void AdsHelper::ShowInterstitialOrNoAdsOffer(VideoPlace place) { (void)place; }

void AdsHelper::OnAppPause(bool paused) { Engine::Ads::OnApplicationPause(paused); }

// Losing focus counts as a pause, so the flag is inverted: focused = false is passed on as paused
// = true.
void AdsHelper::OnAppFocus(bool focused) { Engine::Ads::OnApplicationPause(!focused); }

void AdsHelper::SetListenerVolume(float volume) { Engine::Audio::Mixer().SetListenerVolume(volume); }

void AdsHelper::OnInitializationCompleted()
{
    // Completion is handled once; the first interstitial is requested here because loading has to
    // wait for the service to be ready.
    Engine::Ads::events().initializationCompleted.Remove({this, &AdsHelper::OnInitializationCompleted});
    Engine::Ads::ValidateIntegration();
    Engine::Ads::LoadInterstitial();
    _initialized = true;
    Engine::Log::Info(std::string(Tag) + "Initialized");
}

void AdsHelper::OnRewardedVideoAvailable() { Engine::Log::Info(std::string(Tag) + "RewardedVideoAvailable"); }

void AdsHelper::OnRewardedVideoUnavailable() { Engine::Log::Info(std::string(Tag) + "RewardedVideo NOT Available"); }

void AdsHelper::OnRewardedVideoOpened()
{
    // Sets the same values as PlayVideo, so the game is stopped and silent behind the video even
    // if something changed them in between.
    Engine::Time::SetTimeScale(0.0f);
    SetListenerVolume(0.0f);
    Engine::Log::Info(std::string(Tag) + "RewardedVideoAdOpenedEvent : ");
}

// Ends the stop begun by PlayVideo. Time scale and volume go to a fixed 1, not to values saved
// beforehand.
void AdsHelper::OnRewardedVideoClosed()
{
    Engine::Time::SetTimeScale(1.0f);
    SetListenerVolume(1.0f);
    if (Own().videoPlace != VideoPlace::none)
        Engine::Log::Info(std::string(Tag) + "RewardedVideoAdClosedEvent : ");
}

// Grants the reward. The time scale is left alone here; restarting time is up to
// OnRewardedVideoClosed.
void AdsHelper::OnRewardedVideoRewarded(const Engine::AdPlacement& placement)
{
    SetListenerVolume(1.0f);
    SendPlaceEvent(AnalyticEvents::ad_reward_shown);
    // Cleared before it runs: a reward that opens another video must not lose that one's callback.
    if (auto reward = std::move(_onVideoShown))
    {
        // A moved-from std::function is valid but its content is unspecified, so it is emptied
        // explicitly; a further rewarded event with no new PlayVideo then finds nothing to run.
        _onVideoShown = nullptr;
        reward();
    }
    Own().interstitialTimer = 0.0f;
    Engine::Log::Info(std::string(Tag) + "RewardedVideoAdRewardedEvent : " + placement.name);
}

// No video will open, so no closed event can be counted on to restart the game: time and sound are
// restored here. The reward callback is not run, and the attempt is reported as ad_reward_cancel.
void AdsHelper::OnRewardedVideoShowFailed(const Engine::AdError& error)
{
    Engine::Time::SetTimeScale(1.0f);
    SetListenerVolume(1.0f);
    Engine::Log::Info(std::string(Tag) + "RewardedVideoAdShowFailedEvent : " + std::to_string(error.code));
    Engine::Log::Info(std::string(Tag) + "RewardedVideoAdShowFailedEvent : Description (" + error.description + ")");
    SendPlaceEvent(AnalyticEvents::ad_reward_cancel);
}

void AdsHelper::OnRewardedVideoClicked(const Engine::AdPlacement& placement)
{
    Engine::Log::Info(std::string(Tag) + "RewardedVideoAdClickedEvent : " + placement.name);
}

void AdsHelper::OnInterstitialReady() { Engine::Log::Info(std::string(Tag) + "InterstitialAdReadyEvent : "); }

void AdsHelper::OnInterstitialLoadFailed(const Engine::AdError& error)
{
    Engine::Log::Info(std::string(Tag) + "InterstitialAdLoadFailedEvent : " + std::to_string(error.code) + " " +
                      error.description);
}

void AdsHelper::OnInterstitialShowSucceeded()
{
    // The placement is the fixed text "map", unlike the rewarded events, which send the stored
    // place.
    AnalyticsHelper::SendEvent(AnalyticEvents::ad_interstitial_shown, {{"placement", "map"}});
    Engine::Log::Info(std::string(Tag) + "InterstitialAdShowSucceededEvent : ");
}

void AdsHelper::OnInterstitialShowFailed(const Engine::AdError& error)
{
    Engine::Log::Info(std::string(Tag) + "InterstitialAdShowFailedEvent : " + std::to_string(error.code) + " " +
                      error.description);
}

void AdsHelper::OnInterstitialClicked() { Engine::Log::Info(std::string(Tag) + "InterstitialAdClickedEvent : "); }

void AdsHelper::OnInterstitialOpened() { Engine::Log::Info(std::string(Tag) + "InterstitialAdOpenedEvent : "); }

void AdsHelper::OnInterstitialClosed() {}
