#pragma once
// The cinema: a ladder of five booster steps, one free claim and four rewarded videos, each giving that many
// boosters of every kind (raven, eye, multishot). The free claim starts a 24-hour clock (UTC ticks, long
// "cinema_last_execution_"); once it has run out the ladder starts again from the free step. Each step's state is
// the long "cinema_bonus_state_<id>".
//
// Boosters are credited at the claim, together with the step's stored state, so a scene change during the
// flight loses nothing; only the flight and the refresh of the map's booster counters wait for the flight time.
#include <cstdint>
#include <functional>
#include <string>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Scripts/Dialogs/CloseableDialog.h"
#include "Scripts/Dialogs/VideoPlace.h"

namespace Engine
{
class GameObject;
class Transform;
namespace Ui
{
class Button;
class Image;
} // namespace Ui
} // namespace Engine
namespace Corvinth::Hexmoor::Library::View
{
class CountdownTimer;
}
class BoostersRoadmapController;
enum class BoosterType : int32_t;

namespace Dialogs
{
class CinemaDialog : public CloseableDialog
{
public:
    static constexpr int BonusesCount = 5;
    static constexpr VideoPlace AdVideoPlace = VideoPlace::cinema;
    /// 24 hours.
    static constexpr int64_t TicksToResetProgress = 864'000'000'000;
    static constexpr const char* LastExecutionTicksPref = "cinema_last_execution_";
    static const Engine::Color FadedBackgroundColor;

    /// The UTC ticks of the last free claim; 0 when never claimed.
    static int64_t LastExecutionTicks();
    static void SetLastExecutionTicks(int64_t ticks);
    /// Whether the map's notifier shows: the clock ran out (strictly more than 24 h), else the first step not yet
    /// taken is on offer.
    static bool IsAnyBonusesAvailable();

    /// One step of the ladder.
    class BoosterBonusView
    {
    public:
        enum class BoosterState : int32_t
        {
            LOCKED = 0,
            AVAILABLE = 1,
            VIEWED = 2,
        };
        static constexpr const char* BoosterBonusStatePref = "cinema_bonus_state_";

        /// Where the icons fly and how.
        struct AnimationData
        {
            // The counters' objects.
            Engine::Ref<Engine::GameObject> _eyeEndPoint;
            Engine::Ref<Engine::GameObject> _ravenEndPoint;
            Engine::Ref<Engine::GameObject> _multiShotEndPoint;
            float _startScaleUp = 1.0f;
            float _startScaleDown = 1.0f;
            float _radius = 0.0f;
            float _flyDuration = 1.0f;
        };

        // Scene data.
        int _id = 0;
        Engine::Ref<Engine::Ui::Image> _background;
        Engine::Ref<Engine::Ui::Button> _claimButton;
        Engine::Ref<Engine::GameObject> _adArrow;

        Engine::Ui::Button* ClaimButton() const { return _claimButton.Get(); }
        BoosterState State() const { return _state; }

        /// Keeps the handler and the data, binds the handler to the claim button, loads the state and draws it.
        BoosterBonusView& Initialize(std::function<void()> onClick, AnimationData animationData);
        void UpdateView();
        void Claim() { SetState(BoosterState::VIEWED); }
        void Open() { SetState(BoosterState::AVAILABLE); }
        void Close() { SetState(BoosterState::LOCKED); }
        /// Opens the step when it is locked, or taken while the booster tutorial still runs.
        void OpenIfLocked();
        /// Unbinds the claim handler.
        void Clear();
        /// The three flights of n icons from this step's panel.
        void AnimateBonusesClaim(int bonusesCount);
        void BonusesFlyingAnimation(BoosterType type, Engine::GameObject* target, int bonusesCount);
        /// The stored states of steps 0 to 4 in order: the first not taken answers (available or not).
        static bool HasAnyAvailableState();
        /// Taken while the booster tutorial still runs; nothing calls it.
        bool IsPotentialBlocker() const;
        /// The stored state of a step; a value outside the enumeration reads LOCKED (logged, not rewritten).
        static BoosterState ReadState(int id);

    private:
        void SetState(BoosterState state);
        void OnClaimClick();

        BoosterState _state = BoosterState::LOCKED;
        std::function<void()> _onClick;
        AnimationData _animationData;
        Engine::Delegate<void()> _clickHandler;
    };

    // Scene data.
    Engine::Ref<Corvinth::Hexmoor::Library::View::CountdownTimer> _timer;
    BoosterBonusView _x1Free;
    BoosterBonusView _x1Ad;
    BoosterBonusView _x2Ad;
    BoosterBonusView _x3Ad;
    BoosterBonusView _x5Ad;
    Engine::Ref<Engine::Ui::Button> _toPremShopButton;
    float _startScaleUp = 1.5f;
    float _startScaleDown = 0.8f;
    float _radius = 1.0f;
    float _flyDuration = 1.0f;

    void Take1FreeBonus();
    void Take1Bonus();
    void Take2Bonus();
    void Take3Bonus();
    void Take5Bonus();
    /// Credits count boosters of each kind and refreshes the map's counters.
    void SetBoosters(int count);
    /// The free step on offer, the others locked.
    void ResetProgress();
    void BroadcastOpenEvent();
    void ShowPremShop();
    void Hide() override;

    BoosterBonusView* Step(int index);

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void StartResetCountdown();
    void OnCountdownFinished();
    /// A video step: plays the video; its reward claims the step, opens the next and credits count.
    void TakeVideoBonus(BoosterBonusView& step, BoosterBonusView* next, int count);
    /// The rewards of a claim: the flights, the sounds, the credit, and the counters' refresh after the flight.
    void GiveBonus(BoosterBonusView& step, int count);

    Engine::Ref<BoostersRoadmapController> _boostersRoadmapController;
    bool _finishSubscribed = false;
};
} // namespace Dialogs
