#pragma once
// The registry and the trigger pass behind Physics2D. Main thread only.
#include "Engine/Physics2D.h"

namespace Engine
{
class PhysicsWorld
{
public:
    static void Register(Collider2D& collider);
    /// withCallbacks: send OnTriggerExit for its entered pairs (false from a destructor: no shape left to show).
    static void Unregister(Collider2D& collider, bool withCallbacks);
    static void RegisterBody(Rigidbody2D& body);
    static void UnregisterBody(Rigidbody2D& body);
    /// Integrates the bodies, then finds the overlapping pairs and sends the trigger events.
    static void Step(float dt);
    /// Forgets every pair and registration (a new application); the settings stay.
    static void Reset();
};
} // namespace Engine
