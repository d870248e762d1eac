#pragma once
// The clip catalogue: sound descriptions from JSON, synthesized into clips.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio.h"

namespace Engine
{
class SoundBank
{
public:
    /// Parses and synthesizes every clip. A malformed file or clip is an error "file:line: field: problem",
    /// logged and collected; a bad clip is left out, the others load.
    void LoadText(std::string_view text, const std::string& fileName);
    /// A missing file logs one warning and leaves the catalogue empty.
    void LoadFile(const std::filesystem::path& file);

    /// Null, with one warning per name, when there is no such clip.
    AudioClipRef Find(std::string_view name);
    std::vector<std::string> Names() const;
    const std::vector<std::string>& errors() const { return _errors; }

private:
    std::map<std::string, AudioClipRef, std::less<>> _clips;
    std::set<std::string, std::less<>> _warned;
    std::vector<std::string> _errors;
};
} // namespace Engine
