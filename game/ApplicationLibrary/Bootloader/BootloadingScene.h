#pragma once
// Fades the boot title in and loads the loader scene once the content is there.
#include <memory>

#include "ApplicationLibrary/Bootloader/IBootloadHandler.h"
#include "Engine/Behaviour.h"
#include "Engine/Scene.h"

namespace CodeBase::ApplicationLibrary::Bootloader
{
class BootObject;

class BootloadingScene : public Engine::Behaviour, public IBootloadHandler
{
public:
    static constexpr const char* GameSceneName = "MainLocationScene";

    void SetBootObject(BootObject* bootObject) { _bootObject = bootObject; }
    BootObject* bootObject() const { return _bootObject; }

    /// Replaces every loaded scene with "MainLocationScene"; logs "Success loading scene" when it has loaded.
    void LoadGameScene() override;

    float PercentToAdd = 0.0f;

protected:
    void OnCreate() override;

private:
    BootObject* _bootObject = nullptr;
    std::shared_ptr<Engine::AsyncOperation> _sceneHandle;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
