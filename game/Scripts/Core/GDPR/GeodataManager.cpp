/*
 * Asks the geolocation service where the player is and turns each kind of failure into an empty
 * result. GetCountry and IsGdprGeodata both go through GetGeodata, which builds the address, sends
 * at most one request and checks the reply step by step. Nothing is cached, so each call asks
 * again. The request function and the endpoint override are plain statics read during the call, so
 * they are set before it runs.
 */
#include "Scripts/Core/GDPR/GeodataManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "Engine/Log.h"
#include "Scripts/Core/GDPR/GeodataSettings.h"

namespace Core::GDPR
{
void GeodataManager::SetFetch(Fetch fetch) { _fetch = std::move(fetch); }
void GeodataManager::SetEndpoint(std::optional<std::string> endpoint) { _endpoint = std::move(endpoint); }

std::string GeodataManager::IP_GEO_API_URL()
{
    // The asset's endpoint is checked to be https when it loads; one set in memory is a test's own.
    std::string endpoint = _endpoint ? *_endpoint : GeodataSettings::Load().endpoint;
    // Without this return an unset endpoint would give the bare path "/json/", and GetGeodata
    // would no longer see an empty address.
    if (endpoint.empty())
        return {};
    while (!endpoint.empty() && endpoint.back() == '/')
        endpoint.pop_back();
    return endpoint + std::string(IpGeoApiPath);
}

std::optional<GeodataInfo> GeodataManager::GetGeodata()
{
    // The address is built inside the try as well, because loading the settings asset throws when
    // it is malformed.
    try
    {
        const std::string url = IP_GEO_API_URL();
        if (url.empty())
        {
            Engine::Log::Info("[GDPR] no geolocation service is set; the region stays unknown");
            return std::nullopt;
        }
        const Engine::HttpResponse response =
            _fetch ? _fetch(url, RequestTimeoutMs) : Engine::Http::Get(url, RequestTimeoutMs);
        if (!response.error.empty())
        {
            Engine::Log::Warning("[GDPR] the geolocation request failed: " + response.error);
            return std::nullopt;
        }
        if (response.status != 200)
        {
            Engine::Log::Warning("[GDPR] the geolocation service answered with status " +
                                 std::to_string(response.status));
            return std::nullopt;
        }
        if (response.body.size() > Engine::Http::MaxReplyBytes)
        {
            Engine::Log::Warning("[GDPR] the geolocation reply is larger than the allowed size");
            return std::nullopt;
        }
        // With exceptions turned off, a parse failure yields a discarded value, which is not an
        // object, so the next check catches broken JSON too.
        const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
        if (!reply.is_object())
        {
            Engine::Log::Warning("[GDPR] the geolocation reply is not a JSON object");
            return std::nullopt;
        }
        return GeodataInfo::FromJson(reply);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Warning(std::string("[GDPR] the geolocation request failed: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> GeodataManager::GetCountry()
{
    if (auto info = GetGeodata())
        return info->GetCountry();
    return std::nullopt;
}

bool GeodataManager::IsGdprGeodata()
{
    const auto info = GetGeodata();
    // Without a reply the region is unknown: consent is asked for, and nobody's answer is made up.
    if (!info)
        return true;
    std::string code = info->GetCountryCode();
    // The list is in lower case, so "DE" becomes "de" before the search. The unsigned char
    // parameter matters because tolower is undefined for negative values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(_gdprCountryCodeList.begin(), _gdprCountryCodeList.end(), code) != _gdprCountryCodeList.end();
}
} // namespace Core::GDPR
