/*
 * Checks that sound, consent and language settings survive a restart, reach the audio mixer and
 * the localisation, and fall back to defaults when the stored value makes no sense. It also checks
 * the support mail link and the pages opened through the browser. Tests write through
 * SettingsUtils or plant values in the in-memory store, then call Initialize, which loads and
 * applies them. The mixer, messenger, browser and language tables are shared by the process, so
 * the fixture prepares them for each test.
 */
#include "Scripts/Utils/SettingsUtils.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Audio.h"
#include "Engine/Browser.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AudioController.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Utils::SettingsUtils;
namespace Common = CodeBase::ApplicationLibrary::Common;

class SettingsUtilsTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        AudioController::ResetForTests();
        Common::Messenger::ResetForTests();
        // The links test expects exactly three opened addresses, so those recorded earlier must be
        // cleared.
        Engine::Browser::Reset();
        // The language tests walk the list from the shipped tables, so these are loaded before any
        // test body runs.
        Engine::Localization::Load(TestSupport::AssetsDir() / "l10n");
    }
    void TearDown() override
    {
        AudioController::ResetForTests();
        Common::Messenger::ResetForTests();
        HeadlessAppTest::TearDown();
    }
    // If the mixer has no such parameter this gives 99, which matches neither silence nor full
    // level, so the comparison fails.
    float MasterDecibels() { return Engine::Audio::Mixer().GetFloat("masterLvl").value_or(99.0f); }

    GameTests::MemoryDataService _store;
    GameTests::TestGameState state{_store};
};

TEST_F(SettingsUtilsTest, SoundOffIsStoredAndStaysOffAfterARestart)
{
    SettingsUtils::Initialize();
    EXPECT_TRUE(SettingsUtils::SoundIsOn());
    EXPECT_TRUE(SettingsUtils::GDPRIsOn());

    SettingsUtils::SetSoundIsOn(false);
    SettingsUtils::SetGDPRIsOn(false);
    // Off is stored as -1 rather than 0, because 0 reads as the default, which is on.
    EXPECT_EQ(_store.longs.at("sound_is_on"), -1);
    EXPECT_EQ(_store.longs.at("GDPR_is_on"), -1);

    // A restart: a fresh game state, the audio controller up before the settings are loaded, as the context does.
    state.Restart();
    LoadTestScene(
        [](Engine::Scene& scene) { scene.CreateObject("Audio").AddComponent<AudioController>().Initialize(); });
    ASSERT_NE(AudioController::MixerController(), nullptr);
    // The mixer is set to full level by hand, so the silence found below can only come from
    // Initialize applying the stored flag.
    Engine::Audio::Mixer().SetFloat("masterLvl", 0.0f);

    SettingsUtils::Initialize();
    EXPECT_FALSE(SettingsUtils::SoundIsOn());
    EXPECT_FALSE(SettingsUtils::GDPRIsOn());
    EXPECT_FLOAT_EQ(MasterDecibels(), Engine::AudioMixer::SilenceDecibels);

    SettingsUtils::SetSoundIsOn(true);
    EXPECT_EQ(_store.longs.at("sound_is_on"), 1);
    EXPECT_FLOAT_EQ(MasterDecibels(), 0.0f);
}

TEST_F(SettingsUtilsTest, LanguagesWrapAroundAndAChangeIsStoredAndBroadcast)
{
    const auto& languages = Engine::Localization::Languages();
    // The wrap-around checks read languages[1], so one language would not be enough.
    ASSERT_GE(languages.size(), 2u);
    int broadcasts = 0;
    Common::Messenger::AddListener(Common::MessengerKeys::ON_LANGUAGE_CHANGED,
                                   Common::Messenger::BroadcastHandler([&broadcasts] { ++broadcasts; }));

    SettingsUtils::ChangeLanguage(languages.back().name);
    EXPECT_EQ(_store.strings.at("current_language"), languages.back().name);
    EXPECT_EQ(broadcasts, 1);
    // The last language is current, so the next one wraps round to the first.
    EXPECT_EQ(SettingsUtils::GetNextLanguage(), languages.front().name);

    SettingsUtils::ApplyNextLanguage();
    EXPECT_EQ(Engine::Localization::CurrentLanguageName(), languages.front().name);
    // The wrap works backwards as well: before the first language comes the last.
    EXPECT_EQ(SettingsUtils::GetPreviousLanguage(), languages.back().name);
    EXPECT_EQ(SettingsUtils::GetNextLanguage(), languages[1].name);
    EXPECT_EQ(SettingsUtils::GetCurrentLanguageCode(), languages.front().code);

    SettingsUtils::ChangeLanguage("Klingon");
    EXPECT_EQ(_store.strings.at("current_language"), languages.front().name);
    // Two changes were accepted, one by name and one by stepping. The unknown name adds no third
    // broadcast and leaves the stored choice alone.
    EXPECT_EQ(broadcasts, 2);

    // The stored choice comes back at start.
    _store.strings["current_language"] = languages[1].name;
    SettingsUtils::Initialize();
    EXPECT_EQ(Engine::Localization::CurrentLanguageName(), languages[1].name);
}

