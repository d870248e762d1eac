/*
 * Tests sound from the volume arithmetic up to a real output device. The mixer tests use a bare
 * AudioMixer, while the source tests run a headless app, step its clock and read from a recording
 * output which voices were started and how loud they are. The catalogue tests load sound
 * descriptions from the shipped file and from faulty texts. The last test switches SDL's driver
 * through the environment and puts the old value back afterwards.
 */
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Audio/SoundBank.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
struct DecibelCase
{
    float linear;
    float decibels;
};

class MixerDecibelLaw : public ::testing::TestWithParam<DecibelCase>
{
};

TEST_P(MixerDecibelLaw, IsTwentyLog10OfTheClampedValue)
{
    EXPECT_NEAR(AudioMixer::LinearToDecibels(GetParam().linear), GetParam().decibels, 1e-3);
}

// Half volume is 20 * log10(0.5) = -6.0206 dB. The floor of -80 dB is reached at 0.0001, and zero,
// negative and NaN inputs land there too, while 2.0 is held at full volume, 0 dB.
INSTANTIATE_TEST_SUITE_P(Values, MixerDecibelLaw,
                         ::testing::Values(DecibelCase{1.0f, 0.0f}, DecibelCase{0.5f, -6.0206f},
                                           DecibelCase{0.1f, -20.0f}, DecibelCase{0.0001f, -80.0f},
                                           DecibelCase{0.0f, -80.0f}, DecibelCase{-3.0f, -80.0f},
                                           DecibelCase{2.0f, 0.0f}, DecibelCase{NAN, -80.0f}));

TEST(AudioMixer, GroupsMultiplyWithMasterAndMinus80IsSilence)
{
    AudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.GroupGain(MixerGroup::SFX), 1.0f);
    EXPECT_TRUE(mixer.SetFloat("masterLvl", AudioMixer::LinearToDecibels(0.5f)));
    EXPECT_TRUE(mixer.SetFloat("sfxLvl", -20.0f));
    // Decibels add, so gains multiply: 0.5 for the master times 10^(-20/20) = 0.1 for the group
    // gives 0.05. Music has no cut of its own and keeps the master's 0.5.
    EXPECT_NEAR(mixer.GroupGain(MixerGroup::SFX), 0.05f, 1e-5);
    EXPECT_NEAR(mixer.GroupGain(MixerGroup::Music), 0.5f, 1e-5);
    // The level is accepted but held at -80, and at that floor the gain is exactly 0, not the
    // 0.0001 the formula would give.
    EXPECT_TRUE(mixer.SetFloat("masterLvl", -200.0f));
    EXPECT_EQ(mixer.GetFloat("masterLvl"), -80.0f);
    EXPECT_EQ(mixer.GroupGain(MixerGroup::Music), 0.0f);

    EXPECT_FLOAT_EQ(mixer.LowPassCutoff(), 22050.0f);
    mixer.SetFloat("lowpass", -20.0f);
    // The low-pass level scales the cutoff as a gain would: 22050 * 10^(-20/20) = 2205 Hz.
    EXPECT_NEAR(mixer.LowPassCutoff(), 2205.0f, 0.5f);

    TestSupport::LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("volume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("volume").has_value());
    // One warning comes from the refused set and one from the refused get.
    EXPECT_EQ(log.Count(Log::Level::Warning, "volume"), 2u);
}

