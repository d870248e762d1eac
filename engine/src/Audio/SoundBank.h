#pragma once
// The clip catalogue: sound descriptions from JSON, synthesized into clips. Loading checks every description;
// a clip's samples are made the first time it is asked for (a few milliseconds), never the whole bank at once.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Audio.h"

namespace Engine
{
class SoundBank
{
public:
    /// Parses and checks every clip. A malformed file or clip is an error "file:line: field: problem",
    /// logged and collected; a bad clip is left out, the others load.
    void LoadText(std::string_view text, const std::string& fileName);
    /// A missing file logs one warning and leaves the catalogue empty.
    void LoadFile(const std::filesystem::path& file);

    /// The clip, synthesized on the first call for it; null, with one warning per name, when there is no such clip.
    AudioClipRef Find(std::string_view name);
    /// How many clips have their samples made so far.
    size_t SynthesizedCount() const;
    std::vector<std::string> Names() const;
    const std::vector<std::string>& errors() const { return _errors; }

private:
    struct Entry
    {
        nlohmann::json description; // dropped once the clip is made
        int sampleRate = 22050;
        AudioClipRef clip;
    };
    std::map<std::string, Entry, std::less<>> _clips;
    std::set<std::string, std::less<>> _warned;
    std::vector<std::string> _errors;
};
} // namespace Engine
