#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallInputModule(Application& app) { (void)app; }
} // namespace Engine
