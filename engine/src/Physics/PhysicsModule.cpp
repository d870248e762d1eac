#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallPhysicsModule(Application& app) { (void)app; }
} // namespace Engine
