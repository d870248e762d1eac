#pragma once
// A virtualised scrolling list: it places every item itself (LINEAR or GRID, vertical or horizontal), sizes the
// scrolled content and keeps views only for the items on screen or within 5 % of it, recycling the others
// through one pool per view type. The sums over preceding items are kept as prefix sums, rebuilt by the
// notifications, so a scroll costs one pass over the items.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Enum.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class GameObjectPool;

namespace Engine::Ui
{
class RectTransform;
class ScrollRect;
} // namespace Engine::Ui

namespace CodeBase::ApplicationLibrary::View
{
class RecycleListView : public Engine::Behaviour
{
public:
#define NH_LIST_ALIGNMENT(X) X(Left, 0) X(Right, 1) X(Middle, 2)
#define NH_LIST_POSITION_SOURCE_TYPE(X) X(LINEAR, 0) X(GRID, 1)
#define NH_LIST_ORIENTATION(X) X(Horizontal, 0) X(Vertical, 1)
    NH_NESTED_ENUM(Alignment, int32_t, NH_LIST_ALIGNMENT)
    NH_NESTED_ENUM(PositionSourceType, int32_t, NH_LIST_POSITION_SOURCE_TYPE)
    NH_NESTED_ENUM(Orientation, int32_t, NH_LIST_ORIENTATION)

    class IListAdapter
    {
    public:
        virtual ~IListAdapter() = default;
        virtual int32_t GetItemsCount() = 0;
        virtual int32_t GetViewTypeNumber(int32_t position) = 0;
        virtual void SetupView(int32_t position, int32_t type, Engine::GameObject& itemObject) = 0;
    };

    struct ViewData
    {
        int32_t ViewType = 0;
        Engine::Ref<Engine::GameObject> ItemView;
    };

    /// The layout strategy. Its sums are cached per item count and rebuilt after Invalidate.
    class PositionSource
    {
    public:
        explicit PositionSource(RecycleListView& listView) : _listView(listView) {}
        virtual ~PositionSource() = default;
        RecycleListView& ListView() const { return _listView; }
        virtual Engine::Vector2 GetItemPosition(int32_t position, Engine::Ui::RectTransform& parent) = 0;
        virtual Engine::Vector2 GetParentSize(Engine::Ui::RectTransform& parent) = 0;
        /// Drops the cached sums (the items changed).
        void Invalidate() { _valid = false; }
        /// The template size of the item (cached with the sums).
        Engine::Vector2 SizeOf(int32_t position);

    protected:
        /// Rebuilds the cache when it is stale or the item count changed.
        void Prepare();
        virtual void Rebuild() = 0;
        int32_t Count() const { return _count; }
        /// Throws for an orientation that is neither horizontal nor vertical.
        bool IsVertical() const;

        std::vector<Engine::Vector2> _sizes;

    private:
        RecycleListView& _listView;
        bool _valid = false;
        int32_t _count = 0;
    };

    class LinearPositionSource : public PositionSource
    {
    public:
        using PositionSource::PositionSource;
        Engine::Vector2 GetItemPosition(int32_t position, Engine::Ui::RectTransform& parent) override;
        Engine::Vector2 GetParentSize(Engine::Ui::RectTransform& parent) override;

    protected:
        void Rebuild() override;

    private:
        /// _before[p]: the sum of the sizes along the scroll direction of the items before p (N + 1 entries).
        std::vector<double> _before;
    };

    class GridPositionSource : public PositionSource
    {
    public:
        using PositionSource::PositionSource;
        Engine::Vector2 GetItemPosition(int32_t position, Engine::Ui::RectTransform& parent) override;
        Engine::Vector2 GetParentSize(Engine::Ui::RectTransform& parent) override;
        Engine::Vector2 GetLineSize(int32_t line);

    protected:
        void Rebuild() override;

    private:
        int32_t LineCount() const;
        std::vector<Engine::Vector2> _lineSizes;
        /// Sum of the line sizes along the scroll direction before each line.
        std::vector<double> _linesBefore;
        /// Sum across the line of the items before p in its line (with their padding).
        std::vector<double> _inLineBefore;
    };

