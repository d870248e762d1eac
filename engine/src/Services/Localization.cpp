// The loaded languages, the current one and term lookup with fallbacks.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Application.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"

namespace Engine
{
namespace
{
using TermMap = std::map<std::string, std::string, std::less<>>;

// languages and tables run in parallel: tables[i] holds the terms of languages[i], and
// defaultIndex and current index both. Load replaces the two together; while they are empty both
// indexes are 0 and must not be used.
struct LocalizationState
{
    bool loaded = false;
    bool autoLoadTried = false;
    std::vector<Language> languages;
    std::vector<TermMap> tables;
    size_t defaultIndex = 0;
    size_t current = 0;
    std::vector<std::string> errors;
    /// "<language index>:<term>" of every miss already logged.
    std::set<std::string> warned;
    Event<> changed;
};

LocalizationState& State()
{
    static LocalizationState state;
    return state;
}

// Stands in while nothing is loaded. It is static so that callers can hold the returned reference.
const Language& NoLanguage()
{
    static const Language none{"English", "en", false};
    return none;
}

// Loads the "l10n" asset folder on first use, unless Load was called before. Without an
// application nothing is marked as tried, so a later call can still load.
void EnsureLoaded()
{
    LocalizationState& s = State();
    if (s.loaded || s.autoLoadTried || !Application::Exists())
        return;
    // Set before loading, so a missing folder or a failed load is not repeated on every lookup.
    // Reset allows another attempt.
    s.autoLoadTried = true;
    const auto& assets = Application::Current().assetsDir();
    if (assets.empty())
        return;
    try
    {
        Localization::Load(assets / "l10n");
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("[Localization] ") + e.what() + "; texts show their term keys");
    }
}

// Binary mode keeps the bytes unchanged, so the parser's byte offsets fit the text.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw LocalizationError(path.string(), "", "cannot be read");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}

// Without a separator, find_first_of gives npos and the whole code is kept: "pt_PT" and "PT" both
// become "pt".
std::string LanguagePart(std::string_view code) { return Lower(code.substr(0, code.find_first_of("-_"))); }

// Looks for an exact name or code first, ignoring ASCII case, and only then for a shared language
// part. With "pt-BR" and "pt-PT" loaded, "pt-PT" therefore finds its own table, while "pt" takes
// whichever is listed first.
std::optional<size_t> FindLanguage(std::string_view nameOrCode)
{
    const auto& langs = State().languages;
    const std::string wanted = Lower(nameOrCode);
    for (size_t i = 0; i < langs.size(); ++i)
        if (Lower(langs[i].name) == wanted || Lower(langs[i].code) == wanted)
            return i;
    // A regional code ("en-GB", "pt_PT") finds a table of the same language.
    const std::string part = LanguagePart(nameOrCode);
    for (size_t i = 0; i < langs.size(); ++i)
        if (LanguagePart(langs[i].code) == part)
            return i;
    return std::nullopt;
}

struct Index
{
    std::string defaultCode;
    std::vector<std::string> codes;
};

// Reads the list of language codes and the optional "default", which falls back to the first code.
// A default outside the list is refused, so Load is sure to meet it in its loop.
Index ReadIndex(const std::filesystem::path& file)
{
    const std::string text = ReadFile(file);
    const std::string name = file.string();
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // The parser's byte position counts from 1. The loop counts the newlines before the
        // failing byte: for byte 5 it looks at indexes 0 to 3.
        int line = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i)
            line += text[i] == '\n';
        throw LocalizationError(name, "",
                                std::string("not valid JSON: ") + e.what() + " (line " + std::to_string(line) + ")");
    }
    Index index;
    if (!root.is_object() || !root.contains("languages") || !root["languages"].is_array())
        throw LocalizationError(name, "languages", "expected a list of language codes");
    for (size_t i = 0; i < root["languages"].size(); ++i)
    {
        const auto& code = root["languages"][i];
        if (!code.is_string() || code.get<std::string>().empty())
            throw LocalizationError(name, "languages[" + std::to_string(i) + "]", "expected a language code");
        index.codes.push_back(code.get<std::string>());
    }
    if (index.codes.empty())
        throw LocalizationError(name, "languages", "the list is empty");
    index.defaultCode = index.codes.front();
    if (root.contains("default"))
    {
        if (!root["default"].is_string())
            throw LocalizationError(name, "default", "expected a language code");
        index.defaultCode = root["default"].get<std::string>();
        if (std::find(index.codes.begin(), index.codes.end(), index.defaultCode) == index.codes.end())
            throw LocalizationError(name, "default", "\"" + index.defaultCode + "\" is not in the language list");
    }
    return index;
}