TEST(AudioMixer, TheListenerVolumeScalesEveryGroupApartFromTheMasterLevel)
{
    AudioMixer mixer;
    mixer.SetFloat("masterLvl", AudioMixer::LinearToDecibels(0.5f));
    // The revision is read before the change, because a higher number is how an output learns that
    // its gains are out of date.
    const uint64_t before = mixer.revision();
    mixer.SetListenerVolume(0.0f);
    EXPECT_GT(mixer.revision(), before) << "outputs re-apply their gains";
    for (MixerGroup group : {MixerGroup::Master, MixerGroup::Music, MixerGroup::SFX})
        EXPECT_EQ(mixer.GroupGain(group), 0.0f);
    // Listener volume is kept apart from the mixer levels, so silencing it leaves the stored
    // master level alone and the 0.5 gain returns below.
    EXPECT_NEAR(*mixer.GetFloat("masterLvl"), AudioMixer::LinearToDecibels(0.5f), 1e-4) << "the master switch stays";
    mixer.SetListenerVolume(1.0f);
    EXPECT_NEAR(mixer.GroupGain(MixerGroup::SFX), 0.5f, 1e-5);
    // NaN becomes full volume here, whereas LinearToDecibels turns it into silence.
    const std::pair<float, float> clamped[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 1.0f}, {0.25f, 0.25f}};
    for (auto [in, out] : clamped)
    {
        mixer.SetListenerVolume(in);
        EXPECT_EQ(mixer.listenerVolume(), out) << in;
    }
}

// Gives each test a scene with one active source, and the recorder that stands in for a device.
// The pointers to the object and its source are not owned here; the scene holds both.
class AudioSourceTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        LoadTestScene([this](Scene& s) {
            holder = &s.CreateObject("speaker");
            source = &holder->AddComponent<AudioSource>();
        });
        recorder = Audio::Recorder();
        ASSERT_NE(recorder, nullptr);
    }

    GameObject* holder = nullptr;
    AudioSource* source = nullptr;
    RecordingAudioOutput* recorder = nullptr;
};

TEST_F(AudioSourceTest, PlaysOnceForTheClipLengthScaledByPitch)
{
    source->SetClip("coin");
    ASSERT_NE(source->clip(), nullptr);
    // The length is taken before the pitch is set, so it is the clip's own length at normal speed.
    const float length = source->length();
    source->SetPitch(2.0f);
    source->Play();
    ASSERT_EQ(recorder->played().size(), 1u);
    EXPECT_EQ(recorder->played()[0].clip, "coin");
    EXPECT_EQ(recorder->played()[0].pitch, 2.0f);
    EXPECT_EQ(recorder->played()[0].group, MixerGroup::SFX);
    EXPECT_TRUE(source->isPlaying());

    // At pitch 2 the clip lasts half its length. The first step stops 0.05 s before that end and
    // the second goes 0.05 s past it.
    app().Step(length / 2.0f - 0.05);
    EXPECT_TRUE(source->isPlaying());
    app().Step(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Sounding().empty());
}

TEST_F(AudioSourceTest, DelayRunsOnUnscaledTimeAndCountsAsPlaying)
{
    // With scaled time stopped, only a delay counted on unscaled time can run out.
    Time::SetTimeScale(0.0f);
    source->SetClip("click");
    const double playedAt = Time::unscaledTime();
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->isPlaying());
    app().Step(0.5);
    EXPECT_TRUE(recorder->played().empty());
    // The two steps add up to 1.1 s, just past the one-second delay.
    app().Step(0.6);
    ASSERT_EQ(recorder->played().size(), 1u);
    // The sound can start only on a frame, so the recorded time may be off by about one frame at
    // 60 per second.
    EXPECT_NEAR(recorder->played()[0].at, playedAt + 1.0, 1.0 / 59.0);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, TheRecordKeepsOnlyTheNewestVoices)
{
    // A long run plays sounds without end; the record (and its memory) stays at its limit.
    source->SetClip("click");
    const size_t plays = RecordingAudioOutput::HistoryLimit + 300;
    for (size_t i = 0; i < plays; ++i)
    {
        // The pitch works as a serial number: play i gets 1 + i * 0.0001, which shows below which
        // plays the record kept.
        source->SetPitch(1.0f + static_cast<float>(i) * 0.0001f);
        source->Play();
        app().Step(1.0 / 60.0);
    }
    ASSERT_EQ(recorder->played().size(), RecordingAudioOutput::HistoryLimit);
    EXPECT_FLOAT_EQ(recorder->played().back().pitch, 1.0f + static_cast<float>(plays - 1) * 0.0001f);
    // The limit was exceeded by 300, so plays 0 to 299 are gone and the oldest one left is play
    // 300, with pitch 1.03.
    EXPECT_FLOAT_EQ(recorder->played().front().pitch, 1.0f + 300 * 0.0001f);
    app().Step(1.0);
    EXPECT_TRUE(recorder->Sounding().empty());
}

