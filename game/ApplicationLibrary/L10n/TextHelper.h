#pragma once
// Text tables from properties files under "Languages/<locale>/" of the assets, looked up by key. The table is part
// of the session's game state: nothing reads it before the game state exists, and it goes with it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CodeBase::ApplicationLibrary::L10n
{
class TextHelper
{
public:
    static constexpr const char* Folder = "Languages/";

    /// The table, the locale it holds and where the locale folders lie (the assets folder unless set).
    struct State
    {
        std::map<std::string, std::string> _textTable;
        std::optional<std::string> _currentLocaleKey;
        std::optional<std::filesystem::path> root;
    };

    /// Starts an empty table.
    TextHelper();

    /// Loads every file under Languages/<localeKey> (in name order) unless that locale is loaded already. The
    /// key may hold only letters, digits, "-" and "_"; any other key is refused (std::invalid_argument) and the
    /// table is left as it is. A malformed file throws its error (file and line); the entries read before it
    /// stay and the locale is not remembered.
    static void SetLocale(const std::string& localeKey);
    /// The text under key, or the key itself.
    static std::string GetText(const std::string& key);
    static std::vector<std::string> GetText(const std::vector<std::string>& keys);

    static const State& state() { return Own(); }
    /// Where "Languages/" lies (the assets folder unless set; tests point it at a fixture folder).
    static void SetRoot(std::optional<std::filesystem::path> root);

private:
    static State& Own();
};
} // namespace CodeBase::ApplicationLibrary::L10n
