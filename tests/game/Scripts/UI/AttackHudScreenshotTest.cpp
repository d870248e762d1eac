// A picture of the attack scene after a few hits on the attacked house: a house is drawn, the HUD money counter
// shows the money earned, the spirit stands below the city, and a fading tap wave leaves the house visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "../City/AttackSceneFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "PaintedFrames.h"
#include "Scenes/HomeScene.h"
#include "Scripts/Character/TouchWave.h"
#include "Scripts/Character/TouchesArea.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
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
    GameTests::PaintedFrames frames(app());

    // The shipped tap waves, as the game draws them.
    static const Setups::PlayerAttackSetup shipped = Setups::PlayerAttackSetup::Load();
    TouchesArea::SetAttackSetup(&shipped);
    StartAttack(CITIES::CITY_1_3);
    ResourceCounter* money = ResourceCounter::GetCounterInstance(Utils::ResourceType::MONEY);
    ASSERT_NE(money, nullptr) << "the attack scene has no HUD money counter";
    ASSERT_NE(SceneController::instance.Get(), nullptr);
    CityController& city = *SceneController::instance->GetCityController();
    HouseController* house = city.GetHouse(Utils::CitiesUtils::AttackedHouse());
    ASSERT_NE(house, nullptr);

    for (int tap = 0; tap < 5; ++tap)
    {
        house->MakeHitDamage(house->GetMaxHP() * 0.05, DMG_PLACE::TOUCH);
        app().Step(0.2);
    }
    frames.Step(1.1); // the count-up takes a second; the counter stays shown after a hit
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

    // The spirit is drawn at the bottom, below every house.
    Engine::GameObject* spiritObject = app().scenes().activeScene()->Find("Player");
    ASSERT_NE(spiritObject, nullptr);
    const auto* skeleton = spiritObject->GetComponentInChildren<Engine::SkeletonView>();
    ASSERT_NE(skeleton, nullptr);
    const Engine::Rect spiritBounds = skeleton->bounds();
    float lowestHouse = 1e9f;
    for (HouseController* each : city.Houses())
        lowestHouse = std::min(lowestHouse, each->GetComponent<Engine::SpriteRenderer>()->bounds().y);
    EXPECT_LT(spiritBounds.yMax(), lowestHouse);
    const Engine::Vector3 spiritPoint = Engine::Camera::main()->WorldToScreenPoint(
        {spiritBounds.x + spiritBounds.width * 0.5f, spiritBounds.y + spiritBounds.height * 0.45f, 0.0f});
    EXPECT_LT(spiritPoint.y, 1280.0f * 0.3f);
    EXPECT_FALSE(IsBackground(surface->ReadPixel(static_cast<int>(spiritPoint.x), static_cast<int>(spiritPoint.y))));

    // A tap wave fading over the attacked house gives the house back: near the end of its life the ring's band
    // shows what is behind it, never a dark disc.
    auto* wave = dynamic_cast<TouchWave*>(PoolsManager::GetPooledObject(
        PooledObjectType::TOUCH_WAVE, {bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.95f, 0.0f}));
    ASSERT_NE(wave, nullptr);
    wave->Emmit(0.0f);
    auto* ring = wave->gameObject().GetComponentInChildren<Engine::SpriteRenderer>();
    ASSERT_NE(ring, nullptr);
    frames.Step(wave->ExpansionDuration() * 0.985f);
    // The bottom of the ring's band, in the middle of its width: on the house's front.
    const Engine::Rect band = ring->bounds();
    const Engine::Vector3 bandTop = Engine::Camera::main()->WorldToScreenPoint(
        {band.x + band.width * 0.5f, band.y + band.height * (0.5f - 0.5f * 0.865f), 0.0f});
    ASSERT_GT(bandTop.y, Engine::Camera::main()->WorldToScreenPoint({0.0f, bounds.y, 0.0f}).y);
    ASSERT_LT(bandTop.y, Engine::Camera::main()->WorldToScreenPoint({0.0f, bounds.yMax(), 0.0f}).y);
    const Engine::Color under = surface->ReadPixel(static_cast<int>(bandTop.x), static_cast<int>(bandTop.y));
    // One frame later without the ring: what lies behind it.
    ring->SetEnabled(false);
    frames.Frame();
    ring->SetEnabled(true);
    const Engine::Color behind = surface->ReadPixel(static_cast<int>(bandTop.x), static_cast<int>(bandTop.y));
    EXPECT_FALSE(IsBackground(behind));
    EXPECT_LT(std::abs(under.r - behind.r) + std::abs(under.g - behind.g) + std::abs(under.b - behind.b), 0.25f)
        << "a fading wave darkens what is behind it: " << under.r << "," << under.g << "," << under.b << " vs "
        << behind.r << "," << behind.g << "," << behind.b;
}

