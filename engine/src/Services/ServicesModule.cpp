#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallServicesModule(Application& app) { (void)app; }
} // namespace Engine
