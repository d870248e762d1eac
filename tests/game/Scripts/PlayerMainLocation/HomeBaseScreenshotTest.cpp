// Pictures of the home base: after the first circle (the generator's plot in the lit circle, the ruins and trees
// around it in the dark, bats and ghosts over it) and with the generator's level dialog over it; and after the
// generator's first level (its model in the wider circle, the inner plots cleared).
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/PaintSurface.h"
#include "HomeBaseFixture.h"
#include "Scenes/HomeBaseBuilder.h"

namespace
{
using GameTests::HomeBaseFixture;

class HomeBaseScreenshotTest : public HomeBaseFixture
{
protected:
    Engine::IPaintSurface& StartDrawing()
    {
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        if (!backend)
            throw std::runtime_error("no off-screen surface");
        Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
        if (!surface)
            throw std::runtime_error("the off-screen backend has no surface");
        app().SetRenderBackend(std::move(backend));
        return *surface;
    }
    Engine::Color PixelAt(Engine::IPaintSurface& surface, Engine::Vector3 world)
    {
        const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface.ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static float Brightness(Engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }
    void Save(const std::string& name)
    {
        app().RunFrame();
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / name).string()));
    }
};

TEST_F(HomeBaseScreenshotTest, TheFirstCircleLightsTheGeneratorsPlotAndItsDialogSlidesUpOverIt)
{
    OpenBase(false, 6.0);
    Engine::IPaintSurface& surface = StartDrawing();
    Save("home_base.png");
    Building& generator = BuildingOf(BuildingName::Base);
    Building& room = BuildingOf(BuildingName::BuildingUpdateCharacter);
    const Engine::Vector3 origin = generator.transform().position();
    // The plot (brown) inside the lit circle (violet ground), a ruin outside it under the darkness.
    const Engine::Color plot = PixelAt(surface, origin + Engine::Vector3{0.0f, 0.3f, 0.0f});
    EXPECT_GT(plot.r, plot.b) << "the cleared plot is brown";
    const Engine::Color circle = PixelAt(surface, origin + Engine::Vector3{0.0f, 1.1f, 0.0f});
    EXPECT_GT(circle.b, circle.g + 0.05f) << "the circle's ground is violet";
    EXPECT_GT(Brightness(circle), 0.12f);
    const Engine::Color dark = PixelAt(surface, room.transform().position() + Engine::Vector3{0.0f, 1.6f, 0.0f});
    EXPECT_LT(Brightness(dark), 0.06f) << "outside the circle lies the darkness";
    // A tree stands in the dark beyond the circle: its crown shows, and without it the darkness.
    auto* tree = app().scenes().activeScene()->Find("Tree_1");
    ASSERT_NE(tree, nullptr);
    const Engine::Vector3 crown = tree->transform().position() + Engine::Vector3{0.0f, 0.5f, 0.0f};
    const Engine::Color drawn = PixelAt(surface, crown);
    EXPECT_GT(drawn.g, drawn.r + 0.03f) << "the tree's teal crown";
    tree->SetActive(false);
    app().RunFrame();
    EXPECT_GT(Brightness(drawn), Brightness(PixelAt(surface, crown)) + 0.06f);
    tree->SetActive(true);
    // Bats and ghosts flit over the darkness just outside the circle.
    const Engine::Vector3 centre = Fog().transform().position();
    const float radius = Fog().transform().localScale().x;
    int creatures = 0;
    for (int step = 0; step < 720; ++step)
        for (float band = 1.15f; band < 2.0f; band += 0.05f)
        {
            const float angle = static_cast<float>(step) * 0.5f * Engine::Deg2Rad;
            const Engine::Vector3 at =
                centre + Engine::Vector3{std::cos(angle), std::sin(angle), 0.0f} * (radius * band);
            if (Brightness(PixelAt(surface, at)) > 0.25f)
                ++creatures;
        }
    EXPECT_GT(creatures, 20) << "the dark ground's creatures are drawn";

    SetMoney(300.0);
    ASSERT_NE(OpenDialogOf(BuildingName::Base), nullptr);
    Save("home_base_dialog.png");
    // The panel across the lower half, its green build button near the bottom.
    const Engine::Color panel = surface.ReadPixel(60, 1280 - 1000 + 40);
    EXPECT_GT(panel.b, panel.g) << "the dialog's violet panel";
    const Engine::Color button = surface.ReadPixel(360, 1280 - 1165);
    EXPECT_GT(button.g, button.r + 0.15f) << "the green build button";
    EXPECT_GT(button.g, button.b + 0.15f);
}

TEST_F(HomeBaseScreenshotTest, TheBuiltGeneratorStandsInTheWiderCircleOverFourPlots)
{
    store.SetLong("LevelBuilding0", 1);
    store.SetLong("0buildingState", static_cast<int64_t>(BuildingState::Build));
    store.SetLong(FogWar::CircleLevelKey, 1);
    Engine::Preferences::SetInt("buildingViewBase_1", 1);
    OpenBase(true, 2.0);
    Engine::IPaintSurface& surface = StartDrawing();
    Save("home_base_level1.png");
    Building& generator = BuildingOf(BuildingName::Base);
    const Engine::Color orb = PixelAt(surface, generator.transform().position() + Engine::Vector3{0.0f, 1.27f, 0.0f});
    EXPECT_GT(orb.b, 0.8f) << "the generator's glowing orb";
    EXPECT_GT(orb.g, 0.7f);
    for (BuildingName inner : {BuildingName::BuildingUpdateCharacter, BuildingName::BuildingHallofFame})
    {
        Building& building = BuildingOf(inner);
        ASSERT_EQ(building.CurrentBuildingState(), BuildingState::PlaceToBuild);
        const Engine::Color plot =
            PixelAt(surface, building.transform().position() + Engine::Vector3{0.0f, 0.3f, 0.0f});
        EXPECT_GT(plot.r, plot.b) << Engine::EnumName(inner) << ": a brown plot in the light";
        EXPECT_GT(Brightness(plot), 0.2f);
    }
}
} // namespace
