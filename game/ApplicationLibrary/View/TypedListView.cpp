/*
 * Shows an adapter's items with one template per view type, keeping used views in item order and
 * spare ones in a list per type. SetupItem and FreeItem move a view between the two, and every
 * other change is built from them. A refresh frees all views and sets each position up again, so
 * views are reused but not matched to their former items.
 */
#include "ApplicationLibrary/View/TypedListView.h"

#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"

namespace Corvinth::Hexmoor::Library::View
{
void TypedListView::OnBegin() { OnItemsChanged(); }

void TypedListView::SetAdapter(std::shared_ptr<IListAdapter> adapter)
{
    _adapter = std::move(adapter);
    OnItemsChanged();
}

void TypedListView::OnItemsChanged()
{
    if (!_adapter)
        return;
    // Going backwards, each erase hits the last element and the positions still to free stay
    // valid.
    for (auto i = static_cast<int32_t>(_usedItems.size()) - 1; i >= 0; --i)
        FreeItem(i);
    const int32_t count = _adapter->GetItemsCount();
    for (int32_t p = 0; p < count; ++p)
        SetupItem(p);
}

void TypedListView::SetupItem(int32_t position)
{
    const int32_t type = _adapter->GetViewTypeNumber(position);
    auto& free = _freeItemsDict[type];
    if (free.empty())
    {
        // The type is an index into the templates; it is checked only when no spare view exists.
        if (type < 0 || static_cast<size_t>(type) >= _itemSamples.size())
            throw std::out_of_range("[TypedListView] _itemSamples: no template for view type " + std::to_string(type));
        free.emplace_back(&Engine::Instantiate(_itemSamples[static_cast<size_t>(type)], &gameObject()));
    }
    // Spares are taken from the front and returned at the back, so the longest unused one goes
    // first.
    Engine::Ref<Engine::GameObject> view = free.front();
    free.erase(free.begin());
    // Later views move up one place, so the position may be at most the current size.
    _usedItems.insert(_usedItems.begin() + position, {type, view});
    Engine::GameObject& object = *view.Get();
    // The sibling order follows the item order, since a reused view may have stood elsewhere.
    object.SetSiblingIndex(position);
    object.SetActive(true);
    _adapter->SetupView(position, type, object);
}

void TypedListView::FreeItem(int32_t position)
{
    // Copies the entry, as the erase below destroys it; a bad position throws before any change.
    auto [type, view] = _usedItems.at(static_cast<size_t>(position));
    _usedItems.erase(_usedItems.begin() + position);
    _freeItemsDict[type].push_back(view);
    if (Engine::GameObject* object = view.Get())
        object->SetActive(false);
}

void TypedListView::OnItemAdded()
{
    // The adapter must already include the new item at its end.
    if (_adapter)
        SetupItem(_adapter->GetItemsCount() - 1);
}

void TypedListView::OnItemChanged(int32_t position)
{
    // Freed and set up anew because the item's view type may have changed, which calls for another
    // template.
    FreeItem(position);
    SetupItem(position);
}

// Later items move down one position without being set up again.
void TypedListView::OnItemRemoved(int32_t position) { FreeItem(position); }
} // namespace Corvinth::Hexmoor::Library::View
