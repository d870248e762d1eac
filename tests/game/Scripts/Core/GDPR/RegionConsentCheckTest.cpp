/*
 * Exercises the lookup that decides whether a player is in a region where consent must be asked,
 * and the storage of the player's answer. In most tests a scripted fetch replaces the network and
 * records each URL and timeout, while the last lookup test goes through a real loopback server.
 * The endpoint and the fetch are static overrides, so the fixture sets them up and removes them
 * around each test. The rule behind the reply table is that a failed lookup counts as a consent
 * region, and that no lookup writes an answer for the player.
 */
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "Engine/Http.h"
#include "MemoryDataService.h"
#include "OneShotServer.h"
#include "Scripts/Core/GDPR/GdprUtils.h"
#include "Scripts/Core/GDPR/GeodataManager.h"
#include "Scripts/Core/GDPR/GeodataSettings.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Core::GDPR::GdprUtils;
using Core::GDPR::GeodataManager;

// The reply carries the player's address and position: none of it may reach the log.
const char* const Secret = "203.0.113.77";

// The isp member is a number on purpose, for the test of mistyped members. The code is pasted in
// without escaping, so pass plain letters only.
std::string ReplyFor(const std::string& code)
{
    return std::string(R"({"status":"success","country":"Somewhere","countryCode":")") + code + R"(","query":")" +
           Secret + R"(","lat":52.5,"lon":13.4,"isp":17})";
}

class RegionConsentCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { GeodataManager::SetEndpoint(std::string("https://geo.example")); }
    void TearDown() override
    {
        // A null fetch brings back the real request, and nullopt drops the endpoint override so
        // that the settings asset counts again. The scripted fetch captures this fixture, so it
        // must not stay installed after the test.
        GeodataManager::SetFetch(nullptr);
        GeodataManager::SetEndpoint(std::nullopt);
    }
    /// Scripts the service's reply and counts the requests.
    void Answer(Engine::HttpResponse response)
    {
        // The response is captured by value because the lambda outlives this call, and the URL is
        // copied because a string_view does not own its text.
        GeodataManager::SetFetch([this, response](std::string_view url, int timeoutMs) {
            urls.emplace_back(url);
            timeouts.push_back(timeoutMs);
            return response;
        });
    }

    GameTests::MemoryDataService store;
    // Declared after the store it is built on, so it is also destroyed before it.
    GameTests::TestGameState state{store};
    std::vector<std::string> urls;
    std::vector<int> timeouts;
};

struct FetchCase
{
    const char* name;
    Engine::HttpResponse response;
    // Whether the lookup yields data at all. When it is false, consentRegion is true whatever
    // country the body names.
    bool hasReply;
    bool consentRegion;
};

class RegionConsentFetchTest : public RegionConsentCheckTest, public ::testing::WithParamInterface<FetchCase>
{
};

TEST_P(RegionConsentFetchTest, AnswersByTheReplyAndLeavesTheStoredConsentAlone)
{
    const FetchCase& c = GetParam();
    Answer(c.response);
    TestSupport::LogCapture log;

    EXPECT_EQ(GeodataManager::GetGeodata().has_value(), c.hasReply);
    EXPECT_EQ(GeodataManager::IsGdprGeodata(), c.consentRegion);

    // GetGeodata and IsGdprGeodata each send a request of their own, hence two; a result cached
    // between them would make it one.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "https://geo.example/json/");
    EXPECT_EQ(timeouts[0], 5000);
    EXPECT_FALSE(store.HasLong(GdprUtils::GDPR_ACCEPT_PREFIX)) << "no answer is made up for the player";
    EXPECT_FALSE(GdprUtils::IsGdprAccepted());
    EXPECT_FALSE(log.Contains(Secret)) << "the reply reached the log";
    // A failed lookup must leave a trace in the log, but one that does not quote the reply.
    if (!c.hasReply)
    {
        EXPECT_GE(log.Count(Engine::Log::Level::Warning, "[GDPR]"), 1u);
    }
}

// Status 0 together with an error text stands for a request that got no HTTP answer at all.
Engine::HttpResponse Response(int status, std::string body, std::string error = {})
{
    Engine::HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.error = std::move(error);
    return r;
}

