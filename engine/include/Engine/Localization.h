#pragma once
// Term tables by language, the current language and its change event.
//
// Tables live in assets/l10n/: `languages.json` lists the languages in menu order
// (`{"default": "en", "languages": ["en", "ru", ...]}`) and each `<code>.json` holds one language:
//   { "language": { "name": "English", "code": "en", "rightToLeft": false },
//     "terms": { "UI_LEVEL": "Level {0}", ... } }
// English (the default language) is the reference table.
//
// Lookup: a term missing from the current language falls back to the default language's text, then to the
// term key itself; the first miss of each term in each language logs one warning. `TryTranslate` reports a
// miss instead, for callers that must tell "no translation" apart.
//
// Bad input: a malformed table throws LocalizationError naming the file and the field (the line in its problem,
// as in `en.json: field "terms.B": expected a text, found a number (line 4)`). `Load`
// skips such a table with a logged error (the language is then unavailable), except the default language's,
// whose failure is thrown, since nothing could be shown without it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Error.h"
#include "Engine/Event.h"
#include "Engine/JsonFieldError.h"

namespace Engine
{
/// A table or the language index that cannot be used: the file, the field and the problem (with its line).
class LocalizationError : public JsonFieldError
{
public:
    using JsonFieldError::JsonFieldError;
};

struct Language
{
    /// Display name in the language itself ("Deutsch").
    std::string name;
    /// Code as the tables write it ("de", "pt-BR").
    std::string code;
    bool rightToLeft = false;
};

class Localization
{
public:
    /// Loads the tables under `folder` (replacing what was loaded) and makes the default language current.
    /// Throws LocalizationError when the index or the default language's table is missing or malformed.
    static void Load(const std::filesystem::path& folder);
    /// Loads `<assets>/l10n` of the running application the first time anything is asked; without an
    /// application (or when that fails, logged) only term keys are returned.
    static bool IsLoaded();
    /// Forgets every table and the current language; the change event keeps its handlers.
    static void Reset();

    /// One table, for tools and tests. Throws LocalizationError (`file: field "terms.X": problem (line N)`).
    struct Table
    {
        Language language;
        std::vector<std::pair<std::string, std::string>> terms;
    };
    static Table ParseTable(std::string_view text, const std::string& fileName);

    /// Languages in menu order.
    static const std::vector<Language>& Languages();
    static const Language& CurrentLanguage();
    static const std::string& CurrentLanguageName();
    static const std::string& CurrentLanguageCode();
    /// The language whose name or code (case-insensitive) is given. Unknown: logged warning, no change, false.
    /// An empty text changes nothing and returns false. Raises LanguageChanged when the language changes.
    static bool SetCurrentLanguage(std::string_view nameOrCode);
    static bool IsRightToLeft();

    /// The current language's text of a term (fallbacks above).
    static std::string Translate(std::string_view term);
    /// The text in the current language only; nullopt when it has none.
    static std::optional<std::string> TryTranslate(std::string_view term);
    /// True when the default language defines the term.
    static bool HasTerm(std::string_view term);
    /// Every term of the default language, sorted.
    static std::vector<std::string> Terms();

    /// Raised after the current language changed.
    static Event<>& LanguageChanged();

    /// Each line of a right-to-left text in display order for a left-to-right renderer: the characters
    /// reversed, runs of Latin letters and digits kept readable, brackets mirrored. No letter shaping.
    static std::string ToVisualOrder(std::string_view text);

    /// Errors of the tables `Load` skipped.
    static const std::vector<std::string>& LoadErrors();
};
} // namespace Engine
