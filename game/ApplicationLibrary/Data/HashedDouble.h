/*
 * Keeps a double under a text key, taking row layout and hash text from the base and adding the
 * default, the table and the row reader.
 */
#pragma once
#include <string>

#include "ApplicationLibrary/Data/HashedData.h"

namespace CodeBase::ApplicationLibrary::Data
{
class HashedDouble final : public HashedData<double>
{
public:
    HashedDouble() = default;
    /// The default value and an empty hash.
    explicit HashedDouble(std::string prefName) : HashedData(std::move(prefName), 0.0, std::string()) {}
    HashedDouble(std::string prefName, double value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash))
    {
    }

    bool IsDefault() const override;
    // Reset restores this value, and ReadRow falls back to it when the Value column is NULL.
    double GetDefault() const override { return 0.0; }

    static const Engine::SqlTable& Table();
    static HashedDouble FromRow(const Engine::SqlRow& row);
};
} // namespace CodeBase::ApplicationLibrary::Data
