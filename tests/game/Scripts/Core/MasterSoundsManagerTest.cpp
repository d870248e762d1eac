/*
 * Checks how game sounds get from a sound type to a pooled audio source: the clip lookup, volume
 * and pitch, delay and loop times, and the return to the pool. The fixture builds a small scene
 * with a pool and an audio controller, then steps the headless app's clock and reads from the
 * audio recorder which clips started. The pool manager and audio controller keep static state,
 * which is reset around each test. The later tests cover the slider's tick limit and the
 * conversion of volumes to mixer decibels.
 */
#include "Scripts/Core/MasterSoundsManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/AudioMixerController.h"
#include "Engine/Audio.h"
#include "Engine/Scene.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/PlaySoundMoveSlider.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"
#include "Scripts/Setups/MasterSoundsSetup.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::AudioMixerController;
using CodeBase::ApplicationLibrary::Common::MasterMixerGroup;

class MasterSoundsManagerTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        // The static state is cleared before the app starts, and again after it has shut down, so
        // that neither an earlier test nor this one leaves objects behind for the next.
        PoolsManager::ResetForTests();
        AudioController::ResetForTests();
        HeadlessAppTest::SetUp();
    }
    void TearDown() override
    {
        HeadlessAppTest::TearDown();
        PoolsManager::ResetForTests();
        AudioController::ResetForTests();
    }

    GameTests::MemoryDataService store;
    // Built on the store above, so the order of these two members matters for both construction
    // and destruction.
    GameTests::TestGameState state{store};

    /// A scene with an audio-source pool (unless withPool is false) and an audio controller, initialised.
    AudioController& LoadAudioScene(bool withPool = true)
    {
        // Builds the scene in the callback, then lets one frame pass before Initialize. The _point
        // used by the tests is set here too, so it is null until this has been called.
        Engine::Scene& scene = LoadTestScene([withPool](Engine::Scene& s) {
            if (withPool)
            {
                PoolsManager::ObjectPoolEntity entry;
                entry._type = PooledObjectType::AUDIO_SOURCE;
                entry.Prefab = PooledAudioSource::MakeTemplate();
                // Two instances are prepared for the pool, enough for the tests that compare two
                // sounds side by side.
                entry.Count = 2;
                s.CreateObject("Pools").AddComponent<PoolsManager>().SetPoolsSetup(
                    std::make_shared<PoolsSetup>(std::vector<PoolsManager::ObjectPoolEntity>{entry}));
            }
            s.CreateObject("Context").AddComponent<AudioController>();
            s.CreateObject("Point").transform().SetPosition({1.0f, 2.0f, 0.0f});
        });
        app().RunFrame(); // starts run before the scene's first update
        _point = scene.Find("Point");
        auto& audio = *scene.Find("Context")->GetComponent<AudioController>();
        audio.Initialize();
        return audio;
    }
    /// Replaces the shipped sound lists by one interface list.
    void UseSounds(AudioController& audio, std::vector<Setups::MasterSoundsSetup::SoundPair> ui)
    {
        // The controller was already initialised with the shipped lists, so it is initialised
        // again after the swap. Types missing from the given list then have no clip.
        auto setup = std::make_shared<Setups::MasterSoundsSetup>();
        setup->SetUiSounds(std::move(ui));
        audio.MasterSoundsManager()->SetSetup(setup);
        audio.Initialize();
    }
    // Counts the starts of a clip noted by the recorder. A delayed sound appears only once its
    // delay is over, so a zero can mean "not yet".
    size_t TimesPlayed(const std::string& clip) const
    {
        const auto& played = Engine::Audio::Recorder()->played();
        return static_cast<size_t>(
            std::count_if(played.begin(), played.end(), [&clip](const auto& p) { return p.clip == clip; }));
    }

    Engine::GameObject* _point = nullptr;
};

TEST_F(MasterSoundsManagerTest, EverySoundTypeHasAClipInTheShippedCatalogue)
{
    TestSupport::LogCapture log;
    AudioController& audio = LoadAudioScene();
    const Setups::MasterSoundsSetup& setup = *audio.MasterSoundsManager()->setup();
    for (SoundType type : Engine::EnumValues<SoundType>())
    {
        // NONE is the one type that needs no clip; a newly added type fails here until the
        // catalogue has an entry for it.
        if (type == SoundType::NONE)
            continue;
        Engine::AudioClipRef clip = setup.FindClip(type);
        // Asserted because the length checks below dereference the clip.
        ASSERT_NE(clip, nullptr) << Engine::EnumName(type);
        EXPECT_GT(clip->length(), 0.0f) << Engine::EnumName(type);
        EXPECT_LE(clip->length(), 30.0f) << Engine::EnumName(type);
    }
    // The two music types are meant to share one clip, so the same reference is expected and not
    // just equal lengths.
    EXPECT_EQ(setup.FindClip(SoundType::MUSIC_MENU), setup.FindClip(SoundType::MUSIC_HALL));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0u);
}

