#include <memory>

#include "Audio/AudioSystem.h"
#include "Core/StandardSystems.h"
#include "Engine/Application.h"

namespace Engine
{
void InstallAudioModule(Application& app)
{
    // Headless runs never touch a device; play mode falls back to silence when the device will not open.
    auto output = app.headless() ? std::make_unique<RecordingAudioOutput>() : Audio::OpenDeviceOrSilent();
    const auto sounds = app.assetsDir().empty() ? std::filesystem::path() : app.assetsDir() / "sounds.json";
    app.AddSystem(std::make_unique<AudioSystem>(std::move(output), sounds));
}
} // namespace Engine
