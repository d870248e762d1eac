#pragma once
// Publishes its object: the last one that started.
#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"

class OffScreenTarget : public Engine::Behaviour
{
public:
    static Engine::GameObject* GetInstance() { return _offsetInstance.Get(); }

protected:
    void OnBegin() override { _offsetInstance = &gameObject(); }

private:
    static inline Engine::Ref<Engine::GameObject> _offsetInstance;
};
