/*
 * Tracks live objects in numbered slots so that a handle, an index with a generation, can tell
 * whether its object still exists. Constructing an Object takes a slot and destroying it frees
 * that slot under a new generation. The registry has no lock, so its use must not overlap between
 * threads.
 */
#include "Engine/Object.h"

#include <vector>

#include "Engine/Delegate.h"

namespace Engine
{
namespace
{
struct Slot
{
    uint32_t generation = 1;
    Object* object = nullptr;
};

struct Registry
{
    std::vector<Slot> slots{Slot{}}; // index 0 stays null
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Registry& R()
{
    static Registry registry;
    return registry;
}
} // namespace

namespace detail
{
void ObjectRegistry::Register(Object* object, uint32_t& index, uint32_t& generation)
{
    auto& r = R();
    if (!r.freeList.empty())
    {
        // Freed slots are reused, latest first. If slot 5 was freed at generation 1, its next
        // object gets generation 2, and an old handle (5, 1) no longer matches.
        index = r.freeList.back();
        r.freeList.pop_back();
    }
    else
    {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = object;
    generation = r.slots[index].generation;
    ++r.live;
}

void ObjectRegistry::Unregister(uint32_t index)
{
    auto& r = R();
    if (index == 0 || index >= r.slots.size())
        return;
    r.slots[index].object = nullptr;
    ++r.slots[index].generation;
    // On wrap-around generation 0 is skipped, so a handle with generation 0 matches no slot.
    if (r.slots[index].generation == 0)
        r.slots[index].generation = 1;
    r.freeList.push_back(index);
    --r.live;
}

bool ObjectRegistry::IsAlive(uint32_t index, uint32_t generation)
{
    auto& r = R();
    return index < r.slots.size() && r.slots[index].generation == generation && r.slots[index].object != nullptr;
}

Object* ObjectRegistry::Lookup(uint32_t index, uint32_t generation)
{
    return IsAlive(index, generation) ? R().slots[index].object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return R().live; }

uint64_t NextDelegateId()
{
    // Counting starts at 1, which leaves 0 free.
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace detail

Object::Object() { detail::ObjectRegistry::Register(this, _refIndex, _refGeneration); }
// The base destructor runs after those of derived classes, so handles still resolve while they
// run.
Object::~Object() { detail::ObjectRegistry::Unregister(_refIndex); }
} // namespace Engine
