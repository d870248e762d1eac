#include <memory>

#include "../Core/StandardSystems.h"
#include "Engine/Application.h"
#include "Engine/Tweens.h"

namespace Engine
{
namespace
{
/// The tween pass of each frame; a scene switch kills every tween without completing it.
class TweenSystem final : public EngineSystem
{
public:
    TweenSystem() { Tweens::KillAll(false); }
    ~TweenSystem() override { Tweens::KillAll(false); }
    void OnTweens(float deltaTime, float unscaledDeltaTime) override { Tweens::Update(deltaTime, unscaledDeltaTime); }
    void OnSceneUnloading(Scene& scene) override
    {
        (void)scene;
        Tweens::KillAll(false);
    }
    void OnShutdown() override { Tweens::KillAll(false); }
};
} // namespace

void InstallTweenModule(Application& app) { app.AddSystem(std::make_unique<TweenSystem>()); }
} // namespace Engine
