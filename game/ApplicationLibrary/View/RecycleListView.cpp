/*
 * Shows the items of an adapter through a small set of pooled views. A PositionSource turns
 * template sizes, paddings and the orientation into item positions and a content size; the list
 * compares these with the viewport and obtains or frees views to match. _usedItemsByPosition
 * records which position holds which view, and the add and remove notifications shift its keys.
 * They expect the adapter to report the new count already, and drop the cached sums before asking
 * for positions. A scroll keeps the cache and goes straight to UpdateVisibleItems.
 */
#include "ApplicationLibrary/View/RecycleListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollRect.h"
#include "Scripts/ObjectPools/GameObjectPool.h"

namespace CodeBase::ApplicationLibrary::View
{
namespace
{
// Being noreturn, it can end a function that must return a value, after a switch that covers the
// valid orientations.
[[noreturn]] void BadOrientation(RecycleListView::Orientation orientation)
{
    throw Engine::ArgumentOutOfRangeError(
        "[RecycleListView] _orientation: " + std::to_string(static_cast<int32_t>(orientation)) +
        " (Valid range: Horizontal 0, Vertical 1)");
}
} // namespace

// ---- Position sources ----

bool RecycleListView::PositionSource::IsVertical() const
{
    switch (_listView._orientation)
    {
    case Orientation::Vertical:
        return true;
    case Orientation::Horizontal:
        return false;
    }
    BadOrientation(_listView._orientation);
}

// A new item count forces a rebuild by itself; a change of view type at an equal count is noticed
// only after Invalidate. Sizes come from the templates, so resizing a live view does not change
// the layout.
void RecycleListView::PositionSource::Prepare()
{
    int32_t count = _listView.ItemsCount();
    if (_valid && count == _count)
        return;
    _count = count;
    _sizes.resize(static_cast<size_t>(count));
    // ItemsCount is 0 without an adapter, so the loop body can rely on _adapter being set.
    for (int32_t p = 0; p < count; ++p)
        _sizes[static_cast<size_t>(p)] = _listView.TemplateSize(_listView._adapter->GetViewTypeNumber(p));
    Rebuild();
    _valid = true;
}

Engine::Vector2 RecycleListView::PositionSource::SizeOf(int32_t position)
{
    Prepare();
    return _sizes.at(static_cast<size_t>(position));
}

void RecycleListView::LinearPositionSource::Rebuild()
{
    const bool vertical = IsVertical();
    // The extra entry holds the total, and gives an empty list a valid back() of 0. Sizes 10, 20,
    // 30 yield 0, 10, 30, 60.
    _before.assign(static_cast<size_t>(Count()) + 1, 0.0);
    for (int32_t p = 0; p < Count(); ++p)
    {
        const Engine::Vector2 size = _sizes[static_cast<size_t>(p)];
        _before[static_cast<size_t>(p) + 1] = _before[static_cast<size_t>(p)] + (vertical ? size.y : size.x);
    }
}

// Returns the centre of the item, with y falling as a vertical list goes on. With scroll padding
// 5, item padding 2 and heights 10, 20, 30, item 1 lies at -5 - 2 - 10 - 20 / 2 = -27.
Engine::Vector2 RecycleListView::LinearPositionSource::GetItemPosition(int32_t position, Engine::Ui::RectTransform&)
{
    Prepare();
    const RecycleListView& list = ListView();
    const auto p = static_cast<size_t>(position);
    const double padding = list._scrollPadding;
    // SizeOf throws for a position outside the list, so it must come before the unchecked read of
    // _before[p].
    const Engine::Vector2 size = SizeOf(position);
    if (IsVertical())
        return {0.0f, static_cast<float>(-padding - list._itemsPadding.y * position - _before[p] - size.y / 2.0)};
    return {static_cast<float>(padding + list._itemsPadding.x * position + _before[p] + size.x / 2.0), 0.0f};
}

// Computes the length along the scroll direction and keeps the parent's present extent on the
// other axis. Heights 10, 20, 30 with scroll padding 5 and item padding 2 give 60 + 10 + 4 = 74.
Engine::Vector2 RecycleListView::LinearPositionSource::GetParentSize(Engine::Ui::RectTransform& parent)
{
    Prepare();
    const RecycleListView& list = ListView();
    const double total = _before.back();
    const double length = total + 2.0 * list._scrollPadding;
    const int32_t gaps = Count() - 1;
    if (IsVertical())
        return {parent.rect().width, static_cast<float>(length + list._itemsPadding.y * gaps)};
    return {static_cast<float>(length + list._itemsPadding.x * gaps), parent.rect().height};
}

// Divides as floats so that a partly filled line counts: 7 items in lines of 3 give 3 lines.
int32_t RecycleListView::GridPositionSource::LineCount() const
{
    return static_cast<int32_t>(std::ceil(static_cast<float>(Count()) / static_cast<float>(ListView()._lineSize)));
}

// Works line by line. In a vertical grid with three columns, item padding 5 and widths 10, 20, 30,
// _inLineBefore becomes 0, 15, 40 and the line width 60 + 2 * 5 = 70.
void RecycleListView::GridPositionSource::Rebuild()
{
    const bool vertical = IsVertical();
    const RecycleListView& list = ListView();
    const int32_t lineSize = list._lineSize;
    const int32_t lines = LineCount();
    _lineSizes.assign(static_cast<size_t>(lines), Engine::Vector2{});
    _linesBefore.assign(static_cast<size_t>(lines) + 1, 0.0);
    _inLineBefore.assign(static_cast<size_t>(Count()), 0.0);
    for (int32_t l = 0; l < lines; ++l)
    {
        double across = 0.0;
        float along = 0.0f;
        const int32_t end = std::min(Count(), (l + 1) * lineSize);
        for (int32_t q = l * lineSize; q < end; ++q)
        {
            const Engine::Vector2 size = _sizes[static_cast<size_t>(q)];
            _inLineBefore[static_cast<size_t>(q)] = across;
            across += vertical ? size.x + list._itemsPadding.x : size.y + list._itemsPadding.y;
            // The largest item decides how much room the line takes along the scroll direction.
            along = std::max(along, vertical ? size.y : size.x);
        }
        // The padding counts L - 1 gaps, also for a short last line.
        double sum = 0.0;
        // Sums the bare sizes again because across also carries a padding after the last item.
        for (int32_t q = l * lineSize; q < end; ++q)
            sum += vertical ? _sizes[static_cast<size_t>(q)].x : _sizes[static_cast<size_t>(q)].y;
        const double gaps = (vertical ? list._itemsPadding.x : list._itemsPadding.y) * (lineSize - 1);
        _lineSizes[static_cast<size_t>(l)] = vertical ? Engine::Vector2{static_cast<float>(sum + gaps), along}
                                                      : Engine::Vector2{along, static_cast<float>(sum + gaps)};
        _linesBefore[static_cast<size_t>(l) + 1] =
            _linesBefore[static_cast<size_t>(l)] +
            (vertical ? _lineSizes[static_cast<size_t>(l)].y : _lineSizes[static_cast<size_t>(l)].x);
    }
}

Engine::Vector2 RecycleListView::GridPositionSource::GetLineSize(int32_t line)
{
    Prepare();
    return line >= 0 && line < static_cast<int32_t>(_lineSizes.size()) ? _lineSizes[static_cast<size_t>(line)]
                                                                       : Engine::Vector2{};
}

Engine::Vector2 RecycleListView::GridPositionSource::GetItemPosition(int32_t position, Engine::Ui::RectTransform&)
{
    Prepare();
    const RecycleListView& list = ListView();
    const int32_t lineSize = list._lineSize;
    const auto line = static_cast<int32_t>(std::floor(static_cast<float>(position) / static_cast<float>(lineSize)));
    const Engine::Vector2 lineExtent = GetLineSize(position / lineSize);
    // Checks the position and throws if it is outside the list, before the unchecked reads below.
    const Engine::Vector2 size = SizeOf(position);
    const double inLine = _inLineBefore[static_cast<size_t>(position)];
    const double before = _linesBefore[static_cast<size_t>(line)];
    if (IsVertical())
    {
        double x = inLine + size.x / 2.0 - lineExtent.x / 2.0;
        if (position > Count() - lineSize)
        {
            if (list._alignment == Alignment::Left)
                x -= lineExtent.x / 2.0;
            else if (list._alignment == Alignment::Right)
                x += lineExtent.x / 2.0;
        }
        const double y = -list._scrollPadding - before - lineExtent.y / 2.0 - list._itemsPadding.y * line;
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    const double x = list._scrollPadding + before + lineExtent.x / 2.0 + list._itemsPadding.x * line;
    // The sign is opposite to the vertical case's x because y points up: the first item of a line
    // gets the highest place.
    const double y = -inLine - size.y / 2.0 + lineExtent.y / 2.0;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Engine::Vector2 RecycleListView::GridPositionSource::GetParentSize(Engine::Ui::RectTransform& parent)
{
    Prepare();
    const RecycleListView& list = ListView();
    const int32_t lines = LineCount();
    const double total = _linesBefore.back();
    if (IsVertical())
        return {parent.rect().width,
                static_cast<float>(total + list._itemsPadding.y * (lines - 1) + 2.0 * list._scrollPadding)};
    return {static_cast<float>(total + 2.0 * list._scrollPadding + list._itemsPadding.x * (lines - 1)),
            parent.rect().height};
}

// ---- The list ----

RecycleListView::RecycleListView() = default;

RecycleListView::RecycleListView(Def def)
    : _alignment(def.alignment), _itemSamples(std::move(def.itemSamples)), _itemsPadding(def.itemsPadding),
      _layoutType(def.layoutType), _lineSize(def.lineSize), _orientation(def.orientation),
      _scrollPadding(def.scrollPadding), _scrollRect(def.scrollRect)
{
}

RecycleListView::~RecycleListView() = default;

// A parent given through SetParent beforehand is kept; otherwise the list's own RectTransform is
// the content.
void RecycleListView::OnCreate()
{
    if (!_parent.Get())
        _parent = GetComponent<Engine::Ui::RectTransform>();
    if (auto* scroll = _scrollRect.Get())
        scroll->onValueChanged.AddListener(_onScroll);
    CreatePositionSource();
}

// Removes the same member delegate that OnCreate added; left in place, the scroll rect would go on
// calling a list that no longer exists.
void RecycleListView::OnDestroy()
{
    if (auto* scroll = _scrollRect.Get())
        scroll->onValueChanged.RemoveListener(_onScroll);
}

void RecycleListView::CreatePositionSource()
{
    switch (_layoutType)
    {
    case PositionSourceType::LINEAR:
        _positionSource = std::make_unique<LinearPositionSource>(*this);
        return;
    case PositionSourceType::GRID:
        // The grid divides by the line size, so 0 must not get through. A linear layout does not
        // use it and accepts any value.
        if (_lineSize < 1)
            throw Engine::ArgumentOutOfRangeError("[RecycleListView] _lineSize: " + std::to_string(_lineSize) +
                                                  " (Valid range: from 1 to int.MaxValue)");
        _positionSource = std::make_unique<GridPositionSource>(*this);
        return;
    }
    throw Engine::ArgumentOutOfRangeError(
        "[RecycleListView] _layoutType: " + std::to_string(static_cast<int32_t>(_layoutType)) +
        " (Valid range: LINEAR 0, GRID 1)");
}

// Created on demand, so an adapter can be set before OnCreate has run. OnCreate then puts a new
// source in its place, which loses nothing but cached sums.
RecycleListView::PositionSource& RecycleListView::Source()
{
    if (!_positionSource)
        CreatePositionSource();
    return *_positionSource;
}

void RecycleListView::OnBegin()
{
    // Templates are builders here; the copies made to read their sizes stay inactive under the list.
    if (_adapter)
    {
        CreateItems();
        SizeContent();
        UpdateVisibleItems();
    }
}

// A missing adapter and a negative count both read as an empty list.
int32_t RecycleListView::ItemsCount() const { return _adapter ? std::max(0, _adapter->GetItemsCount()) : 0; }

// Can be null when no parent is set and the object has no RectTransform; the position and
// visibility queries dereference it and so need one of the two.
Engine::Ui::RectTransform* RecycleListView::Parent() const
{
    return _parent.Get() ? _parent.Get() : GetComponent<Engine::Ui::RectTransform>();
}

void RecycleListView::SetParent(Engine::Ui::RectTransform* parent) { _parent = parent; }

Engine::Ui::ScrollRect* RecycleListView::ScrollRect() const { return _scrollRect.Get(); }

// The cached sums run along the scroll direction, so they are void once it turns. Live views are
// not moved here; OnItemsChanged lays them out anew.
void RecycleListView::SetLayoutOrientation(Orientation value)
{
    _orientation = value;
    if (_positionSource)
        _positionSource->Invalidate();
}

// Measures a view type on first use by instantiating its template under an inactive holder. The
// result outlives Invalidate, so later edits to a template's size are not picked up.
Engine::Vector2 RecycleListView::TemplateSize(int32_t type)
{
    auto found = _templateSizes.find(type);
    if (found != _templateSizes.end())
        return found->second;
    if (type < 0 || static_cast<size_t>(type) >= _itemSamples.size())
        throw std::out_of_range("[RecycleListView] _itemSamples: no template for view type " + std::to_string(type));
    Engine::GameObject* holder = gameObject().FindChild("TemplateSizes");
    if (!holder)
    {
        holder = &gameObject().scene()->CreateObject("TemplateSizes", &gameObject());
        holder->SetActive(false);
    }
    Engine::GameObject& copy = Engine::Instantiate(_itemSamples[static_cast<size_t>(type)], holder);
    auto* rect = copy.GetComponent<Engine::Ui::RectTransform>();
    // A template without a RectTransform counts as size zero.
    Engine::Vector2 size = rect ? rect->sizeDelta() : Engine::Vector2{};
    _templateSizes[type] = size;
    return size;
}

Engine::Vector2 RecycleListView::GetItemSize(int32_t position) { return Source().SizeOf(position); }

Engine::Vector2 RecycleListView::GetItemPosition(int32_t position)
{
    return Source().GetItemPosition(position, *Parent());
}

Engine::GameObject* RecycleListView::ViewAt(int32_t position) const
{
    auto it = _usedItemsByPosition.find(position);
    return it == _usedItemsByPosition.end() ? nullptr : it->second.ItemView.Get();
}

// The offset is the anchored position of the content, which moves as the list scrolls. The size
// comes from the scroll rect's object, or from the content itself when there is no scroll rect.
RecycleListView::Viewport RecycleListView::CurrentViewport() const
{
    Engine::Ui::RectTransform* parent = Parent();
    Engine::Ui::RectTransform* view = nullptr;
    if (auto* scroll = _scrollRect.Get())
        view = scroll->GetComponent<Engine::Ui::RectTransform>();
    if (!view)
        view = parent;
    const Engine::Rect rect = view ? view->rect() : Engine::Rect{};
    return {parent ? parent->anchoredPosition() : Engine::Vector2{}, {rect.width, rect.height}};
}

bool RecycleListView::IsVisible(int32_t position) { return IsVisible(position, CurrentViewport()); }

// A vertical list measures from the viewport's top edge, a horizontal one from its centre, hence
// the different bounds. With height 100, an item shows while its top is above -105 and its bottom
// below 5; with width 200, while it overlaps -110 to 110.
bool RecycleListView::IsVisible(int32_t position, const Viewport& viewport)
{
    PositionSource& source = Source();
    const Engine::Vector2 at = source.GetItemPosition(position, *Parent());
    const Engine::Vector2 size = source.SizeOf(position);
    const Engine::Vector2 o = viewport.offset;
    switch (_orientation)
    {
    case Orientation::Vertical:
        return o.y + at.y + size.y / 2.0f > -1.05f * viewport.size.y &&
               o.y + at.y - size.y / 2.0f < 0.05f * viewport.size.y;
    case Orientation::Horizontal:
        return o.x + at.x + size.x / 2.0f > -0.55f * viewport.size.x &&
               o.x + at.x - size.x / 2.0f < 0.55f * viewport.size.x;
    }
    BadOrientation(_orientation);
}

// Negative padding could make the edges run backwards, which would break the searches, so it falls
// back to the full range. With 50 items 20 high, no paddings, a viewport 100 high and offset 200,
// item 9 is the first whose bottom edge (0) is under 5, and item 15 the last whose top edge (-100)
// is over -105; the result is [9, 16).
std::pair<int32_t, int32_t> RecycleListView::CandidateRange(const Viewport& viewport)
{
    const int32_t count = ItemsCount();
    if (_layoutType != PositionSourceType::LINEAR || _itemsPadding.x < 0.0f || _itemsPadding.y < 0.0f)
        return {0, count};
    PositionSource& source = Source();
    Engine::Ui::RectTransform& parent = *Parent();
    const bool vertical = _orientation == Orientation::Vertical;
    if (!vertical && _orientation != Orientation::Horizontal)
        BadOrientation(_orientation);
    // Along the scroll direction: the edge nearer the start and the far edge of item p, in viewport terms.
    auto nearEdgeInside = [&](int32_t p) {
        const Engine::Vector2 at = source.GetItemPosition(p, parent);
        const Engine::Vector2 size = source.SizeOf(p);
        return vertical ? viewport.offset.y + at.y - size.y / 2.0f < 0.05f * viewport.size.y
                        : viewport.offset.x + at.x + size.x / 2.0f > -0.55f * viewport.size.x;
    };
    auto farEdgeInside = [&](int32_t p) {
        const Engine::Vector2 at = source.GetItemPosition(p, parent);
        const Engine::Vector2 size = source.SizeOf(p);
        return vertical ? viewport.offset.y + at.y + size.y / 2.0f > -1.05f * viewport.size.y
                        : viewport.offset.x + at.x - size.x / 2.0f < 0.55f * viewport.size.x;
    };
    // nearEdgeInside turns true once and stays; farEdgeInside is true up to a point and then false.
    int32_t lo = 0;
    int32_t hi = count;
    while (lo < hi)
    {
        const int32_t mid = lo + (hi - lo) / 2;
        if (nearEdgeInside(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    const int32_t first = lo;
    // lo stays at first, so the end cannot fall below the start; if nothing fits, the range is
    // empty.
    hi = count;
    while (lo < hi)
    {
        const int32_t mid = lo + (hi - lo) / 2;
        if (farEdgeInside(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo};
}

// The position must not hold a view yet, or the old one would be overwritten without going back to
// its pool. The view is not positioned here; callers follow with PlaceView.
void RecycleListView::SetupView(int32_t position)
{
    const int32_t type = _adapter->GetViewTypeNumber(position);
    if (type < 0 || static_cast<size_t>(type) >= _itemSamples.size())
        throw std::out_of_range("[RecycleListView] _itemSamples: no template for view type " + std::to_string(type));
    auto& pool = _freeItemsByType[type];
    if (!pool)
    {
        Engine::Ui::RectTransform* parent = Parent();
        pool = std::make_unique<GameObjectPool>(_itemSamples[static_cast<size_t>(type)], 16,
                                                parent ? &parent->gameObject() : &gameObject());
    }
    Engine::Ref<Engine::GameObject> view = pool->Obtain();
    // Recorded before the adapter is called, so ViewAt already finds the view during its
    // SetupView.
    _usedItemsByPosition[position] = ViewData{type, view};
    Engine::GameObject& object = *view.Get();
    object.SetActive(true);
    _adapter->SetupView(position, type, object);
}

// Does nothing for a position without a live view, which lets callers run it over whole ranges.
void RecycleListView::PlaceView(int32_t position)
{
    Engine::GameObject* view = ViewAt(position);
    if (!view)
        return;
    if (auto* rect = view->GetComponent<Engine::Ui::RectTransform>())
        rect->SetAnchoredPosition(GetItemPosition(position));
}

void RecycleListView::FreeView(int32_t position)
{
    auto it = _usedItemsByPosition.find(position);
    if (it == _usedItemsByPosition.end())
        return;
    // Copied because erasing the entry invalidates the iterator. The recorded type picks the pool,
    // since the adapter may by now report another type for this position.
    ViewData data = it->second;
    _usedItemsByPosition.erase(it);
    if (Engine::GameObject* view = data.ItemView.Get())
    {
        _freeItemsByType[data.ViewType]->Free(data.ItemView);
        view->SetActive(false);
    }
}

void RecycleListView::SizeContent()
{
    Engine::Ui::RectTransform* parent = Parent();
    if (!parent)
        return;
    const Engine::Vector2 size = Source().GetParentSize(*parent);
    // Axis 0 is the width and axis 1 the height.
    parent->SetSizeWithCurrentAnchors(0, size.x);
    parent->SetSizeWithCurrentAnchors(1, size.y);
}

// Returns all views first, so that items still on screen are set up again with their new content
// instead of keeping the old.
void RecycleListView::CreateItems()
{
    Source().Invalidate();
    // FreeView takes the key by value and erases its entry, so the loop ends and no reference into
    // the map dangles.
    while (!_usedItemsByPosition.empty())
        FreeView(_usedItemsByPosition.begin()->first);
    const Viewport viewport = CurrentViewport();
    const auto [first, last] = CandidateRange(viewport);
    for (int32_t p = first; p < last; ++p)
        if (IsVisible(p, viewport))
        {
            SetupView(p);
            PlaceView(p);
        }
}

// Views that remain visible are neither set up nor moved, which keeps a scroll cheap; a change of
// content or layout has to go through the notifications.
void RecycleListView::UpdateVisibleItems()
{
    // A snapshot is needed because FreeView erases from the map. The map's order leaves it sorted,
    // as binary_search below requires.
    std::vector<int32_t> used;
    used.reserve(_usedItemsByPosition.size());
    for (const auto& [position, data] : _usedItemsByPosition)
        used.push_back(position);
    const Viewport viewport = CurrentViewport();
    for (int32_t position : used)
        if (!IsVisible(position, viewport))
            FreeView(position);
    const auto [first, last] = CandidateRange(viewport);
    // Positions freed just above are still in used, but they failed the same test with the same
    // viewport, so skipping them loses nothing.
    for (int32_t p = first; p < last; ++p)
        if (!std::binary_search(used.begin(), used.end(), p) && IsVisible(p, viewport))
        {
            SetupView(p);
            PlaceView(p);
        }
}

// Ignores the reported value, as the offset is read from the content's position.
void RecycleListView::OnScroll(Engine::Vector2) { UpdateVisibleItems(); }

void RecycleListView::SetAdapter(std::shared_ptr<IListAdapter> adapter)
{
    _adapter = std::move(adapter);
    OnItemsChanged();
}

void RecycleListView::OnItemsChanged()
{
    if (!_adapter)
        return;
    CreateItems();
    SizeContent();
    // Without a scroll rect the content's own rect serves as viewport, so sizing it can change
    // what is visible; this second pass corrects the views.
    UpdateVisibleItems();
}

// Frees the old view before setting up a new one, as the item may have changed its view type and
// so its pool.
void RecycleListView::OnItemChanged(int32_t position)
{
    Source().Invalidate();
    SizeContent();
    FreeView(position);
    if (IsVisible(position))
        SetupView(position);
    const int32_t count = ItemsCount();
    // A new size shifts the items behind this one, so they are placed again, together with the new
    // view itself.
    for (int32_t p = position; p < count; ++p)
        PlaceView(p);
}

// Moves the views behind the gap down by one key without setting them up again, so they keep their
// content.
void RecycleListView::OnItemRemoved(int32_t position)
{
    Source().Invalidate();
    FreeView(position);
    SizeContent();
    // The adapter has already dropped the item, so the new count equals the old last index.
    // Removing 2 from positions 0 to 4 gives 4, and views 3 and 4 become 2 and 3.
    const int32_t oldLast = ItemsCount();
    for (int32_t q = position; q <= oldLast; ++q)
    {
        auto it = _usedItemsByPosition.find(q);
        if (it == _usedItemsByPosition.end())
            continue;
        ViewData data = it->second;
        _usedItemsByPosition.erase(it);
        // Going upwards, slot q - 1 has just been vacated, either by FreeView or by the previous
        // step.
        _usedItemsByPosition[q - 1] = data;
        PlaceView(q - 1);
    }
    UpdateVisibleItems();
}

// Covers an append: the count already includes the new item, so its position is the last one.
void RecycleListView::OnItemAdded() { OnItemAdded(ItemsCount() - 1); }

void RecycleListView::OnItemAdded(int32_t position)
{
    Source().Invalidate();
    SizeContent();
    // Runs downwards so that no view lands on an occupied key. Inserting at 2 into five items
    // makes the count 6, and views 4, 3, 2 become 5, 4, 3. For an append the loop does not run.
    for (int32_t k = ItemsCount() - 2; k >= position; --k)
    {
        auto it = _usedItemsByPosition.find(k);
        if (it == _usedItemsByPosition.end())
            continue;
        ViewData data = it->second;
        _usedItemsByPosition.erase(it);
        _usedItemsByPosition[k + 1] = data;
        PlaceView(k + 1);
    }
    // The inserted position has no view yet; this pass creates it if visible and frees views
    // pushed out of the viewport.
    UpdateVisibleItems();
}
} // namespace CodeBase::ApplicationLibrary::View
