/*
 * Reads four sound lists from the asset and merges them into one that clip lookups search.
 * FindClipName and FindClip see only the merged list, so Initialize must run after loading and
 * again after a setter changes a list.
 */
#include "Scripts/Setups/MasterSoundsSetup.h"

namespace Setups
{
void MasterSoundsSetup::SoundPair::Read(Engine::ConfigReader& reader)
{
    reader.Required("type", Type).Field("clip", Clip);
}

MasterSoundsSetup MasterSoundsSetup::Load()
{
    MasterSoundsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void MasterSoundsSetup::Read(Engine::ConfigReader& reader)
{
    reader.Field("UiSounds", _uiSounds)
        .Field("mainSceneSounds", _mainSceneSounds)
        .Field("dreamLocationSounds", _dreamLocationSounds)
        .Field("hallSounds", _hallSounds)
        .Field("audioSourcePrefab", _audioSourcePrefab);
}

MasterSoundsSetup& MasterSoundsSetup::Initialize()
{
    // Clearing first lets a repeated call rebuild the list instead of appending every pair twice.
    _sounds.clear();
    _sounds.reserve(_uiSounds.size() + _mainSceneSounds.size() + _dreamLocationSounds.size() + _hallSounds.size());
    for (const auto* list : {&_uiSounds, &_mainSceneSounds, &_dreamLocationSounds, &_hallSounds})
        _sounds.insert(_sounds.end(), list->begin(), list->end());
    return *this;
}

const Engine::SoundRef* MasterSoundsSetup::FindClipName(SoundType type) const
{
    // The merge order settles duplicate keys: a type in both the interface and hall lists gives
    // the interface clip.
    for (const auto& pair : _sounds)
        if (pair.Type == type)
            return &pair.Clip;
    return nullptr;
}

Engine::AudioClipRef MasterSoundsSetup::FindClip(SoundType type) const
{
    const Engine::SoundRef* name = FindClipName(type);
    if (!name || name->empty())
        return nullptr;
    return Engine::Audio::FindClip(name->name);
}
} // namespace Setups
