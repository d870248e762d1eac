/*
 * Lays out a subtree in four passes: horizontal inputs, horizontal placement, vertical inputs,
 * vertical placement. Inputs run from descendants to ancestors so that a group can sum up its
 * children, and placement runs the other way so that a parent has its size before it divides it.
 * The horizontal axis is finished first, which lets a height depend on the final width. A rebuild
 * can be forced at once or requested through a flag on the root canvas's tree.
 */
#include "Engine/Ui/LayoutRebuilder.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/RectTransform.h"
#include "Ui/CanvasTree.h"
#include "Ui/ComponentCache.h"

namespace Engine::Ui
{
namespace
{
// Parents are listed before their children, so walking the list backwards visits descendants
// first. An inactive object or one without a rectangle cuts off its whole branch.
void Collect(GameObject& object, std::vector<GameObject*>& out)
{
    if (!object.activeSelf() || !ComponentsOf(object).rect)
        return;
    out.push_back(&object);
    for (auto& child : object.children())
        Collect(*child, out);
}

template <class F> void ForElements(GameObject& object, F&& fn)
{
    auto elements = ComponentsOf(object).elements; // a copy: layout code may look up other objects
    for (auto& [behaviour, element] : elements)
        if (behaviour->enabled())
            fn(*element);
}

template <class F> void ForControllers(GameObject& object, F&& fn)
{
    // Fitters (controlling their own rectangle) before the groups that place the children.
    auto controllers = ComponentsOf(object).controllers;
    for (int pass = 0; pass < 2; ++pass)
        for (auto& [behaviour, c] : controllers)
            if (behaviour->enabled() && c->controlsSelf() == (pass == 0))
                fn(*c);
}
} // namespace

void RebuildLayout(RectTransform& root)
{
    if (!root.gameObject().activeInHierarchy())
        return;
    // These plain pointers are used through all four passes, so layout callbacks must not destroy
    // collected objects.
    std::vector<GameObject*> objects;
    Collect(root.gameObject(), objects);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        ForElements(**it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    for (GameObject* o : objects)
        ForControllers(*o, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        ForElements(**it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (GameObject* o : objects)
        ForControllers(*o, [](ILayoutController& c) { c.SetLayoutVertical(); });
    root.Apply();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { RebuildLayout(root); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& root)
{
    // An element with no canvas above it has nowhere to record the request, and the call does
    // nothing.
    if (Canvas* canvas = root.gameObject().GetComponentInParent<Canvas>())
        canvas->rootCanvas()->EnsureTree().layoutDirty = true;
}
} // namespace Engine::Ui
