#pragma once
// Whether the player's public address lies in a region whose law asks for consent to personal data (the
// European Union and the United Kingdom), from the geolocation service of GeodataSettings.
//
// GetGeodata blocks the calling thread for up to the five-second time-out and the transfer: a caller runs it on
// a worker thread, never on the main thread, which it would freeze. Nothing in the game calls it yet.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Http.h"
#include "Scripts/Core/GDPR/GeodataInfo.h"

namespace Core::GDPR
{
class GeodataManager
{
public:
    /// The path of the service's address, after the host of GeodataSettings.endpoint.
    static constexpr std::string_view IpGeoApiPath = "/json/";
    static constexpr int RequestTimeoutMs = 5000;

    /// The request, shaped as Engine::Http::Get (the default); tests script it.
    using Fetch = std::function<Engine::HttpResponse(std::string_view url, int timeoutMs)>;

    /// The service's address: the endpoint's host and "/json/"; empty while no endpoint is set.
    static std::string IP_GEO_API_URL();
    /// The reply of a GET of IP_GEO_API_URL: a status 200 whose body is a JSON object. No endpoint, no
    /// connection, a time-out, another status, a reply above 64 KiB or one that is not a JSON object give
    /// none and one log line (never the reply: it holds the player's address and position). Never throws.
    static std::optional<GeodataInfo> GetGeodata();
    /// The reply's country; none without a reply.
    static std::optional<std::string> GetCountry();
    /// True when the reply's country code is one of the consent regions, and when there is no reply (the
    /// region is unknown, so consent is asked for); the stored consent flag is left as it is.
    static bool IsGdprGeodata();

    /// For tests: the request (null: Engine::Http::Get) and an endpoint in place of the asset's (none: the
    /// asset's; one set here is used as it stands, so a test may point it at a loopback server).
    static void SetFetch(Fetch fetch);
    static void SetEndpoint(std::optional<std::string> endpoint);

    /// The codes of the consent regions, lower case: the 27 member states of the European Union and the UK.
    static constexpr std::array<std::string_view, 28> _gdprCountryCodeList = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie",
        "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "gb"};

private:
    static inline Fetch _fetch;
    static inline std::optional<std::string> _endpoint;
};
} // namespace Core::GDPR
