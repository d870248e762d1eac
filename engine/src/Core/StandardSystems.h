#pragma once
// The engine modules every application carries, installed by the Application's constructor in this order
// (which is also the order their loop hooks run in).
namespace Engine
{
class Application;

void InstallStandardSystems(Application& app);

// Each module installs its own system(s) into the application.
void InstallInputModule(Application& app);    // touch table, keys, wheel
void InstallUiModule(Application& app);       // canvases and the event system (after input)
void InstallPhysicsModule(Application& app);  // 2D triggers at each fixed step
void InstallTweenModule(Application& app);    // the tween pass
void InstallAudioModule(Application& app);    // mixer, sources
void InstallDrawingModule(Application& app);  // the drawing pass (sprites and canvases in one sorting space)
void InstallServicesModule(Application& app); // localisation, content, SDK stand-ins
} // namespace Engine
