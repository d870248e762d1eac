/*
 * Checks that MasterSoundsSetup merges its separate sound lists into one lookup table when
 * Initialize is called, and that a bad entry in a file is refused with its list, index and field
 * named.
 */
#include "Scripts/Setups/MasterSoundsSetup.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "TestSupport.h"

namespace
{
using Setups::MasterSoundsSetup;

class MasterSoundsSetupTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(MasterSoundsSetupTest, LooksUpTheFirstPairOfTheMergedLists)
{
    MasterSoundsSetup setup;
    setup.SetUiSounds({{SoundType::TAP_SIMPLE, {"click"}}});
    setup.SetMainSceneSounds({{SoundType::HOUSE_DESTROY, {"explosion"}}});
    // TAP_SIMPLE is now in two lists; the UI entry comes first in the merged list, so "click" wins
    // over "coin".
    setup.SetHallSounds({{SoundType::TAP_SIMPLE, {"coin"}}, {SoundType::MUSIC_HALL, {"music_loop"}}});
    EXPECT_EQ(setup.FindClip(SoundType::TAP_SIMPLE), nullptr) << "nothing before Initialize";
    EXPECT_EQ(&setup.Initialize(), &setup);
    // The merge keeps duplicates: 1 + 1 + 2 = 4.
    ASSERT_EQ(setup.sounds().size(), 4u);
    EXPECT_EQ(setup.FindClip(SoundType::TAP_SIMPLE)->name, "click");
    EXPECT_EQ(setup.FindClip(SoundType::MUSIC_MENU)->name, "music_loop");
    EXPECT_EQ(setup.FindClip(SoundType::SCREAM_2), nullptr);
    setup.Initialize();
    EXPECT_EQ(setup.sounds().size(), 4u) << "rebuilt, not appended";
}

TEST_F(MasterSoundsSetupTest, AMalformedEntryNamesItsField)
{
    const auto file = _dir / "sounds.json";
    // The valid UiSounds entry shows that the index counts within its own list: the bad one is
    // hallSounds[0].
    std::ofstream(file)
        << R"({"UiSounds": [{"type": "TAP_SIMPLE", "clip": "click"}], "hallSounds": [{"type": "NOPE"}]})";
    MasterSoundsSetup setup;
    try
    {
        setup.LoadAssetFile(file, "MasterSoundsSetup.json");
        FAIL() << "expected a configuration error";
    }
    catch (const Engine::ConfigError& e)
    {
        EXPECT_NE(std::string(e.what()).find("hallSounds[0].type"), std::string::npos) << e.what();
    }
}
} // namespace
