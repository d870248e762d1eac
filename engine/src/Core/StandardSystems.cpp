/*
 * Runs the module installers one after another on the given application; their sequence matters to
 * the loop.
 */
#include "StandardSystems.h"

namespace Engine
{
void InstallStandardSystems(Application& app)
{
    InstallInputModule(app);
    InstallUiModule(app);
    InstallPhysicsModule(app);
    InstallTweenModule(app);
    InstallAudioModule(app);
    InstallDrawingModule(app);
    InstallServicesModule(app);
}
} // namespace Engine
