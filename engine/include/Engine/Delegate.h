/*
 * Wraps a callable in std::function and keeps beside it the key that equality reads, since
 * std::function targets cannot be compared with each other. The member-function constructors fill
 * the object, type and method bytes; the callable constructor draws an id instead. Calls use only
 * the wrapped function, comparisons only the key.
 */
#pragma once
// Delegates with identity: made from (object, member function) they compare equal when both match, which is how
// the bus, delayed callbacks and events remove handlers; made from a callable they get a unique identity that
// copies share.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine
{
namespace detail
{
uint64_t NextDelegateId();
}

template <class Sig> class Delegate;

template <class R, class... A> class Delegate<R(A...)>
{
public:
    Delegate() = default;

    // The object is held as a raw pointer and not owned, so it must outlive every call.
    template <class C> Delegate(C* object, R (C::*method)(A...))
        : _fn([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); }),
          _object(object), _type(&typeid(C))
    {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method, &method, sizeof(method));
    }
    template <class C> Delegate(const C* object, R (C::*method)(A...) const)
        : _fn([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); }),
          _object(object), _type(&typeid(C))
    {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method, &method, sizeof(method));
    }
    template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Delegate>) Delegate(F&& fn)
        : _fn(std::forward<F>(fn)), _id(detail::NextDelegateId())
    {
    }

    R operator()(A... args) const { return _fn(std::forward<A>(args)...); }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    const void* target() const { return _object; }

    bool operator==(const Delegate& other) const
    {
        // The type counts too, because an object and its base or first member can share an
        // address.
        if (_object || other._object)
            return _object == other._object && _type && other._type && *_type == *other._type &&
                   std::memcmp(_method, other._method, sizeof(_method)) == 0;
        // Id 0 marks an empty delegate, which therefore equals nothing, not even another empty
        // one.
        return _id != 0 && _id == other._id;
    }

private:
    std::function<R(A...)> _fn;
    const void* _object = nullptr;
    const std::type_info* _type = nullptr;
    // Zero-filled, so the bytes past a shorter member pointer still match in memcmp.
    alignas(void*) unsigned char _method[2 * sizeof(void*)] = {};
    uint64_t _id = 0;
};
} // namespace Engine
