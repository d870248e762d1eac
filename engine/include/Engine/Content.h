#pragma once
// Downloadable content: packs by label, installed from assets/packs/<label>/ into <data folder>/packs/<label>/.
//
// The copy stands in for a download: it runs in chunks over frames at a simulated rate in game time, reports
// byte progress, and takes at least MinimumPackSeconds of game time per pack. Files go to a staging folder
// that replaces the installed pack only once every byte arrived, so an interrupted install never leaves a
// half-copied pack behind. A pack already installed at the same version (the same files, byte for byte) is
// reported installed at once, without a copy. A missing pack or an I/O error ends the operation as failed;
// nothing throws.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
/// One file of a pack, relative to the pack's folder.
struct ContentFile
{
    std::filesystem::path relative;
    uint64_t size = 0;
};

/// The running or finished install of one pack. The services module advances it once per frame.
class ContentOperation
{
public:
    const std::string& label() const { return _label; }
    /// Finished, with success or failure.
    bool isDone() const { return _done; }
    bool succeeded() const { return _done && _error.empty(); }
    /// Why it failed; empty otherwise.
    const std::string& error() const { return _error; }
    uint64_t downloadedBytes() const { return _copied; }
    uint64_t totalBytes() const { return _total; }
    /// 0..1: bytes copied over total bytes, weighted by time for an empty pack; 1 once succeeded.
    float percentComplete() const;

private:
    friend struct ContentAccess;
    using File = ContentFile;
    std::string _label;
    std::filesystem::path _source;
    std::filesystem::path _staging;
    std::filesystem::path _destination;
    std::vector<File> _files;
    size_t _fileIndex = 0;
    uint64_t _fileOffset = 0;
    std::ifstream _in;
    std::ofstream _out;
    uint64_t _total = 0;
    uint64_t _copied = 0;
    double _elapsed = 0.0;
    double _duration = 0.0;
    bool _done = false;
    std::string _error;
    /// The pack's fingerprint, recorded beside the installed folder.
    std::string _version;
};

namespace Content
{
/// No pack installs faster than this much game time.
inline constexpr double MinimumPackSeconds = 1.0;
/// Default simulated rate: 256 KiB per second of game time.
inline constexpr double DefaultBytesPerSecond = 256.0 * 1024.0;

/// Starts installing the pack. Asking for a label already in progress returns that operation. A label that is
/// not a plain name, a missing pack or a missing data folder gives an operation that is already done and
/// failed (logged once).
std::shared_ptr<ContentOperation> Download(std::string_view label);
/// The pack's installed folder exists.
bool IsInstalled(std::string_view label);
/// <data folder>/packs/<label>.
std::filesystem::path InstalledPath(std::string_view label);

void SetBytesPerSecond(double bytesPerSecond);
double BytesPerSecond();

/// Advances every running operation by `gameSeconds` (the services module calls it each frame).
void Advance(double gameSeconds);
/// Drops running operations (application start and shutdown); their staging folders are removed.
void Reset();
} // namespace Content
} // namespace Engine
