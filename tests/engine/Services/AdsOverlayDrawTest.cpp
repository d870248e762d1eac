/*
 * Plays a rewarded video over a scene drawn off-screen at 180 by 320 and reads one pixel back
 * before, during and after it, which shows that the overlay is drawn and then taken away.
 */
#include <gtest/gtest.h>

#include "Engine/Ads.h"
#include "Engine/Camera.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Services/AdsVideoOverlay.h"
#include "TestSupport.h"

using namespace Engine;

class AdsOverlayDrawTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(AdsOverlayDrawTest, VideoCoversTheScreenWithACloseBoxUntilItEnds)
{
    auto backend = CreateOffscreenBackend(180, 320);
    ASSERT_NE(backend, nullptr) << "no off-screen surface";
    app().SetRenderBackend(std::move(backend));
    LoadTestScene([](Scene& scene) { scene.CreateObject("Camera").AddComponent<Camera>(); });
    Ads::Init("k", {});
    app().RunFrames(2);

    Rect box = AdsVideoOverlay::CloseBox(180, 320);
    // Looks the surface up again on each call, so the colour comes from the frame drawn last.
    auto boxPixel = [&] {
        Vector2 c = box.center();
        return PaintSurfaceOf(*app().renderBackend())->ReadPixel(static_cast<int>(c.x), static_cast<int>(box.y + 2));
    };
    Color before = boxPixel();
    Ads::ShowRewardedVideo("p");
    app().RunFrame();
    Color during = boxPixel();
    EXPECT_GT(during.r, before.r + 0.1f) << before.r << " " << during.r;
    // Outlasts the three-second video with some frames to spare.
    app().Step(3.5);
    EXPECT_NEAR(boxPixel().r, before.r, 0.01f);
}
