/*
 * Turns its object about z at _rotate.z degrees per second, scaled by frame time; x and y are
 * unused.
 */
#include "Scripts/PlayerMainLocation/FogMainLocationRotator.h"

#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace PlayerMainLocation::Building
{
void FogMainLocationRotator::OnUpdate()
{
    transform().SetLocalRotationZ(transform().localRotationZ() + _rotate.z * Engine::Time::deltaTime());
}
} // namespace PlayerMainLocation::Building
