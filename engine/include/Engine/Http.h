#pragma once
// A small HTTP client: blocking GET over https (or http) with a time-out. Certificates and host names are
// checked; a reply longer than MaxReplyBytes is cut off as an error. Errors are returned, never thrown.
#include <string>
#include <string_view>

namespace Engine
{
struct HttpResponse
{
    /// The HTTP status; 0 when no reply arrived.
    int status = 0;
    std::string body;
    /// Why the request failed (no connection, time-out, certificate, reply too large, bad address); empty
    /// when a reply arrived, whatever its status.
    std::string error;

    /// A reply with a 2xx status.
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http
{
inline constexpr size_t MaxReplyBytes = 64 * 1024;
inline constexpr int DefaultTimeoutMs = 5000;

/// Blocks the calling thread for up to `timeoutMs` (connection and transfer together). Only http: and https:
/// addresses are fetched; redirects are followed up to 5 times, to http: or https: only.
HttpResponse Get(std::string_view url, int timeoutMs = DefaultTimeoutMs);
} // namespace Http
} // namespace Engine
