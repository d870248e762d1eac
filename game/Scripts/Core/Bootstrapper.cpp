#include "Scripts/Core/Bootstrapper.h"

#include "Engine/Log.h"

namespace Assets::Scripts
{
void Bootstrapper::LoadGameUtils(std::function<void()> onLoaded)
{
    ++_loadCount;
    Engine::Log::Info("[Bootstrapper] the start-up loader is not part of this build yet");
    (void)onLoaded;
}
} // namespace Assets::Scripts
