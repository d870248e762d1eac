#pragma once
// Attributes attached to enumeration values.
//
// An enumeration declares the attributes of one type for its values with a table function found by
// argument-dependent lookup, beside the enumeration:
//
//   struct IconAttribute { std::string_view sprite; };
//   inline std::span<const EnumAttribute<Booster, IconAttribute>> NhEnumAttributes(Booster*, IconAttribute*)
//   {
//       static constexpr EnumAttribute<Booster, IconAttribute> table[] = {{Booster::RAVEN, {"raven"}}};
//       return table;
//   }
//
// A value may carry attributes of several types (one table per type); a type without a table for the
// enumeration simply gives no attribute.
#include <span>
#include <string>
#include <type_traits>

#include "Engine/Enum.h"
#include "Engine/Error.h"

namespace CodeBase::ApplicationLibrary::Utils
{
template <class E, class A> struct EnumAttribute
{
    E value;
    A attribute;
};

template <class E, class A>
concept HasEnumAttributes = std::is_enum_v<E> && requires
{
    {
        NhEnumAttributes(static_cast<E*>(nullptr), static_cast<A*>(nullptr))
        } -> std::convertible_to<std::span<const EnumAttribute<E, A>>>;
};

class ReflectionUtils
{
public:
    ReflectionUtils() = delete;

    /// The single attribute of type T declared on the value e; null when it has none. A value that declares
    /// more than one attribute of type T is an error (Engine::InvalidOperationError).
    template <class T, class E>
    requires std::is_enum_v<E>
    static const T* GetAttribute(E e)
    {
        if constexpr (!HasEnumAttributes<E, T>)
        {
            return nullptr;
        }
        else
        {
            std::span<const EnumAttribute<E, T>> table =
                NhEnumAttributes(static_cast<E*>(nullptr), static_cast<T*>(nullptr));
            const T* found = nullptr;
            for (const auto& entry : table)
            {
                if (entry.value != e)
                    continue;
                if (found)
                    throw Engine::InvalidOperationError("More than one attribute of the same type on " + ValueName(e));
                found = &entry.attribute;
            }
            return found;
        }
    }

private:
    template <class E> static std::string ValueName(E e)
    {
        if constexpr (Engine::NamedEnum<E>)
            return std::string(Engine::EnumTypeName<E>()) + "." + Engine::EnumName(e);
        else
            return "value " + std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(e)));
    }
};
} // namespace CodeBase::ApplicationLibrary::Utils
