// The drawing pass: every registered drawable in one sorting space, once per camera.
#include <algorithm>
#include <unordered_map>

#include "../Core/StandardSystems.h"
#include "Core/World.h"
#include "Drawing/DrawRegistry.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/EngineSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/PaintSurface.h"
#include "Engine/Rendering.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"

namespace Engine
{
namespace
{
// One drawable as seen in this frame. Key, hierarchy and serial are compared in that order, and a
// smaller value is drawn earlier, so it ends up underneath.
struct Item
{
    SortKey key;
    int64_t hierarchy = 0;
    uint64_t serial = 0;
    Behaviour* owner = nullptr;
    IDrawable* drawable = nullptr;
};

// Runs the drawing pass: OnDraw clears the surface, Collect builds one sorted list, DrawWith
// paints that list for each camera, and due screenshots are saved last, when the frame is
// complete.
class DrawingSystem final : public EngineSystem
{
public:
    DrawingSystem()
    {
        // Used when a scene has no camera: size 5 at the origin. Never active, so it gets no callbacks.
        _fallbackObject = std::make_unique<GameObject>("DefaultCamera");
        _fallbackObject->SetActive(false);
        _fallback = &_fallbackObject->AddComponent<Camera>();
    }
    ~DrawingSystem() override
    {
        _fallback = nullptr;
        _fallbackObject.reset();
    }

    void OnDraw(IRenderBackend& backend) override
    {
        IPaintSurface* surface = PaintSurfaceOf(backend);
        if (!surface)
        {
            // With no surface nothing can be saved, so due requests are answered with false
            // instead of waiting forever.
            FailDueScreenshots();
            return;
        }
        if (Screenshots::PaintOnlyCapturedFrames() && !Screenshots::AnyDue(Time::frameCount()))
            return;
        std::vector<Camera*> cameras = Camera::allCameras();
        // The camera of lowest depth sets the clear colour for the whole frame. The fallback
        // camera is added only after this test, so it does not supply one.
        Color clear = cameras.empty() ? Color::FromRGBA8(12, 10, 24) : cameras.front()->backgroundColor();
        Painter& painter = surface->BeginPaint(clear);
        Collect();
        if (cameras.empty())
            cameras.push_back(_fallback);
        for (Camera* camera : cameras)
            DrawWith(painter, *camera);
        painter.SetAlpha(1.0f);
        TakeDueScreenshots(*surface);
    }

    // Requests for later frames fail as well, since no more frames will come.
    void OnShutdown() override { FailDueScreenshots(true); }

private:
    void Collect()
    {
        auto& entries = DrawRegistry::LiveEntries();
        _items.clear();
        _items.reserve(entries.size());
        _byOwner.clear();
        for (auto& e : entries)
        {
            Behaviour* owner = e.owner.Get();
            if (!owner || !owner->isActiveAndEnabled())
                continue;
            // -1 stays when the walk below does not reach the owner; with equal keys such an item
            // is drawn before those that were reached.
            _items.push_back({SortKey{}, -1, e.serial, owner, e.drawable});
            // A multimap, because one object can own several drawables. The stored indices hold
            // only until _items is sorted, so the walk must come first.
            _byOwner.emplace(&owner->gameObject(), _items.size() - 1);
        }
        if (_items.empty())
            return;
        // Hierarchy order: depth first, parent first, over the active scene's roots, then the kept objects.
        int64_t counter = 0;
        auto visit = [&](auto&& self, const GameObject& o) -> void {
            // An inactive object ends the walk for its whole subtree.
            if (!o.activeSelf())
                return;
            // For root A with child B, then root C, the numbers are 0, 1 and 2: with equal keys a
            // child covers its parent and later roots cover earlier ones.
            int64_t order = counter++;
            auto range = _byOwner.equal_range(&o);
            for (auto it = range.first; it != range.second; ++it)
                _items[it->second].hierarchy = order;
            for (auto& child : o.children())
                self(self, *child);
        };
        auto& scenes = Application::Current().scenes();
        if (Scene* active = scenes.activeScene())
            for (auto& root : active->rootObjects())
                visit(visit, *root);
        for (auto& root : scenes.persistentScene().rootObjects())
            visit(visit, *root);
        // Read once before sorting, so a key cannot change between two comparisons.
        for (auto& item : _items)
            item.key = item.drawable->sortKey();
        std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
            if (a.key != b.key)
                return a.key < b.key;
            if (a.hierarchy != b.hierarchy)
                return a.hierarchy < b.hierarchy;
            return a.serial < b.serial;
        });
    }

    void DrawWith(Painter& painter, const Camera& camera)
    {
        int mask = camera.cullingMask();
        for (auto& item : _items)
        {
            int layer = item.owner->gameObject().layer();
            // Layers outside 0..31 have no bit in the mask and are not culled; the range test also
            // keeps the shift defined. A mask of 5 (bits 0 and 2) skips layer 1.
            if (layer >= 0 && layer < 32 && !(mask & (1 << layer)))
                continue;
            Ref<Behaviour> alive(item.owner);
            // Collect kept only active owners, but an earlier Draw in this pass may have disabled
            // this one since.
            if (!alive || !item.owner->isActiveAndEnabled() || !item.drawable->DrawsWith(camera))
                continue;
            painter.SetAlpha(1.0f);
            World::Guard("Draw", item.owner, [&] { item.drawable->Draw(painter, camera); });
            // Clips a drawable leaves pushed would otherwise cut off the ones drawn after it.
            while (painter.clipDepth() > 0)
                painter.PopClip();
        }
    }

    void TakeDueScreenshots(IPaintSurface& surface)
    {
        auto& pending = DrawRegistry::PendingScreenshots();
        int64_t frame = Time::frameCount();
        for (size_t i = 0; i < pending.size();)
        {
            if (pending[i].frame > frame)
            {
                ++i;
                continue;
            }
            // Taken out of the list before its callback runs, because the callback may request
            // another screenshot and so grow this vector. After the erase the next request sits at
            // index i, so i does not advance.
            auto request = std::move(pending[i]);
            pending.erase(pending.begin() + static_cast<long>(i));
            bool ok = surface.SavePng(request.file);
            if (ok)
                Log::Info("Screenshot of frame " + std::to_string(frame) + " written to " + request.file.string());
            if (request.done)
                request.done(ok);
        }
    }

    void FailDueScreenshots(bool all = false)
    {
        auto& pending = DrawRegistry::PendingScreenshots();
        int64_t frame = Time::frameCount();
        for (size_t i = 0; i < pending.size();)
        {
            if (!all && pending[i].frame > frame)
            {
                ++i;
                continue;
            }
            auto request = std::move(pending[i]);
            pending.erase(pending.begin() + static_cast<long>(i));
            Log::Error("Screenshot " + request.file.string() + " not taken: this backend draws nothing");
            if (request.done)
                request.done(false);
        }
    }

    std::unique_ptr<GameObject> _fallbackObject;
    // Points into _fallbackObject, which owns the component.
    Camera* _fallback = nullptr;
    std::vector<Item> _items;
    std::unordered_multimap<const GameObject*, size_t> _byOwner;
};
} // namespace

void InstallDrawingModule(Application& app) { app.AddSystem(std::make_unique<DrawingSystem>()); }
} // namespace Engine
