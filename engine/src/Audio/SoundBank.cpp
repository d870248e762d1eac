// Sound descriptions to samples: tones, chirps and noise bursts with envelopes, layered and sequenced.
#include "Audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/JsonFields.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
using Json = nlohmann::json;

/// The catalogue reports each bad clip itself (with its line), so the reader runs without a file name.
const JsonFields Fields("");

// Builds sound samples from a JSON catalogue. LoadText parses the text and runs ReadClip on each
// clip without rendering, so bad ones are reported and left out. Find runs ReadClip again with
// rendering on the first request and keeps the result. Within ReadClip each layer or note becomes
// a Voice, which Render adds into one shared buffer before the whole mix is limited and scaled. A
// failed check leaves by exception, which LoadText catches clip by clip.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) { Fields.Fail(field, problem); }

double Number(const Json& object, const char* key, const std::string& path, double fallback, double min, double max)
{
    // The fallback is returned without a range check, so it may lie outside the limits: `length`
    // falls back to 0 although its minimum is 0.001.
    if (!object.contains(key))
        return fallback;
    return Fields.Double(object[key], path + "." + key, min, max);
}

double RequiredNumber(const Json& object, const char* key, const std::string& path, double min, double max)
{
    // Checked first, so the 0.0 passed on below is never the result.
    if (!object.contains(key))
        Fail(path + "." + key, "missing");
    return Number(object, key, path, 0.0, min, max);
}

