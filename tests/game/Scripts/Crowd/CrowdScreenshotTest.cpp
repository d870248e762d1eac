// A picture of the attack scene with inhabitants fleeing along the shipped paths: each figure is drawn where
// its member walks, and the spot shows the street again once the member has been freed.
#include <gtest/gtest.h>

#include <cmath>

#include "../City/AttackSceneFixture.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/Crowd/CrowdMemberAnimationController.h"
#include "Scripts/Crowd/CrowdMemberController.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
class CrowdScreenshotTest : public GameTests::AttackSceneFixture
{
};

TEST_F(CrowdScreenshotTest, FleeingInhabitantsAreDrawnOnTheirPaths)
{
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // Taken before the backend is moved into the app, since the local pointer is empty after the
    // move.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    app().SetRenderBackend(std::move(backend));

    SetMap({{{CITIES::CITY_1_3}}});
    Start();
    LoadTestScene(Scenes::BuildHomeScene, "Home");
    app().RunFrame();
    ASSERT_NE(SceneController::instance.Get(), nullptr);
    CityController& city = *SceneController::instance->GetCityController();
    CrowController* crowd = city.CrowController();
    ASSERT_NE(crowd, nullptr);
    // One inhabitant per ordinary house, each from its own door, so that several candidates are
    // likely to be in view for the pixel check.
    for (auto* house : city.Houses())
        if (!house->IsMain())
            crowd->CreateHuman(house->PathIndex(), house->StartIndexPoint());
    ASSERT_FALSE(crowd->ActiveMembers().empty());
    // A second of walking carries the figures away from their starting points before the picture
    // is taken.
    app().Step(1.0);
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot((_dir / "crowd.png").string()));

    // A figure's body, 0.17 units above its member's feet, a spot on the street that the walk then leaves.
    CrowdMemberController* member = nullptr;
    // The reference is tested first, as the other conditions read through it. A figure at x = 3.5
    // is passed over, one at x = -2 is taken.
    for (const auto& ref : crowd->ActiveMembers())
        if (ref.Get() && ref->gameObject().activeSelf() && ref->AnimationController())
        {
            const auto feet = ref->AnimationController()->transform().position();
            if (std::abs(feet.x) < 3.3f)
            {
                member = ref.Get();
                break;
            }
        }
    ASSERT_NE(member, nullptr) << "no walking figure on screen";
    const auto feet = member->AnimationController()->transform().position();
    // Worked out while the figure still stands where the last frame drew it. The same pixel is
    // read again later, so the projection must not be repeated after the member is freed.
    const Engine::Vector3 body = Engine::Camera::main()->WorldToScreenPoint({feet.x, feet.y + 0.17f, 0.0f});
    const Engine::Color drawn = surface->ReadPixel(static_cast<int>(body.x), static_cast<int>(body.y));
    crowd->DeactivateCrowdMemberController(member->gameObject());
    // The surface keeps the old picture until another frame is drawn, so without this the second
    // read would return the figure again.
    app().RunFrame();
    const Engine::Color behind = surface->ReadPixel(static_cast<int>(body.x), static_cast<int>(body.y));
    // Sum of the three channel differences: 0.05 in each gives 0.15 and passes, while an unchanged
    // pixel gives 0 and fails.
    const float difference = std::abs(drawn.r - behind.r) + std::abs(drawn.g - behind.g) + std::abs(drawn.b - behind.b);
    EXPECT_GT(difference, 0.1f) << "the figure stood out from what lies behind it";
}
} // namespace
