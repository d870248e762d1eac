/*
 * Runs Http::Get against small local servers and checks how a result separates its outcomes. A
 * reply with a failing status still counts as a reply: the 404 sets status and leaves error empty,
 * yet ok() is false. When no reply arrives, error holds the reason and status stays 0.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Http.h"
#include "OneShotServer.h"

using namespace Engine;

using TestSupport::OneShotServer;
using TestSupport::Reply;

TEST(Http, ReturnsStatusAndBody)
{
    OneShotServer server(Reply(200, R"({"countryCode":"DE"})"));
    HttpResponse r = Http::Get(server.url(), 2000);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, R"({"countryCode":"DE"})");

    OneShotServer missing(Reply(404, "no"));
    HttpResponse notFound = Http::Get(missing.url(), 2000);
    EXPECT_TRUE(notFound.error.empty());
    EXPECT_EQ(notFound.status, 404);
    EXPECT_FALSE(notFound.ok());
}

TEST(Http, OversizedRepliesAreCutOffWithOrWithoutALength)
{
    // One byte over the limit is the smallest body that has to be refused.
    std::string big(Http::MaxReplyBytes + 1, 'x');
    for (bool withLength : {true, false})
    {
        OneShotServer server(Reply(200, big, withLength));
        HttpResponse r = Http::Get(server.url(), 2000);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find("larger than 65536"), std::string::npos) << r.error;
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(Http, FailuresAreReturnedNotThrown)
{
    // Two foreign schemes, text that is no URL, and a port where no server is expected to listen.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url", "http://127.0.0.1:1/"})
    {
        HttpResponse r = Http::Get(url, 1000);
        EXPECT_FALSE(r.ok()) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_EQ(r.status, 0) << url;
    }
}
