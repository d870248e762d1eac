/*
 * Sorts an object's components by type with dynamic_cast and keeps the result in a map keyed by
 * the object's address. ComponentsOf looks up the entry, has Matches compare the stored handles
 * with the object's present ones, and runs Classify again on a mismatch. Classify fills the slots
 * and hands layout elements to ClassifyLayout, which also decides whether their inputs can be
 * compared between updates. The map is shared by the whole process, and clearing it invalidates
 * every reference ComponentsOf has returned.
 */
#include "Ui/ComponentCache.h"

#include <unordered_map>

#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ContentSizeFitter.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/GridLayoutGroup.h"
#include "Engine/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/RectMask2D.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

namespace Engine::Ui
{
namespace
{
struct Entry
{
    // Handle of the object the entry was made for. A new object may get the address of a dead one,
    // so the map key alone does not identify it.
    uint32_t index = 0;
    uint32_t generation = 0;
    // Identity of every component, so any change to the list is seen (handles are never reused).
    std::vector<std::pair<uint32_t, uint32_t>> ids;
    UiComponents components;
};

std::unordered_map<const GameObject*, Entry>& Cache()
{
    static std::unordered_map<const GameObject*, Entry> cache;
    return cache;
}

// True while the entry still describes this object. Components are compared position by position,
// so swapping two of them also counts as a change; the order matters because Classify keeps the
// first of several kinds.
bool Matches(const Entry& e, const GameObject& object)
{
    if (e.index != object.RefIndex() || e.generation != object.RefGeneration())
        return false;
    const auto& list = object.components();
    if (list.size() != e.ids.size())
        return false;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->RefIndex() != e.ids[i].first || list[i]->RefGeneration() != e.ids[i].second)
            return false;
    return true;
}

/// Sorts out a layout element whose inputs the canvas update can compare.
void ClassifyLayout(Behaviour* b, UiComponents& c)
{
    if (auto* text = dynamic_cast<Text*>(b))
    {
        // The slot can hold one Text, so a second one sets unknownLayout and the canvas lays out
        // at every update. The flag is only ever raised here, through |=, so a later component
        // cannot clear it.
        c.unknownLayout |= c.text != nullptr;
        c.text = text;
    }
    else if (auto* image = dynamic_cast<Image*>(b))
    {
        c.unknownLayout |= c.image != nullptr;
        c.image = image;
    }
    else if (auto* group = dynamic_cast<LayoutGroup*>(b))
    {
        c.unknownLayout |= c.layoutGroup != nullptr;
        c.layoutGroup = group;
        c.linearGroup = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(b);
        c.gridGroup = dynamic_cast<GridLayoutGroup*>(b);
        // A group that is neither linear nor grid has settings with no slot to compare them
        // through.
        c.unknownLayout |= !c.linearGroup && !c.gridGroup;
    }
    else if (dynamic_cast<LayoutElement*>(b))
    {
        // Compared through its sizes (layoutElement).
        c.unknownLayout |= c.layoutElement != b;
    }
    else if (!dynamic_cast<Graphic*>(b))
        c.unknownLayout = true;
    // Other graphics (particles, skeletons, touch areas) report no sizes of their own.
}

void Classify(const GameObject& object, Entry& e)
{
    e.index = object.RefIndex();
    e.generation = object.RefGeneration();
    e.ids.clear();
    // Stale pointers must go first, because the "first one wins" tests below would otherwise keep
    // them.
    e.components = {};
    UiComponents& c = e.components;
    for (auto& component : object.components())
    {
        Behaviour* b = component.get();
        e.ids.emplace_back(b->RefIndex(), b->RefGeneration());
        if (auto* r = dynamic_cast<RectTransform*>(b); r && !c.rect)
            c.rect = r;
        if (auto* g = dynamic_cast<Graphic*>(b); g && !c.graphic)
            c.graphic = g;
        if (auto* cv = dynamic_cast<Canvas*>(b); cv && !c.canvas)
            c.canvas = cv;
        if (auto* rc = dynamic_cast<GraphicRaycaster*>(b); rc && !c.raycaster)
            c.raycaster = rc;
        if (auto* m = dynamic_cast<Mask*>(b); m && !c.mask)
            c.mask = m;
        if (auto* m2 = dynamic_cast<RectMask2D*>(b); m2 && !c.rectMask)
            c.rectMask = m2;
        // Has to come before the ClassifyLayout call: that compares b with this slot, so the first
        // LayoutElement passes and a second raises unknownLayout.
        if (auto* le = dynamic_cast<LayoutElement*>(b); le && !c.layoutElement)
            c.layoutElement = le;
        if (auto* group = dynamic_cast<CanvasGroup*>(b))
            c.groups.push_back(group);
        if (auto* element = dynamic_cast<ILayoutElement*>(b))
        {
            c.elements.emplace_back(b, element);
            ClassifyLayout(b, c);
        }
        if (auto* controller = dynamic_cast<ILayoutController*>(b))
        {
            c.controllers.emplace_back(b, controller);
            if (!dynamic_cast<LayoutGroup*>(b) && !dynamic_cast<ContentSizeFitter*>(b))
                c.unknownLayout = true;
            else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(b))
            {
                c.unknownLayout |= c.fitter != nullptr;
                c.fitter = fitter;
            }
        }
    }
}
} // namespace

const UiComponents& ComponentsOf(const GameObject& object)
{
    auto& cache = Cache();
    auto it = cache.find(&object);
    if (it != cache.end() && Matches(it->second, object))
        return it->second.components;
    // A stale entry is refilled in place. Elements of an unordered_map do not move on a rehash, so
    // adding other objects leaves earlier references valid.
    Entry& e = it != cache.end() ? it->second : cache[&object];
    Classify(object, e);
    return e.components;
}

void ClearComponentCache() { Cache().clear(); }

void TrimComponentCache()
{
    // Dead objects pile up over a long run; start over (the live ones classify again on use).
    if (Cache().size() > 8192)
        Cache().clear();
}
} // namespace Engine::Ui
