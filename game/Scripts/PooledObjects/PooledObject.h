#pragma once
// A copy kept by a typed scene pool. Callers hand it back through ReturnToPool, at once or after a delay of game
// time; subscribers of OnReturnToPool hear about it first.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

class PooledObject : public Engine::Behaviour
{
public:
    /// Raised with this object just before it goes back to its pool.
    Engine::Event<PooledObject&> OnReturnToPool;

    /// Raises OnReturnToPool (when it has subscribers), then hands the object to the pools manager.
    void ReturnToPool();
    /// ReturnToPool after `delay` seconds of game time (the named invocation "ReturnToPool").
    void ReturnToPool(float delay);
    /// Cancels the pending "ReturnToPool" of this component.
    void CancelDelayedReturnToPool();

    /// The linked component when it is a TComponent, else null.
    template <class TComponent> TComponent* GetLinkedComponent() const
    {
        return dynamic_cast<TComponent*>(_linkedComponent.Get());
    }
    void SetLinkedComponent(Engine::Behaviour* component)
    {
        _linkedComponent = Engine::Ref<Engine::Behaviour>(component);
    }

private:
    Engine::Ref<Engine::Behaviour> _linkedComponent;
};
