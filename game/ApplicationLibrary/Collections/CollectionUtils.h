#pragma once
// Helpers over containers and enumerations.
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Enum.h"
#include "Engine/Error.h"
#include "Engine/Random.h"

namespace CodeBase::ApplicationLibrary::Collections
{
class CollectionUtils
{
public:
    CollectionUtils() = delete;

    /// The value under key, or the mapped type's default when the key is absent.
    template <class Map>
    static typename Map::mapped_type GetOrDefault(const Map& dict, const typename Map::key_type& key)
    {
        auto it = dict.find(key);
        return it != dict.end() ? it->second : typename Map::mapped_type{};
    }

    /// The element at the engine's integer random in [max(minIndex, 0), maxIndex), or up to the end of the
    /// collection when maxIndex < 0. An empty range draws its lower bound; an index outside the collection
    /// throws Engine::ArgumentOutOfRangeError.
    template <class List>
    static const typename List::value_type& Random(const List& collection, int minIndex, int maxIndex)
    {
        const int count = static_cast<int>(collection.size());
        const int lower = std::max(minIndex, 0);
        const int index = Engine::Random::Range(lower, maxIndex < 0 ? count : maxIndex);
        if (index < 0 || index >= count)
            throw Engine::ArgumentOutOfRangeError("index " + std::to_string(index) + ": Valid range: from 0 to " +
                                                  std::to_string(count - 1));
        return collection[static_cast<size_t>(index)];
    }

    /// A random value of the enumeration.
    template <Engine::NamedEnum T> static T Random()
    {
        const std::vector<T> values = Values<T>();
        return Random(values, -1, -1);
    }

    /// The last min(count, size) elements in their order; count <= 0 gives an empty list.
    template <class T> static std::vector<T> TakeLast(const std::vector<T>& list, int count)
    {
        if (count <= 0)
            return {};
        const size_t taken = std::min(static_cast<size_t>(count), list.size());
        return std::vector<T>(list.end() - static_cast<std::ptrdiff_t>(taken), list.end());
    }

    /// Every value of the enumeration in ascending value (aliases included).
    template <Engine::NamedEnum T> static std::vector<T> Values()
    {
        constexpr auto values = Engine::EnumValues<T>();
        std::vector<T> out(values.begin(), values.end());
        std::stable_sort(out.begin(), out.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return out;
    }
};
} // namespace CodeBase::ApplicationLibrary::Collections
