#pragma once
// The one sorting space shared by everything drawn (sprites, lines, particles, text and UI canvases).
//
// Each frame the drawing pass takes every registered drawable whose owner is active and enabled, sorts by
// (sorting layer value, order in layer, hierarchy order) and calls Draw in that order, once per camera
// (cameras by depth). Hierarchy order is the depth-first, parent-first order of the owners over the active
// scene's roots, then the objects kept across loads; drawables of one owner keep their registration order.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Camera.h"
#include "Engine/Painter.h"

namespace Engine
{
class Behaviour;

/// Sorting layers by name. Known from the start, in drawing order: "Background" (-100), "Default" (0),
/// "Foreground" (50), "UIScene" (100), "UIDialogs" (200), "Overlay" (300).
namespace SortingLayers
{
/// Adds (or moves) a layer; a higher value draws later.
void Define(std::string_view name, int value);
bool Exists(std::string_view name);
/// The value of a layer; an unknown name warns once and counts as "Default".
int ValueOf(std::string_view name);
} // namespace SortingLayers

/// Where a drawable sits before hierarchy order decides.
struct SortKey
{
    /// SortingLayers::ValueOf of the layer name.
    int layer = 0;
    /// Order in layer; lower draws first.
    int order = 0;
    auto operator<=>(const SortKey&) const = default;
};

/// Something drawn in the sorting space. Registered by the component that owns it; the registry keeps a
/// handle to the owner and drops the entry when the owner dies, so Unregister is needed only to stop drawing
/// a live owner (OnDisable or OnDestroy).
class IDrawable
{
public:
    virtual ~IDrawable() = default;
    virtual SortKey sortKey() const = 0;
    /// Screen-pixel drawing for `camera`. The painter's alpha is 1 and no clip is in force on entry.
    virtual void Draw(Painter& painter, const Camera& camera) = 0;
    /// False skips this camera (for example a canvas bound to another camera). Called only when the owner is
    /// active and enabled and its layer is in the camera's culling mask.
    virtual bool DrawsWith(const Camera& camera) const
    {
        (void)camera;
        return true;
    }
};

namespace Drawables
{
/// Adds `drawable` to the sorting space; registering it again only updates the owner.
void Register(Behaviour& owner, IDrawable& drawable);
void Unregister(IDrawable& drawable);
bool IsRegistered(const IDrawable& drawable);
/// Live registered entries (for tests and the benchmark).
size_t Count();
} // namespace Drawables

namespace Screenshots
{
/// Writes the picture of frame `frame` (Time::frameCount() during that frame's drawing) to `file` as PNG
/// once drawn; `done` gets whether it worked. Needs a backend that draws (window or off-screen surface).
void Request(std::filesystem::path file, int64_t frame, std::function<void(bool ok)> done = {});
/// Whether a requested picture is due at `frame` (requested for it or an earlier one).
bool AnyDue(int64_t frame);
/// When set, only the frames a picture is taken at are painted; the others run the same, unpainted (a headless
/// screenshot run). Off by default.
void SetPaintOnlyCapturedFrames(bool value);
bool PaintOnlyCapturedFrames();
} // namespace Screenshots
} // namespace Engine
