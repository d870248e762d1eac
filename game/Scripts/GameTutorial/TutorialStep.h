#pragma once
// One declared tutorial step: the bus event that triggers it, what it shows (hand, arrow, blackout, a story
// dialog), the event that takes its pointers away and the events that complete it. Made and owned by the
// tutorial controller; its bus subscriptions and timers end with it.
#include <functional>
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/BundleKeys.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Engine/Timers.h"

class Dialog;
namespace Engine
{
class GameObject;
}

namespace GameTutorial
{
class TutorialController;
class TutorHand;
class TutorBlackout;
class TutorHelper;

class TutorialStep
{
public:
    using MessengerKeys = CodeBase::ApplicationLibrary::Common::MessengerKeys;
    using BundleKeys = CodeBase::ApplicationLibrary::Common::BundleKeys;
    using Bundle = CodeBase::ApplicationLibrary::Common::Bundle;
    using Action = std::function<void()>;

    static constexpr const char* NamePrefix = "tutor_step_";
    static constexpr float DefaultBlackoutAlpha = 0.7f;

    /// Subscribes to the trigger, remove-pointer and complete events and reads the stored completion.
    TutorialStep(TutorialController& controller, std::string nameKey, MessengerKeys triggerEvent,
                 MessengerKeys removePointerEvent, std::vector<MessengerKeys> completeEvents);
    ~TutorialStep();
    TutorialStep(const TutorialStep&) = delete;
    TutorialStep& operator=(const TutorialStep&) = delete;

    // ---- Builder ----
    TutorialStep& SetPointerTarget(BundleKeys pointerTargetKey);
    TutorialStep& UseHand(const std::string& customLayerName, int customLayerOrder);
    TutorialStep& UseArrow(const std::string& customLayerName, int customLayerOrder);
    TutorialStep& UseBlackout(float alpha, bool isNeedDelay, float customDelay);
    TutorialStep& SetAsMinor();
    TutorialStep& ShowDialog(std::function<Dialog*()> showTutorDialogFunc);
    TutorialStep& AddOnTriggerCondition(std::function<bool()> condition);
    TutorialStep& AddOnTriggerCallback(Action action);
    TutorialStep& AddOnBecomeActualCallback(Action action);
    TutorialStep& AddOnRemovePointerCallback(Action action);
    TutorialStep& AddOnCompleteCallback(Action action);

    // ---- Flow ----
    void SetEnqueue(Bundle payload);
    void OnTriggerEvent();
    void StartStep();
    void OnRemovePointerEvent();
    void OnCompleteEvent(Bundle payload);
    void Complete();
    void ForceComplete(bool onlyIfTriggered);
    bool CheckActuality();
    /// Keeps the helper a callback of this step showed, so it goes with the step.
    void RememberHelper(TutorHelper* helper);

    bool IsCompleted() const;
    const std::string& NameKey() const { return _nameKey; }
    bool IsMinor = false;
    bool IsStarted = false;
    bool IsActual = false;
    bool IsTriggered() const { return _isTriggered; }
    bool IsPointerRemoved() const { return _isPointerRemoved; }
    bool UsesHand() const { return _useHand; }
    bool UsesArrow() const { return _useArrow; }
    bool UsesBlackout() const { return _useBlackout; }
    bool ShowsDialog() const { return _isShowDialog; }
    TutorHand* hand() const;
    Engine::GameObject* arrow() const { return _arrow.Get(); }
    TutorBlackout* blackout() const;
    Dialog* dialog() const;
    /// The object the step points at (the trigger payload's object under its target key), or null.
    Engine::GameObject* Target() const;
    /// The anchor of the hand (else the arrow): the target's "tutor_hand_target" / "tutor_arrow_target"
    /// child or the target itself; null without a shown hand or arrow.
    Engine::GameObject* PointerAnchor() const;

    /// Raised when the step stops being shown.
    Engine::Event<TutorialStep&> OnActualityLost;

private:
    static void Run(const std::vector<Action>& chain, const std::string& name, const char* what);
    /// The target exists and is active in the hierarchy.
    bool TargetAlive() const;
    /// The step stops being shown: its leftovers go, the queue moves on, a minor step completes.
    void LoseActuality();
    void RemoveLeftovers();
    void StopTimers();

    TutorialController* _controller;
    std::string _nameKey;
    MessengerKeys _triggerEvent;
    MessengerKeys _removePointerEvent;
    std::vector<MessengerKeys> _completeEvents;
    BundleKeys _pointerTargetKey = BundleKeys::NONE;
    bool _useHand = false;
    bool _useArrow = false;
    bool _useBlackout = false;
    std::string _pointersSortingLayer = "UIDialogs";
    int _pointersSortingOrder = 7010;
    float _blackoutAlpha = 0.5f;
    bool _isNeedDelay = false;
    float _customDelay = 1.0f;
    bool _isShowDialog = false;
    std::function<Dialog*()> _showTutorDialogFunc;
    std::function<bool()> _onTriggerCondition = [] { return true; };
    std::vector<Action> _onTriggerCallback;
    std::vector<Action> _onBecomeActualCallback;
    std::vector<Action> _onRemovePointerCallback;
    std::vector<Action> _onCompleteCallback;
    bool _isTriggered = false;
    bool _isCompleted = false;
    bool _isPointerRemoved = false;
    bool _triggerSubscribed = false;
    bool _removeSubscribed = false;
    bool _completeSubscribed = false;
    Bundle _currentBundle;
    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<Engine::GameObject> _arrow;
    Engine::Ref<Engine::GameObject> _blackout;
    Engine::Ref<Engine::GameObject> _helper;
    Engine::Ref<Engine::GameObject> _dialog;
    Engine::TimerSubscription _delayedTrigger;
    Engine::TimerSubscription _tutorialActualityChecker;
};
} // namespace GameTutorial
