/*
 * Keeps a 64-bit integer under a text key, with storage handled by the base and the type's own
 * default and table added here.
 */
#pragma once
#include <string>

#include "ApplicationLibrary/Data/HashedData.h"

namespace CodeBase::ApplicationLibrary::Data
{
// The key is text although the value is an integer, so RecordTable hashes it and never assigns a
// next key.
class HashedLong final : public HashedData<int64_t>
{
public:
    HashedLong() = default;
    /// The default value and an empty hash.
    explicit HashedLong(std::string prefName) : HashedData(std::move(prefName), 0, std::string()) {}
    HashedLong(std::string prefName, int64_t value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash))
    {
    }

    bool IsDefault() const override;
    int64_t GetDefault() const override { return 0; }

    static const Engine::SqlTable& Table();
    static HashedLong FromRow(const Engine::SqlRow& row);
};
} // namespace CodeBase::ApplicationLibrary::Data
