#pragma once
// The advertising mediation SDK's shape, with a local provider standing in for the ad networks.
//
// Every result arrives as an event, raised on the main thread at the start of a later frame, never inside the
// call that caused it. A rewarded video always ends in exactly one of rewardedVideoClosed or
// rewardedVideoShowFailed; rewardedVideoRewarded, when the reward is granted, comes before rewardedVideoClosed.
//
// The local provider plays a rewarded video as a full-screen overlay "Video" with a countdown of VideoSeconds
// on unscaled time (the game pauses game time while a video plays). The reward is granted when the countdown
// ends; a player who closes the overlay early (its close box or the back key) gets none. Tests choose the
// availability and the outcome of the next video.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"

namespace Engine
{
struct AdError
{
    int code = 0;
    std::string description;
};

/// The placement a reward belongs to.
struct AdPlacement
{
    std::string name;
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

/// The SDK's fifteen events.
struct AdsEvents
{
    Event<> initializationCompleted;
    Event<> rewardedVideoAvailable;
    Event<> rewardedVideoUnavailable;
    Event<> rewardedVideoOpened;
    Event<> rewardedVideoClosed;
    Event<const AdPlacement&> rewardedVideoRewarded;
    Event<const AdError&> rewardedVideoShowFailed;
    Event<const AdPlacement&> rewardedVideoClicked;
    Event<> interstitialReady;
    Event<const AdError&> interstitialLoadFailed;
    Event<> interstitialShowSucceeded;
    Event<const AdError&> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<> interstitialOpened;
    Event<> interstitialClosed;
};

/// How the local provider answers the next rewarded video.
enum class AdOutcome
{
    /// The overlay with its countdown; the reward comes when it ends (the default).
    Play,
    /// Opened, rewarded, closed, without the overlay.
    Reward,
    /// Opened, closed without a reward (the player closed it early).
    CloseEarly,
    /// Show failed.
    Fail,
};

class Ads
{
public:
    static AdsEvents& events();

    /// Consent to personalised ads; set before Init.
    static void SetConsent(bool consent);
    static bool consent();
    static void SetMetaData(const std::string& key, const std::string& value);
    /// Empty when never set.
    static std::string metaData(const std::string& key);

    /// Starts the SDK once; initializationCompleted follows. A second call is ignored (logged).
    static void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    /// True once initializationCompleted was delivered.
    static bool isInitialized();
    /// Logs the provider's integration summary.
    static void ValidateIntegration();
    /// interstitialReady follows (interstitialLoadFailed before Init).
    static void LoadInterstitial();
    static void ShowInterstitial();

    /// A rewarded video can be shown now: initialised, available and none playing.
    static bool IsRewardedVideoAvailable();
    /// Plays a rewarded video; the outcome arrives as events. Without an available video: show failed.
    static void ShowRewardedVideo(const std::string& placement = "DefaultRewardedVideo");
    /// A rewarded video is playing (from Show until its closing event is queued).
    static bool isShowingVideo();

    /// The application's pause state; a playing video's countdown stops while paused.
    static void OnApplicationPause(bool paused);
    static bool applicationPaused();

    /// The device's advertising identifier: a random identifier made once and kept in the preferences; all
    /// zeros without consent.
    static std::string AdvertisingId();

    /// Seconds of the overlay's countdown.
    static constexpr float VideoSeconds = 3.0f;
    /// Seconds left on the playing video's countdown (0 when none plays).
    static float remainingSeconds();
    /// The player closes the playing video early: closed, no reward.
    static void CloseVideo();

    // Controls of the local provider, for tests and the debug panel.
    /// Whether the provider has a rewarded video to offer (true by default).
    static void SetVideoAvailable(bool available);
    /// The outcome of the next ShowRewardedVideo only; later ones go back to Play.
    static void SetNextOutcome(AdOutcome outcome);

    // Loop hooks of the services module.
    /// Raises the queued events (start of a frame).
    static void DeliverEvents();
    /// Advances the countdown by unscaled seconds and notices availability changes.
    static void Advance(float unscaledSeconds);
    /// Forgets everything, handlers included (application start and end).
    static void Reset();
};
} // namespace Engine
