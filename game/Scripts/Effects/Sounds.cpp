#include "Scripts/Effects/Sounds.h"

#include "Engine/Audio.h"
#include "Engine/Routine.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/MasterSoundsManager.h"
#include "Scripts/Setups/MasterSoundsSetup.h"

namespace
{
Engine::Routine PlayInTurn(Engine::Ref<Engine::AudioSource> source, const std::vector<SoundType>& list, int& played)
{
    for (SoundType type : list)
    {
        auto* audio = Core::Context::AudioController();
        auto* manager = audio ? audio->MasterSoundsManager() : nullptr;
        auto* setup = manager ? manager->setup() : nullptr;
        auto* target = source.Get();
        if (!setup || !target)
            co_return;
        auto clip = setup->FindClip(type);
        if (!clip)
            continue;
        target->SetClip(clip);
        target->Play();
        ++played;
        // One after the other: the source plays one clip at a time.
        co_await Engine::WaitRealSeconds{target->length()};
    }
}
} // namespace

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
    StartRoutine(PlayInTurn(_audioSource, TestList(), _played));
}
