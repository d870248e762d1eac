// The vampire castle's dressing: a slow chandelier and no window light while nothing is bought; the big bat
// speeds the chandelier up, both windows light the window; a purchase message without a record changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "../../support/GameAppTest.h"
#include "../../support/TestGameState.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Entities/LocationUpgrade.h"
#include "Scripts/LocationUpgrades/VampireCastleLocationController.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Bundle;
using CodeBase::ApplicationLibrary::Common::BundleKeys;
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// The fixture builds a scene with a chandelier, a window light and a controller on a holder that
// stays switched off. Each test decides what is bought before it switches the holder on, so both
// the first look and later changes can be checked. The scene objects are held by plain pointers
// that the scene owns, so they must not be used after teardown.
class VampireCastleTest : public GameTests::GameAppTest
{
protected:
    void SetUp() override
    {
        GameAppTest::SetUp();
        state.emplace(store);
        LocationUpgradesUtils::Initialize();
        LoadTestScene([](Engine::Scene& s) { Scenes::MakeMainCamera(s, Engine::Color::black()); }, "Vampire");
        auto& scene = *Engine::Scenes().activeScene();
        auto& holder = scene.CreateObject("Dressing");
        // The holder goes inactive before the controller is added, so the controller cannot wake
        // while its chandelier and light fields are still unset.
        holder.SetActive(false);
        chandelier = &scene.CreateObject("Chandelier").AddComponent<Engine::FrameAnimator>();
        chandelier->SetController("decoration_swing");
        light = &scene.CreateObject("WindowLight").AddComponent<Engine::SpriteRenderer>();
        controller = &holder.AddComponent<VampireCastleLocationController>();
        controller->_chandelier = chandelier;
        controller->_windowsLight = light;
    }
    void TearDown() override
    {
        // The state was created after the base setup and works on the store, so it is dropped
        // first, in reverse order.
        state.reset();
        GameAppTest::TearDown();
    }
    // Marks the castle's upgrade as purchased and, only when asked, broadcasts the message with
    // that record in its bundle. Passing false changes the record silently, which lets a test
    // separate stored data from the notification.
    void Buy(LocationUpgradeType type, bool announce)
    {
        LocationUpgrade* upgrade = LocationUpgradesUtils::GetLocationUpgrade(type, SCENES_TYPE::VAMPIRE);
        ASSERT_NE(upgrade, nullptr);
        upgrade->SetIsPurchased(true);
        if (!announce)
            return;
        Bundle bundle;
        bundle.Set(BundleKeys::PURCHASED_UPGRADE, static_cast<const LocationUpgrade*>(upgrade));
        Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED, bundle);
    }

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
    Engine::FrameAnimator* chandelier = nullptr;
    Engine::SpriteRenderer* light = nullptr;
    VampireCastleLocationController* controller = nullptr;
};

TEST_F(VampireCastleTest, NothingBoughtSlowChandelierAndDarkWindow)
{
    controller->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(chandelier->speed(), VampireCastleLocationController::FreeChandelierSpeed);
    EXPECT_FALSE(light->gameObject().activeSelf());
}

TEST_F(VampireCastleTest, PurchasesRefreshTheirPartAndAMessageWithoutARecordChangesNothing)
{
    controller->gameObject().SetActive(true);
    // The record already says bought here. If the controller reread its upgrades on a message with
    // an empty bundle, the speed would become 1.0 and the next check would fail.
    Buy(LocationUpgradeType::BIG_BAT, false);
    Messenger::Broadcast(MessengerKeys::ON_LOCATION_UPGRADED);
    EXPECT_FLOAT_EQ(chandelier->speed(), VampireCastleLocationController::FreeChandelierSpeed)
        << "the task board's message carries no record";
    Buy(LocationUpgradeType::BIG_BAT, true);
    EXPECT_FLOAT_EQ(chandelier->speed(), 1.0f);

    Buy(LocationUpgradeType::WINDOW_1, true);
    EXPECT_FALSE(light->gameObject().activeSelf()) << "one window is not enough";
    Buy(LocationUpgradeType::WINDOW_2, true);
    EXPECT_TRUE(light->gameObject().activeSelf());
    // No time has been stepped since the purchase, so the alpha must still be near zero. Stepping
    // 0.1 seconds past the fading duration then has to bring it close to full.
    EXPECT_LT(light->color().a, 0.1f) << "it fades in";
    app().Step(VampireCastleLocationController::WindowLightFadingDuration + 0.1);
    EXPECT_GT(light->color().a, 0.95f);
}

TEST_F(VampireCastleTest, AlreadyBoughtDecorationsShowAtOnceWhenCreated)
{
    // All three are bought before the controller wakes, without messages. No step follows the
    // activation either, so an alpha of exactly 1.0 shows that the fade is skipped for old
    // purchases.
    Buy(LocationUpgradeType::BIG_BAT, false);
    Buy(LocationUpgradeType::WINDOW_1, false);
    Buy(LocationUpgradeType::WINDOW_2, false);
    controller->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(chandelier->speed(), 1.0f);
    EXPECT_TRUE(light->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(light->color().a, 1.0f);
}
} // namespace
