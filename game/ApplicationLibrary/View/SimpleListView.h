/*
 * Declares a list that pulls its content through an adapter, which tells the count and fills the
 * views, while the list decides which view serves which position. It does not watch the adapter,
 * so whoever changes the data calls the matching method afterwards.
 */
#pragma once
// One view per item, all copies of one template, kept in item order; the content's layout places them.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class GameObjectPool;

namespace CodeBase::ApplicationLibrary::View
{
class SimpleListView : public Engine::Behaviour
{
public:
    class IListAdapter
    {
    public:
        virtual ~IListAdapter() = default;
        virtual int32_t GetItemsCount() = 0;
        // The object may have shown another item before, so set everything that differs between
        // items.
        virtual void SetupView(int32_t i, Engine::GameObject& itemObject) = 0;
    };

    explicit SimpleListView(Engine::Template itemSample = {});
    // Defined where GameObjectPool is complete, which the unique_ptr needs to delete it.
    ~SimpleListView() override;

    void SetAdapter(std::shared_ptr<IListAdapter> adapter);
    void OnItemsChanged();
    void OnItemAdded();
    void OnItemChanged(int32_t position);
    void OnItemRemoved(int32_t position);

    const std::vector<Engine::Ref<Engine::GameObject>>& items() const { return _items; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    Engine::GameObject& Obtain();

    std::shared_ptr<IListAdapter> _adapter;
    std::unique_ptr<GameObjectPool> _freeItems;
    // The index here is the item's position.
    std::vector<Engine::Ref<Engine::GameObject>> _items;
    Engine::Template _itemSample;
};
} // namespace CodeBase::ApplicationLibrary::View