// Decodes the UTF-8 sequence at i and moves i past it. i must be below the size. It always
// advances by at least one byte, so loops over the text end, and a sequence cut off by the end of
// the text stops there. Example: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, "é".
uint32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    uint32_t cp = byte(i);
    size_t extra = cp < 0x80 ? 0 : cp < 0xE0 ? 1 : cp < 0xF0 ? 2 : 3;
    cp = extra == 0 ? cp : extra == 1 ? (cp & 0x1F) : extra == 2 ? (cp & 0x0F) : (cp & 0x07);
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i)
        cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

// Arabic-Indic and extended Arabic-Indic digits: numbers read left to right inside right-to-left text.
bool IsArabicDigit(uint32_t cp) { return (cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9); }

bool IsRtl(uint32_t cp)
{
    if (IsArabicDigit(cp))
        return false;
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Tells strong left-to-right characters from neutral ones. Spaces, ASCII punctuation and the
// symbol and CJK punctuation blocks are neither left-to-right nor right-to-left. Arabic digits
// count as left-to-right so that a number keeps its digit order.
bool IsLtr(uint32_t cp)
{
    if (cp < 0x80)
        return std::isalnum(static_cast<int>(cp)) != 0;
    if (IsArabicDigit(cp))
        return true;
    return cp >= 0xC0 && !IsRtl(cp) && !(cp >= 0x2000 && cp <= 0x2BFF) && !(cp >= 0x3000 && cp <= 0x303F);
}

// Swaps a bracket for its partner, because an opening bracket must still open towards its content
// once the order is reversed.
std::string Mirrored(std::string unit)
{
    static const std::pair<const char*, const char*> pairs[] = {{"(", ")"}, {")", "("}, {"[", "]"}, {"]", "["},
                                                                {"{", "}"}, {"}", "{"}, {"<", ">"}, {">", "<"}};
    for (const auto& [from, to] : pairs)
        if (unit == from)
            return to;
    return unit;
}

// Splits the line into units, then joins them in reverse. A left-to-right run is one unit and
// keeps its inner order; any other code point is a unit of its own. With capitals standing for
// right-to-left letters, "AB 12.5" has the units A, B, space and "12.5", and becomes "12.5 BA".
std::string LineToVisual(std::string_view line)
{
    struct Cp
    {
        uint32_t cp;
        std::string_view bytes;
    };
    std::vector<Cp> cps;
    for (size_t i = 0; i < line.size();)
    {
        const size_t start = i;
        const uint32_t cp = NextCodePoint(line, i);
        cps.push_back({cp, line.substr(start, i - start)});
    }
    std::vector<std::string> units;
    for (size_t i = 0; i < cps.size();)
    {
        if (!IsLtr(cps[i].cp))
        {
            units.push_back(Mirrored(std::string(cps[i].bytes)));
            ++i;
            continue;
        }
        // A left-to-right run goes up to its last strong character before the next right-to-left one.
        size_t last = i;
        for (size_t k = i + 1; k < cps.size() && !IsRtl(cps[k].cp); ++k)
            if (IsLtr(cps[k].cp))
                last = k;
        std::string run;
        for (size_t k = i; k <= last; ++k)
            run += cps[k].bytes;
        units.push_back(std::move(run));
        i = last + 1;
    }
    std::string out;
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        out += *it;
    return out;
}
} // namespace

// Builds everything in local variables and stores it only at the end, so an exception leaves the
// earlier languages in place. A broken language file is logged and skipped, unless it is the
// default one, which every fallback needs. Success selects the default language without raising
// the changed event.
void Localization::Load(const std::filesystem::path& folder)
{
    LocalizationState& s = State();
    const Index index = ReadIndex(folder / "languages.json");
    std::vector<Language> languages;
    std::vector<TermMap> tables;
    std::vector<std::string> errors;
    for (const std::string& code : index.codes)
    {
        const std::filesystem::path file = folder / (code + ".json");
        try
        {
            Table table = ParseTable(ReadFile(file), file.string());
            if (table.language.code != code)
                throw LocalizationError(file.string(), "language.code",
                                        "\"" + table.language.code + "\" does not match the file name \"" + code +
                                            "\"");
            TermMap terms;
            for (auto& [term, text] : table.terms)
                terms[term] = std::move(text);
            languages.push_back(std::move(table.language));
            tables.push_back(std::move(terms));
        }
        catch (const LocalizationError& e)
        {
            if (code == index.defaultCode)
                throw;
            errors.emplace_back(e.what());
            Log::Error(std::string("[Localization] ") + e.what() + "; the language is left out");
        }
    }
    s.languages = std::move(languages);
    s.tables = std::move(tables);
    s.errors = std::move(errors);
    s.warned.clear();
    s.defaultIndex = 0;
    // The position is searched anew because skipped languages shift the indexes: with en, de and
    // fr listed and de broken, fr is at 1, not 2.
    for (size_t i = 0; i < s.languages.size(); ++i)
        if (s.languages[i].code == index.defaultCode)
            s.defaultIndex = i;
    s.current = s.defaultIndex;
    s.loaded = true;
}