/// "A4" = 440 Hz; sharps "#", flats "b".
std::optional<double> NoteFrequency(std::string_view note)
{
    // Semitones above C, indexed by the letter's distance from 'A'.
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
        return std::nullopt;
    int semitone = Semitones[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    // A name without an octave, such as "A#", ends here.
    if (i >= note.size())
        return std::nullopt;
    int octave = 0;
    for (; i < note.size(); ++i)
    {
        if (note[i] < '0' || note[i] > '9')
            return std::nullopt;
        octave = octave * 10 + (note[i] - '0');
    }
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69 and so exactly 440 Hz. C#5 is 73, four semitones
    // up, about 554.4 Hz; Cb4 comes to 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Frequency(const Json& object, const char* key, const std::string& path, double fallback)
{
    if (!object.contains(key))
        return fallback;
    const Json& v = object[key];
    // Text is read as a note name, anything else as a number from 1 to 20000 Hz.
    if (v.is_string())
    {
        if (auto f = NoteFrequency(v.get<std::string>()))
            return *f;
        Fail(path + "." + key, "\"" + v.get<std::string>() + "\" is not a note (like \"A4\", \"C#5\", \"Eb3\")");
    }
    return Number(object, key, path, fallback, 1.0, 20000.0);
}

enum class Wave
{
    Sine,
    Square,
    Triangle,
    Saw,
    Noise,
};

Wave ParseWave(const Json& layer, const std::string& path)
{
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    if (!layer.contains("wave") || !layer["wave"].is_string())
        Fail(path + ".wave", "missing (allowed: sine, square, triangle, saw, noise)");
    const std::string name = layer["wave"].get<std::string>();
    for (const auto& [n, w] : names)
        if (name == n)
            return w;
    Fail(path + ".wave", "unknown wave \"" + name + "\" (allowed: sine, square, triangle, saw, noise)");
}

/// A tone or noise burst: one layer, or one note of a layer.
struct Voice
{
    // Times are in seconds. `from` and `to` are the pitch at the start and end in Hz; equal values
    // hold it steady.
    Wave wave = Wave::Sine;
    double from = 440.0;
    double to = 440.0;
    double start = 0.0;
    double duration = 0.1;
    double gain = 1.0;
    // Share of each square cycle spent high.
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0.0;
    // A level from 0 to 1, unlike the times around it.
    double sustain = 1.0;
    double release = 0.02;
    /// Low-pass cutoff of noise, sweeping from `filter` to `filterTo`; 0 for none.
    double filter = 0.0;
    double filterTo = 0.0;
};

// Rises to 1, falls to `sustain` and holds. With attack 0.1, decay 0.2 and sustain 0.5, the level
// is 0.5 at t = 0.05, 0.75 at 0.2 and 0.5 from 0.3 on. A zero attack or decay makes its branch
// unreachable, so neither is divided by.
double Envelope(const Voice& v, double t)
{
    double level;
    if (t < v.attack)
        level = t / v.attack;
    else if (t < v.attack + v.decay)
        level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
    else
        level = v.sustain;
    const double untilEnd = v.duration - t;
    // The release scales whatever level was reached, so a short voice fades out even from its
    // attack. With duration 1 and release 0.2, t = 0.9 halves the level.
    if (v.release > 0.0 && untilEnd < v.release)
        level *= std::max(0.0, untilEnd / v.release);
    return level;
}

/// Deterministic noise, so a clip sounds the same on every run.
struct Noise
{
    // Must not be zero: the shifts and xors below would then yield zero for ever.
    uint32_t state;
    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to a value from just above -1 up to 1.
        return static_cast<double>(state) / 2147483647.5 - 1.0;
    }
};

void Render(const Voice& v, int rate, std::vector<float>& out, uint32_t seed)
{
    const size_t first = static_cast<size_t>(std::lround(v.start * rate));
    const size_t count = static_cast<size_t>(std::lround(v.duration * rate));
    // The buffer only grows here, filled with silence, so voices can be rendered in any order and
    // overlap.
    if (out.size() < first + count)
        out.resize(first + count, 0.0f);
    const bool exponential = v.from > 0.0 && v.to > 0.0 && v.from != v.to;
    double phase = 0.0;
    double filtered = 0.0;
    // Setting the lowest bit keeps the state from starting at zero.
    Noise noise{seed | 1u};
    for (size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / rate;
        // Progress through the voice from 0 towards 1, which drives both the pitch and the filter
        // sweep.
        const double u = v.duration > 0.0 ? t / v.duration : 0.0;
        double sample;
        if (v.wave == Wave::Noise)
        {
            sample = noise.Next();
            if (v.filter > 0.0)
            {
                const double cutoff = v.filter + (v.filterTo - v.filter) * u;
                const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * std::max(cutoff, 1.0) / rate);
                // A one-pole low-pass whose coefficient follows the sweep sample by sample. The
                // gain below is capped at 4: at 22050 Hz a 1000 Hz cutoff gets about 3.3, while
                // 500 Hz would get 4.7 and is held to 4.
                filtered += a * (sample - filtered);
                // A narrow filter loses level; make it up roughly.
                sample = filtered * std::min(4.0, std::sqrt(rate / (2.0 * std::max(cutoff, 1.0))));
            }
        }
        else
        {
            // Between two positive frequencies the glide keeps equal ratios, as the ear hears
            // pitch: 220 to 880 passes 440 halfway, where a straight line would be at 550.
            const double f = exponential ? v.from * std::pow(v.to / v.from, u) : v.from + (v.to - v.from) * u;
            // Phase is summed step by step rather than computed from `t`, so the wave stays
            // continuous while the frequency changes; dropping the whole part keeps it from 0 up
            // to 1.
            phase += f / rate;
            phase -= std::floor(phase);
            switch (v.wave)
            {
            case Wave::Sine:
                sample = std::sin(2.0 * std::numbers::pi * phase);
                break;
            case Wave::Square:
                sample = phase < v.duty ? 0.6 : -0.6;
                break;
            case Wave::Triangle:
                // Starts at 1, reaches -1 at mid-cycle and climbs back.
                sample = 4.0 * std::fabs(phase - 0.5) - 1.0;
                break;
            // Saw is the one wave left here, since noise was handled above.
            default:
                sample = 0.7 * (2.0 * phase - 1.0);
                break;
            }
        }
        // Added, not assigned, so layers and notes mix. The sum may pass 1 until ReadClip limits
        // the peak.
        out[first + i] += static_cast<float>(sample * Envelope(v, t) * v.gain);
    }
}

// Reads what a plain layer and a note have in common; `duration` keeps its default until the
// caller sets it.
Voice ReadVoice(const Json& layer, const std::string& path, Wave wave)
{
    Voice v;
    v.wave = wave;
    // -1 marks a missing frequency, which a tone must have. Noise may leave it out and gets 0.
    v.from = Frequency(layer, "freq", path, wave == Wave::Noise ? 0.0 : -1.0);
    if (v.from < 0.0)
        Fail(path + ".freq", "missing (a frequency in Hz or a note like \"A4\")");
    // Without `to` the pitch stays at `from`; `filterTo` follows `filter` in the same way.
    v.to = Frequency(layer, "to", path, v.from);
    v.start = Number(layer, "start", path, 0.0, 0.0, 60.0);
    v.gain = Number(layer, "gain", path, 1.0, 0.0, 1.0);
    v.duty = Number(layer, "duty", path, 0.5, 0.05, 0.95);
    v.attack = Number(layer, "attack", path, 0.005, 0.0005, 10.0);
    v.decay = Number(layer, "decay", path, 0.0, 0.0, 10.0);
    v.sustain = Number(layer, "sustain", path, 1.0, 0.0, 1.0);
    v.release = Number(layer, "release", path, 0.02, 0.0, 10.0);
    v.filter = Number(layer, "filter", path, 0.0, 0.0, 20000.0);
    v.filterTo = Number(layer, "filterTo", path, v.filter, 0.0, 20000.0);
    return v;
}

