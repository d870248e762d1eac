/*
 * Fetches an http or https address with libcurl, blocking the caller until the transfer ends. Get
 * hands a Sink to libcurl, which fills it through Write, and moves the body into the response at
 * the end. Failures are logged or returned as text in the response's error, and a completed
 * transfer with a status such as 404 is not one of them.
 */
#include "Engine/Http.h"
#include "Core/TextChars.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "Engine/Log.h"

namespace Engine::Http
{
namespace
{
struct Sink
{
    std::string body;
    bool overflow = false;
};

// libcurl calls this once per received piece. Returning fewer bytes than offered aborts the
// transfer, so the limit is checked before appending.
size_t Write(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    if (sink->body.size() + bytes > MaxReplyBytes)
    {
        sink->overflow = true;
        return 0; // makes the transfer fail with CURLE_WRITE_ERROR
    }
    sink->body.append(data, bytes);
    return bytes;
}

struct CurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

} // namespace

HttpResponse Get(std::string_view url, int timeoutMs)
{
    HttpResponse response;
    if (!TextChars::StartsWithNoCase(url, "https://") && !TextChars::StartsWithNoCase(url, "http://"))
    {
        response.error = "only http and https addresses can be fetched";
        return response;
    }
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
    {
        response.error = "the HTTP client could not start";
        return response;
    }
    Sink sink;
    // libcurl needs a null-terminated string, which a string_view does not promise.
    std::string address(url);
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Zero would mean no time limit to libcurl, so zero and negative values take the default.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : DefaultTimeoutMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Refuses a reply whose announced length is too big; Write covers replies that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "nighthaunt");

    CURLcode code = curl_easy_perform(c);
    // Tested before the general case, since an overflow would otherwise be reported as a plain
    // write error.
    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED)
        response.error = "reply larger than " + std::to_string(MaxReplyBytes) + " bytes";
    else if (code != CURLE_OK)
        response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
    if (!response.error.empty())
    {
        Log::Warning("[Http] GET " + address + " failed: " + response.error);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(sink.body);
    return response;
}
} // namespace Engine::Http
