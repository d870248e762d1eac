#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallUiModule(Application& app) { (void)app; }
} // namespace Engine
