/*
 * Keeps a text under a text key, relying on the base for columns, parameters and hash text.
 */
#pragma once
#include <string>

#include "ApplicationLibrary/Data/HashedData.h"

namespace CodeBase::ApplicationLibrary::Data
{
class HashedString final : public HashedData<std::string>
{
public:
    // Needed by FromRow, which fills an empty record, and by ValueOf, which asks one for the
    // default.
    HashedString() = default;
    /// The default value and an empty hash.
    explicit HashedString(std::string prefName) : HashedData(std::move(prefName), std::string(), std::string()) {}
    HashedString(std::string prefName, std::string value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash))
    {
    }

    bool IsDefault() const override;
    // By value, so the result outlives the temporary record ValueOf calls it on.
    std::string GetDefault() const override { return std::string(); }

    static const Engine::SqlTable& Table();
    static HashedString FromRow(const Engine::SqlRow& row);
};
} // namespace CodeBase::ApplicationLibrary::Data
