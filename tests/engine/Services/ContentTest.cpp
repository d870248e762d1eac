/*
 * Installs the sample pack "base" and checks its pacing, byte progress, version record and
 * failures. Download returns an operation that moves on only as the app runs frames, so the tests
 * step the app and then read the operation. Reset clears what Content holds in memory but leaves
 * the installed files under _dir, which is how a test imitates the next start of the game.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Engine/Content.h"
#include "Engine/Time.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
// Binary mode leaves line ends untouched, so two files are compared byte for byte.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

class ContentTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ContentTest, PackArrivesOverAtLeastOneSecondWithGrowingByteProgress)
{
    auto op = Content::Download("base");
    ASSERT_FALSE(op->isDone());
    ASSERT_GT(op->totalBytes(), 0u);
    EXPECT_FALSE(Content::IsInstalled("base"));

    // Starts below zero so that a first progress of 0 also passes the check against going
    // backwards.
    float last = -1.0f;
    int frames = 0;
    // The limit, ten seconds of 1/60 s frames, turns an install that never ends into a failed
    // check instead of a hang.
    while (!op->isDone() && frames < 600)
    {
        app().RunFrame();
        ++frames;
        // Leaves out the frame that completes the install, where progress is 1, so last keeps the
        // final value seen on the way.
        if (!op->isDone())
        {
            EXPECT_GE(op->percentComplete(), last);
            EXPECT_LT(op->percentComplete(), 1.0f);
            EXPECT_LE(op->downloadedBytes(), op->totalBytes());
            last = op->percentComplete();
        }
    }
    EXPECT_TRUE(op->succeeded()) << op->error();
    EXPECT_GE(frames, 60); // one second of 1/60 s frames
    EXPECT_LE(frames, 62);
    EXPECT_GT(last, 0.5f); // progress was reported on the way, not only at the end
    EXPECT_EQ(op->downloadedBytes(), op->totalBytes());
    EXPECT_FLOAT_EQ(op->percentComplete(), 1.0f);
    EXPECT_TRUE(Content::IsInstalled("base"));
    auto installed = Content::InstalledPath("base");
    EXPECT_EQ(ReadAll(installed / "readme.txt"), ReadAll(TestSupport::AssetsDir() / "packs/base/readme.txt"));
    EXPECT_TRUE(std::filesystem::exists(installed / "data/manifest.json"));
    // No half-copied folder may remain beside the finished pack.
    EXPECT_FALSE(std::filesystem::exists(_dir / "packs/base.partial"));
}

TEST_F(ContentTest, APackInstalledAtTheSameVersionIsReportedAtOnceAndAChangedOneIsCopied)
{
    auto first = Content::Download("base");
    app().Step(Content::MinimumPackSeconds + 0.1);
    ASSERT_TRUE(first->succeeded()) << first->error();

    // The next start: no copy, no wait.
    Content::Reset();
    auto again = Content::Download("base");
    EXPECT_TRUE(again->isDone());
    EXPECT_TRUE(again->succeeded()) << again->error();
    EXPECT_FLOAT_EQ(again->percentComplete(), 1.0f);
    EXPECT_EQ(again->downloadedBytes(), again->totalBytes());
    EXPECT_TRUE(Content::IsInstalled("base"));

    // An installed copy of another version (here: its record says so) is replaced, paced as a first install.
    std::ofstream(_dir / "packs/base.version") << "1-0000000000000000\n";
    Content::Reset();
    auto changed = Content::Download("base");
    EXPECT_FALSE(changed->isDone());
    // Half the minimum time must not complete the copy; the other half and 0.1 s must.
    app().Step(Content::MinimumPackSeconds * 0.5);
    EXPECT_FALSE(changed->isDone());
    app().Step(Content::MinimumPackSeconds * 0.5 + 0.1);
    EXPECT_TRUE(changed->succeeded()) << changed->error();
    // Shows that the replacement also renewed the record: the next start finds a match and is done
    // at once.
    Content::Reset();
    EXPECT_TRUE(Content::Download("base")->isDone());
    // A damaged install (its folder gone) is copied again whatever its record says.
    std::filesystem::remove_all(Content::InstalledPath("base"));
    Content::Reset();
    EXPECT_FALSE(Content::Download("base")->isDone());
}

TEST_F(ContentTest, SlowRateStretchesTheCopyAndGameTimeDrivesIt)
{
    Content::SetBytesPerSecond(100.0);
    auto op = Content::Download("base");
    // The time expected at this rate: 500 bytes, for example, would take 5 s. It has to exceed the
    // minimum pack time, or the rate wouldn't set the pace.
    double seconds = static_cast<double>(op->totalBytes()) / 100.0;
    Time::SetTimeScale(0.0f);
    app().Step(1.0);
    EXPECT_EQ(op->downloadedBytes(), 0u); // no game time, no bytes
    Time::SetTimeScale(1.0f);
    app().Step(seconds * 0.5);
    EXPECT_NEAR(op->percentComplete(), 0.5, 0.05);
    // Compares the handles, so a second request must return the same operation and not merely an
    // equal one.
    EXPECT_EQ(Content::Download("base"), op); // the running install is shared
    app().Step(seconds * 0.5 + 0.05);
    EXPECT_TRUE(op->succeeded());
}

TEST_F(ContentTest, MissingPackAndBadLabelFailCleanly)
{
    TestSupport::LogCapture log;
    auto missing = Content::Download("no-such-pack");
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_NE(missing->error().find("not found"), std::string::npos);
    EXPECT_EQ(log.Count(Log::Level::Error, "no-such-pack"), 1u);

    auto outside = Content::Download("../config");
    EXPECT_TRUE(outside->isDone());
    EXPECT_FALSE(outside->succeeded());
    // Longer than the minimum install time, so a copy started in spite of the error would have
    // left its files by now.
    app().Step(1.5);
    EXPECT_FALSE(Content::IsInstalled("no-such-pack"));
    // From the packs folder, the label "../config" would lead to this path.
    EXPECT_FALSE(std::filesystem::exists(_dir / "config"));
}
