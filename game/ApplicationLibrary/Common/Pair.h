#pragma once
// A key and a value kept together in configuration data (the perk icon list of the upgrades map).
namespace CodeBase::ApplicationLibrary::Common
{
template <class TKey, class TValue> struct Pair
{
    TKey Key{};
    TValue Value{};
};
} // namespace CodeBase::ApplicationLibrary::Common