TEST_F(SettingsUtilsTest, TheSupportMailEncodesEveryValue)
{
    const std::string url = SettingsUtils::BuildEmailUrl("help@studio.example", "Night Haunt", "Pixel 7 & Co",
                                                         "Linux 6.1 x86_64", "0.1.0", "", false, "ab=cd?");
    // Only the values are percent-encoded, so an "&" or "=" inside one cannot split the query. A
    // space becomes %20, "&" %26, "=" %3D and "?" %3F, while the colons of the fixed labels stay
    // as they are. An empty country leaves its label with nothing after it.
    EXPECT_EQ(url, "mailto:help@studio.example?subject=Night%20Haunt"
                   "&body=%0D%0A%0D%0A%0D%0A%0D%0A%20Device:%20Pixel%207%20%26%20Co"
                   ",%20%0D%0A%20OS%20version:%20Linux%206.1%20x86_64"
                   ",%20%0D%0A%20App%20version:%200.1.0"
                   ",%20%0D%0A%20Country:%20"
                   ",%20%0D%0A%20idfa:%20ab%3Dcd%3F");
    // The flag before the identifier picks its label: idfa when false, adid when true.
    EXPECT_NE(SettingsUtils::BuildEmailUrl("a@b.example", "", "", "", "", "", true, "").find("adid:%20"),
              std::string::npos);
    // Encoding works on bytes, so a two-byte UTF-8 character gives two escapes. The marks "-._~"
    // pass unchanged, but a slash does not.
    EXPECT_EQ(SettingsUtils::PercentEncode("\xC3\xA9-._~/"), "%C3%A9-._~%2F");
}

TEST_F(SettingsUtilsTest, LinksComeFromTheShippedAssetAndOpenThroughTheBrowser)
{
    SettingsUtils::Initialize();
    ASSERT_FALSE(SettingsUtils::Links().supportEmail.empty());
    SettingsUtils::OpenGroupPage();
    SettingsUtils::OpenVideoChannel();
    SettingsUtils::SendEmail();

    const auto& opened = Engine::Browser::Opened();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], SettingsUtils::Links().groupPageUrl);
    EXPECT_EQ(opened[1], SettingsUtils::Links().videoChannelUrl);
    EXPECT_EQ(opened[2], SettingsUtils::EMAIL_URL());
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(opened[2].rfind("mailto:" + SettingsUtils::Links().supportEmail + "?subject=", 0), 0u);
}

TEST_F(SettingsUtilsTest, StoredValuesOutsideTheirRangeReadAsTheirDefaults)
{
    const std::string before = Engine::Localization::CurrentLanguageName();
    _store.strings["current_language"] = "Klingon";
    // The sign decides: negative values mean off, and 0 and above mean on, whatever their size.
    const std::pair<int64_t, bool> flags[] = {{0, true}, {1, true}, {7, true}, {-1, false}, {-9, false}};
    for (auto [stored, on] : flags)
    {
        _store.longs["sound_is_on"] = stored;
        _store.longs["GDPR_is_on"] = stored;
        SettingsUtils::Initialize();
        EXPECT_EQ(SettingsUtils::SoundIsOn(), on) << stored;
        EXPECT_EQ(SettingsUtils::GDPRIsOn(), on) << stored;
    }
    EXPECT_EQ(Engine::Localization::CurrentLanguageName(), before) << "an unknown language leaves the default";
}
} // namespace
