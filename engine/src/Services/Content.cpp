/*
 * Installs content packs by copying them from the assets into the data folder at a limited rate,
 * like a download. Start checks the label, lists and fingerprints the files and prepares a staging
 * folder. Each Advance copies the bytes allowed by the time passed, and Finish swaps the staging
 * folder into place and records the version. Running operations sit in one shared list and move
 * only when Content::Advance is called; callers follow them through the shared pointer.
 */
#include "Engine/Content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"

namespace Engine
{
struct ContentAccess
{
    static std::shared_ptr<ContentOperation> Failed(std::string label, std::string error)
    {
        // Returns an operation that is already done and carries the error, so callers always get a
        // pointer and Download does not queue it.
        auto op = std::make_shared<ContentOperation>();
        op->_label = std::move(label);
        op->_done = true;
        op->_error = std::move(error);
        Log::Error("[Content] " + op->_error);
        return op;
    }
    static void Fail(ContentOperation& op, std::string error)
    {
        // Both streams are closed before the folder is removed, as some platforms do not delete
        // open files. Cleanup errors are ignored so that the original error is the one reported.
        op._in.close();
        op._out.close();
        std::error_code ec;
        std::filesystem::remove_all(op._staging, ec);
        op._done = true;
        op._error = std::move(error);
        Log::Error("[Content] " + op._error);
    }
    static std::shared_ptr<ContentOperation> Start(std::string label, double rate);
    static void Advance(ContentOperation& op, double seconds);
    static void Finish(ContentOperation& op);
    // Does the same cleanup as Fail but records no error and logs nothing.
    static void Abort(ContentOperation& op)
    {
        op._in.close();
        op._out.close();
        std::error_code ec;
        std::filesystem::remove_all(op._staging, ec);
    }
    static const std::string& Label(const ContentOperation& op) { return op._label; }
};

namespace
{
struct ContentState
{
    std::vector<std::shared_ptr<ContentOperation>> running;
    double bytesPerSecond = Content::DefaultBytesPerSecond;
};
ContentState& State()
{
    static ContentState state;
    return state;
}

bool IsPlainLabel(std::string_view label)
{
    // The label becomes a folder name under the packs folder. "." and ".." pass the character test
    // below but would name that folder itself or its parent.
    if (label.empty() || label == "." || label == "..")
        return false;
    return std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

/// The pack's version as installed: every file's path, size and bytes (FNV-1a), so any change to the pack
/// makes another one. Empty when a file cannot be read.
std::string Fingerprint(const std::filesystem::path& source, const std::vector<ContentFile>& files)
{
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    };
    std::array<char, 16 * 1024> buffer{};
    for (const auto& file : files)
    {
        // The newlines keep the name and size apart; without them a file "a1" of size 2 and a file
        // "a" of size 12 would mix the same header.
        const std::string name = file.relative.generic_string() + "\n" + std::to_string(file.size) + "\n";
        mix(name.data(), name.size());
        std::ifstream in(source / file.relative, std::ios::binary);
        if (!in)
            return {};
        // The last read normally comes up short and ends the loop, so gcount() and not the buffer
        // size tells how many bytes to mix.
        while (in)
        {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            mix(buffer.data(), static_cast<size_t>(in.gcount()));
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(files.size()) + "-" + text;
}

/// <packs>/<label>.version beside the installed folder: the fingerprint of what was installed.
std::filesystem::path VersionFile(const std::filesystem::path& destination)
{
    return destination.parent_path() / (destination.filename().string() + ".version");
}

std::string ReadVersion(const std::filesystem::path& destination)
{
    // A missing version file yields an empty text, which cannot match the non-empty version that
    // Start compares it with.
    std::ifstream in(VersionFile(destination), std::ios::binary);
    std::string text;
    std::getline(in, text);
    return text;
}

std::filesystem::path PacksFolder()
{
    if (!Application::Exists() || Application::Current().dataDir().empty())
        return {};
    return Application::Current().dataDir() / "packs";
}
} // namespace

float ContentOperation::percentComplete() const
{
    if (succeeded())
        return 1.0f;
    // The slower of bytes and time sets the progress: 500 of 1000 bytes after 3 of 4 seconds gives
    // 0.5. A pack without bytes follows time alone.
    double byBytes = _total > 0 ? static_cast<double>(_copied) / static_cast<double>(_total) : 1.0;
    double byTime = _duration > 0.0 ? std::min(1.0, _elapsed / _duration) : 0.0;
    // Never 1 before it is done: the caller reads 1 as finished.
    return static_cast<float>(std::min({byBytes, byTime, 0.999}));
}

std::shared_ptr<ContentOperation> ContentAccess::Start(std::string label, double rate)
{
    // Checked before the label is used in any path.
    if (!IsPlainLabel(label))
        return Failed(label, "Content pack label \"" + label + "\" is not a plain name");
    std::string error;
    auto source = Resources::Resolve("packs/" + label, &error);
    std::error_code ec;
    if (!source || !std::filesystem::is_directory(*source, ec))
        return Failed(label, "Content pack \"" + label + "\" not found in assets/packs");
    std::filesystem::path packs = PacksFolder();
    if (packs.empty())
        return Failed(label, "Content pack \"" + label + "\" cannot be installed: no data folder");

    auto op = std::make_shared<ContentOperation>();
    op->_label = label;
    op->_source = *source;
    op->_destination = packs / label;
    op->_staging = packs / (label + ".partial");
    // Stepping with increment(ec) makes a listing error end the loop and reach the check below,
    // where ++ would throw.
    for (auto it = std::filesystem::recursive_directory_iterator(*source, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (!it->is_regular_file(ec))
            continue;
        ContentFile file{std::filesystem::relative(it->path(), *source, ec), it->file_size(ec)};
        op->_total += file.size;
        op->_files.push_back(std::move(file));
    }
    if (ec)
        return Failed(label, "Content pack \"" + label + "\" cannot be listed: " + ec.message());
    // Directory order is not specified. Sorting makes the fingerprint of an unchanged pack come
    // out the same each time.
    std::sort(op->_files.begin(), op->_files.end(),
              [](const auto& a, const auto& b) { return a.relative < b.relative; });
    op->_version = Fingerprint(*source, op->_files);
    // Installed before at this very version: nothing to copy, nothing to wait for.
    if (!op->_version.empty() && std::filesystem::is_directory(op->_destination, ec) &&
        ReadVersion(op->_destination) == op->_version)
    {
        op->_copied = op->_total;
        op->_done = true;
        Log::Info("[Content] Pack \"" + label + "\" is installed at this version");
        return op;
    }
    // 2,000,000 bytes at 500,000 a second take 4 seconds, unless the minimum is longer. The rate
    // is used only here, so a later SetBytesPerSecond does not affect a running copy.
    op->_duration = std::max(Content::MinimumPackSeconds, static_cast<double>(op->_total) / std::max(rate, 1.0));

    // Clears what an interrupted install may have left, so old files cannot end up in the new
    // pack.
    std::filesystem::remove_all(op->_staging, ec);
    std::filesystem::create_directories(op->_staging, ec);
    if (ec)
        return Failed(label, "Content pack \"" + label + "\" cannot be installed: " + ec.message());
    Log::Info("[Content] Installing pack \"" + label + "\" (" + std::to_string(op->_total) + " bytes)");
    return op;
}

void ContentAccess::Advance(ContentOperation& op, double seconds)
{
    if (op._done)
        return;
    // Negative time counts as 0, so the allowance never shrinks below what has been copied.
    op._elapsed += std::max(0.0, seconds);
    double share = std::min(1.0, op._elapsed / op._duration);
    // The allowance is a running total, not an amount per call: after 1 of 4 seconds a 1000-byte
    // pack may have 250 bytes copied, and if 100 already are, this call copies 150. At full share
    // the exact total replaces the rounded product.
    auto allowed = static_cast<uint64_t>(std::floor(share * static_cast<double>(op._total)));
    if (share >= 1.0)
        allowed = op._total;

    std::array<char, 16 * 1024> buffer{};
    while (op._copied < allowed && op._fileIndex < op._files.size())
    {
        const auto& file = op._files[op._fileIndex];
        // A file stays open between calls when the allowance ends inside it, and the next call
        // goes on from _fileOffset.
        if (!op._in.is_open())
        {
            std::error_code ec;
            std::filesystem::create_directories((op._staging / file.relative).parent_path(), ec);
            op._in.open(op._source / file.relative, std::ios::binary);
            op._out.open(op._staging / file.relative, std::ios::binary | std::ios::trunc);
            op._fileOffset = 0;
            if (!op._in || !op._out)
                return Fail(op, "Content pack \"" + op._label + "\": cannot copy " + file.relative.generic_string());
        }
        // The least of the remaining allowance, the rest of this file and the buffer. It is 0 for
        // an empty file, which is then closed at once below.
        uint64_t want = std::min<uint64_t>({allowed - op._copied, file.size - op._fileOffset, buffer.size()});
        if (want > 0)
        {
            op._in.read(buffer.data(), static_cast<std::streamsize>(want));
            // Fewer bytes than the listed size promised means the source shrank or could not be
            // read, so the install stops.
            if (op._in.gcount() != static_cast<std::streamsize>(want))
                return Fail(op, "Content pack \"" + op._label + "\": " + file.relative.generic_string() +
                                    " changed while it was copied");
            op._out.write(buffer.data(), static_cast<std::streamsize>(want));
            if (!op._out)
                return Fail(op, "Content pack \"" + op._label + "\": cannot write " + file.relative.generic_string());
            op._fileOffset += want;
            op._copied += want;
        }
        if (op._fileOffset >= file.size)
        {
            op._in.close();
            op._out.close();
            ++op._fileIndex;
        }
    }
    // Empty files are opened and closed even when no byte is left to allow.
    while (op._fileIndex < op._files.size() && op._files[op._fileIndex].size == 0 && share >= 1.0)
    {
        // The loop above ends as soon as the allowance is used up, so empty files sorted after the
        // last byte are created here. So is every file of a pack that has no bytes at all.
        std::error_code ec;
        const auto& file = op._files[op._fileIndex];
        std::filesystem::create_directories((op._staging / file.relative).parent_path(), ec);
        std::ofstream(op._staging / file.relative, std::ios::binary | std::ios::trunc);
        ++op._fileIndex;
    }
    // Needs the full time as well as all the files.
    if (share >= 1.0 && op._copied == op._total && op._fileIndex >= op._files.size())
        Finish(op);
}

void ContentAccess::Finish(ContentOperation& op)
{
    std::error_code ec;
    // The version goes first: if the swap is interrupted, no version file vouches for a missing or
    // partial folder, and the next Start copies again. The old folder must be gone before the
    // rename, whose result is the one checked.
    std::filesystem::remove(VersionFile(op._destination), ec);
    std::filesystem::remove_all(op._destination, ec);
    std::filesystem::rename(op._staging, op._destination, ec);
    if (ec)
        return Fail(op, "Content pack \"" + op._label + "\" cannot be installed: " + ec.message());
    // An empty version means the pack could not be fingerprinted. Nothing is recorded then, and
    // the next Start copies the pack again.
    if (!op._version.empty())
    {
        std::ofstream out(VersionFile(op._destination), std::ios::binary | std::ios::trunc);
        out << op._version << "\n";
        out.flush();
        if (!out)
            Log::Warning("[Content] The version of pack \"" + op._label +
                         "\" was not recorded; it is copied again "
                         "at the next start");
    }
    op._done = true;
    Log::Info("[Content] Pack \"" + op._label + "\" installed");
}

namespace Content
{
std::shared_ptr<ContentOperation> Download(std::string_view label)
{
    auto& state = State();
    // A second request for a pack still being copied gets the same operation; two would write to
    // the same staging folder.
    for (auto& op : state.running)
        if (ContentAccess::Label(*op) == label && !op->isDone())
            return op;
    auto op = ContentAccess::Start(std::string(label), state.bytesPerSecond);
    // Failed packs and those already installed are done at once and need no Advance.
    if (!op->isDone())
        state.running.push_back(op);
    return op;
}

bool IsInstalled(std::string_view label)
{
    if (!IsPlainLabel(label) || PacksFolder().empty())
        return false;
    std::error_code ec;
    // Only looks for the folder; whether its version matches the assets is decided in Start.
    return std::filesystem::is_directory(InstalledPath(label), ec);
}

std::filesystem::path InstalledPath(std::string_view label)
{
    std::filesystem::path packs = PacksFolder();
    return packs.empty() ? std::filesystem::path() : packs / std::string(label);
}

void SetBytesPerSecond(double bytesPerSecond)
{
    // Written as a negation so that NaN is refused as well.
    if (!(bytesPerSecond > 0.0))
    {
        Log::Warning("[Content] The download rate must be above 0; kept at " + std::to_string(State().bytesPerSecond));
        return;
    }
    State().bytesPerSecond = bytesPerSecond;
}

double BytesPerSecond() { return State().bytesPerSecond; }

void Advance(double gameSeconds)
{
    auto& running = State().running;
    for (auto& op : running)
        ContentAccess::Advance(*op, gameSeconds);
    // Removed after the loop, so the list does not change while it is walked. Callers that hold
    // the pointer can still read the result.
    std::erase_if(running, [](const auto& op) { return op->isDone(); });
}

void Reset()
{
    // Staging folders are removed before the list is cleared, while their paths are still at hand.
    for (auto& op : State().running)
        ContentAccess::Abort(*op);
    State().running.clear();
    State().bytesPerSecond = DefaultBytesPerSecond;
}
} // namespace Content
} // namespace Engine
