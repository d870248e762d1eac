// Without its assets folder the program shows why instead of an empty city.
#include "Scenes/AssetsMissingScene.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Text.h"
#include "TestSupport.h"

namespace
{
class AssetsMissingSceneTest : public TestSupport::HeadlessAppTest
{
};

// The function returns a sentence for the player, and an empty string means that nothing is
// missing. The cases go from no folder at all, through a folder without "config", to the real
// assets of the source tree.
TEST_F(AssetsMissingSceneTest, NamesTheMissingFolder)
{
    TestSupport::TempDir assets;
    EXPECT_EQ(Scenes::MissingAssetsProblem(assets / "nothing-here"), "The game's assets were not found: the folder " +
                                                                         (assets / "nothing-here").string() +
                                                                         " does not exist.");
    EXPECT_EQ(Scenes::MissingAssetsProblem(assets.path()),
              "The game's assets are incomplete: the folder " + (assets / "config").string() + " does not exist.");
    // A file where the folder should be is no folder either.
    std::ofstream(assets / "config") << "{}";
    // Only the presence of a message is checked for this case, so its wording may change freely.
    EXPECT_FALSE(Scenes::MissingAssetsProblem(assets.path()).empty());
    EXPECT_EQ(Scenes::MissingAssetsProblem(std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets"), "");
}

TEST_F(AssetsMissingSceneTest, ThePictureShowsTheProblemOnItsPanel)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // The surface is fetched before the backend is moved into the application. Moving a unique_ptr
    // hands over ownership without moving the object, so this pointer stays usable for as long as
    // the application keeps that backend.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    Scenes::RegisterAssetsMissing(app(), "The folder /somewhere/assets does not exist.");
    app().scenes().LoadScene(0);
    app().RunFrame();
    app().RunFrame();
    auto* scene = app().scenes().activeScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), Scenes::ASSETS_MISSING_SCENE);
    auto* errorText = scene->Find("ErrorText");
    ASSERT_NE(errorText, nullptr);
    ASSERT_NE(errorText->GetComponent<Engine::Ui::Text>(), nullptr);
    EXPECT_NE(errorText->GetComponent<Engine::Ui::Text>()->text().find("/somewhere/assets"), std::string::npos);
    // Each channel may differ by just under 0.08, about 20 steps of 255, which leaves room for
    // rounding and blending. Alpha is not compared.
    auto near = [](Engine::Color c, float r, float g, float b) {
        return std::abs(c.r - r) < 0.08f && std::abs(c.g - g) < 0.08f && std::abs(c.b - b) < 0.08f;
    };
    // The dark screen above and below, the red panel in the middle (beside its text).
    EXPECT_TRUE(near(surface->ReadPixel(360, 100), 0.06f, 0.05f, 0.12f));
    EXPECT_TRUE(near(surface->ReadPixel(360, 1200), 0.06f, 0.05f, 0.12f));
    // The two panel points mirror each other around the screen's centre (360, 640): each lies 310
    // pixels to the side and 120 above or below it.
    EXPECT_TRUE(near(surface->ReadPixel(50, 520), 0.32f, 0.0f, 0.06f));
    EXPECT_TRUE(near(surface->ReadPixel(670, 760), 0.32f, 0.0f, 0.06f));
}
} // namespace
