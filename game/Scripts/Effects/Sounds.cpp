/*
 * Steps through a fixed list of sound types on one audio source. PlayNext starts the next entry
 * that has a clip and sets the wait to its length; OnUpdate counts that down and calls it again.
 * An index at the list's end means finished.
 */
#include "Scripts/Effects/Sounds.h"

#include "Engine/Audio.h"
#include "Engine/Time.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Setups/MasterSoundsSetup.h"

const std::vector<SoundType>& Sounds::TestList()
{
    static const std::vector<SoundType> list{
        SoundType::SCREAM_1,    SoundType::SCREAM_2,   SoundType::SCREAM_3,   SoundType::SCREAM_4,  SoundType::VEHICLE,
        SoundType::SKILL_CLAWS, SoundType::SKILL_JAWS, SoundType::SKILL_EYE,  SoundType::TUTOR_TAP, SoundType::STAR_1,
        SoundType::STAR_2,      SoundType::STAR_3,     SoundType::GHOST_VOICE};
    return list;
}

void Sounds::SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }

void Sounds::OnBegin()
{
    if (!_audioSource.Get())
        _audioSource = GetComponent<Engine::AudioSource>();
    _next = 0;
    _wait = 0.0F;
    PlayNext();
}

void Sounds::OnUpdate()
{
    if (_next >= TestList().size())
        return;
    // One after the other, in real time: the source plays one clip at a time.
    _wait -= Engine::Time::unscaledDeltaTime();
    if (_wait <= 0.0F)
        PlayNext();
}

void Sounds::PlayNext()
{
    const auto& list = TestList();
    auto* audio = Core::Context::AudioController();
    auto* manager = audio ? audio->MasterSoundsManager() : nullptr;
    auto* setup = manager ? manager->setup() : nullptr;
    auto* target = _audioSource.Get();
    if (!setup || !target)
    {
        // Jumping to the end makes OnUpdate return early instead of retrying every frame.
        _next = list.size();
        return;
    }
    while (_next < list.size())
    {
        // The index moves on before the clip is checked, so an entry without one is passed over
        // and the loop still ends.
        auto clip = setup->FindClip(list[_next++]);
        if (!clip)
            continue;
        target->SetClip(clip);
        target->Play();
        ++_played;
        // A 2 s clip holds the next one back for 2 s of unscaled time, so a changed time scale
        // doesn't affect the spacing.
        _wait = target->length();
        return;
    }
}