// The lower-case "gb" shows that the case of the code does not matter. The 404 carries a
// well-formed body, so the status alone has to reject it. The oversize reply is valid JSON
// followed by 70 * 1024 = 71,680 spaces; read in full, its US code would give false, so the
// expected true shows that it was dropped for its size. The case names become part of the test
// names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, RegionConsentFetchTest,
    ::testing::Values(FetchCase{"Germany", Response(200, ReplyFor("DE")), true, true},
                      FetchCase{"UnitedKingdom", Response(200, ReplyFor("gb")), true, true},
                      FetchCase{"UnitedStates", Response(200, ReplyFor("US")), true, false},
                      FetchCase{"NotFound", Response(404, ReplyFor("DE")), false, true},
                      FetchCase{"TimedOut", Response(0, "", "the request timed out"), false, true},
                      FetchCase{"Malformed", Response(200, std::string("{\"query\":\"") + Secret), false, true},
                      FetchCase{"NotAnObject", Response(200, "[1, 2]"), false, true},
                      FetchCase{"Oversize", Response(200, ReplyFor("US") + std::string(70 * 1024, ' ')), false, true}),
    [](const ::testing::TestParamInfo<FetchCase>& c) { return std::string(c.param.name); });

TEST_F(RegionConsentCheckTest, TheReplyIsReadByMemberNameAndMistypedMembersStayEmpty)
{
    Answer(Response(200, ReplyFor("FR")));
    const auto info = GeodataManager::GetGeodata();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetCountryCode(), "FR");
    EXPECT_EQ(info->GetCountry(), "Somewhere");
    EXPECT_EQ(GeodataManager::GetCountry(), std::optional<std::string>("Somewhere"));
    EXPECT_FLOAT_EQ(info->lat, 52.5f);
    EXPECT_EQ(info->isp, "") << "a number where a text belongs stays empty";
    EXPECT_EQ(info->GetContinentName(), "") << "a missing member stays empty";
}

TEST_F(RegionConsentCheckTest, WithoutAnEndpointNothingIsSent)
{
    GeodataManager::SetEndpoint(std::string());
    // The scripted reply names a country outside the consent regions, so a true from IsGdprGeodata
    // can only come from the lookup not being made.
    Answer(Response(200, ReplyFor("US")));
    EXPECT_FALSE(GeodataManager::GetGeodata());
    EXPECT_TRUE(GeodataManager::IsGdprGeodata());
    EXPECT_TRUE(urls.empty());

    // The shipped asset has no endpoint.
    GeodataManager::SetEndpoint(std::nullopt);
    EXPECT_EQ(Core::GDPR::GeodataSettings::Load().endpoint, "");
    EXPECT_FALSE(GeodataManager::GetGeodata());
    EXPECT_TRUE(urls.empty());
}

TEST_F(RegionConsentCheckTest, AnEndpointThatIsNotHttpsIsRefusedAtLoadNamingTheField)
{
    TestSupport::TempDir dir;
    const auto file = dir / "GeodataSettings.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << R"({"endpoint": "http://geo.example"})";
    Core::GDPR::GeodataSettings settings;
    try
    {
        settings.LoadAssetFile(file, "GeodataSettings.json");
        FAIL() << "an http endpoint was accepted";
    }
    catch (const Engine::ConfigError& e)
    {
        // The message has to name both the file and the field, so that whoever edits the asset can
        // find the bad value.
        EXPECT_NE(std::string(e.what()).find("GeodataSettings.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("endpoint"), std::string::npos) << e.what();
    }
}

TEST_F(RegionConsentCheckTest, TheRealRequestReadsTheLoopbackServersReply)
{
    TestSupport::OneShotServer server(TestSupport::Reply(200, ReplyFor("DE")));
    // Answer is not called here, so the default fetch does the work and the reply crosses a real
    // socket.
    GeodataManager::SetEndpoint(server.base());
    const auto info = GeodataManager::GetGeodata();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetCountryCode(), "DE");
}

TEST_F(RegionConsentCheckTest, TheStoredAnswerCountsByItsSign)
{
    EXPECT_FALSE(GdprUtils::IsGdprAccepted());
    GdprUtils::AcceptGdpr();
    EXPECT_EQ(store.GetLong(GdprUtils::GDPR_ACCEPT_PREFIX), 1);
    EXPECT_TRUE(GdprUtils::IsGdprAccepted());
    GdprUtils::DenyGdpr();
    EXPECT_EQ(store.GetLong(GdprUtils::GDPR_ACCEPT_PREFIX), 0);
    EXPECT_FALSE(GdprUtils::IsGdprAccepted());
    // Acceptance is not tied to the exact value 1 that AcceptGdpr writes: 7 counts too, while 0
    // and a missing key do not.
    store.SetLong(GdprUtils::GDPR_ACCEPT_PREFIX, 7);
    EXPECT_TRUE(GdprUtils::IsGdprAccepted());
}
} // namespace
