#pragma once
// Base of everything a scene owns, and the generational handle that refers to it.
#include <cstdint>
#include <type_traits>

#include "Engine/Error.h"

namespace Engine
{
class Object;
struct DestroyAccess;

namespace detail
{
/// Slot table behind `Ref`: an object takes a slot when made and bumps its generation when it dies.
struct ObjectRegistry
{
    static void Register(Object* object, uint32_t& index, uint32_t& generation);
    static void Unregister(uint32_t index);
    static bool IsAlive(uint32_t index, uint32_t generation);
    static Object* Lookup(uint32_t index, uint32_t generation);
    static size_t LiveCount();
};
} // namespace detail

/// Non-copyable, non-movable base: the scene owns objects through unique_ptr and everybody else holds a Ref.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t RefIndex() const { return _refIndex; }
    uint32_t RefGeneration() const { return _refGeneration; }
    /// True between Destroy() and the end-of-frame destruction.
    bool IsDestroying() const { return _destroying; }

private:
    friend class World;
    friend struct DestroyAccess;
    uint32_t _refIndex = 0;
    uint32_t _refGeneration = 0;

protected:
    bool _destroying = false;
};

/// Generational handle: reads as null once its target is destroyed. Zero index is null.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (target)
        {
            _target = target;
            _index = static_cast<const Object*>(target)->RefIndex();
            _generation = static_cast<const Object*>(target)->RefGeneration();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    {
        if (U* p = other.Get())
            *this = Ref(static_cast<T*>(p));
    }

    /// The target, or nullptr when it is gone.
    T* Get() const { return (_index != 0 && detail::ObjectRegistry::IsAlive(_index, _generation)) ? _target : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    /// Throws NullReferenceError when the target is gone.
    T* operator->() const
    {
        T* p = Get();
        if (!p)
            throw NullReferenceError();
        return p;
    }
    T& operator*() const { return *operator->(); }
    void Reset() { *this = Ref(); }

    bool operator==(const Ref& other) const { return _index == other._index && _generation == other._generation; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

template <class T> Ref(T*) -> Ref<T>;
template <class T> Ref(T&) -> Ref<T>;

/// Checked downcast of a handle; null when the target is not a T.
template <class T, class U> Ref<T> RefCast(const Ref<U>& ref) { return Ref<T>(dynamic_cast<T*>(ref.Get())); }
} // namespace Engine
