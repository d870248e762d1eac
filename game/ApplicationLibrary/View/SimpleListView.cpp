/*
 * Keeps a row of active views in step with an adapter, taking missing views from a pool and giving
 * surplus ones back. A full refresh reuses the views by index, while the single-item methods touch
 * just one view and trust the caller to have changed the adapter's data already.
 */
#include "ApplicationLibrary/View/SimpleListView.h"

#include "Engine/GameObject.h"
#include "Scripts/ObjectPools/GameObjectPool.h"

namespace CodeBase::ApplicationLibrary::View
{
SimpleListView::SimpleListView(Engine::Template itemSample) : _itemSample(std::move(itemSample)) {}

SimpleListView::~SimpleListView() = default;

void SimpleListView::OnCreate() { _freeItems = std::make_unique<GameObjectPool>(_itemSample, 16, &gameObject()); }

void SimpleListView::OnBegin() { OnItemsChanged(); }

Engine::GameObject& SimpleListView::Obtain()
{
    // An adapter set before OnCreate has run needs views at once, so the pool is made on demand.
    if (!_freeItems)
        OnCreate();
    Engine::Ref<Engine::GameObject> view = _freeItems->Obtain();
    _items.push_back(view);
    return *view.Get();
}

void SimpleListView::SetAdapter(std::shared_ptr<IListAdapter> adapter)
{
    _adapter = std::move(adapter);
    OnItemsChanged();
}

void SimpleListView::OnItemsChanged()
{
    // OnBegin also comes here, possibly before an adapter is set.
    if (!_adapter)
        return;
    const int32_t count = _adapter->GetItemsCount();
    for (int32_t i = 0; i < count; ++i)
    {
        // With 3 views and 5 items, views 0 to 2 are filled again and two more are obtained.
        Engine::GameObject* view =
            static_cast<size_t>(i) < _items.size() ? _items[static_cast<size_t>(i)].Get() : &Obtain();
        view->SetActive(true);
        _adapter->SetupView(i, *view);
    }
    // Trims from the back so the views that stay keep their index; a negative count is treated as
    // 0.
    while (_items.size() > static_cast<size_t>(std::max(count, 0)))
    {
        Engine::Ref<Engine::GameObject> surplus = _items.back();
        _items.pop_back();
        if (Engine::GameObject* view = surplus.Get())
            view->SetActive(false);
        _freeItems->Free(surplus);
    }
}

void SimpleListView::OnItemAdded()
{
    if (!_adapter)
        return;
    Engine::GameObject& view = Obtain();
    view.SetActive(true);
    // The adapter must already count the new item, and it must be the last one.
    _adapter->SetupView(_adapter->GetItemsCount() - 1, view);
}

void SimpleListView::OnItemChanged(int32_t position)
{
    if (_adapter)
        _adapter->SetupView(position, *_items.at(static_cast<size_t>(position)).Get());
}

void SimpleListView::OnItemRemoved(int32_t position)
{
    // A position outside the list, negative ones included, throws here before anything has
    // changed.
    Engine::Ref<Engine::GameObject> view = _items.at(static_cast<size_t>(position));
    _items.erase(_items.begin() + position);
    if (Engine::GameObject* object = view.Get())
        object->SetActive(false);
    _freeItems->Free(view);
}
} // namespace CodeBase::ApplicationLibrary::View
