#pragma once
// A generic free list: Obtain takes the oldest free object or makes a new one, Free keeps up to Max free objects.
// Nothing is activated, deactivated or destroyed on the way in or out; callers do that for scene objects.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "Engine/Object.h"
#include "Scripts/ObjectPools/IPoolable.h"

namespace PoolDetail
{
template <class T> struct IsRef : std::false_type
{
};
template <class U> struct IsRef<Engine::Ref<U>> : std::true_type
{
};
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
};

template <class U> IPoolable* AsPoolable(U* object)
{
    if constexpr (std::is_base_of_v<IPoolable, U>)
        return object;
    else if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<IPoolable*>(object);
    else
        return nullptr;
}

template <class U> U* Raw(const Engine::Ref<U>& ref) { return ref.Get(); }
template <class U> U* Raw(const std::shared_ptr<U>& ptr) { return ptr.get(); }

template <class T> bool IsNull(const T& object)
{
    if constexpr (std::is_pointer_v<T>)
        return object == nullptr;
    else if constexpr (IsRef<T>::value || IsSharedPtr<T>::value)
        return Raw(object) == nullptr;
    else
        return false;
}
template <class T> IPoolable* PoolableOf(T& object)
{
    if constexpr (std::is_pointer_v<T>)
        return AsPoolable(object);
    else if constexpr (IsRef<T>::value || IsSharedPtr<T>::value)
        return AsPoolable(Raw(object));
    else if constexpr (std::is_base_of_v<IPoolable, T>)
        return &object;
    else
        return nullptr;
}
} // namespace PoolDetail

template <class T> class Pool
{
public:
    /// Capacity 16, no limit on free objects.
    Pool() : Pool(16) {}
    explicit Pool(int32_t initialCapacity) : Pool(initialCapacity, std::numeric_limits<int32_t>::max()) {}
    Pool(int32_t initialCapacity, int32_t max) : _max(max) { (void)initialCapacity; }
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Largest number of free objects kept.
    int32_t Max() const { return _max; }
    /// Highest free count reached.
    int32_t Peak() const { return _peak; }
    void SetPeak(int32_t value) { _peak = value; }

    /// The oldest free object, or a new one when none is free.
    T Obtain()
    {
        if (_freeObjects.empty())
            return NewObject();
        T object = std::move(_freeObjects.front());
        _freeObjects.pop_front();
        return object;
    }

    /// Keeps the object while fewer than Max are free (else drops it without destroying it); an IPoolable is
    /// then Reset. A null object throws std::invalid_argument "object cannot be null.".
    void Free(T poolObject)
    {
        if (PoolDetail::IsNull(poolObject))
            throw std::invalid_argument("object cannot be null.");
        IPoolable* poolable = PoolDetail::PoolableOf(poolObject);
        if (GetFree() < _max)
        {
            _freeObjects.push_back(std::move(poolObject));
            if (GetFree() > _peak)
                _peak = GetFree();
        }
        if (poolable)
            poolable->Reset();
    }

    /// Destroy on every free object in queue order, then forgets them; objects handed out are untouched.
    void Clear()
    {
        for (auto& object : _freeObjects)
            Destroy(object);
        _freeObjects.clear();
    }

    void ForeachFreeObject(const std::function<void(T&)>& action)
    {
        if (!action)
            return;
        for (auto& object : _freeObjects)
            action(object);
    }

    int32_t GetFree() const { return static_cast<int32_t>(_freeObjects.size()); }

protected:
    virtual T NewObject() = 0;
    virtual void Destroy(T& object) { (void)object; }

private:
    std::deque<T> _freeObjects;
    int32_t _max;
    int32_t _peak = 0;
};
