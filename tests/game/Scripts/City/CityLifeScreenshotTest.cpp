// A picture of the attack scene with the city's life: once a house has fallen, with a dream floating and the
// crowd out. Each piece is checked where it stands: the pixel there changes when the piece is taken away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../Boosters/AttackPowersFixture.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/City/EnergyShieldController.h"
#include "Scripts/City/GhostVisitor.h"
#include "Scripts/City/VisitorsController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/Effects/Star.h"
#include "Scripts/Entities/FearedDream.h"
#include "Scripts/Entities/FearsSpawner.h"
#include "Scripts/Entities/VehicleController.h"
#include "Scripts/Entities/WhiteVehicle.h"
#include "Scripts/Setups/FearsSetup.h"

namespace
{
class CityLifeScreenshotTest : public GameTests::AttackPowersFixture
{
protected:
    Engine::IPaintSurface* surface = nullptr;

    Engine::Color PixelAt(Engine::Vector3 world)
    {
        const auto screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    /// The mean colour of the 9 x 9 pixels around `world` (the shield's cell lines cross some of them).
    Engine::Color PatchAt(Engine::Vector3 world)
    {
        const auto screen = Engine::Camera::main()->WorldToScreenPoint(world);
        Engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
            {
                const auto c = surface->ReadPixel(static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
                sum = {sum.r + c.r / 81.0f, sum.g + c.g / 81.0f, sum.b + c.b / 81.0f, 1.0f};
            }
        return sum;
    }
    /// How much the pixel at `world` changes when `piece` is hidden for a frame.
    float StandsOut(Engine::GameObject& piece, Engine::Vector3 world)
    {
        const Engine::Color drawn = PixelAt(world);
        piece.SetActive(false);
        app().RunFrame();
        const Engine::Color behind = PixelAt(world);
        piece.SetActive(true);
        app().RunFrame();
        return std::abs(drawn.r - behind.r) + std::abs(drawn.g - behind.g) + std::abs(drawn.b - behind.b);
    }
};

TEST_F(CityLifeScreenshotTest, ADreamAGhostAtTheRuinAFigureOnItsPathAndTheStarsAreDrawn)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    LoadHome();
    SceneController::instance->SetIsCityChanging(true);
    CityController& city = *SceneController::instance->GetCityController();

    // A fallen house of the middle rows, a dream over a standing one beside it, the crowd on its way.
    HouseController* ruin = nullptr;
    HouseController* dreaming = nullptr;
    for (auto* house : city.Houses())
    {
        if (house->IsMain() || std::abs(house->transform().position().x) > 2.6f)
            continue;
        if (!ruin)
            ruin = house;
        else if (!dreaming && house->transform().position().y < ruin->transform().position().y - 1.0f)
            dreaming = house;
    }
    ASSERT_NE(ruin, nullptr);
    ASSERT_NE(dreaming, nullptr);
    ruin->MakeHitDamage(ruin->GetHP(), DMG_PLACE::TOUCH);
    auto* spawner = app().scenes().activeScene()->FindComponent<FearsSpawner>();
    ASSERT_NE(spawner, nullptr);
    spawner->Setup()->_fearedDreams = {{"FearedDreamMoon"}};
    FearedDream* dream =
        spawner->Setup()->InstantiateFearedDream(dreaming->transform().position(), false, 1.0f, false, 5.0f);
    ASSERT_NE(dream, nullptr);
    dream->SetSourceHouse(dreaming);
    dream->SetHealEffect();
    CrowController* crowd = city.CrowController();
    for (auto* house : city.Houses())
        if (!house->IsMain() && !house->IsDead())
            crowd->CreateHuman(house->PathIndex(), house->StartIndexPoint());
    // The white van stands at its stop on the street.
    auto* vehicles = app().scenes().activeScene()->FindComponent<VehicleController>();
    ASSERT_NE(vehicles, nullptr);
    WhiteVehicle* van = vehicles->GetWhiteVehicle();
    ASSERT_NE(van, nullptr);
    van->transform().SetPosition(van->TargetPointWhiteVehicle()->transform().position());
    app().Step(1.5);
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "city_life.png").string()));
    EXPECT_GT(StandsOut(van->gameObject(), van->transform().position()), 0.2f) << "the van on the street";

    // The dream's picture over the roof of its house.
    auto* picture = dream->TutorHandTarget();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->transform().position().y, dreaming->transform().position().y + 1.5f) << "over the roof";
    EXPECT_GT(StandsOut(*picture, picture->transform().position()), 0.2f) << "the dream's picture";

    // The ghost by the ruin's roof.
    auto* visitors = ruin->gameObject().GetComponentInChildren<VisitorsController>(true);
    ASSERT_NE(visitors, nullptr);
    ASSERT_FALSE(visitors->StaticVisitors().empty());
    auto* ghost = visitors->StaticVisitors().front().Get();
    auto& look = ghost->Renderer()->gameObject();
    EXPECT_GT(StandsOut(look, look.transform().position()), 0.2f) << "the ghost at the ruin";

    // A figure on its path.
    CrowdMemberController* member = nullptr;
    for (const auto& ref : crowd->ActiveMembers())
        if (ref.Get() && ref->IsWalking() && ref->AnimationController() &&
            std::abs(ref->AnimationController()->transform().position().x) < 3.3f)
        {
            member = ref.Get();
            break;
        }
    ASSERT_NE(member, nullptr) << "no walking figure on screen";
    const auto feet = member->AnimationController()->transform().position();
    EXPECT_GT(StandsOut(member->AnimationController()->gameObject(), {feet.x, feet.y + 0.17f, 0.0f}), 0.1f)
        << "a figure on its path";

    // Stars above the city: one on screen, above the back row.
    int starsShown = 0;
    for (auto* star : app().scenes().activeScene()->FindComponents<Assets::Scripts::Effects::Star>())
    {
        const auto at = star->transform().position();
        if (std::abs(at.x) > 4.5f || at.y < 3.0f || at.y > 5.0f || starsShown > 0)
            continue;
        if (StandsOut(star->gameObject(), at) > 0.3f)
            ++starsShown;
    }
    EXPECT_EQ(starsShown, 1) << "a star above the city";
}