TEST_F(MasterSoundsManagerTest, PlaysAtThePointAndTapSimpleAlwaysAtPointEight)
{
    AudioController& audio = LoadAudioScene();
    MasterSoundsManager& sounds = *audio.MasterSoundsManager();
    // Asks for 0.85 but must get 0.8, as the volume of this type is fixed. The second sound asks
    // for 0.6 and keeps it, which shows that the rule is not general. The pitch of 1.1 is passed
    // on in both cases of the rule.
    PooledAudioSource* tap = sounds.SetupAudioSource(_point->transform(), SoundType::TAP_SIMPLE, 0.85f, 1.1f);
    PooledAudioSource* select = sounds.SetupAudioSource(_point->transform(), SoundType::HOUSE_SELECT, 0.6f);
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(select, nullptr);
    EXPECT_FLOAT_EQ(tap->transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(tap->AudioSource()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(tap->AudioSource()->pitch(), 1.1f);
    EXPECT_FLOAT_EQ(select->AudioSource()->volume(), 0.6f);
    EXPECT_FALSE(tap->AudioSource()->loop());
    app().RunFrame();
    EXPECT_EQ(TimesPlayed("tap_simple"), 1u);

    // The source goes back when its clip has played.
    app().Step(tap->AudioSource()->length() + 0.1);
    EXPECT_FALSE(tap->gameObject().activeSelf());
    // The clip is cleared on return, so a source taken from the pool later does not start out with
    // the old sound.
    EXPECT_EQ(tap->AudioSource()->clip(), nullptr);
}

TEST_F(MasterSoundsManagerTest, ALoopWithDelayStartsLateLoopsAndReturnsAfterBoth)
{
    AudioController& audio = LoadAudioScene();
    // The last two arguments are the loop time, 1.2 s, and the delay, 1.0 s. At 0.9 s nothing has
    // started, at 1.1 s the clip has, at 2.1 s the source is still out, and at 2.25 s it is back,
    // having passed 1.0 + 1.2 = 2.2 s.
    PooledAudioSource* coins = audio.MasterSoundsManager()->SetupAudioSource(
        _point->transform(), SoundType::COINS_LOOP_3, 1.0f, 1.0f, 1.2f, 1.0f);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->AudioSource()->loop());
    app().Step(0.9);
    EXPECT_EQ(TimesPlayed("coins_loop_3"), 0u);
    app().Step(0.2);
    ASSERT_EQ(TimesPlayed("coins_loop_3"), 1u);
    EXPECT_TRUE(Engine::Audio::Recorder()->played().back().loop);
    app().Step(1.0);
    EXPECT_TRUE(coins->gameObject().activeSelf());
    app().Step(0.15);
    EXPECT_FALSE(coins->gameObject().activeSelf());
}

TEST_F(MasterSoundsManagerTest, OnlySoundsStartedWithTheCheckCountAsPlaying)
{
    AudioController& audio = LoadAudioScene();
    MasterSoundsManager& sounds = *audio.MasterSoundsManager();
    sounds.SetupAudioSource(_point->transform(), SoundType::HOUSE_SELECT);
    EXPECT_FALSE(sounds.IsSoundPlaying(SoundType::HOUSE_SELECT));

    // The final true asks for tracking, and the loop time of -1 means no timed loop. The same type
    // was started just above without tracking and did not count as playing.
    PooledAudioSource* checked =
        sounds.SetupAudioSource(_point->transform(), SoundType::HOUSE_SELECT, 1.0f, 1.0f, -1.0f, 0.0f, true);
    EXPECT_TRUE(sounds.IsSoundPlaying(SoundType::HOUSE_SELECT));
    EXPECT_FALSE(sounds.IsSoundPlaying(SoundType::TAP_SIMPLE));
    // The return has to remove the source from the tracked list and also clear its callbacks. A
    // handler left behind would run again when the pooled source is next used and returned.
    checked->ReturnToPool();
    EXPECT_FALSE(sounds.IsSoundPlaying(SoundType::HOUSE_SELECT));
    EXPECT_TRUE(sounds.currentAudioSources().empty());
    EXPECT_TRUE(checked->OnReturnToPool.Empty());

    // Initialize starts a new list.
    sounds.SetupAudioSource(_point->transform(), SoundType::HOUSE_SELECT, 1.0f, 1.0f, -1.0f, 0.0f, true);
    // The source is still out of the pool at this point; Initialize forgets it all the same, so
    // IsSoundPlaying answers from the list and not from the audio.
    audio.Initialize();
    EXPECT_FALSE(sounds.IsSoundPlaying(SoundType::HOUSE_SELECT));
}

TEST_F(MasterSoundsManagerTest, WithoutAPooledSourceNothingPlays)
{
    TestSupport::LogCapture log;
    AudioController& audio = LoadAudioScene(false);
    // Callers must be ready for a null source: without a pool the request logs one error and does
    // not throw.
    EXPECT_EQ(audio.MasterSoundsManager()->SetupAudioSource(_point->transform(), SoundType::OPEN_DIALOG), nullptr);
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "SOURCE IS NULL"), 1u);
}

