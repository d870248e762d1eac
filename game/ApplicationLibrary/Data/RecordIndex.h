#pragma once
// A hash table from a record's text key to the shared record, for tables of many rows read at once: open
// addressing with linear probing, so putting a row costs one probe into a flat array instead of a node of its
// own, and the key is the record's own name, never a copy.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace CodeBase::ApplicationLibrary::Data
{
/// T has `Key()` returning its text key; a record's key must not change while it is in the index.
template <class T> class RecordIndex
{
public:
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    /// Makes room for `count` records without growing on the way.
    void reserve(size_t count)
    {
        if (count * 2 > _slots.size())
            Rehash(SlotsFor(count));
    }
    void clear()
    {
        std::vector<Slot>().swap(_slots);
        _size = 0;
    }

    /// The record under the key, or null.
    const std::shared_ptr<T>* find(std::string_view key) const
    {
        const size_t slot = FindSlot(key);
        return slot == NotFound ? nullptr : &_slots[slot].record;
    }
    /// Puts the record under its key, in place of the record there, if any.
    void insert_or_assign(std::shared_ptr<T> record)
    {
        if ((_size + 1) * 2 > _slots.size())
            Rehash(SlotsFor(_size + 1));
        const size_t hash = Hash(record->Key()); // before the record is moved into the call
        Place(hash, std::move(record));
    }
    /// Puts every record of the block, in order (a later one of a key replaces an earlier one), each sharing the
    /// ownership of the block.
    void insert_block(const std::shared_ptr<std::vector<T>>& block)
    {
        const size_t count = block->size();
        reserve(_size + count);
        std::vector<size_t> hashes(count);
        for (size_t i = 0; i < count; ++i)
            hashes[i] = Hash((*block)[i].Key());
        // The slots are scattered over a large array: ask for a later record's slot while this one is placed.
        constexpr size_t Ahead = 16;
        for (size_t i = 0; i < count; ++i)
        {
            if (i + Ahead < count)
                __builtin_prefetch(&_slots[hashes[i + Ahead] & Mask()]);
            Place(hashes[i], std::shared_ptr<T>(block, &(*block)[i]));
        }
    }

    void erase(std::string_view key)
    {
        size_t hole = FindSlot(key);
        if (hole == NotFound)
            return;
        // Backward shift: every later record of the run that may sit in the hole moves up, so no lookup stops short.
        for (size_t next = (hole + 1) & Mask(); _slots[next].record; next = (next + 1) & Mask())
        {
            const size_t home = _slots[next].hash & Mask();
            if (((next - home) & Mask()) >= ((next - hole) & Mask()))
            {
                _slots[hole] = std::move(_slots[next]);
                hole = next;
            }
        }
        _slots[hole] = Slot{};
        --_size;
    }
    /// Calls `fn(const std::shared_ptr<T>&)` for every record, in no particular order.
    template <class Fn> void for_each(Fn&& fn) const
    {
        for (const Slot& slot : _slots)
            if (slot.record)
                fn(slot.record);
    }

private:
    struct Slot
    {
        std::shared_ptr<T> record; // null in a free slot
        size_t hash = 0;
        Slot() = default;
        Slot(size_t h, std::shared_ptr<T> r) : record(std::move(r)), hash(h) {}
    };

    static constexpr size_t NotFound = static_cast<size_t>(-1);

    size_t FindSlot(std::string_view key) const
    {
        if (_slots.empty())
            return NotFound;
        const size_t hash = Hash(key);
        for (size_t i = hash & Mask();; i = (i + 1) & Mask())
        {
            const Slot& slot = _slots[i];
            if (!slot.record)
                return NotFound;
            if (slot.hash == hash && slot.record->Key() == key)
                return i;
        }
    }
    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    /// A power of two at least twice the count: at most half the slots are in use.
    static size_t SlotsFor(size_t count)
    {
        size_t slots = 16;
        while (slots < count * 2)
            slots *= 2;
        return slots;
    }
    size_t Mask() const { return _slots.size() - 1; }
    /// Room is made already.
    void Place(size_t hash, std::shared_ptr<T> record)
    {
        for (size_t i = hash & Mask();; i = (i + 1) & Mask())
        {
            Slot& slot = _slots[i];
            if (!slot.record)
            {
                slot = Slot{hash, std::move(record)};
                ++_size;
                return;
            }
            if (slot.hash == hash && slot.record->Key() == record->Key())
            {
                slot.record = std::move(record);
                return;
            }
        }
    }
    void Rehash(size_t slots)
    {
        std::vector<Slot> old(slots);
        old.swap(_slots);
        for (Slot& slot : old)
            if (slot.record)
                for (size_t i = slot.hash & Mask();; i = (i + 1) & Mask())
                    if (!_slots[i].record)
                    {
                        _slots[i] = std::move(slot);
                        break;
                    }
    }

    std::vector<Slot> _slots; // empty or a power of two
    size_t _size = 0;
};
} // namespace CodeBase::ApplicationLibrary::Data
