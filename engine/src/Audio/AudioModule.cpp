#include "../Core/StandardSystems.h"

namespace Engine
{
void InstallAudioModule(Application& app) { (void)app; }
} // namespace Engine
