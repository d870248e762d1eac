#pragma once
// Brings every static state utility into memory from the store, in a fixed order, then loads the first scene.
// In the loader scene it does so in five steps 0.2 s apart while the loading bar grows; otherwise it loads
// everything at once and no scene.
#include <functional>
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Routine.h"

namespace Engine
{
class SpriteRenderer;
}
namespace Setups
{
class StaffsSetup;
class NecklaceSetup;
class CatcherSetup;
} // namespace Setups

namespace Assets::Scripts
{
class Bootstrapper : public Engine::Behaviour
{
public:
    /// The stepped loader while it runs.
    class LoaderViewModule
    {
    public:
        static constexpr float NextUtilsDelay = 0.2f;
        static constexpr float MaxProgress = 3.7f;

        explicit LoaderViewModule(Engine::SpriteRenderer* loadingProgressView)
            : _loadingProgressView(loadingProgressView)
        {
        }

        void LoadUtilsAndScene(Engine::Behaviour& context, std::function<void()> callback);
        /// Bar width 0 (height kept), progress 0.
        void InitLoadingProgress();
        void AddToProgress(float addend);
        /// Outside 0..1 logs "Valid range: from 0.0f to 1.0f." and goes on; animates to value x 3.7 in 0.2 s.
        void SetLoadingProgress(float progressValue);
        void AnimateLoading(float endValue, float duration);

        float currentProgress() const { return _currentProgress; }

    private:
        Engine::Routine LoadSteps(std::function<void()> callback);

        Engine::SpriteRenderer* _loadingProgressView = nullptr;
        float _currentProgress = 0.0f;
        Engine::WaitSeconds _waitForNextUtils{NextUtilsDelay};
        Engine::Behaviour* _context = nullptr;
    };

    void SetLoadingProgressView(Engine::SpriteRenderer* view) { _loadingProgressView = view; }
    void SetEquipmentSetups(std::shared_ptr<const Setups::StaffsSetup> staffs,
                            std::shared_ptr<const Setups::NecklaceSetup> necklaces,
                            std::shared_ptr<const Setups::CatcherSetup> catchers);

    /// Loads everything; runs the callback when done. A second call returns at once without the callback.
    void LoadGameUtils(std::function<void()> onLoadedCallback);
    /// The twelve Initialize calls in one go; loads no scene.
    static void QuickLoadUtilsAndScene();
    /// Chooses and loads the first scene.
    static void LoadNextSceneAsync();

    static bool isLoaded() { return Own()._isLoaded; }
    LoaderViewModule* loaderViewModule() const { return _loaderViewModule.get(); }

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        bool _isLoaded = false;
        bool _loadMainScene = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();

private:
    Engine::SpriteRenderer* _loadingProgressView = nullptr;
    std::shared_ptr<const Setups::StaffsSetup> _staffsSetup;
    std::shared_ptr<const Setups::NecklaceSetup> _necklaceSetup;
    std::shared_ptr<const Setups::CatcherSetup> _catcherSetup;
    std::unique_ptr<LoaderViewModule> _loaderViewModule;
};
} // namespace Assets::Scripts
