#pragma once
// For picture tests: a fixture whose application paints into an offscreen 720 x 1280 picture, and the readings
// such tests make of it. Pixels are read with a bottom-left origin. The pictures saved go with the test's folder,
// or into the folder NIGHTHAUNT_SHOTS names, to be kept for a look.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Backends.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Ui/RectTransform.h"
#include "PaintedFrames.h"

namespace GameTests
{
/// The element's rectangle in screen pixels (y up).
inline Engine::Rect ScreenRect(const Engine::GameObject& object)
{
    const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
    const Engine::Rect local = rect->rect();
    const Engine::Vector2 a =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {local.xMin(), local.yMin()});
    const Engine::Vector2 b =
        Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {local.xMax(), local.yMax()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}
/// Whether two screen rectangles share no area (touching edges do not count).
inline bool Apart(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
}

/// `Fixture` set up as always, then its application painting into the offscreen picture.
template <class Fixture> class PictureFixture : public Fixture
{
protected:
    using Color = Engine::Color;

    /// A derived SetUp calls this under ASSERT_NO_FATAL_FAILURE, so that it stops where no picture can be made.
    void SetUp() override
    {
        Fixture::SetUp();
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        surface = Engine::PaintSurfaceOf(*backend);
        this->app().SetRenderBackend(std::move(backend));
    }
    void TearDown() override
    {
        frames.reset();
        Fixture::TearDown();
    }

    /// Saves the last painted frame as `name`.png.
    void Shoot(const std::string& name)
    {
        const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : this->_dir.path()) / (name + ".png");
        ASSERT_TRUE(this->app().renderBackend()->SaveScreenshot(file));
    }
    /// The pixel at a point of an element's rectangle (its own space, origin at the pivot).
    Color At(const Engine::GameObject& object, Engine::Vector2 local = {})
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        EXPECT_NE(rect, nullptr) << object.name();
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, local);
        return AtScreen(p);
    }
    Color AtScreen(Engine::Vector2 p) { return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    /// The pixel where the main camera shows a world point.
    Color AtWorld(Engine::Vector3 world)
    {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    /// Whether some pixel of the element's rectangle, every other one across and down, passes the test (a glyph of
    /// a text, for instance).
    bool Any(const Engine::GameObject& object, const std::function<bool(Color)>& test)
    {
        const Engine::Rect r = object.GetComponent<Engine::Ui::RectTransform>()->rect();
        for (float y = r.y + 2.0f; y < r.y + r.height; y += 2.0f)
            for (float x = r.x + 2.0f; x < r.x + r.width; x += 2.0f)
                if (test(At(object, {x, y})))
                    return true;
        return false;
    }
    static bool Light(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

    Engine::IPaintSurface* surface = nullptr;
    /// Emplaced by a test that paints only the frames it reads (see PaintedFrames).
    std::optional<PaintedFrames> frames;
};
} // namespace GameTests
