#pragma once
// The payload of a bus message: a small dictionary from BundleKeys to values of any type.
//
// A Bundle is a value. Its dictionary is made on first use, and copies share it once it exists; a copy taken
// before that keeps no link, so a dictionary made later on one copy is not seen by the other.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "ApplicationLibrary/Common/BundleKeys.h"
#include "Engine/Error.h"

namespace CodeBase::ApplicationLibrary::Common
{
class Bundle
{
public:
    /// Stores the value under the key, replacing an earlier one, and returns this bundle so calls chain.
    /// A string literal is kept as std::string.
    template <class T> Bundle& Set(BundleKeys key, T&& value)
    {
        InitData();
        using Stored = std::decay_t<T>;
        if constexpr (std::is_same_v<Stored, const char*> || std::is_same_v<Stored, char*>)
            (*_data)[key] = std::string(value);
        else
            (*_data)[key] = Stored(std::forward<T>(value));
        return *this;
    }

    /// The value under the key, or T's default (0, false, null, empty) when the key is absent.
    /// Throws Engine::InvalidCastError when the value was stored with another type; a stored null reads as a
    /// null pointer or handle (an empty string as text) but not as a number, a bool or another value.
    template <class T> T Get(BundleKeys key) const
    {
        InitData();
        auto it = _data->find(key);
        if (it == _data->end())
            return T{};
        if (const T* value = std::any_cast<T>(&it->second))
            return *value;
        if (it->second.type() == typeid(std::nullptr_t))
        {
            // A stored null reads as a null pointer, handle or function; as text it reads empty (building a
            // string from a null pointer is undefined). Numbers and bools (which nullptr would construct as
            // false) and other values refuse it below.
            if constexpr (std::is_class_v<T> && std::is_constructible_v<T, const char*>)
                return T{};
            else if constexpr (!std::is_arithmetic_v<T> && std::is_constructible_v<T, std::nullptr_t>)
                return T(nullptr);
        }
        ThrowInvalidCast(key, it->second.type(), typeid(T));
    }

    /// Makes the dictionary when there is none.
    void InitData() const;
    /// Empties the dictionary when there is one.
    void Clear();

private:
    [[noreturn]] static void ThrowInvalidCast(BundleKeys key, const std::type_info& stored,
                                              const std::type_info& requested);

    // Lazily made, also by Get: reading a bundle is still a first use of it.
    mutable std::shared_ptr<std::map<BundleKeys, std::any>> _data;
};
} // namespace CodeBase::ApplicationLibrary::Common
