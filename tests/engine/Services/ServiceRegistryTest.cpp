/*
 * Checks the two ways of binding a service by its type. Bind shares ownership of an ordinary
 * object, whereas BindInstance registers a scene component that the scene can destroy, after which
 * the lookup must come back empty. Get throws for an unbound type and TryGet returns null.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/ServiceRegistry.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
struct SpriteSetup
{
    int icons = 3;
};
class SceneService : public Behaviour
{
};
} // namespace

class ServiceRegistryTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ServiceRegistryTest, OneInstancePerTypeAndSceneObjectsUnbindWhenDestroyed)
{
    EXPECT_THROW(ServiceRegistry::Get<SpriteSetup>(), KeyNotFoundError);
    auto setup = std::make_shared<SpriteSetup>();
    ServiceRegistry::Bind(setup);
    EXPECT_EQ(&ServiceRegistry::Get<SpriteSetup>(), setup.get());
    setup.reset(); // the registry keeps it alive
    EXPECT_EQ(ServiceRegistry::Get<SpriteSetup>().icons, 3);

    SceneService* service = nullptr;
    // The callback fills the pointer while the scene is being built, so it is set before the
    // binding below.
    LoadTestScene([&](Scene& scene) { service = &scene.CreateObject("S").AddComponent<SceneService>(); });
    ServiceRegistry::BindInstance(*service);
    EXPECT_EQ(ServiceRegistry::TryGet<SceneService>(), service);
    Destroy(&service->gameObject());
    // The frame lets the destruction take effect. From here on service must not be dereferenced.
    app().RunFrame();
    EXPECT_EQ(ServiceRegistry::TryGet<SceneService>(), nullptr);

    try
    {
        ServiceRegistry::Get<SceneService>();
        FAIL();
    }
    catch (const KeyNotFoundError& e)
    {
        // The error has to name the type that was asked for.
        EXPECT_NE(std::string(e.what()).find("SceneService"), std::string::npos);
    }
}