    /// Editor data.
    struct Def
    {
        std::vector<Engine::Template> itemSamples;
        Engine::Vector2 itemsPadding{};
        PositionSourceType layoutType = PositionSourceType::LINEAR;
        int32_t lineSize = 2;
        Orientation orientation = Orientation::Vertical;
        float scrollPadding = 0.0f;
        Alignment alignment = Alignment::Middle;
        Engine::Ui::ScrollRect* scrollRect = nullptr;
    };
    RecycleListView();
    explicit RecycleListView(Def def);
    ~RecycleListView() override;

    /// Stores the adapter and rebuilds.
    void SetAdapter(std::shared_ptr<IListAdapter> adapter);
    IListAdapter* Adapter() const { return _adapter.get(); }
    void OnItemsChanged();
    void OnItemAdded();
    void OnItemAdded(int32_t position);
    void OnItemRemoved(int32_t position);
    void OnItemChanged(int32_t position);
    /// The template size of the item's view type.
    Engine::Vector2 GetItemSize(int32_t position);
    Engine::Vector2 GetItemPosition(int32_t position);

    Engine::Ui::RectTransform* Parent() const;
    void SetParent(Engine::Ui::RectTransform* parent);
    Engine::Ui::ScrollRect* ScrollRect() const;
    Orientation LayoutOrientation() const { return _orientation; }
    void SetLayoutOrientation(Orientation value);
    Alignment LayoutAlignment() const { return _alignment; }
    void SetLayoutAlignment(Alignment value) { _alignment = value; }
    float ScrollPadding() const { return _scrollPadding; }
    Engine::Vector2 ItemsPadding() const { return _itemsPadding; }
    PositionSourceType LayoutType() const { return _layoutType; }
    int32_t LineSize() const { return _lineSize; }

    /// The live view of a position, or null.
    Engine::GameObject* ViewAt(int32_t position) const;
    const std::map<int32_t, ViewData>& usedItems() const { return _usedItemsByPosition; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    friend class PositionSource;
    void CreatePositionSource();
    PositionSource& Source();
    int32_t ItemsCount() const;
    Engine::Vector2 TemplateSize(int32_t type);
    /// The scroll offset and the viewport's size, read once per pass.
    struct Viewport
    {
        Engine::Vector2 offset{};
        Engine::Vector2 size{};
    };
    Viewport CurrentViewport() const;
    bool IsVisible(int32_t position);
    bool IsVisible(int32_t position, const Viewport& viewport);
    /// The positions [first, last) that can be visible: for a linear layout the items run in one direction, so
    /// two binary searches find them; other layouts check every item.
    std::pair<int32_t, int32_t> CandidateRange(const Viewport& viewport);
    void CreateItems();
    void UpdateVisibleItems();
    void SetupView(int32_t position);
    void PlaceView(int32_t position);
    void FreeView(int32_t position);
    void SizeContent();
    void OnScroll(Engine::Vector2 value);

    Alignment _alignment = Alignment::Middle;
    std::vector<Engine::Template> _itemSamples;
    Engine::Vector2 _itemsPadding{};
    PositionSourceType _layoutType = PositionSourceType::LINEAR;
    int32_t _lineSize = 2;
    Orientation _orientation = Orientation::Vertical;
    float _scrollPadding = 0.0f;
    Engine::Ref<Engine::Ui::ScrollRect> _scrollRect;
    std::map<int32_t, std::unique_ptr<GameObjectPool>> _freeItemsByType;
    std::map<int32_t, ViewData> _usedItemsByPosition;
    std::unique_ptr<PositionSource> _positionSource;
    std::shared_ptr<IListAdapter> _adapter;
    Engine::Ref<Engine::Ui::RectTransform> _parent;
    /// Sizes of the templates, read once from a copy of each.
    std::map<int32_t, Engine::Vector2> _templateSizes;
    Engine::Delegate<void(Engine::Vector2)> _onScroll{this, &RecycleListView::OnScroll};
};
} // namespace CodeBase::ApplicationLibrary::View
