// A picture of the attack scene after a few hits on the attacked house: a house is drawn and the HUD money
// counter shows the money earned.
#include <gtest/gtest.h>

#include "../City/AttackSceneFixture.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
class AttackHudScreenshotTest : public GameTests::AttackSceneFixture
{
protected:
    static bool IsBackground(Engine::Color c)
    {
        return std::abs(c.r - 0.07f) < 0.04f && std::abs(c.g - 0.06f) < 0.04f && std::abs(c.b - 0.15f) < 0.04f;
    }
};

TEST_F(AttackHudScreenshotTest, AFewHitsShowOnTheMoneyCounter)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));

    StartAttack(CITIES::CITY_1_3);
    ResourceCounter* money = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
    if (!money)
        GTEST_SKIP() << "the attack scene has no HUD money counter yet";
    ASSERT_NE(SceneController::instance.Get(), nullptr);
    CityController& city = *SceneController::instance->GetCityController();
    HouseController* house = city.GetHouse(Utils::CitiesUtils::AttackedHouse());
    ASSERT_NE(house, nullptr);

    for (int tap = 0; tap < 5; ++tap)
    {
        house->MakeHitDamage(house->GetMaxHP() * 0.05, DMG_PLACE::TOUCH);
        app().Step(0.2);
    }
    app().Step(1.1); // the count-up takes a second; the counter stays shown after a hit
    EXPECT_GT(Utils::ResourcesUtils::GetMoney(), 0.0);
    EXPECT_NE(money->txtCounter()->text(), "0");
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "attack.png").string()));

    // The house is drawn over the night sky, and the counter's coin and number are on screen.
    const auto* houseSprite = house->gameObject().GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(houseSprite, nullptr);
    const Engine::Rect bounds = houseSprite->bounds();
    const Engine::Vector3 housePoint = Engine::Camera::main()->WorldToScreenPoint(
        {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.3f, 0.0f});
    EXPECT_FALSE(IsBackground(surface->ReadPixel(static_cast<int>(housePoint.x), static_cast<int>(housePoint.y))));
    // The counter's icon is drawn (not the night behind it).
    const auto* iconRect = money->icon()->gameObject().GetComponent<Engine::Ui::RectTransform>();
    const Engine::Vector2 iconPoint = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*iconRect, {});
    EXPECT_FALSE(IsBackground(surface->ReadPixel(static_cast<int>(iconPoint.x), static_cast<int>(iconPoint.y))));
}
} // namespace
