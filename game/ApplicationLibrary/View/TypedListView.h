#pragma once
// One view per item, made from one of several templates (view types), with a free list per type; views are
// ordered by sibling index so the content's layout shows them in item order.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Corvinth::Hexmoor::Library::View
{
class TypedListView : public Engine::Behaviour
{
public:
    class IListAdapter
    {
    public:
        virtual ~IListAdapter() = default;
        virtual int32_t GetItemsCount() = 0;
        virtual int32_t GetViewTypeNumber(int32_t position) = 0;
        virtual void SetupView(int32_t position, int32_t type, Engine::GameObject& itemObject) = 0;
    };

    explicit TypedListView(std::vector<Engine::Template> itemSamples = {}) : _itemSamples(std::move(itemSamples)) {}

    void SetAdapter(std::shared_ptr<IListAdapter> adapter);
    void OnItemsChanged();
    void OnItemAdded();
    void OnItemChanged(int32_t position);
    void OnItemRemoved(int32_t position);

    /// (view type, view) by item position.
    const std::vector<std::pair<int32_t, Engine::Ref<Engine::GameObject>>>& usedItems() const { return _usedItems; }

protected:
    void OnBegin() override;

private:
    void SetupItem(int32_t position);
    void FreeItem(int32_t position);

    std::map<int32_t, std::vector<Engine::Ref<Engine::GameObject>>> _freeItemsDict;
    std::vector<std::pair<int32_t, Engine::Ref<Engine::GameObject>>> _usedItems;
    std::shared_ptr<IListAdapter> _adapter;
    std::vector<Engine::Template> _itemSamples;
};
} // namespace Corvinth::Hexmoor::Library::View
