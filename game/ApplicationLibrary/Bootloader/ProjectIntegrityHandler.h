#pragma once
// Downloads the game's content packs one after another while the boot screen shows the percentage, then hands
// over to the scene loader.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Routine.h"

namespace Engine
{
class ContentOperation;
}

namespace CodeBase::ApplicationLibrary::Bootloader
{
class BootloadingScene;
class BootObject;

class ProjectIntegrityHandler : public Engine::Behaviour
{
public:
    BootloadingScene* _bootloadHandler = nullptr;
    BootObject* bootObject = nullptr;
    std::vector<std::string> preloadLabels;

    Engine::Event<float> ProgressEvent;
    Engine::Event<bool> CompletionEvent;
    Engine::Event<> AllDependenciesResolved;

    std::shared_ptr<Engine::ContentOperation> downloadHandle;
    int DependenciesCount = 0;
    int ResolvedCount = 0;
    float PercentPartCount = 0.0f;

    /// The percent label: the finished labels' shares plus this label's share, cut to three characters, "%".
    void SetTextPercent(float progress);
    /// The text SetTextPercent shows for a value (plain decimal digits, never an exponent form).
    static std::string PercentText(float value);

    Engine::Routine DownloadDependencies();

protected:
    void OnBegin() override;
};
} // namespace CodeBase::ApplicationLibrary::Bootloader