bool Localization::IsLoaded()
{
    EnsureLoaded();
    return State().loaded;
}

// Keeps the subscribers of the changed event. The next query may load the asset folder again.
void Localization::Reset()
{
    LocalizationState& s = State();
    s.loaded = false;
    s.autoLoadTried = false;
    s.languages.clear();
    s.tables.clear();
    s.errors.clear();
    s.warned.clear();
    s.defaultIndex = 0;
    s.current = 0;
}

const std::vector<Language>& Localization::Languages()
{
    EnsureLoaded();
    return State().languages;
}

const Language& Localization::CurrentLanguage()
{
    EnsureLoaded();
    const LocalizationState& s = State();
    return s.languages.empty() ? NoLanguage() : s.languages[s.current];
}

const std::string& Localization::CurrentLanguageName() { return CurrentLanguage().name; }
const std::string& Localization::CurrentLanguageCode() { return CurrentLanguage().code; }
bool Localization::IsRightToLeft() { return CurrentLanguage().rightToLeft; }

bool Localization::SetCurrentLanguage(std::string_view nameOrCode)
{
    EnsureLoaded();
    if (nameOrCode.empty())
        return false;
    LocalizationState& s = State();
    const auto found = FindLanguage(nameOrCode);
    if (!found)
    {
        Log::Warning("[Localization] Unknown language \"" + std::string(nameOrCode) + "\"; staying with " +
                     CurrentLanguageName());
        return false;
    }
    // Choosing the current language again succeeds without notifying anyone.
    if (*found == s.current)
        return true;
    // Stored before the event, so handlers that translate texts already get the new language.
    s.current = *found;
    s.changed.Invoke();
    return true;
}

// Looks in the current language only; an empty result lets the caller tell a missing term from an
// empty text.
std::optional<std::string> Localization::TryTranslate(std::string_view term)
{
    EnsureLoaded();
    const LocalizationState& s = State();
    if (s.tables.empty())
        return std::nullopt;
    const TermMap& table = s.tables[s.current];
    if (auto it = table.find(term); it != table.end())
        return it->second;
    return std::nullopt;
}

// Tries the current language, then the default one, and finally returns the term itself. With no
// tables loaded the key comes back without a warning.
std::string Localization::Translate(std::string_view term)
{
    if (auto text = TryTranslate(term))
        return *text;
    LocalizationState& s = State();
    if (s.tables.empty())
        return std::string(term);
    // insert reports whether the entry is new, so a miss is logged once per language and term,
    // even if the text is requested every frame.
    const bool firstMiss = s.warned.insert(std::to_string(s.current) + ":" + std::string(term)).second;
    const TermMap& fallback = s.tables[s.defaultIndex];
    if (auto it = fallback.find(term); it != fallback.end())
    {
        if (firstMiss)
            Log::Warning("[Localization] No " + s.languages[s.current].code + " text for term \"" + std::string(term) +
                         "\"; showing the " + s.languages[s.defaultIndex].code + " one");
        return it->second;
    }
    if (firstMiss)
        Log::Warning("[Localization] Unknown term \"" + std::string(term) + "\"; showing the key");
    return std::string(term);
}

// Asks the default language, not the current one, so a term that still lacks a translation counts
// as present.
bool Localization::HasTerm(std::string_view term)
{
    EnsureLoaded();
    const LocalizationState& s = State();
    return !s.tables.empty() && s.tables[s.defaultIndex].count(term) > 0;
}

// Lists the default language's terms, sorted because the map is ordered by key.
std::vector<std::string> Localization::Terms()
{
    EnsureLoaded();
    std::vector<std::string> out;
    const LocalizationState& s = State();
    if (!s.tables.empty())
        for (const auto& [term, text] : s.tables[s.defaultIndex])
            out.push_back(term);
    return out;
}

// Does not trigger loading, so code can subscribe before an application exists.
Event<>& Localization::LanguageChanged() { return State().changed; }

// Holds the messages for languages skipped by the last successful Load. An exception thrown by
// Load itself is not recorded here.
const std::vector<std::string>& Localization::LoadErrors() { return State().errors; }

// Reorders each line by itself, so the lines stay in sequence and a closing newline is kept. The
// base direction is right-to-left whatever the text or current language: "Hello!" becomes
// "!Hello". Wrapping must therefore happen before this call, since a wrapped visual line would
// begin with the end of the sentence.
std::string Localization::ToVisualOrder(std::string_view text)
{
    std::string out;
    size_t start = 0;
    for (;;)
    {
        const size_t end = text.find('\n', start);
        out += LineToVisual(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}
} // namespace Engine
