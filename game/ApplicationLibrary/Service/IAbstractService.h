#pragma once
// Base of the services that set themselves up one after another (music, sounds, mixer, reward animation).
#include <functional>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "ApplicationLibrary/Service/IService.h"
#include "ApplicationLibrary/Service/ServiceType.h"
#include "Engine/Behaviour.h"
#include "Engine/Event.h"

namespace CodeBase::ApplicationLibrary::Service
{
class IAbstractService : public Engine::Behaviour, public IService
{
public:
    ::ServiceType serviceType = ::ServiceType::NONE;
    bool IntializeState = false;
    Engine::Event<> OnComponentInitialized;

    virtual ::ServiceType GetServiceType() const { return serviceType; }
    virtual void SetServiceType(::ServiceType value) { serviceType = value; }
    virtual Common::MessengerKeys EventKey() const { return _eventKey; }
    virtual void SetEventKey(Common::MessengerKeys value) { _eventKey = value; }
    std::function<void()> Service() const override { return _service; }
    void SetService(std::function<void()> action) override { _service = std::move(action); }
    /// Keeps the key and the action; 0.15 s of game time later OnComplete.
    virtual void Setup(Common::MessengerKeys eventKey, std::function<void()> onComponentInitialized);
    /// Marks the service initialised, runs the action, broadcasts the key.
    void OnComplete();

private:
    Common::MessengerKeys _eventKey{};
    std::function<void()> _service;
    std::function<void()> _onInitialized;
};
} // namespace CodeBase::ApplicationLibrary::Service
