#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallTweenModule(Application& app) { (void)app; }
} // namespace Engine
