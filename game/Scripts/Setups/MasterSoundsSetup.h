#pragma once
// The sound clips of the game by SoundType, in four lists (interface, attack scene, dream locations, hall)
// that Initialize merges. The asset is assets/config/MasterSoundsSetup.json; clips are names of the sound
// catalogue (assets/sounds.json).
#include <string_view>
#include <vector>

#include "Engine/Audio.h"
#include "Engine/ConfigAsset.h"
#include "Scripts/Setups/SoundType.h"

namespace Setups
{
class MasterSoundsSetup : public Engine::ConfigAsset
{
public:
    /// One (SoundType, clip) pair of a sound list.
    struct SoundPair
    {
        SoundType Type = SoundType::NONE;
        Engine::SoundRef Clip;
        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/MasterSoundsSetup.json";

    /// The asset over the class defaults (empty lists). A missing file gives the defaults and one warning; a
    /// malformed file or field throws Engine::ConfigError naming the file and the field.
    static MasterSoundsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// Rebuilds the merged list: interface, attack scene, dream locations, hall, in that order.
    MasterSoundsSetup& Initialize();
    /// The clip of the first merged pair with that key; null when none is listed (or its clip is missing from
    /// the catalogue).
    Engine::AudioClipRef FindClip(SoundType type) const;
    /// The catalogue name of the first merged pair with that key; null when none.
    const Engine::SoundRef* FindClipName(SoundType type) const;

    const std::vector<SoundPair>& UiSounds() const { return _uiSounds; }
    const std::vector<SoundPair>& mainSceneSounds() const { return _mainSceneSounds; }
    const std::vector<SoundPair>& dreamLocationSounds() const { return _dreamLocationSounds; }
    const std::vector<SoundPair>& hallSounds() const { return _hallSounds; }
    const std::vector<SoundPair>& sounds() const { return _sounds; }
    /// The template audio source of the asset (kept for the editor; nothing reads it).
    const Engine::TemplateRef& AudioSourcePrefab() const { return _audioSourcePrefab; }

    void SetUiSounds(std::vector<SoundPair> value) { _uiSounds = std::move(value); }
    void SetMainSceneSounds(std::vector<SoundPair> value) { _mainSceneSounds = std::move(value); }
    void SetDreamLocationSounds(std::vector<SoundPair> value) { _dreamLocationSounds = std::move(value); }
    void SetHallSounds(std::vector<SoundPair> value) { _hallSounds = std::move(value); }

private:
    std::vector<SoundPair> _uiSounds;
    std::vector<SoundPair> _mainSceneSounds;
    std::vector<SoundPair> _dreamLocationSounds;
    std::vector<SoundPair> _hallSounds;
    Engine::TemplateRef _audioSourcePrefab;
    std::vector<SoundPair> _sounds;
};
} // namespace Setups