TEST_F(MasterSoundsManagerTest, ASoundWithoutClipReturnsItsSourceAfterTheDelayWithOneWarning)
{
    AudioController& audio = LoadAudioScene();
    // Only TAP_SIMPLE has a clip in this list, so SCREAM_1 is a valid type with nothing to play.
    UseSounds(audio, {{SoundType::TAP_SIMPLE, {"click"}}});
    TestSupport::LogCapture log;
    MasterSoundsManager& sounds = *audio.MasterSoundsManager();
    // Without a clip the source still obeys its times. This one has a delay of 0.5 s and is back
    // by 0.6 s; the next has a loop time of 1.0 s, is still out at 0.6 s and is back by 1.1 s.
    PooledAudioSource* silent =
        sounds.SetupAudioSource(_point->transform(), SoundType::SCREAM_1, 1.0f, 1.0f, -1.0f, 0.5f);
    PooledAudioSource* looped =
        sounds.SetupAudioSource(_point->transform(), SoundType::SCREAM_1, 1.0f, 1.0f, 1.0f, 0.0f);
    ASSERT_NE(silent, nullptr);
    ASSERT_NE(looped, nullptr);
    sounds.SetupAudioSource(_point->transform(), SoundType::SCREAM_1);
    // Three requests for the same missing clip give one warning, so a sound asked for often does
    // not flood the log.
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "SCREAM_1"), 1u);
    app().Step(0.4);
    EXPECT_TRUE(silent->gameObject().activeSelf());
    app().Step(0.2);
    EXPECT_FALSE(silent->gameObject().activeSelf());
    EXPECT_TRUE(looped->gameObject().activeSelf());
    app().Step(0.5);
    EXPECT_FALSE(looped->gameObject().activeSelf());
    EXPECT_EQ(Engine::Audio::Recorder()->played().size(), 0u);
}

// The first change at 0 s ticks. The one at 0.3 s falls inside the half second and is dropped, not
// postponed, so the count is still 1 at 0.4 s. The change at 0.6 s ticks again.
TEST_F(MasterSoundsManagerTest, ASliderTicksAtMostEveryHalfSecond)
{
    AudioController& audio = LoadAudioScene();
    (void)audio;
    auto& slider = _point->AddComponent<PlaySoundMoveSlider>();
    slider.OnSliderChanging();
    app().Step(0.3);
    slider.OnSliderChanging();
    app().Step(0.1);
    EXPECT_EQ(TimesPlayed("ui_scroll"), 1u);
    app().Step(0.2);
    slider.OnSliderChanging();
    app().RunFrame();
    EXPECT_EQ(TimesPlayed("ui_scroll"), 2u);
}

TEST_F(MasterSoundsManagerTest, TheMasterSwitchSetsTheMasterLevel)
{
    // Set to silence beforehand, so that the 0 dB read afterwards must have been written by the
    // controller.
    Engine::Audio::Mixer().SetFloat("masterLvl", -80.0f);
    LoadAudioScene();
    // The controller applies the sound setting (on for a new player) when it starts.
    EXPECT_FLOAT_EQ(*Engine::Audio::Mixer().GetFloat("masterLvl"), 0.0f);
    AudioMixerController* mixer = AudioController::MixerController();
    ASSERT_NE(mixer, nullptr);
    mixer->SetMixerGroupVolumeFloat(MasterMixerGroup::MASTER, 0.0f);
    EXPECT_FLOAT_EQ(*Engine::Audio::Mixer().GetFloat("masterLvl"), -80.0f);
    mixer->SetMixerGroupVolumeFloat(MasterMixerGroup::SFX, 0.5f);
    // Half volume is 20 * log10(0.5), about -6.02 dB. Zero has no finite logarithm, so the master
    // group above goes to the -80 dB floor instead.
    EXPECT_NEAR(*Engine::Audio::Mixer().GetFloat("sfxLvl"), -6.0206f, 1e-3);
    mixer->SetMixerGroupVolumeFloat(MasterMixerGroup::MASTER, 1.0f);
    EXPECT_FLOAT_EQ(*Engine::Audio::Mixer().GetFloat("masterLvl"), 0.0f);
}

TEST(AudioMixerControllerTest, DecibelConversions)
{
    EXPECT_FLOAT_EQ(AudioMixerController::FloatToDB(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioMixerController::FloatToDB(0.0f), -80.0f);
    // Values above 1 are held at 0 dB, so the conversion never amplifies: 2.0 would otherwise give
    // about +6 dB.
    EXPECT_FLOAT_EQ(AudioMixerController::FloatToDB(2.0f), 0.0f);
    // This conversion has its own scale, with -100 at zero where FloatToDB gives -80, so the two
    // are not interchangeable.
    EXPECT_FLOAT_EQ(AudioMixerController::ValueToVolume(0.0f), -100.0f);
    EXPECT_NEAR(AudioMixerController::ValueToVolume(0.1f), -25.0f, 1e-4);
    EXPECT_EQ(AudioMixerController::ParameterOf(MasterMixerGroup::MUSIC), "musicLvl");
}
} // namespace