TEST_F(AudioSourceTest, MasterMuteSilencesLoopsThatKeepPlaying)
{
    source->SetClip("music_loop");
    source->SetOutputGroup(MixerGroup::Music);
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    // The source's own volume of 0.5 is all that lowers the gain, as the group and master are at
    // full level.
    EXPECT_EQ(recorder->GainOf("music_loop"), 0.5f);

    Audio::Mixer().SetFloat("masterLvl", AudioMixer::LinearToDecibels(0.0f));
    app().Step(0.1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(recorder->GainOf("music_loop"), 0.0f);

    Audio::Mixer().SetFloat("masterLvl", AudioMixer::LinearToDecibels(1.0f));
    app().Step(source->length() + 1.0); // past the end: a loop goes on
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(recorder->GainOf("music_loop"), 0.5f);
    // Still one recorded start: muting and unmuting changed the gain of the running voice and did
    // not restart it.
    EXPECT_EQ(recorder->played().size(), 1u);
}

TEST_F(AudioSourceTest, DeactivationStopsAndInactiveSourcesRefuseToPlay)
{
    source->SetClip("whoosh");
    // A looping clip does not end by itself, so the silence below can only come from the
    // deactivation.
    source->SetLoop(true);
    source->Play();
    holder->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Sounding().empty());

    TestSupport::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // The one entry is the play from before the deactivation; the refused play adds none.
    EXPECT_EQ(recorder->played().size(), 1u);
    EXPECT_EQ(log.Count(Log::Level::Warning, "inactive"), 1u);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndWarnsOncePerName)
{
    // The capture has to begin before the first lookup, since the name is asked for both directly
    // and through the source but warned about once.
    TestSupport::LogCapture log;
    EXPECT_EQ(Audio::FindClip("no_such_sound"), nullptr);
    source->SetClip("no_such_sound");
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->played().empty());
    EXPECT_EQ(log.Count(Log::Level::Warning, "no_such_sound"), 1u);
}

TEST(SoundCatalogue, ShippedClipsAreAudibleWithTheirLengths)
{
    SoundBank bank;
    bank.LoadFile(TestSupport::AssetsDir() / "sounds.json");
    EXPECT_TRUE(bank.errors().empty());
    // Loading checks the descriptions only; a clip is made when it is first asked for, once.
    EXPECT_EQ(bank.SynthesizedCount(), 0u);
    const AudioClipRef first = bank.Find("click");
    EXPECT_EQ(bank.SynthesizedCount(), 1u);
    // The same reference and an unchanged count show that the second lookup reuses the clip made
    // by the first.
    EXPECT_EQ(bank.Find("click"), first);
    EXPECT_EQ(bank.SynthesizedCount(), 1u);
    for (const char* name : {"click", "hit", "coin", "whoosh", "explosion", "music_loop"})
    {
        SCOPED_TRACE(name);
        const AudioClipRef clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        float peak = 0.0f;
        // The peak is the largest absolute sample. Above 0.05 the clip can be heard, and at most
        // 0.95 leaves room below full scale.
        for (float s : clip->samples)
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.95f);
        EXPECT_GT(clip->length(), 0.02f);
    }
    EXPECT_NEAR(bank.Find("music_loop")->length(), 20.0f, 1e-3);
    EXPECT_LT(bank.Find("click")->length(), 0.1f);
}

