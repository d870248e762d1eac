/*
 * Keeps the enabled event systems and 2D raycasters in one list per type, oldest first, and passes
 * pointer queries on to the current UiSystem. OnEnable and OnDisable maintain the lists, and
 * EventSystem::current() takes the front live entry, so the earliest enabled system that is still
 * active wins. Without a UiSystem, queries answer false or empty.
 */
#include "Engine/EventSystem.h"

#include <algorithm>

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Ui/EventRegistry.h"
#include "Ui/UiSystem.h"

namespace Engine
{
namespace
{
template <class T> std::vector<Ref<T>>& List()
{
    static std::vector<Ref<T>> list;
    return list;
}
template <class T> void AddTo(T& item)
{
    auto& l = List<T>();
    // Dropping an earlier entry for the same object prevents duplicates and sends a re-enabled one
    // to the back. Refs whose object has died go in the same sweep.
    std::erase_if(l, [&item](const Ref<T>& r) { return !r || r.Get() == &item; });
    l.emplace_back(&item);
}
template <class T> void RemoveFrom(T& item)
{
    std::erase_if(List<T>(), [&item](const Ref<T>& r) { return !r || r.Get() == &item; });
}
template <class T> std::vector<T*> Live()
{
    std::vector<T*> out;
    for (auto& r : List<T>())
        if (T* t = r.Get(); t && t->isActiveAndEnabled())
            out.push_back(t);
    return out;
}
bool& GlobalSwitch()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

void EventRegistry::Add(EventSystem& system) { AddTo(system); }
void EventRegistry::Remove(EventSystem& system) { RemoveFrom(system); }
void EventRegistry::Add(Physics2DRaycaster& caster) { AddTo(caster); }
void EventRegistry::Remove(Physics2DRaycaster& caster) { RemoveFrom(caster); }
std::vector<EventSystem*> EventRegistry::EventSystems() { return Live<EventSystem>(); }
std::vector<Physics2DRaycaster*> EventRegistry::Physics2DRaycasters() { return Live<Physics2DRaycaster>(); }

EventSystem* EventSystem::current()
{
    auto all = EventRegistry::EventSystems();
    return all.empty() ? nullptr : all.front();
}

void EventSystem::OnEnable() { EventRegistry::Add(*this); }

void EventSystem::OnDisable()
{
    // Must come before the current() check, so that this system is not counted as a remaining one.
    // Presses are released only when no other live system is left.
    EventRegistry::Remove(*this);
    // Presses in progress end when routing stops.
    if (!current())
        if (UiSystem* ui = UiSystem::Current())
            ui->ReleaseAll();
}

void EventSystem::SetSelectedGameObject(GameObject* object) { _selected = object; }

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    UiSystem* ui = UiSystem::Current();
    return ui && ui->IsPointerOverGameObject(pointerId);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const
{
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->RaycastAll(screenPosition) : std::vector<RaycastResult>{};
}

void EventSystem::SetGlobalInputEnabled(bool enabled)
{
    // Stored outside UiSystem, so globalInputEnabled() reports the last value even when no
    // UiSystem exists.
    GlobalSwitch() = enabled;
    if (UiSystem* ui = UiSystem::Current())
        ui->SetGlobalEnabled(enabled);
}

bool EventSystem::globalInputEnabled() { return GlobalSwitch(); }

void Physics2DRaycaster::OnEnable() { EventRegistry::Add(*this); }
void Physics2DRaycaster::OnDisable() { EventRegistry::Remove(*this); }

Camera* Physics2DRaycaster::eventCamera() const
{
    // An active camera on the raycaster's own object wins over the main camera.
    if (auto* cam = GetComponent<Camera>(); cam && cam->isActiveAndEnabled())
        return cam;
    return Camera::main();
}
} // namespace Engine