/// Reads a clip's description; with `render` false it only checks it (every error a render would meet) and
/// makes no samples.
AudioClip ReadClip(const std::string& name, const Json& clip, int rate, const std::string& path, bool render)
{
    if (!clip.is_object())
        Fail(path, "expected an object with \"layers\"");
    if (!clip.contains("layers") || !clip["layers"].is_array() || clip["layers"].empty())
        Fail(path + ".layers", "expected a non-empty list of layers");
    const double bpm = Number(clip, "bpm", path, 0.0, 0.0, 400.0);
    // Length of a beat in seconds: 120 bpm gives 0.5. Without a tempo it is 1, so note times are
    // plain seconds.
    const double beat = bpm > 0.0 ? 60.0 / bpm : 1.0;

    AudioClip out;
    out.name = name;
    out.sampleRate = rate;
    // An FNV-1a hash of the name seeds the noise, which gives a clip the same noise on every run
    // without storing a seed.
    uint32_t seed = 2166136261u;
    for (char ch : name)
        seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;

    const Json& layers = clip["layers"];
    for (size_t i = 0; i < layers.size(); ++i)
    {
        const std::string lp = path + ".layers[" + std::to_string(i) + "]";
        const Json& layer = layers[i];
        if (!layer.is_object())
            Fail(lp, "expected an object");
        const Wave wave = ParseWave(layer, lp);
        if (layer.contains("notes"))
        {
            // A melody: each note {"at", "len", "freq"} (in beats with "bpm", else seconds) takes the layer's
            // wave and envelope.
            const Json& notes = layer["notes"];
            if (!notes.is_array())
                Fail(lp + ".notes", "expected a list of {\"at\", \"len\", \"freq\"}");
            const double layerStart = Number(layer, "start", lp, 0.0, 0.0, 60.0);
            for (size_t k = 0; k < notes.size(); ++k)
            {
                const std::string np = lp + ".notes[" + std::to_string(k) + "]";
                if (!notes[k].is_object())
                    Fail(np, "expected {\"at\", \"len\", \"freq\"}");
                // A note is read as a copy of its layer with its own pitch put in. The layer's
                // `to` is removed so it does not bend notes that have none, and `start` because
                // `layerStart` already holds it.
                Json merged = layer;
                merged.erase("notes");
                if (!notes[k].contains("freq"))
                    Fail(np + ".freq", "missing (a frequency in Hz or a note like \"A4\")");
                merged["freq"] = notes[k]["freq"];
                if (notes[k].contains("to"))
                    merged["to"] = notes[k]["to"];
                else
                    merged.erase("to");
                merged.erase("start");
                Voice v = ReadVoice(merged, np, wave);
                // The layer's start is in seconds while `at` and `len` are scaled by the beat. At
                // 120 bpm, start 1 and `at` 3 put the note at 1 + 1.5 = 2.5 s.
                v.start = layerStart + RequiredNumber(notes[k], "at", np, 0.0, 1000.0) * beat;
                v.duration = RequiredNumber(notes[k], "len", np, 0.001, 1000.0) * beat;
                // `v.gain` already holds the layer's gain, so the two multiply: 0.5 and 0.5 make
                // 0.25.
                if (notes[k].contains("gain"))
                    v.gain *= Number(notes[k], "gain", np, 1.0, 0.0, 1.0);
                if (render)
                    Render(v, rate, out.samples, seed + static_cast<uint32_t>(k));
            }
        }
        else
        {
            Voice v = ReadVoice(layer, lp, wave);
            // In seconds even when the clip has a tempo; only notes count in beats.
            v.duration = RequiredNumber(layer, "duration", lp, 0.001, 60.0);
            if (render)
                Render(v, rate, out.samples, seed + static_cast<uint32_t>(i) * 7919u);
        }
    }
    // These reads matter for their exceptions alone. Their ranges must match the ones used when
    // rendering, because Find has no handler for a field error.
    if (!render)
    {
        Number(clip, "length", path, 0.0, 0.001, 60.0);
        Number(clip, "gain", path, 1.0, 0.0, 1.0);
        return out;
    }
    // Cuts the mix or pads it with silence. It comes before the peak is measured, so a cut-off
    // tail does not make the rest quieter.
    if (clip.contains("length"))
        out.samples.resize(static_cast<size_t>(std::lround(Number(clip, "length", path, 0.0, 0.001, 60.0) * rate)),
                           0.0f);

    // Peak-limit the mix, then apply the clip's own gain.
    float peak = 0.0f;
    for (float s : out.samples)
        peak = std::max(peak, std::fabs(s));
    // A peak of 1.9 halves the mix, while one of 0.95 or less is left alone; quiet clips are not
    // raised. The clip's gain comes afterwards, so it still lowers a limited clip.
    const float gain = static_cast<float>(Number(clip, "gain", path, 1.0, 0.0, 1.0));
    const float scale = (peak > 0.95f ? 0.95f / peak : 1.0f) * gain;
    for (float& s : out.samples)
        s *= scale;
    return out;
}

