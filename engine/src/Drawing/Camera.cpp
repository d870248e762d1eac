/*
 * Converts between screen pixels, viewport fractions and world units for an orthographic view, and
 * keeps the list of enabled cameras that the static queries walk. The conversions share
 * pixelsPerUnit and Center, so each direction undoes the other. OnEnable puts a camera in the
 * registry and OnDisable takes it out. Entries hold a Ref that reads as null once its camera is
 * gone, so the queries test it before use.
 */
#include "Engine/Camera.h"

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
struct CameraEntry
{
    Ref<Camera> camera;
    uint64_t serial;
};
std::vector<CameraEntry>& Registry()
{
    static std::vector<CameraEntry> cameras;
    return cameras;
}
uint64_t g_nextSerial = 1;

int ScreenWidth() { return Application::Exists() ? Application::Current().screenWidth() : 720; }
int ScreenHeight() { return Application::Exists() ? Application::Current().screenHeight() : 1280; }
} // namespace

void Camera::SetOrthographicSize(float value)
{
    // Written as a negation so that NaN is rejected too; a size of 0 would make pixelsPerUnit
    // divide by zero.
    if (!(value > 0.0f))
    {
        Log::Warning("Camera.orthographicSize must be above 0; kept " + std::to_string(_orthographicSize));
        return;
    }
    _orthographicSize = value;
}

// At least 1, because aspect and WorldToViewportPoint divide by these.
int Camera::pixelWidth() const { return std::max(1, ScreenWidth()); }
int Camera::pixelHeight() const { return std::max(1, ScreenHeight()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// The size is half the view height in world units: 1280 pixels at size 5 give 1280 / 10 = 128
// pixels per unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * _orthographicSize); }

Vector2 Camera::Center() const
{
    Vector3 p = const_cast<Camera*>(this)->transform().position();
    return {p.x, p.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    float ppu = pixelsPerUnit();
    Vector2 c = Center();
    // There is no y flip, so screen y grows the same way as world y. On 720x1280 at size 5 around
    // the origin, screen (720, 640) becomes (360 / 128, 0) = (2.8125, 0).
    return {c.x + (screen.x - pixelWidth() * 0.5f) / ppu, c.y + (screen.y - pixelHeight() * 0.5f) / ppu, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    float ppu = pixelsPerUnit();
    Vector2 c = Center();
    return {(world.x - c.x) * ppu + pixelWidth() * 0.5f, (world.y - c.y) * ppu + pixelHeight() * 0.5f, world.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    return ScreenToWorldPoint({viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Rect Camera::WorldRect() const
{
    float h = _orthographicSize * 2.0f;
    float w = h * aspect();
    Vector2 c = Center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

bool Camera::IsVisible(const Rect& worldBounds) const { return WorldRect().Overlaps(worldBounds); }

void Camera::OnEnable()
{
    _enableSerial = g_nextSerial++;
    auto& reg = Registry();
    // Removing this camera first keeps it to one entry and moves it to the end when enabled again.
    std::erase_if(reg, [this](const CameraEntry& e) { return !e.camera || e.camera.Get() == this; });
    reg.push_back({Ref<Camera>(this), _enableSerial});
}

void Camera::OnDisable()
{
    std::erase_if(Registry(), [this](const CameraEntry& e) { return !e.camera || e.camera.Get() == this; });
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    auto& reg = Registry();
    std::erase_if(reg, [](const CameraEntry& e) { return !e.camera; });
    for (auto& e : reg)
        if (Camera* c = e.camera.Get(); c && c->isActiveAndEnabled())
            out.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return out;
}

Camera* Camera::main()
{
    Camera* first = nullptr;
    for (auto& e : Registry())
        if (Camera* c = e.camera.Get(); c && c->isActiveAndEnabled())
        {
            // A tagged camera wins wherever it stands in the list; otherwise the one enabled
            // earliest is used.
            if (c->gameObject().CompareTag("MainCamera"))
                return c;
            if (!first)
                first = c;
        }
    return first;
}

bool Camera::IsVisibleToAny(const Rect& worldBounds)
{
    for (auto& e : Registry())
        if (Camera* c = e.camera.Get(); c && c->isActiveAndEnabled() && c->IsVisible(worldBounds))
            return true;
    return false;
}

Vector3 Camera::DefaultScreenToWorld(Vector3 screen, int pixelWidth, int pixelHeight)
{
    // 10 is the height of a size 5 view, here centred on the origin.
    float ppu = static_cast<float>(pixelHeight) / 10.0f;
    return {(screen.x - pixelWidth * 0.5f) / ppu, (screen.y - pixelHeight * 0.5f) / ppu, screen.z};
}
} // namespace Engine
