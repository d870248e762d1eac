#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallDrawingModule(Application& app) { (void)app; }
} // namespace Engine
