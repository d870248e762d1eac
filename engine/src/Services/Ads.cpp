/*
 * Simulates rewarded videos and interstitials locally, keeping everything in one static AdsState.
 * Calls change that state at once, but the events they cause are queued as closures and raised by
 * DeliverEvents, in the order they were queued. A rewarded video starts in ShowRewardedVideo and
 * ends in EndVideo, reached by the countdown in Advance, by CloseVideo or by a preset outcome.
 * Advance also reports changes of availability. Init must be called and its queued event delivered
 * before any video is available, so both DeliverEvents and Advance have to run regularly.
 */
#include "Engine/Ads.h"

#include <functional>
#include <optional>
#include <random>

#include "AdsVideoOverlay.h"
#include "Core/World.h"
#include "Engine/Application.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Preferences.h"
#include "Engine/Scene.h"

namespace Engine
{
namespace
{
constexpr const char* AdvertisingIdKey = "Ads.AdvertisingId";
constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

struct AdsState
{
    AdsEvents events;
    std::vector<std::function<void()>> queue;
    bool consent = false;
    std::map<std::string, std::string> metaData;
    bool initRequested = false;
    bool initialized = false;
    bool videoAvailable = true;
    bool interstitialLoaded = false;
    AdOutcome nextOutcome = AdOutcome::Play;
    bool showing = false;
    float remaining = 0.0f;
    AdPlacement placement;
    bool paused = false;
    // Empty until something has been reported, so the first check after initialisation always
    // counts as a change.
    std::optional<bool> reportedAvailability;
    Ref<GameObject> overlay;
    /// The global input switch as it was before the overlay took the screen.
    bool inputWasEnabled = true;
};

// Built on first use. Reset assigns into this same object, so references to it stay valid.
AdsState& State()
{
    static AdsState state;
    return state;
}

void Queue(std::function<void()> raise) { State().queue.push_back(std::move(raise)); }

void RemoveOverlay()
{
    auto& s = State();
    // The input switch is put back only if an overlay was there. A video ended by a preset outcome
    // never showed one, and inputWasEnabled would then be a leftover value.
    if (GameObject* overlay = s.overlay.Get())
    {
        Destroy(overlay);
        EventSystem::SetGlobalInputEnabled(s.inputWasEnabled);
    }
    s.overlay.Reset();
}

void ShowOverlay()
{
    if (!Application::Exists())
        return;
    auto& object = Application::Current().scenes().persistentScene().CreateObject("AdsVideoOverlay");
    object.AddComponent<AdsVideoOverlay>();
    State().overlay = Ref<GameObject>(&object);
    // The video covers the screen: nothing under it takes touches while it plays.
    State().inputWasEnabled = EventSystem::globalInputEnabled();
    EventSystem::SetGlobalInputEnabled(false);
}

// Clears the showing state before queueing, so handlers already see the video as over. The reward
// is queued ahead of the close, and the placement is copied because another show could replace it
// before delivery.
void EndVideo(bool rewarded)
{
    auto& s = State();
    s.showing = false;
    s.remaining = 0.0f;
    RemoveOverlay();
    if (rewarded)
        Queue([placement = s.placement] { State().events.rewardedVideoRewarded.Invoke(placement); });
    Queue([] { State().events.rewardedVideoClosed.Invoke(); });
}

void FailShow(int code, std::string description)
{
    Log::Warning("[Ads] Rewarded video cannot be shown: " + description);
    Queue([error = AdError{code, std::move(description)}] { State().events.rewardedVideoShowFailed.Invoke(error); });
}

// Fills a version 4 UUID pattern with random hex digits. The 4 stays as it is, and y becomes one
// of 8, 9, a or b: a draw of 13 gives 8 + 13 % 4 = 9.
std::string MakeIdentifier()
{
    std::random_device device;
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    const char* digits = "0123456789abcdef";
    for (char& c : id)
    {
        if (c == 'x')
            c = digits[hex(generator)];
        else if (c == 'y')
            c = digits[8 + hex(generator) % 4];
    }
    return id;
}
} // namespace

AdsEvents& Ads::events() { return State().events; }

void Ads::SetConsent(bool consent) { State().consent = consent; }
bool Ads::consent() { return State().consent; }

void Ads::SetMetaData(const std::string& key, const std::string& value) { State().metaData[key] = value; }

std::string Ads::metaData(const std::string& key)
{
    auto& data = State().metaData;
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

void Ads::Init(const std::string& appKey, const std::vector<std::string>& adUnits)
{
    auto& s = State();
    if (s.initRequested)
    {
        Log::Info("[Ads] Already initialised; Init ignored");
        return;
    }
    s.initRequested = true;
    std::string units;
    for (const auto& unit : adUnits)
        units += (units.empty() ? "" : ", ") + unit;
    Log::Info("[Ads] Local provider starting (app key \"" + appKey + "\", units: " + units + ")");
    // Initialisation completes only when this runs in DeliverEvents; until then
    // IsRewardedVideoAvailable returns false.
    Queue([] {
        State().initialized = true;
        State().events.initializationCompleted.Invoke();
    });
}

bool Ads::isInitialized() { return State().initialized; }

void Ads::ValidateIntegration()
{
    Log::Info(std::string("[Ads] Integration: local provider, consent ") + (consent() ? "given" : "not given") +
              ", rewarded video " + (State().videoAvailable ? "on" : "off"));
}

void Ads::LoadInterstitial()
{
    // Checks the request, not its completion, so loading right after Init works; the queue order
    // still raises initializationCompleted before interstitialReady.
    if (!State().initRequested)
    {
        Queue([] { State().events.interstitialLoadFailed.Invoke(AdError{508, "Load Fail - not initialised"}); });
        return;
    }
    State().interstitialLoaded = true;
    Queue([] { State().events.interstitialReady.Invoke(); });
}

void Ads::ShowInterstitial()
{
    auto& s = State();
    if (!s.interstitialLoaded || s.showing)
    {
        Queue([] { State().events.interstitialShowFailed.Invoke(AdError{509, "Show Fail - no interstitial loaded"}); });
        return;
    }
    // The local provider has no interstitial picture: it opens and closes at once.
    s.interstitialLoaded = false;
    Queue([] { State().events.interstitialOpened.Invoke(); });
    Queue([] { State().events.interstitialShowSucceeded.Invoke(); });
    Queue([] { State().events.interstitialClosed.Invoke(); });
}

bool Ads::IsRewardedVideoAvailable()
{
    auto& s = State();
    return s.initialized && s.videoAvailable && !s.showing;
}

void Ads::ShowRewardedVideo(const std::string& placement)
{
    auto& s = State();
    // The preset outcome is used up by this call even if the show then fails, so it cannot leak
    // into a later one.
    AdOutcome outcome = s.nextOutcome;
    s.nextOutcome = AdOutcome::Play;
    // Tested before availability, which is also false during a video and would give code 509
    // instead of 510.
    if (s.showing)
        return FailShow(510, "Show Fail - a video is already playing");
    if (!IsRewardedVideoAvailable() || outcome == AdOutcome::Fail)
        return FailShow(509, "Show Fail - no ads to show");

    s.placement = AdPlacement{placement};
    s.showing = true;
    s.remaining = VideoSeconds;
    Queue([] { State().events.rewardedVideoOpened.Invoke(); });
    switch (outcome)
    {
    case AdOutcome::Reward:
        EndVideo(true);
        break;
    case AdOutcome::CloseEarly:
        EndVideo(false);
        break;
    default:
        ShowOverlay();
        break;
    }
}

bool Ads::isShowingVideo() { return State().showing; }

void Ads::OnApplicationPause(bool paused) { State().paused = paused; }
bool Ads::applicationPaused() { return State().paused; }

// Without consent the stored identifier is neither read nor created. With consent it is made on
// first use and saved, so later calls return the same one.
std::string Ads::AdvertisingId()
{
    if (!consent())
        return ZeroAdvertisingId;
    std::string id = Preferences::GetString(AdvertisingIdKey);
    if (id.empty())
    {
        id = MakeIdentifier();
        Preferences::SetString(AdvertisingIdKey, id);
    }
    return id;
}

float Ads::remainingSeconds() { return State().showing ? State().remaining : 0.0f; }

void Ads::CloseVideo()
{
    if (!State().showing)
        return;
    Log::Info("[Ads] Video closed before its end: no reward");
    EndVideo(false);
}

void Ads::SetVideoAvailable(bool available) { State().videoAvailable = available; }
void Ads::SetNextOutcome(AdOutcome outcome) { State().nextOutcome = outcome; }

void Ads::DeliverEvents()
{
    auto& s = State();
    // Handlers may call into the SDK again; what they cause waits for the next frame.
    auto batch = std::move(s.queue);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    s.queue.clear();
    for (auto& raise : batch)
        World::Guard("Ads event", nullptr, raise);
}

void Ads::Advance(float unscaledSeconds)
{
    auto& s = State();
    // A pause stops the countdown but not the availability check below.
    if (s.showing && !s.paused)
    {
        s.remaining -= unscaledSeconds;
        // The small tolerance keeps rounding left over from repeated float subtraction from
        // costing an extra frame.
        if (s.remaining <= 1e-6f)
            EndVideo(true);
    }
    if (s.initialized)
    {
        bool available = IsRewardedVideoAvailable();
        if (s.reportedAvailability != available)
        {
            s.reportedAvailability = available;
            if (available)
                Queue([] { State().events.rewardedVideoAvailable.Invoke(); });
            else
                Queue([] { State().events.rewardedVideoUnavailable.Invoke(); });
        }
    }
}

// Also drops consent, metadata, subscribed handlers and undelivered events, and lets Init run
// again. The advertising identifier lives in Preferences and is not touched.
void Ads::Reset()
{
    // The overlay, if any, belongs to the application's scenes and goes with them.
    State() = AdsState{};
}
} // namespace Engine
