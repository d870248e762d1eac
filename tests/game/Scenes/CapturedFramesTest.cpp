// A headless screenshot run paints only the frame it captures; the picture is the same as when every frame is
// painted, since the frames in between run exactly as they would.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../Scripts/Utils/CityStateFixture.h"
#include "Engine/PaintSurface.h"
#include "Engine/Rendering.h"
#include "Engine/Time.h"
#include "Scenes/HomeScene.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Utils/SettingsUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace
{
std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CapturedFramesTest : public GameTests::CityStateFixture
{
protected:
    void TearDown() override
    {
        Engine::Screenshots::SetPaintOnlyCapturedFrames(false);
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        CityStateFixture::TearDown();
    }

    /// A fresh game on a fresh application: the attack scene, a picture of frame `frame`.
    /// `before` is a corner pixel of the surface just before the captured frame.
    std::filesystem::path Shoot(bool paintOnlyCaptured, const std::string& name, int64_t frames, Engine::Color* before)
    {
        ResetAll();
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        _app.reset();
        store = {};
        _app = std::make_unique<Engine::Application>(TestSupport::HeadlessConfig(_dir.path() / name));
        _app->simulatedClock()->SetLocalOffsetSeconds(0);
        Utils::GlobalMapUtils::SetKingdomConfigs(&configs);
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        Engine::Screenshots::SetPaintOnlyCapturedFrames(paintOnlyCaptured);
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        LoadTestScene(Scenes::BuildHomeScene, "Home");
        const std::filesystem::path file = _dir / (name + ".png");
        bool written = false;
        Engine::Screenshots::Request(file, Engine::Time::frameCount() + frames, [&](bool ok) { written = ok; });
        for (int64_t i = 0; i <= frames + 1 && !written; ++i)
        {
            *before = surface->ReadPixel(4, 4);
            app().RunFrame();
        }
        EXPECT_TRUE(written) << name;
        return file;
    }
};

TEST_F(CapturedFramesTest, APictureOfAnUnpaintedRunEqualsThatOfARunPaintingEveryFrame)
{
    const int64_t frames = 150; // fireballs in flight, a house hit, numbers fading
    Engine::Color paintedBefore, unpaintedBefore;
    const auto everyFrame = Shoot(false, "every", frames, &paintedBefore);
    const auto onlyCaptured = Shoot(true, "captured", frames, &unpaintedBefore);
    // The night sky is painted on every frame of the one run and on none before the capture of the other.
    EXPECT_GT(paintedBefore.b, 0.1f);
    EXPECT_LT(unpaintedBefore.b, 0.05f);
    const std::string a = Bytes(everyFrame), b = Bytes(onlyCaptured);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the captured frame differs from the one of a run painting every frame";
}
} // namespace
