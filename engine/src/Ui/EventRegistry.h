#pragma once
// The enabled event systems and 2D raycasters, in enabling order.
#include <vector>

#include "Engine/EventSystem.h"

namespace Engine::EventRegistry
{
void Add(EventSystem& system);
void Remove(EventSystem& system);
void Add(Physics2DRaycaster& caster);
void Remove(Physics2DRaycaster& caster);
/// Live, active and enabled ones.
std::vector<EventSystem*> EventSystems();
std::vector<Physics2DRaycaster*> Physics2DRaycasters();
} // namespace Engine::EventRegistry
