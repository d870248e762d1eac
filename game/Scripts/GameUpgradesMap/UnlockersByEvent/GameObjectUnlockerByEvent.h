#pragma once
// The unlocker of one bus message, named in the scene data.
#include "Scripts/GameUpgradesMap/UnlockersByEvent/AbstractGameObjectUnlockerByEvent.h"

namespace UnlockersByEvent
{
class GameObjectUnlockerByEvent : public AbstractGameObjectUnlockerByEvent
{
public:
    CodeBase::ApplicationLibrary::Common::MessengerKeys MessengerKey() const { return _messengerKey; }
    void SetMessengerKey(CodeBase::ApplicationLibrary::Common::MessengerKeys key) { _messengerKey = key; }
    CodeBase::ApplicationLibrary::Common::MessengerKeys TargetMessengerKey() const override { return _messengerKey; }

private:
    CodeBase::ApplicationLibrary::Common::MessengerKeys _messengerKey{};
};
} // namespace UnlockersByEvent
