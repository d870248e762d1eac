// A picture of the kingdoms map with the first city's passive-income badge: above the house in the colour of
// its two stars, its amount readable, the stars below left clear.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/PaintSurface.h"
#include "Engine/Preferences.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "MapSceneFixture.h"
#include "Scripts/GlobalMap/PassiveIncomeView.h"

namespace
{
class PassiveIncomeMapTest : public GameTests::MapSceneFixture
{
};

TEST_F(PassiveIncomeMapTest, ACompletedCityShowsItsIncomeBadgeInItsStarColour)
{
    Engine::Preferences::DeleteAll();
    Start();
    DestroyCity(0, 0, 2);
    OpenMap(false, 9.0);
    auto* view = Node(0, 0).gameObject().GetComponentInChildren<GlobalMap::PassiveIncomeView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject().activeInHierarchy()) << "the completed city earns";
    EXPECT_EQ(Engine::Preferences::GetInt("LevelPassiveIncome_0_0"), 1);
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
    const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot(
        ((keep ? std::filesystem::path(keep) : _dir.path()) / "income_badge.png").string()));

    auto* camera = Engine::Camera::main();
    auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return surface->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Engine::Vector3 badge = view->transform().position();
    // The badge's right edge: the two-star (silver) colour.
    const Engine::Color edge = pixel(badge + Engine::Vector3{1.5f, 0.3f, 0.0f});
    EXPECT_GT(edge.r, 0.55f);
    EXPECT_GT(edge.b, 0.6f);
    EXPECT_NEAR(edge.r, edge.g, 0.15f) << "silver, not the land's colour";
    // Readable: the amount is drawn at 26 px or more on screen.
    const float pixelsPerUnit = camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f}).y - camera->WorldToScreenPoint({}).y;
    EXPECT_GE(view->_moneyView->fontSize() * view->transform().lossyScale().y * pixelsPerUnit, 26.0f);
    // Clear of the stars: the badge's foot stays above the row of stars.
    const float badgeFoot = badge.y - 29.0f * view->transform().lossyScale().y;
    EXPECT_GT(badgeFoot, Node(0, 0).transform().position().y - 1.15f + 0.4f);
    // A tap on the badge collects once it holds money.
    Engine::Preferences::SetFloat("TimePassiveIncome_0_0", 70.0f);
    view->AddMoneyTimeOut();
    ASSERT_GT(view->passiveIncomeMoney(), 0);
    const double before = Utils::ResourcesUtils::GetMoney();
    view->_buttonGetMoney->Click();
    EXPECT_GT(Utils::ResourcesUtils::GetMoney(), before);
    EXPECT_EQ(view->passiveIncomeMoney(), 0);
}
} // namespace
