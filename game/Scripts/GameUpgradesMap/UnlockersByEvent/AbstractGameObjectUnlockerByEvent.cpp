/*
 * Switches a scene object on when one of the chosen bus messages arrives and remembers that in the
 * player's data. Listeners are added at creation, the target's state is applied when the object
 * begins, and destruction takes the listeners off. Plain and bundle-carrying messages both end in
 * SetOpenedState, which acts only on the first. Keys have to be set before creation, because later
 * changes to them are not subscribed.
 */
#include "Scripts/GameUpgradesMap/UnlockersByEvent/AbstractGameObjectUnlockerByEvent.h"

#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Core/GameState.h"

namespace UnlockersByEvent
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

void AbstractGameObjectUnlockerByEvent::SetTargetGameObject(Engine::GameObject* target)
{
    _targetGameObject = target;
    // A target named Door gives the key Door_UnlockedKey; a null target leaves the key as it was.
    if (target)
        _saveStateKey = target->name() + SaveStateKeySuffix;
}

void AbstractGameObjectUnlockerByEvent::SetMultipleMessengerKeys(std::vector<MessengerKeys> keys)
{
    _isMultipleMessengerKeys = true;
    _targetMessengerKeysList = std::move(keys);
}

std::vector<MessengerKeys> AbstractGameObjectUnlockerByEvent::ListenedKeys() const
{
    if (_isMultipleMessengerKeys)
        return _targetMessengerKeysList;
    return {TargetMessengerKey()};
}

bool AbstractGameObjectUnlockerByEvent::ReadFlag(const std::string& key)
{
    return Core::HasState() && !key.empty() && Core::State().data.GetLong(key) == 1;
}

void AbstractGameObjectUnlockerByEvent::OnCreate()
{
    // The copy lets OnDestroy remove exactly what was added here, even if the key list changes in
    // between.
    _subscribedKeys = ListenedKeys();
    for (MessengerKeys key : _subscribedKeys)
    {
        Messenger::AddListener(key,
                               Messenger::BroadcastHandler(this, &AbstractGameObjectUnlockerByEvent::EventHandler));
        Messenger::AddListener(
            key, Messenger::BroadcastBundleHandler(this, &AbstractGameObjectUnlockerByEvent::ParamsEventHandler));
    }
    // Here the stored flag replaces any value set earlier, whereas OnBegin can only turn it on.
    if (Core::HasState())
        _isOpened = ReadFlag(_saveStateKey);
}

void AbstractGameObjectUnlockerByEvent::OnBegin()
{
    // A store that came up after the creation is read here.
    if (ReadFlag(_saveStateKey))
        _isOpened = true;
    // Applies the closed state too: a target not yet opened is switched off here.
    UpdateTargetState();
    if (_isNeedToUpdateCanvas)
        Engine::Ui::Canvas::ForceUpdateCanvases();
}

void AbstractGameObjectUnlockerByEvent::OnDestroy()
{
    for (MessengerKeys key : _subscribedKeys)
    {
        Messenger::RemoveListener(key,
                                  Messenger::BroadcastHandler(this, &AbstractGameObjectUnlockerByEvent::EventHandler));
        Messenger::RemoveListenerSafe(
            key, Messenger::BroadcastBundleHandler(this, &AbstractGameObjectUnlockerByEvent::ParamsEventHandler));
    }
    _subscribedKeys.clear();
}

void AbstractGameObjectUnlockerByEvent::EventHandler() { SetOpenedState(); }

void AbstractGameObjectUnlockerByEvent::ParamsEventHandler(Bundle) { SetOpenedState(); }

void AbstractGameObjectUnlockerByEvent::SetOpenedState()
{
    if (_isOpened)
        return;
    _isOpened = true;
    // Read only in OnBegin, so it matters when the message arrives between creation and that call.
    _isNeedToUpdateCanvas = true;
    // Without a state or a key the target still opens, but only for this run.
    if (Core::HasState() && !_saveStateKey.empty())
        Core::State().data.SetLong(_saveStateKey, 1);
    UpdateTargetState();
}

void AbstractGameObjectUnlockerByEvent::UpdateTargetState()
{
    if (Engine::GameObject* target = _targetGameObject.Get())
        target->SetActive(_isOpened);
}
} // namespace UnlockersByEvent
