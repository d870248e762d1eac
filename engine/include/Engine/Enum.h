/*
 * Expands one list macro twice, first into the enumerators and then into a constexpr array of
 * value and name pairs, so the two cannot drift apart. The generated functions take a null pointer
 * to the enumeration purely as a tag, which lets argument-dependent lookup pick the right table
 * from any namespace. The templates below reach the table through EnumEntries and scan it from the
 * front, so list order decides both the output order and which entry wins when two share a number.
 */
#pragma once
// Name tables for enumerations. Each enumeration is written once as an X-macro list:
//
//   #define MY_COLORS(X) X(RED, 1) X(GREEN, 2)
//   NH_ENUM(Color, int32_t, MY_COLORS)
//
// which declares `enum class Color : int32_t { RED = 1, GREEN = 2 }` and its table, found by
// Engine::EnumName, Engine::EnumParse, Engine::EnumValues and Engine::EnumIsDefined.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine
{
// The name views the string literal made by the macro, so it stays valid for the whole program and
// can be copied freely.
template <class E> struct EnumEntry
{
    E value;
    std::string_view name;
};
} // namespace Engine

#define NH_ENUM_VALUE_(name, number) name = number,
// The list passes only a name and a number, so the enumeration is reached through the alias
// EnumType_ that the enclosing function sets. X(RED, 1) becomes {EnumType_::RED, "RED"}.
#define NH_ENUM_ENTRY_(name, number) {EnumType_::name, #name},
// The list needs at least one entry, because std::to_array cannot deduce an array from empty
// braces.
#define NH_ENUM(Name, Underlying, LIST)                                                                                \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        LIST(NH_ENUM_VALUE_)                                                                                           \
    };                                                                                                                 \
    inline constexpr auto NhEnumEntries(Name*)                                                                         \
    {                                                                                                                  \
        using EnumType_ = Name;                                                                                        \
        return std::to_array<::Engine::EnumEntry<Name>>({LIST(NH_ENUM_ENTRY_)});                                       \
    }                                                                                                                  \
    inline constexpr std::string_view NhEnumTypeName(Name*) { return #Name; }

/// The same inside a class: the table functions are hidden friends, found through the enumeration.
#define NH_NESTED_ENUM(Name, Underlying, LIST)                                                                         \
    enum class Name : Underlying                                                                                       \
    {                                                                                                                  \
        LIST(NH_ENUM_VALUE_)                                                                                           \
    };                                                                                                                 \
    friend constexpr auto NhEnumEntries(Name*)                                                                         \
    {                                                                                                                  \
        using EnumType_ = Name;                                                                                        \
        return std::to_array<::Engine::EnumEntry<Name>>({LIST(NH_ENUM_ENTRY_)});                                       \
    }                                                                                                                  \
    friend constexpr std::string_view NhEnumTypeName(Name*) { return #Name; }

namespace Engine
{
// Holds only for enumerations declared through one of the two macros; a plain enum has no table
// function to find and is rejected at the call.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    NhEnumEntries(static_cast<E*>(nullptr));
};

template <NamedEnum E> constexpr auto EnumEntries() { return NhEnumEntries(static_cast<E*>(nullptr)); }
template <NamedEnum E> constexpr std::string_view EnumTypeName() { return NhEnumTypeName(static_cast<E*>(nullptr)); }

/// The value's name; an undefined value gives its number as text.
template <NamedEnum E> std::string EnumName(E value)
{
    // With two names for one number, the first in the list is returned.
    for (const auto& e : EnumEntries<E>())
        if (e.value == value)
            return std::string(e.name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}
template <NamedEnum E> constexpr bool EnumIsDefined(E value)
{
    // Gaps count as undefined: with RED = 1 and GREEN = 2, a Color cast from 3 gives false.
    for (const auto& e : EnumEntries<E>())
        if (e.value == value)
            return true;
    return false;
}
/// By exact name.
template <NamedEnum E> constexpr std::optional<E> EnumParse(std::string_view name)
{
    // Case matters and numbers are not read as text, so "red" and "1" both give an empty result
    // for Color.
    for (const auto& e : EnumEntries<E>())
        if (e.name == name)
            return e.value;
    return std::nullopt;
}
template <NamedEnum E> constexpr std::optional<E> EnumFromNumber(long long number)
{
    // The table value is widened rather than the number narrowed, so 257 cannot wrap round to
    // match 1 in an enumeration stored in uint8_t.
    for (const auto& e : EnumEntries<E>())
        if (static_cast<long long>(static_cast<std::underlying_type_t<E>>(e.value)) == number)
            return e.value;
    return std::nullopt;
}
template <NamedEnum E> constexpr auto EnumValues()
{
    // Must be constexpr, since its size becomes the length of the returned array.
    constexpr auto entries = EnumEntries<E>();
    std::array<E, entries.size()> out{};
    for (size_t i = 0; i < entries.size(); ++i)
        out[i] = entries[i].value;
    return out;
}
/// Allowed names joined by ", " (for error messages).
template <NamedEnum E> std::string EnumAllowedNames()
{
    std::string out;
    for (const auto& e : EnumEntries<E>())
    {
        // The text is empty only before the first name, so no separator leads or trails: Color
        // gives "RED, GREEN".
        if (!out.empty())
            out += ", ";
        out += e.name;
    }
    return out;
}
} // namespace Engine