TEST_F(CityLifeScreenshotTest, TheMainHouseStaysClearlyVisibleUnderItsShieldWhileTheCellsFlash)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    LoadHome();
    SceneController::instance->SetIsCityChanging(true);
    HouseController* main = SceneController::instance->GetCityController()->GetHouse(HOUSES::MAIN_HOME);
    ASSERT_NE(main, nullptr);
    EnergyShieldController* shield = main->GetShield();
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->IsProtect());
    auto* windows = main->gameObject().FindChild("Windows");
    ASSERT_NE(windows, nullptr);
    std::vector<Engine::Vector3> points;
    // A pane of each lit window (its centre is the cross between the panes).
    for (const auto& window : windows->children())
        if (window->activeSelf())
            points.push_back(window->transform().position() + Engine::Vector3{0.09f, 0.09f, 0.0f});
    ASSERT_GE(points.size(), 2u);
    // The wall between two windows of a row.
    points.push_back((points[0] + points[1]) * 0.5f);
    const Engine::Rect dome = shield->gameObject().GetComponent<Engine::SpriteRenderer>()->bounds();
    const Engine::Vector3 rim{dome.center().x, dome.yMax() - dome.height * 0.027f, 0.0f};

    // The first hit blinks the windows; the next one, in the blink's cooldown, flashes the cells over lit windows.
    main->MakeHitDamage(10.0, DMG_PLACE::TOUCH);
    app().Step(0.5);
    main->MakeHitDamage(10.0, DMG_PLACE::TOUCH);
    app().Step(shield->_cellsDuration * 0.5);
    ASSERT_TRUE(shield->IsFlashing());
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "main_house_shield.png").string()));
    std::vector<Engine::Color> under;
    for (const auto& point : points)
        under.push_back(PatchAt(point));
    const Engine::Color rimUnder = PixelAt(rim);
    shield->gameObject().SetActive(false);
    app().RunFrame();
    auto difference = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(difference(under[i], PatchAt(points[i])), 0.35f)
            << "the shield hides the house at " << points[i].x << ", " << points[i].y;
    const Engine::Color lit = under.front();
    const Engine::Color wall = under.back();
    EXPECT_GT((lit.r + lit.g) - (wall.r + wall.g), 0.6f) << "a lit window stands out through the shield";
    EXPECT_GT(difference(rimUnder, PixelAt(rim)), 0.15f) << "the shield's rim shows over the sky";
}
} // namespace
