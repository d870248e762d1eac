/*
 * Sends two events and reads the log file back, checking that each line is a complete JSON object
 * and that the in-memory list has the same length.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Analytics.h"
#include "TestSupport.h"

using namespace Engine;

class AnalyticsTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(AnalyticsTest, AppendsOneJsonLinePerEvent)
{
    Analytics::SendEvent("screen_map_shown");
    // The newline must be written escaped: a raw one would split this event over two lines and
    // make the parse below throw.
    Analytics::SendEvent("ad_reward_show", {{"type", "MONEY_X2"}, {"quote", "say \"hi\"\n"}});

    std::ifstream in(_dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "screen_map_shown");
    EXPECT_TRUE(lines[0]["properties"].empty());
    EXPECT_EQ(lines[0]["time"], "2026-06-01T12:00:00Z");
    EXPECT_EQ(lines[1]["properties"]["type"], "MONEY_X2");
    EXPECT_EQ(lines[1]["properties"]["quote"], "say \"hi\"\n");
    EXPECT_EQ(Analytics::Sent().size(), 2u);
}
