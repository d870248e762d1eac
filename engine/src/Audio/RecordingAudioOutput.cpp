// The silent output that records what played.
#include <algorithm>

#include "Engine/Audio.h"
#include "Engine/Time.h"

namespace Engine
{
// Makes no sound but logs each start and keeps a list of current voices. Start adds to both; gain,
// pause and stop calls then find the voice by its id, and Sounding and GainOf read the list.
// Nothing here times a clip out, so a voice stays listed until Stop.
void RecordingAudioOutput::Start(const VoiceStart& start)
{
    const std::string name = start.clip ? start.clip->name : std::string();
    // The oldest entry goes before the new one is added, which keeps the history within
    // HistoryLimit.
    if (_played.size() >= HistoryLimit)
        _played.pop_front();
    _played.push_back({name, start.group, start.gain, start.pitch, start.loop, Time::unscaledTime()});
    _voices.push_back({start.voice, name, start.gain});
}

void RecordingAudioOutput::SetGain(uint32_t voice, float gain)
{
    for (Voice& v : _voices)
        if (v.id == voice)
            v.gain = gain;
}

void RecordingAudioOutput::Pause(uint32_t voice, bool paused)
{
    for (Voice& v : _voices)
        if (v.id == voice)
            v.paused = paused;
}

void RecordingAudioOutput::Stop(uint32_t voice)
{
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

std::vector<std::string> RecordingAudioOutput::Sounding() const
{
    std::vector<std::string> out;
    for (const Voice& v : _voices)
        if (!v.paused)
            out.push_back(v.clip);
    return out;
}

std::optional<float> RecordingAudioOutput::GainOf(std::string_view clip) const
{
    // Searched from the back so the newest unpaused voice wins: started at 0.3 and then 0.8, a
    // clip reports 0.8.
    for (auto it = _voices.rbegin(); it != _voices.rend(); ++it)
        if (it->clip == clip && !it->paused)
            return it->gain;
    return std::nullopt;
}
} // namespace Engine