// The JSON values carry no positions, so the line comes from counting newlines before the first
// quoted occurrence of the key; 1 when it is not found.
int LineOf(std::string_view text, std::string_view key)
{
    const std::string quoted = "\"" + std::string(key) + "\"";
    const size_t at = text.find(quoted);
    if (at == std::string_view::npos)
        return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}
} // namespace

void SoundBank::LoadText(std::string_view text, const std::string& fileName)
{
    // A load replaces the previous catalogue, and names already warned about may warn again.
    _clips.clear();
    _warned.clear();
    _errors.clear();
    auto report = [&](int line, const std::string& field, const std::string& problem) {
        _errors.push_back(fileName + ":" + std::to_string(line) + ": " + field + ": " + problem);
        Log::Error("[Audio] " + _errors.back());
    };
    Json root;
    try
    {
        root = Json::parse(text);
    }
    catch (const Json::parse_error& e)
    {
        // The parser counts bytes from 1, and the result is held within the text so the newline
        // count below cannot run past its end.
        const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        // Drops the library's bracketed prefix and keeps the readable message.
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos)
            what = what.substr(close + 2);
        report(1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')),
               "(syntax)", what);
        return;
    }
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_object())
    {
        report(1, "clips", "expected an object of clip name: description");
        return;
    }
    int rate = 22050;
    try
    {
        // A bad rate is reported, but `rate` keeps 22050 and the clips still load.
        rate = static_cast<int>(Number(root, "sampleRate", "", 22050, 8000, 48000));
    }
    catch (const JsonFieldError& e)
    {
        report(LineOf(text, "sampleRate"), "sampleRate", e.problem());
    }
    for (auto it = root["clips"].begin(); it != root["clips"].end(); ++it)
    {
        // Caught inside the loop, so one bad clip does not stop those after it.
        try
        {
            // Checked now, so a bad clip is reported at load; its samples are made when it is first asked for.
            ReadClip(it.key(), it.value(), rate, "clips." + it.key(), false);
            // The description and rate are kept because the samples are made later, in Find.
            _clips[it.key()] = Entry{it.value(), rate, nullptr};
        }
        catch (const JsonFieldError& e)
        {
            report(LineOf(text, it.key()), e.field(), e.problem() + "; the clip is left out");
        }
    }
}

void SoundBank::LoadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        _clips.clear();
        Log::Warning("[Audio] No sound catalogue at " + file.string() + "; every sound is silent");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str(), file.string());
}

AudioClipRef SoundBank::Find(std::string_view name)
{
    if (auto it = _clips.find(name); it != _clips.end())
    {
        Entry& entry = it->second;
        if (!entry.clip)
        {
            entry.clip = std::make_shared<AudioClip>(
                ReadClip(it->first, entry.description, entry.sampleRate, "clips." + it->first, true));
            // Frees the JSON, which is not needed again because later calls return the stored
            // clip.
            entry.description = nullptr;
        }
        return entry.clip;
    }
    // The insert succeeds only the first time for a name, so a sound requested every frame warns
    // once.
    if (_warned.insert(std::string(name)).second)
        Log::Warning("[Audio] No clip \"" + std::string(name) + "\"; the sound is not played");
    return nullptr;
}

size_t SoundBank::SynthesizedCount() const
{
    return static_cast<size_t>(
        std::count_if(_clips.begin(), _clips.end(), [](const auto& named) { return named.second.clip != nullptr; }));
}

// Sorted by name, as the map is, and includes clips whose samples are not made yet.
std::vector<std::string> SoundBank::Names() const
{
    std::vector<std::string> out;
    for (const auto& [name, clip] : _clips)
        out.push_back(name);
    return out;
}
} // namespace Engine
