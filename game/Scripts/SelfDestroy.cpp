/*
 * Schedules its object's destruction once, at begin, so later changes to _delayDestroy do nothing.
 */
#include "Scripts/SelfDestroy.h"

#include "Engine/Scene.h"

namespace Assets::Scripts
{
void SelfDestroy::OnBegin() { Engine::Destroy(&gameObject(), _delayDestroy); }
} // namespace Assets::Scripts
