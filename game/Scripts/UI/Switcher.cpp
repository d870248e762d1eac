#include "Scripts/UI/Switcher.h"

#include "Engine/Object.h"

namespace
{
Engine::Ref<Switcher> g_instance;
}

Switcher::State& Switcher::Statics()
{
    static State state;
    return state;
}

Switcher* Switcher::Instance() { return g_instance.Get(); }

void Switcher::UpdateNotifiers() { ++_updateNotifiersCount; }

void Switcher::OnCreate() { g_instance = Engine::Ref<Switcher>(this); }

void Switcher::OnDestroy()
{
    if (g_instance.Get() == this)
        g_instance = {};
}
