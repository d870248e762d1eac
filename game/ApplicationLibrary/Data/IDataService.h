#pragma once
// The typed key-value store of all progress, as the game sees it.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/DateTime.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService
{
public:
    virtual ~IDataService() = default;

    /// The stored text, or "" for an absent key.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    /// The stored value, or 0 for an absent key (which stays absent).
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual void SetLong(std::string_view key, int64_t value) = 0;
    /// Adds to the stored value (0 when absent), stores the sum and returns it.
    virtual int64_t AppendLong(std::string_view key, int64_t value) = 0;
    /// The stored value, or 0.0 for an absent key.
    virtual double GetDouble(std::string_view key) const = 0;
    virtual void SetDouble(std::string_view key, double value) = 0;
    virtual double AppendDouble(std::string_view key, double value) = 0;
    /// The date-time stored as "MM/dd/yyyy HH:mm:ss"; the minimum date-time for an absent key. Text in any other
    /// form throws Engine::FormatError.
    virtual Engine::DateTime GetDateTime(std::string_view key) const = 0;
    /// Stored to the second.
    virtual void SetDateTime(std::string_view key, Engine::DateTime value) = 0;

protected:
    IDataService() = default;
    IDataService(const IDataService&) = default;
    IDataService& operator=(const IDataService&) = default;
};
} // namespace CodeBase::ApplicationLibrary::Data
