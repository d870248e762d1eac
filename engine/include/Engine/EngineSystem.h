#pragma once
// Modules that hook into fixed points of the loop (tweens, physics, input, drawing, audio).
namespace Engine
{
class IRenderBackend;
class Scene;

class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    /// After the platform events of the frame were polled.
    virtual void OnInput() {}
    /// Inside each fixed step, after the components' OnFixedStep (the trigger pass of physics).
    virtual void OnFixedStep(float fixedDelta) { (void)fixedDelta; }
    /// After routines, before late update (the tween pass).
    virtual void OnTweens(float deltaTime, float unscaledDeltaTime)
    {
        (void)deltaTime;
        (void)unscaledDeltaTime;
    }
    /// The drawing pass.
    virtual void OnDraw(IRenderBackend& backend) { (void)backend; }
    /// After end-of-frame destruction and the scene switch of the frame.
    virtual void OnEndFrame() {}
    /// A scene switch begins (the old scene is still there).
    virtual void OnSceneUnloading(Scene& scene) { (void)scene; }
    /// A new scene was built.
    virtual void OnSceneLoaded(Scene& scene) { (void)scene; }
    /// The application is shutting down; objects are already destroyed.
    virtual void OnShutdown() {}
};
} // namespace Engine