// Each case puts one faulty clip after a good one. The fault must be reported with its place, and
// the good clip must still load.
TEST(SoundCatalogue, MalformedClipsAreLeftOutWithFileLineAndField)
{
    struct Case
    {
        const char* clip;
        const char* error;
    };
    const Case cases[] = {
        {R"({"layers": [{"wave": "sqare", "freq": 440, "duration": 0.1}]})",
         "s.json:3: clips.bad.layers[0].wave: unknown wave \"sqare\" (allowed: sine, square"},
        {R"({"layers": [{"wave": "sine", "freq": 440}]})", "s.json:3: clips.bad.layers[0].duration: missing"},
        {R"({"layers": [{"wave": "sine", "notes": [{"at": 0, "len": 1, "freq": "H2"}]}]})",
         "s.json:3: clips.bad.layers[0].notes[0].freq: \"H2\" is not a note"},
        {R"({"layers": [{"wave": "sine", "freq": 440, "duration": 0.1, "gain": 3}]})",
         "s.json:3: clips.bad.layers[0].gain: must be between"},
        {R"({"layers": []})", "s.json:3: clips.bad.layers: expected a non-empty list"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clip);
        TestSupport::LogCapture log;
        SoundBank bank;
        bank.LoadText(std::string("{\"clips\": {\n \"ok\": {\"layers\": [{\"wave\": \"noise\", \"duration\": 0.1}]},\n"
                                  " \"bad\": ") +
                          c.clip + "}}",
                      "s.json");
        ASSERT_EQ(bank.errors().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the message may go on after it.
        EXPECT_EQ(bank.errors()[0].rfind(c.error, 0), 0u) << bank.errors()[0];
        EXPECT_NE(bank.Find("ok"), nullptr);
        EXPECT_EQ(log.Count(Log::Level::Error, "clips.bad"), 1u);
    }
    // A syntax error leaves no field to name, so the message gives the line and "(syntax)" in its
    // place.
    SoundBank broken;
    broken.LoadText("{\"clips\": {\n\n  \"x\": }", "s.json");
    ASSERT_EQ(broken.errors().size(), 1u);
    EXPECT_EQ(broken.errors()[0].rfind("s.json:3: (syntax)", 0), 0u) << broken.errors()[0];
}

/// Sets SDL's audio driver for the scope.
struct AudioDriverScope
{
    AudioDriverScope()
    {
        // The value is copied into a string, because the pointer from getenv may not survive a
        // later setenv.
        if (const char* previous = std::getenv("SDL_AUDIODRIVER"))
            saved = previous;
    }
    ~AudioDriverScope()
    {
        if (saved)
            setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // Empty when the variable was not set at all, in which case the destructor removes it instead
    // of setting it to an empty text.
    std::optional<std::string> saved;
};

TEST(AudioDevice, FallsBackToSilenceWhenTheDeviceCannotOpen)
{
    // Declared outside the inner blocks, so both outputs are gone before the driver variable is
    // put back.
    AudioDriverScope restore;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        TestSupport::LogCapture log;
        auto output = Audio::OpenDeviceOrSilent();
        ASSERT_NE(output, nullptr);
        EXPECT_TRUE(output->IsSilent());
        EXPECT_EQ(log.Count(Log::Level::Warning, "could not be opened"), 1u);
    }
    // The dummy driver opens without hardware, so the device path runs too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        auto output = Audio::OpenDeviceOrSilent();
        ASSERT_FALSE(output->IsSilent()) << "SDL's dummy audio driver did not open";
        // 2205 samples at 22050 per second make a tone of 0.1 s.
        auto clip = std::make_shared<AudioClip>(AudioClip{"tone", 22050, std::vector<float>(2205, 0.25f)});
        // The voice number 1 ties the calls below to this sound. They have no expectations of
        // their own: the test passes when the device path gets through them.
        output->Start({1, clip, MixerGroup::SFX, 0.5f, 1.2f, true});
        output->SetGain(1, 0.1f);
        output->Pause(1, true);
        output->Pause(1, false);
        output->SetLowPass(1000.0f);
        output->Stop(1);
        // No voice 99 was started, so this covers stopping an unknown number.
        output->Stop(99);
    }
}
} // namespace
