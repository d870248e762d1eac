/*
 * Sets the game clock to a fixed date, writes messages through the log, then reads the log file
 * back and matches whole lines against a pattern. It covers lines written with an application,
 * which carry both real and game time, and one written after the application is gone.
 */
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "Engine/Log.h"
#include "TestSupport.h"

namespace
{
class LogTest : public TestSupport::HeadlessAppTest
{
protected:
    // Returns the last line that contains the marker, or an empty string if there is none, which
    // then fails the match.
    std::string LineWith(const std::string& marker) const
    {
        std::ifstream in(_dir / "nighthaunt.log");
        std::string line;
        std::string found;
        while (std::getline(in, line))
            if (line.find(marker) != std::string::npos)
                found = line;
        return found;
    }
};

TEST_F(LogTest, EveryLineCarriesTheRealTimeAndInAHeadlessRunTheGameTime)
{
    clock().SetUtcNow(Engine::DateTime::FromParts(2030, 5, 6, 7, 8, 9).Ticks);
    app().Step(1.0);
    Engine::Log::Warning("first marker");
    app().Step(60.0);
    Engine::Log::Error("second marker");

    // Groups: 1 the real time, 2 the game time, 3 the level, 4 the message.
    const std::regex form(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) game (\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z) )"
                          R"(\[(\w+)\] (.*))");
    std::smatch first;
    const std::string firstLine = LineWith("first marker");
    ASSERT_TRUE(std::regex_match(firstLine, first, form)) << firstLine;
    // Set to 07:08:09 and stepped by one second. The 60 s step that follows gives 07:09:10 for the
    // second line.
    EXPECT_EQ(first[2].str(), "2030-05-06T07:08:10.000Z");
    EXPECT_EQ(first[3].str(), "Warning");
    EXPECT_EQ(first[4].str(), "first marker");
    std::smatch second;
    const std::string secondLine = LineWith("second marker");
    ASSERT_TRUE(std::regex_match(secondLine, second, form)) << secondLine;
    EXPECT_EQ(second[2].str(), "2030-05-06T07:09:10.000Z");
    // The real time is today's, not the game's.
    EXPECT_NE(second[1].str().substr(0, 4), "2030");

    // Without an application (no game clock) only the real time is written.
    _app.reset();
    Engine::Log::SetFile((_dir / "nighthaunt.log").string());
    Engine::Log::Info("third marker");
    Engine::Log::SetFile({});
    EXPECT_TRUE(std::regex_match(LineWith("third marker"),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[Info\] third marker)")))
        << LineWith("third marker");
}
} // namespace
