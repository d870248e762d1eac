#pragma once
// The reply of the geolocation service: one JSON object whose members are read by name.
#include <string>

#include <nlohmann/json.hpp>

namespace Core::GDPR
{
class GeodataInfo
{
public:
    /// Members missing from the reply, or of another type, stay empty (0 for the two coordinates).
    static GeodataInfo FromJson(const nlohmann::json& reply);

    const std::string& GetContinentName() const { return continent; }
    const std::string& GetCountry() const { return country; }
    const std::string& GetCountryCode() const { return countryCode; }

    std::string businessName;
    std::string businessWebsite;
    std::string city;
    std::string continent;
    std::string country;
    std::string countryCode;
    std::string ipName;
    std::string ipType;
    std::string isp;
    float lat = 0.0f;
    float lon = 0.0f;
    std::string org;
    std::string query;
    std::string region;
    std::string status;
};
} // namespace Core::GDPR
