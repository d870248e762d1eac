#pragma once
// A scene object revealed for good by a bus message: the first message stores long "<target>_UnlockedKey" = 1
// and shows the target; every later run of the scene shows it from the stored flag. Objects whose targets share
// a name share the flag.
#include <string>
#include <vector>

#include "ApplicationLibrary/Common/Bundle.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace UnlockersByEvent
{
class AbstractGameObjectUnlockerByEvent : public Engine::Behaviour
{
public:
    static constexpr const char* SaveStateKeySuffix = "_UnlockedKey";

    /// The single key listened to when the list is not used.
    virtual CodeBase::ApplicationLibrary::Common::MessengerKeys TargetMessengerKey() const = 0;

    Engine::GameObject* TargetGameObject() const { return _targetGameObject.Get(); }
    /// Scene data: the revealed object; also names the persistence key (target name + "_UnlockedKey").
    void SetTargetGameObject(Engine::GameObject* target);
    /// Scene data: listen to every key of the list instead of the single key.
    void SetMultipleMessengerKeys(std::vector<CodeBase::ApplicationLibrary::Common::MessengerKeys> keys);
    bool IsMultipleMessengerKeys() const { return _isMultipleMessengerKeys; }
    const std::string& SaveStateKey() const { return _saveStateKey; }
    void SetSaveStateKey(std::string key) { _saveStateKey = std::move(key); }
    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool value) { _isOpened = value; }

    virtual void EventHandler();
    virtual void ParamsEventHandler(CodeBase::ApplicationLibrary::Common::Bundle bundle);
    virtual void SetOpenedState();
    virtual void UpdateTargetState();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    std::vector<CodeBase::ApplicationLibrary::Common::MessengerKeys> ListenedKeys() const;
    static bool ReadFlag(const std::string& key);

    Engine::Ref<Engine::GameObject> _targetGameObject;
    bool _isMultipleMessengerKeys = false;
    std::vector<CodeBase::ApplicationLibrary::Common::MessengerKeys> _targetMessengerKeysList;
    std::string _saveStateKey;
    bool _isOpened = false;
    bool _isNeedToUpdateCanvas = false;
    /// The keys subscribed when created, removed again when destroyed.
    std::vector<CodeBase::ApplicationLibrary::Common::MessengerKeys> _subscribedKeys;
};
} // namespace UnlockersByEvent
