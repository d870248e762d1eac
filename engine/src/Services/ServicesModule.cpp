#include "../Core/StandardSystems.h"

#include <memory>

#include "Engine/Ads.h"
#include "Engine/Analytics.h"
#include "Engine/Application.h"
#include "Engine/Browser.h"
#include "Engine/Content.h"
#include "Engine/EngineSystem.h"
#include "Engine/FrameRateMonitor.h"
#include "Engine/ServiceRegistry.h"
#include "Engine/Timers.h"

namespace Engine
{
namespace
{
/// The loop hooks of the platform services. Their state is static and lives as long as the application.
class ServicesSystem final : public EngineSystem
{
public:
    ServicesSystem() { ResetAll(); }
    ~ServicesSystem() override { ResetAll(); }

    // Results of last frame's calls reach the game first thing in the frame, on the main thread.
    void OnInput() override { Ads::DeliverEvents(); }

    void OnTweens(float deltaTime, float unscaledDeltaTime) override
    {
        Content::Advance(deltaTime);
        Ads::Advance(unscaledDeltaTime);
        Timers::Advance(deltaTime, unscaledDeltaTime);
        FrameRateMonitor::Sample(unscaledDeltaTime);
    }

    void OnShutdown() override
    {
        Timers::Reset();
        Content::Reset();
    }

private:
    static void ResetAll()
    {
        Ads::Reset();
        Analytics::Reset();
        Browser::Reset();
        Content::Reset();
        FrameRateMonitor::Reset();
        ServiceRegistry::Clear();
        Timers::Reset();
    }
};
} // namespace

void InstallServicesModule(Application& app) { app.AddSystem(std::make_unique<ServicesSystem>()); }
} // namespace Engine
