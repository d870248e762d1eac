#pragma once
// The game's single access point to advertising: starts the ad SDK with consent given, forwards the
// application's pause and focus to it, answers whether a rewarded video is ready and plays one for a placement.
// While a video plays the game stands at time scale 0 with the listener volume at 0; the closed or show-failed
// event restores both, the rewarded event restores the sound and runs the caller's reward.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Scripts/Dialogs/VideoPlace.h"

namespace Engine
{
struct AdError;
struct AdPlacement;
} // namespace Engine

class AdsHelper : public Engine::Behaviour
{
public:
    static constexpr std::string_view STR_INTERSTITIALS_COUNTER = "icounter";

    /// Placement of the last PlayVideo request, set even when no video was ready; the result events report it.
    /// reset it.
    /// the SDK's events and starts the SDK. Later calls only refresh the two flags.
    void InitAds(bool accepted);
    /// The same as InitAds(true); nothing calls it.
    void Setup() { InitAds(true); }
    /// The context's helper; in a scene without the game's context (a tool's or a test's), the scene's own.
    static AdsHelper* Current();
    /// Whether the SDK can show a rewarded video now, asked anew at every call.
    bool HasVideo() const;
    /// Plays a rewarded video. The callback runs once, when the reward is granted; without a ready video
    /// nothing happens and it never runs. A later PlayVideo replaces a callback still pending.
    void PlayVideo(std::function<void()> callback, VideoPlace place);
    /// Interstitial request of the world map and the hall: this game shows no interstitials, so it changes
    /// nothing ("icounter" is never advanced).
    void ShowInterstitialOrNoAdsOffer(VideoPlace place);

    /// The application key the SDK starts with (from the ads asset; never logged).
    void SetApplicationKey(std::string key) { _applicationKey = std::move(key); }
    bool initialized() const { return _initialized; }
    VideoPlace place() const { return _place; }
    bool hasPendingReward() const { return static_cast<bool>(_onVideoShown); }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        VideoPlace videoPlace = VideoPlace::none;
        float interstitialTimer = 0.0f;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

protected:
    void OnBegin() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    void Subscribe();
    void Unsubscribe();
    static void SetListenerVolume(float volume);

    void OnInitializationCompleted();
    void OnRewardedVideoAvailable();
    void OnRewardedVideoUnavailable();
    void OnRewardedVideoOpened();
    void OnRewardedVideoClosed();
    void OnRewardedVideoRewarded(const Engine::AdPlacement& placement);
    void OnRewardedVideoShowFailed(const Engine::AdError& error);
    void OnRewardedVideoClicked(const Engine::AdPlacement& placement);
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const Engine::AdError& error);
    void OnInterstitialShowSucceeded();
    void OnInterstitialShowFailed(const Engine::AdError& error);
    void OnInterstitialClicked();
    void OnInterstitialOpened();
    void OnInterstitialClosed();

    std::string _applicationKey;
    bool _initialized = false;
    // The events are subscribed once: a second InitAds before the SDK reports back must not double them.
    bool _subscribed = false;
    std::function<void()> _onVideoShown;
    VideoPlace _place = VideoPlace::none;
    bool _rewarded = false;
};
