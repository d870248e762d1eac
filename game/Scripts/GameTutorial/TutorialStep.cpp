/*
 * Carries one tutorial step from its trigger to its stored completion. A bus event puts the step
 * in the controller's queue; OnTriggerEvent raises the blackout, StartStep adds the pointers and
 * the dialog, and a repeating check then watches that all of it is still there. A step ends in two
 * separate ways: LoseActuality takes it off the screen, Complete records it as done, and only a
 * minor step goes from the first to the second by itself. What is shown is held through refs that
 * are read again at each use, because the objects can die with their scene.
 */
#include "Scripts/GameTutorial/TutorialStep.h"

#include <exception>

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorialController.h"

namespace GameTutorial
{
using CodeBase::ApplicationLibrary::Common::Messenger;

namespace
{
// A lost target or pointer is noticed by the next check, so up to 0.2 seconds of game time later.
constexpr double ActualityCheckSeconds = 0.2;
// The wait used when UseBlackout was not asked for a delay of its own.
constexpr float BlackoutStartDelay = 0.1f;

/// The direct child of that name, else the object itself.
Engine::GameObject* AnchorOf(Engine::GameObject* target, const char* childName)
{
    if (!target)
        return nullptr;
    Engine::GameObject* child = target->FindChild(childName);
    return child ? child : target;
}
} // namespace

// The listeners are bound to this object's address, so the step must stay where it was made until
// the destructor removes them. The stored completion is read only here; a later change to the
// saved value does not reach _isCompleted.
TutorialStep::TutorialStep(TutorialController& controller, std::string nameKey, MessengerKeys triggerEvent,
                           MessengerKeys removePointerEvent, std::vector<MessengerKeys> completeEvents)
    : _controller(&controller), _nameKey(std::move(nameKey)), _triggerEvent(triggerEvent),
      _removePointerEvent(removePointerEvent), _completeEvents(std::move(completeEvents))
{
    Messenger::AddListener(_triggerEvent, Messenger::BroadcastBundleHandler(this, &TutorialStep::SetEnqueue));
    _triggerSubscribed = true;
    Messenger::AddListener(_removePointerEvent, Messenger::BroadcastHandler(this, &TutorialStep::OnRemovePointerEvent));
    _removeSubscribed = true;
    for (MessengerKeys key : _completeEvents)
        Messenger::AddListener(key, Messenger::BroadcastBundleHandler(this, &TutorialStep::OnCompleteEvent));
    _completeSubscribed = true;
    _isCompleted = Core::State().data.GetLong(NamePrefix + _nameKey) > 0;
}

TutorialStep::~TutorialStep()
{
    // The timer callbacks capture this object, so they must be gone before its members are.
    StopTimers();
    // An exception leaving a destructor would end the program, so it is logged instead.
    try
    {
        if (_triggerSubscribed)
            Messenger::RemoveListenerSafe(_triggerEvent,
                                          Messenger::BroadcastBundleHandler(this, &TutorialStep::SetEnqueue));
        if (_removeSubscribed)
            Messenger::RemoveListener(_removePointerEvent,
                                      Messenger::BroadcastHandler(this, &TutorialStep::OnRemovePointerEvent));
        if (_completeSubscribed)
            for (MessengerKeys key : _completeEvents)
                Messenger::RemoveListenerSafe(key,
                                              Messenger::BroadcastBundleHandler(this, &TutorialStep::OnCompleteEvent));
    }
    catch (const std::exception& e)
    {
        Engine::Log::Exception(e, "[Tutor] " + _nameKey);
    }
}

// ---- Builder ----

TutorialStep& TutorialStep::SetPointerTarget(BundleKeys pointerTargetKey)
{
    _pointerTargetKey = pointerTargetKey;
    return *this;
}

// Hand and arrow share one sorting layer and order: when a step uses both, the later builder call
// decides for both.
TutorialStep& TutorialStep::UseHand(const std::string& customLayerName, int customLayerOrder)
{
    _useHand = true;
    _pointersSortingLayer = customLayerName;
    _pointersSortingOrder = customLayerOrder;
    return *this;
}

TutorialStep& TutorialStep::UseArrow(const std::string& customLayerName, int customLayerOrder)
{
    _useArrow = true;
    _pointersSortingLayer = customLayerName;
    _pointersSortingOrder = customLayerOrder;
    return *this;
}

// customDelay counts only with isNeedDelay: (0.7, true, 0.5) waits 0.5 seconds before the pointers
// appear, (0.7, false, 0.5) waits the default 0.1.
TutorialStep& TutorialStep::UseBlackout(float alpha, bool isNeedDelay, float customDelay)
{
    _useBlackout = true;
    _blackoutAlpha = alpha;
    if (isNeedDelay)
    {
        _isNeedDelay = true;
        _customDelay = customDelay;
    }
    return *this;
}

TutorialStep& TutorialStep::SetAsMinor()
{
    IsMinor = true;
    return *this;
}

// The step then depends on the dialog: if the function is empty, fails or returns null, StartStep
// drops the step.
TutorialStep& TutorialStep::ShowDialog(std::function<Dialog*()> showTutorDialogFunc)
{
    _showTutorDialogFunc = std::move(showTutorDialogFunc);
    _isShowDialog = true;
    return *this;
}

// Replaces the condition, which otherwise lets every trigger through; the callbacks below add up
// instead and run in the order they were added.
TutorialStep& TutorialStep::AddOnTriggerCondition(std::function<bool()> condition)
{
    _onTriggerCondition = std::move(condition);
    return *this;
}

TutorialStep& TutorialStep::AddOnTriggerCallback(Action action)
{
    _onTriggerCallback.push_back(std::move(action));
    return *this;
}

TutorialStep& TutorialStep::AddOnBecomeActualCallback(Action action)
{
    _onBecomeActualCallback.push_back(std::move(action));
    return *this;
}

TutorialStep& TutorialStep::AddOnRemovePointerCallback(Action action)
{
    _onRemovePointerCallback.push_back(std::move(action));
    return *this;
}

TutorialStep& TutorialStep::AddOnCompleteCallback(Action action)
{
    _onCompleteCallback.push_back(std::move(action));
    return *this;
}

// ---- Flow ----

void TutorialStep::Run(const std::vector<Action>& chain, const std::string& name, const char* what)
{
    // A failing callback costs itself, never the broadcast that ran it.
    for (const Action& action : chain)
        try
        {
            if (action)
                action();
        }
        catch (const std::exception& e)
        {
            Engine::Log::Exception(e, "[Tutor] " + name + " " + what);
        }
}

bool TutorialStep::IsCompleted() const { return _isCompleted; }

TutorHand* TutorialStep::hand() const
{
    Engine::GameObject* object = _hand.Get();
    return object ? object->GetComponent<TutorHand>() : nullptr;
}

TutorBlackout* TutorialStep::blackout() const
{
    Engine::GameObject* object = _blackout.Get();
    return object ? object->GetComponent<TutorBlackout>() : nullptr;
}

Dialog* TutorialStep::dialog() const
{
    Engine::GameObject* object = _dialog.Get();
    return object ? object->GetComponent<Dialog>() : nullptr;
}

Engine::GameObject* TutorialStep::Target() const
{
    if (_pointerTargetKey == BundleKeys::NONE)
        return nullptr;
    // The object comes from the payload kept by SetEnqueue; a failed read counts as no target.
    try
    {
        return _currentBundle.Get<Engine::Ref<Engine::GameObject>>(_pointerTargetKey).Get();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Exception(e, "[Tutor] " + _nameKey + " target");
        return nullptr;
    }
}

// A target that is merely inactive counts as lost, just like a destroyed one.
bool TutorialStep::TargetAlive() const
{
    const Engine::GameObject* target = Target();
    return target && target->activeInHierarchy();
}

Engine::GameObject* TutorialStep::PointerAnchor() const
{
    if (!IsActual || _isPointerRemoved || !TargetAlive())
        return nullptr;
    if (_useHand && _hand.Get())
        return AnchorOf(Target(), TutorialController::HandTarget);
    if (_useArrow && _arrow.Get())
        return AnchorOf(Target(), TutorialController::ArrowTarget);
    return nullptr;
}

// A trigger refused by the condition leaves the subscription in place, so the next broadcast tries
// again. An accepted one is final: its payload is kept and later triggers are ignored.
void TutorialStep::SetEnqueue(Bundle payload)
{
    if (_isTriggered || IsCompleted())
        return;
    // A condition that throws counts as a refusal.
    bool condition = false;
    try
    {
        condition = _onTriggerCondition();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Exception(e, "[Tutor] " + _nameKey + " condition");
    }
    if (!condition)
        return;
    // The flag and the payload are set before queueing: a trigger raised meanwhile stops at the
    // first test, and a step started from the queue already finds its target.
    _isTriggered = true;
    _currentBundle = payload;
    TutorialController::EnqueueTutorialStep(this);
    Run(_onTriggerCallback, _nameKey, "trigger");
    // An error here can be ignored, since _isTriggered already turns further triggers away.
    try
    {
        Messenger::RemoveListenerSafe(_triggerEvent,
                                      Messenger::BroadcastBundleHandler(this, &TutorialStep::SetEnqueue));
    }
    catch (const std::exception&)
    {
    }
    _triggerSubscribed = false;
}

void TutorialStep::OnTriggerEvent()
{
    IsStarted = true;
    if (!_useBlackout)
    {
        StartStep();
        return;
    }
    // The blackout goes up before the pointers and covers the delay. If none could be made, the
    // ref stays empty and StartStep drops the step.
    TutorBlackout* blackout = _controller->SpawnBlackoutBlock(*this);
    _blackout = blackout ? Engine::Ref<Engine::GameObject>(&blackout->gameObject()) : Engine::Ref<Engine::GameObject>();
    // A paused game runs no game-time timer: the catching blackout would never give way.
    if (Engine::Time::timeScale() <= 0.0f)
    {
        StartStep();
        return;
    }
    const float delay = _isNeedDelay ? _customDelay : BlackoutStartDelay;
    // The timer belongs to the controller, so a scene change during the delay does not stop it.
    _delayedTrigger = Engine::Timers::Timer(_controller, delay, [this] { StartStep(); });
}

void TutorialStep::StartStep()
{
    _delayedTrigger.Dispose();
    // A blackout that died with its scene during the delay, a missing template or a target that is gone:
    // the step is dropped rather than left at the head of the queue.
    if (_useBlackout && !_blackout.Get())
    {
        LoseActuality();
        return;
    }
    Engine::GameObject* target = TargetAlive() ? Target() : nullptr;
    // Only pointers and blackouts need a target; a step with just a dialog goes on without one.
    if ((_useHand || _useArrow || _useBlackout) && !target)
    {
        Engine::GameObject* raw = Target();
        Engine::Log::Warning("[Tutor] " + _nameKey + ": no target to point at" +
                             (raw ? " (\"" + raw->name() + "\" is inactive)" : std::string()));
        LoseActuality();
        return;
    }
    if (target)
    {
        // The parent is optional: if the payload has none, the pointers are made with a null
        // parent.
        Engine::GameObject* parent = nullptr;
        try
        {
            parent = _currentBundle.Get<Engine::Ref<Engine::GameObject>>(BundleKeys::SET_PARENT_POINTER).Get();
        }
        catch (const std::exception&)
        {
        }
        if (_useHand)
            if (TutorHand* made = _controller->SetHand(*AnchorOf(target, TutorialController::HandTarget),
                                                       _pointersSortingLayer, _pointersSortingOrder, parent))
                _hand = Engine::Ref<Engine::GameObject>(&made->gameObject());
        if (_useArrow)
            _arrow = Engine::Ref<Engine::GameObject>(
                _controller->SetArrow(*AnchorOf(target, TutorialController::ArrowTarget), _pointersSortingLayer,
                                      _pointersSortingOrder, parent));
        if (TutorBlackout* shade = blackout())
            shade->SetPoint(*AnchorOf(target, TutorialController::BlackoutTarget), _blackoutAlpha, parent);
    }
    if (_isShowDialog && _showTutorDialogFunc)
    {
        Dialog* shown = nullptr;
        try
        {
            shown = _showTutorDialogFunc();
        }
        catch (const std::exception& e)
        {
            Engine::Log::Exception(e, "[Tutor] " + _nameKey + " dialog");
        }
        _dialog = shown ? Engine::Ref<Engine::GameObject>(&shown->gameObject()) : Engine::Ref<Engine::GameObject>();
    }
    // One check covers everything that failed to appear above, so the become-actual callbacks run
    // only for a step that is fully shown.
    if (!CheckActuality())
    {
        LoseActuality();
        return;
    }
    // Set before the callbacks, because a callback that completes the step needs it for the
    // pointers and leftovers to be removed.
    IsActual = true;
    Run(_onBecomeActualCallback, _nameKey, "become-actual");
    // This check also retires completed steps: Complete does not raise OnActualityLost itself, so
    // the next tick finds the step completed and lets it go.
    _tutorialActualityChecker = Engine::Timers::Interval(_controller, ActualityCheckSeconds, [this] {
        if (!CheckActuality())
            LoseActuality();
    });
}

// Everything the step was built to use must still exist. Removed pointers excuse only a missing
// target: a used hand, arrow or blackout that is gone still ends the step.
bool TutorialStep::CheckActuality()
{
    if (IsCompleted())
        return false;
    if (_useArrow && !_arrow.Get())
        return false;
    if (_useBlackout && !_blackout.Get())
        return false;
    if (_useHand && !_hand.Get())
        return false;
    if (_isShowDialog && !_dialog.Get())
        return false;
    if (_pointerTargetKey != BundleKeys::NONE && (_useHand || _useArrow || _useBlackout) && !_isPointerRemoved &&
        !TargetAlive())
        return false;
    return true;
}

// Listeners of OnActualityLost run after the leftovers are gone but while IsActual is still true.
// A minor step completes last, with IsActual already false, so its remove-pointer callbacks do not
// run on this path.
void TutorialStep::LoseActuality()
{
    _tutorialActualityChecker.Dispose();
    _delayedTrigger.Dispose();
    RemoveLeftovers();
    OnActualityLost.Invoke(*this);
    IsActual = false;
    if (IsMinor)
        Complete();
}

// The dialog is not touched here. Clearing the refs makes a second call find nothing to remove.
void TutorialStep::RemoveLeftovers()
{
    TutorialController::RemoveHand(hand());
    TutorialController::RemoveBlackout(blackout());
    TutorialController::RemoveArrow(_arrow.Get());
    if (Engine::GameObject* helper = _helper.Get())
        Engine::Destroy(helper);
    _hand = {};
    _arrow = {};
    _blackout = {};
    _helper = {};
}

// Only one helper is kept; a second call replaces the ref, and the earlier helper no longer goes
// with the step.
void TutorialStep::RememberHelper(TutorHelper* helper)
{
    _helper = helper ? Engine::Ref<Engine::GameObject>(&helper->gameObject()) : Engine::Ref<Engine::GameObject>();
}

void TutorialStep::OnRemovePointerEvent()
{
    // An event that comes before the step is shown is ignored and stays subscribed, so it can
    // still work later.
    if (!IsActual || _isPointerRemoved || !CheckActuality())
        return;
    TutorialController::RemoveHand(hand());
    TutorialController::RemoveBlackout(blackout());
    TutorialController::RemoveArrow(_arrow.Get());
    Run(_onRemovePointerCallback, _nameKey, "remove-pointer");
    Messenger::RemoveListener(_removePointerEvent,
                              Messenger::BroadcastHandler(this, &TutorialStep::OnRemovePointerEvent));
    _removeSubscribed = false;
    _isPointerRemoved = true;
}

void TutorialStep::OnCompleteEvent(Bundle payload)
{
    (void)payload;
    // A step still waiting in the queue can complete unseen; one that was never triggered ignores
    // the event.
    if (_isTriggered)
        Complete();
}

void TutorialStep::Complete()
{
    if (IsCompleted())
        return;
    // Must come before _isCompleted is set: the actuality check fails for a completed step, and
    // the pointers and their callbacks would be skipped.
    OnRemovePointerEvent();
    // Saved and flagged before the callbacks, so they already see the step as completed and a
    // nested Complete returns at once.
    Core::State().data.SetLong(NamePrefix + _nameKey, 1);
    _isCompleted = true;
    Run(_onCompleteCallback, _nameKey, "complete");
    if (_completeSubscribed)
        for (MessengerKeys key : _completeEvents)
            Messenger::RemoveListenerSafe(key, Messenger::BroadcastBundleHandler(this, &TutorialStep::OnCompleteEvent));
    _completeSubscribed = false;
    // Whatever is still up goes with the completion (a helper, a blackout left after a force completion).
    if (IsActual)
        RemoveLeftovers();
}

// Skips the trigger test of OnCompleteEvent, so even an untriggered step is saved as done and runs
// its complete callbacks.
void TutorialStep::ForceComplete(bool onlyIfTriggered)
{
    (void)onlyIfTriggered;
    Complete();
}

void TutorialStep::StopTimers()
{
    _delayedTrigger.Dispose();
    _tutorialActualityChecker.Dispose();
}
} // namespace GameTutorial
