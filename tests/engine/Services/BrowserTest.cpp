/*
 * Checks which addresses the browser call accepts. A table tests the filter alone, and a headless
 * app then shows that accepted addresses are recorded and a refused one is logged.
 */
#include <gtest/gtest.h>

#include "Engine/Browser.h"
#include "TestSupport.h"

using namespace Engine;

struct AddressCase
{
    const char* url;
    bool allowed;
};

class BrowserFilter : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(BrowserFilter, OpensOnlyHttpsAndMailto)
{
    EXPECT_EQ(Browser::IsAllowed(GetParam().url), GetParam().allowed) << GetParam().url;
}

// The accepted rows show that the scheme ignores letter case and that a mail address may carry a
// query. The refused ones cover other schemes, plain http among them, a missing scheme, host or
// recipient, a user part before the host, and a space or newline inside the address.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserFilter,
    ::testing::Values(AddressCase{"https://example.org/page?x=1", true}, AddressCase{"HTTPS://example.org", true},
                      AddressCase{"mailto:help@example.org?subject=Hi%20there", true},
                      AddressCase{"http://example.org", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"https://", false},
                      AddressCase{"https:///path", false}, AddressCase{"https://user@evil.example", false},
                      AddressCase{"mailto:", false}, AddressCase{"mailto:?subject=x", false},
                      AddressCase{"https://example.org/a b", false}, AddressCase{"https://example.org/\n", false},
                      AddressCase{"example.org", false}, AddressCase{"", false}));

class BrowserTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(BrowserTest, HeadlessRecordsAcceptedAddressesAndRefusesTheRest)
{
    TestSupport::LogCapture log;
    EXPECT_TRUE(Browser::Open("mailto:help@example.org"));
    EXPECT_FALSE(Browser::Open("ftp://example.org"));
    EXPECT_TRUE(Browser::Open("https://example.org"));
    // The refused address leaves no entry, and the others stay in call order.
    EXPECT_EQ(Browser::Opened(), (std::vector<std::string>{"mailto:help@example.org", "https://example.org"}));
    EXPECT_EQ(log.Count(Log::Level::Warning, "ftp://example.org"), 1u);
}
