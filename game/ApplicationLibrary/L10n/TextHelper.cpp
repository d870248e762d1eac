/*
 * Keeps the text table of one locale in the game state and answers lookups from it. SetLocale
 * empties the table, finds the locale's folder and lets PropertiesUtils add each file to the same
 * map; GetText then only reads. Until a locale is loaded, every lookup gives back its key.
 */
#include "ApplicationLibrary/L10n/TextHelper.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "ApplicationLibrary/L10n/PropertiesUtils.h"
#include "Engine/Resources.h"
#include "Scripts/Core/GameState.h"

namespace CodeBase::ApplicationLibrary::L10n
{
namespace
{
// Without dots or slashes, the key can only name a folder directly under Languages.
bool IsSafeLocaleKey(const std::string& key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}
} // namespace

TextHelper::State& TextHelper::Own() { return Core::State().textTables; }

TextHelper::TextHelper() { Own()._textTable.clear(); }

// Does not reload: a locale already loaded keeps its texts until another one is set.
void TextHelper::SetRoot(std::optional<std::filesystem::path> root) { Own().root = std::move(root); }

void TextHelper::SetLocale(const std::string& localeKey)
{
    State& state = Own();
    if (state._currentLocaleKey && *state._currentLocaleKey == localeKey)
        return;
    if (!IsSafeLocaleKey(localeKey))
        throw std::invalid_argument("[TextHelper] SetLocale: localeKey \"" + localeKey +
                                    "\": only letters, digits, '-' and '_' are allowed");
    state._textTable.clear();
    // Forgotten before the files are read, so that after a parse error a call with the same key
    // tries again.
    state._currentLocaleKey.reset();
    const std::filesystem::path root = state.root ? *state.root : Engine::Resources::Root();
    const std::filesystem::path folder = root / Folder / localeKey;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened sets the error code and gives no files; the table is then
    // empty and the locale still counts as loaded.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the file that reports a duplicate key the same
    // on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::ifstream stream(file, std::ios::binary);
        PropertiesUtils::Load(state._textTable, stream,
                              (std::filesystem::path(Folder) / localeKey / file.filename()).string());
    }
    state._currentLocaleKey = localeKey;
}

std::string TextHelper::GetText(const std::string& key)
{
    const auto& table = Own()._textTable;
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

std::vector<std::string> TextHelper::GetText(const std::vector<std::string>& keys)
{
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys)
        texts.push_back(GetText(key));
    return texts;
}
} // namespace CodeBase::ApplicationLibrary::L10n
