#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "GameAppTest.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Utils/CitiesUtils.h"

namespace
{
using Assets::Scripts::Bootstrapper;
using Core::Context;

class BootstrapperTest : public GameTests::GameAppTest
{
protected:
    /// Boots to the loader scene; its context starts the stepped loader in the first frame there.
    void BootToLoader()
    {
        app().scenes().LoadScene(0);
        RunUntilScene("MainLocationScene", 30.0);
        ASSERT_EQ(ActiveSceneName(), "MainLocationScene");
    }
    Engine::SpriteRenderer* Bar()
    {
        auto* bar = app().scenes().activeScene()->Find("LoadingBar");
        return bar ? bar->GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
};

TEST_F(BootstrapperTest, StepsGrowTheBarToItsFullWidthThenAFreshInstallOpensTheOpeningScene)
{
    BootToLoader();
    std::vector<std::string> loaded;
    app().scenes().sceneLoaded += [&](Engine::Scene& scene) { loaded.push_back(scene.name()); };
    app().RunFrame(); // the context starts: step 1 runs at once
    auto* bootstrapper = app().scenes().persistentScene().rootObjects().front()->GetComponent<Bootstrapper>();
    ASSERT_NE(bootstrapper, nullptr);
    ASSERT_NE(bootstrapper->loaderViewModule(), nullptr);
    const float expected[] = {0.2f, 0.35f, 0.7f, 0.9f, 1.0f};
    EXPECT_FLOAT_EQ(bootstrapper->loaderViewModule()->currentProgress(), expected[0]);
    for (int step = 1; step < 5; ++step)
    {
        app().Step(0.2);
        EXPECT_NEAR(bootstrapper->loaderViewModule()->currentProgress(), expected[step], 1e-6f) << step;
    }
    EXPECT_TRUE(Bootstrapper::isLoaded());
    auto* bar = Bar();
    app().Step(0.1);
    if (bar) // still there when the first scene has not replaced the loader yet
    {
        EXPECT_NEAR(bar->size().x, 3.7f, 0.05f);
    }
    app().Step(1.0);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), "FirstScene");
}

TEST_F(BootstrapperTest, ASecondLoadDoesNothingAndTheQuickPathLoadsNoScene)
{
    BootToLoader();
    app().RunFrame();
    app().Step(1.0);
    ASSERT_TRUE(Bootstrapper::isLoaded());
    bool called = false;
    Bootstrapper second;
    second.LoadGameUtils([&] { called = true; });
    EXPECT_FALSE(called) << "already loaded: no callback";

    // Without a bar the loader initialises everything in one call and stays where it is.
    Bootstrapper::Own()._isLoaded = false;
    Bootstrapper quick;
    quick.LoadGameUtils([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Bootstrapper::isLoaded());
    EXPECT_FALSE(app().scenes().HasPendingLoad());
}
} // namespace