TEST_F(AttackHudScreenshotTest, ManyWavesAtOneSpotKeepTheHouseVisible)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    GameTests::PaintedFrames frames(app());
    static const Setups::PlayerAttackSetup shipped = Setups::PlayerAttackSetup::Load();
    TouchesArea::SetAttackSetup(&shipped);
    StartAttack(CITIES::CITY_1_3);
    CityController& city = *SceneController::instance->GetCityController();
    HouseController* house = city.GetHouse(Utils::CitiesUtils::AttackedHouse());
    ASSERT_NE(house, nullptr);
    const Engine::Rect bounds = house->GetComponent<Engine::SpriteRenderer>()->bounds();
    const Engine::Vector3 spot{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f, 0.0f};

    // Taps as fast as autoplay's, all on the house: a dozen waves live at once, young and old.
    std::vector<Engine::Ref<TouchWave>> waves;
    const float tapInterval = 1.0f / 8.0f;
    for (int tap = 0; tap < 14; ++tap)
    {
        auto* wave = dynamic_cast<TouchWave*>(PoolsManager::GetPooledObject(PooledObjectType::TOUCH_WAVE, spot));
        ASSERT_NE(wave, nullptr);
        wave->Emmit(0.0f);
        waves.emplace_back(wave);
        app().Step(tapInterval);
    }
    int live = 0;
    for (const auto& wave : waves)
        live += wave.Get() && wave->gameObject().activeInHierarchy() ? 1 : 0;
    ASSERT_GE(live, 12) << "the waves ended before they could stack";
    // Still time, so that only the waves' own drawing differs between the two frames compared.
    Engine::Time::SetTimeScale(0.0f);
    frames.Frame();
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "waves.png").string()));

    // A few points of the house's front under the stack, each compared with the same point without the rings.
    const Engine::Camera& camera = *Engine::Camera::main();
    std::vector<Engine::Vector3> points;
    for (float u : {0.3f, 0.5f, 0.7f})
        for (float v : {0.25f, 0.5f, 0.75f})
            points.push_back(
                camera.WorldToScreenPoint({bounds.x + bounds.width * u, bounds.y + bounds.height * v, 0.0f}));
    std::vector<Engine::Color> under;
    for (const auto& p : points)
        under.push_back(surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    std::vector<Engine::Renderer*> drawn;
    for (const auto& wave : waves)
        if (wave.Get() && wave->gameObject().activeInHierarchy())
            for (auto* renderer : wave->gameObject().GetComponentsInChildren<Engine::Renderer>())
            {
                renderer->SetEnabled(false);
                drawn.push_back(renderer);
            }
    frames.Frame();
    float worst = 0.0f;
    int onHouse = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Engine::Color behind = surface->ReadPixel(static_cast<int>(points[i].x), static_cast<int>(points[i].y));
        if (IsBackground(behind))
            continue; // the door or the night beside the roof
        ++onHouse;
        worst = std::max(worst, std::abs(under[i].r - behind.r) + std::abs(under[i].g - behind.g) +
                                    std::abs(under[i].b - behind.b));
    }
    EXPECT_GE(onHouse, 5);
    // One fresh wave alone tints the house by less than this; a dozen together must not hide it.
    EXPECT_LT(worst, 0.45f) << "the stacked rings cover the house";
    for (auto* renderer : drawn)
        renderer->SetEnabled(true);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(AttackHudScreenshotTest, TheTutorialHandsPressOnTheAttackedHouseAndOnTheX2Button)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));
    StartAttack(CITIES::CITY_1_3);
    // No taps for five seconds bring the first-taps hand; the multishot booster brings the god-touch hand.
    app().Step(5.5);
    CodeBase::ApplicationLibrary::Common::Messenger::Broadcast(
        CodeBase::ApplicationLibrary::Common::MessengerKeys::ON_MULTISHOTS_BOOSTER_EXECUTED);
    app().Step(0.6);
    const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot(
        ((keep ? std::filesystem::path(keep) : _dir.path()) / "attack_hands.png").string()));
    for (const char* name : {"TapsTutorHand", "GodTouchHand"})
    {
        Engine::GameObject* hand = attackScene->Find(name);
        ASSERT_NE(hand, nullptr) << name;
        ASSERT_TRUE(hand->activeSelf()) << name;
        // The hand's cream fingers are drawn over the scene.
        const auto* rect = hand->Find("Hand")->GetComponent<Engine::Ui::RectTransform>();
        const Engine::Rect local = rect->rect();
        int cream = 0;
        for (float y = local.yMin(); y < local.yMax(); y += 4.0f)
            for (float x = local.xMin(); x < local.xMax(); x += 4.0f)
            {
                const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {x, y});
                const Engine::Color c = surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
                cream += c.r > 0.95f && c.g > 0.9f && c.b > 0.8f && c.b < 0.95f ? 1 : 0;
            }
        EXPECT_GT(cream, 20) << name;
    }
}
} // namespace
