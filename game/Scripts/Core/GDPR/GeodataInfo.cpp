/*
 * Copies a parsed geolocation reply into plain fields, checking each member's type before reading
 * it, so an incomplete or odd reply gives defaults instead of a json exception.
 */
#include "Scripts/Core/GDPR/GeodataInfo.h"

#include <cmath>

namespace Core::GDPR
{
namespace
{
std::string Text(const nlohmann::json& reply, const char* key)
{
    const auto it = reply.find(key);
    return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The one bound of 180 serves both coordinates: 179.5 is kept, while 200 gives 0, the same value
// as a missing member. Integers count as numbers too, so 51 reads as 51.0.
float Coordinate(const nlohmann::json& reply, const char* key)
{
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_number())
        return 0.0f;
    const double value = it->get<double>();
    return std::isfinite(value) && std::fabs(value) <= 180.0 ? static_cast<float>(value) : 0.0f;
}
} // namespace

GeodataInfo GeodataInfo::FromJson(const nlohmann::json& reply)
{
    GeodataInfo info;
    // A reply that is an array, a string or null returns with every field at its default.
    if (!reply.is_object())
        return info;
    info.businessName = Text(reply, "businessName");
    info.businessWebsite = Text(reply, "businessWebsite");
    info.city = Text(reply, "city");
    info.continent = Text(reply, "continent");
    info.country = Text(reply, "country");
    info.countryCode = Text(reply, "countryCode");
    info.ipName = Text(reply, "ipName");
    info.ipType = Text(reply, "ipType");
    info.isp = Text(reply, "isp");
    info.lat = Coordinate(reply, "lat");
    info.lon = Coordinate(reply, "lon");
    info.org = Text(reply, "org");
    info.query = Text(reply, "query");
    info.region = Text(reply, "region");
    info.status = Text(reply, "status");
    return info;
}
} // namespace Core::GDPR
