/*
 * Holds the process-wide state that drawing reads: sorting layer values, registered drawables and
 * waiting screenshot requests. Drawables and requests are added through the public namespaces and
 * reach the drawing pass through DrawRegistry, which hands out references to the lists themselves.
 * Callers therefore change the real lists, and adding to one can invalidate iterators into it.
 */
#include "DrawRegistry.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "Engine/Log.h"

namespace Engine
{
namespace
{
std::map<std::string, int, std::less<>>& LayerTable()
{
    static std::map<std::string, int, std::less<>> layers{{"Background", -100}, {"Default", 0},     {"Foreground", 50},
                                                          {"UIScene", 100},     {"UIDialogs", 200}, {"Overlay", 300}};
    return layers;
}
std::vector<DrawRegistry::Entry> g_entries;
uint64_t g_serial = 1;
std::vector<DrawRegistry::ScreenshotRequest> g_screenshots;
bool g_paintOnlyCaptured = false;
} // namespace

namespace SortingLayers
{
void Define(std::string_view name, int value)
{
    auto& table = LayerTable();
    auto it = table.find(name);
    if (it != table.end())
        it->second = value;
    else
        table.emplace(std::string(name), value);
}

bool Exists(std::string_view name) { return LayerTable().contains(name); }

int ValueOf(std::string_view name)
{
    auto& table = LayerTable();
    if (auto it = table.find(name); it != table.end())
        return it->second;
    // Remembers names already reported, since a lookup may be repeated often for the same unknown
    // layer.
    static std::set<std::string, std::less<>> warned;
    if (!warned.contains(name))
    {
        warned.emplace(name);
        Log::Warning("Sorting layer \"" + std::string(name) + "\" is not defined; drawn in \"Default\"");
    }
    // 0 is the value "Default" has in the initial table.
    return 0;
}
} // namespace SortingLayers

namespace Drawables
{
void Register(Behaviour& owner, IDrawable& drawable)
{
    // Registering again replaces only the owner. The entry keeps its serial, and with it its place
    // among drawables that otherwise tie.
    for (auto& e : g_entries)
        if (e.drawable == &drawable)
        {
            e.owner = Ref<Behaviour>(&owner);
            return;
        }
    g_entries.push_back({Ref<Behaviour>(&owner), &drawable, g_serial++});
}

void Unregister(IDrawable& drawable)
{
    std::erase_if(g_entries, [&](const DrawRegistry::Entry& e) { return e.drawable == &drawable; });
}

bool IsRegistered(const IDrawable& drawable)
{
    // An entry with a dead owner counts as unregistered, even before LiveEntries has dropped it.
    return std::any_of(g_entries.begin(), g_entries.end(),
                       [&](const DrawRegistry::Entry& e) { return e.drawable == &drawable && e.owner; });
}

size_t Count() { return DrawRegistry::LiveEntries().size(); }
} // namespace Drawables

namespace Screenshots
{
void Request(std::filesystem::path file, int64_t frame, std::function<void(bool ok)> done)
{
    g_screenshots.push_back({std::move(file), frame, std::move(done)});
}

bool AnyDue(int64_t frame)
{
    // A request for a frame already past is still due, so one made late is not lost.
    return std::any_of(g_screenshots.begin(), g_screenshots.end(),
                       [frame](const DrawRegistry::ScreenshotRequest& r) { return r.frame <= frame; });
}

void SetPaintOnlyCapturedFrames(bool value) { g_paintOnlyCaptured = value; }
bool PaintOnlyCapturedFrames() { return g_paintOnlyCaptured; }
} // namespace Screenshots

namespace DrawRegistry
{
std::vector<Entry>& LiveEntries()
{
    // A dead owner means its drawable died with it: never touch the pointer, just drop the entry.
    std::erase_if(g_entries, [](const Entry& e) { return !e.owner; });
    return g_entries;
}

std::vector<ScreenshotRequest>& PendingScreenshots() { return g_screenshots; }
} // namespace DrawRegistry
} // namespace Engine
