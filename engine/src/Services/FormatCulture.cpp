// The invariant culture, the named cultures and the current culture.
#include <array>
#include <string>

#include "Engine/Error.h"
#include "Engine/Format.h"

namespace Engine
{
namespace
{
// Turns a culture name into a filled Culture by scanning a fixed table, and keeps one process-wide
// current culture. The table rows hold plain string pointers so that the table can be constexpr; a
// lookup copies a matching row into a Culture of its own. The current culture begins as a copy of
// the invariant one and stays so until it is replaced.
struct CultureRow
{
    const char* name;
    const char* decimalSeparator;
    const char* groupSeparator;
    const char* dateSeparator;
    const char* shortDate;
    const char* shortTime;
    const char* longTime;
};

// Number separators and date/time patterns of the cultures the game's languages use.
constexpr std::array<CultureRow, 17> Rows{{
    {"en-US", ".", ",", "/", "M/d/yyyy", "h:mm tt", "h:mm:ss tt"},
    {"de-DE", ",", ".", ".", "dd.MM.yyyy", "HH:mm", "HH:mm:ss"},
    {"fr-FR", ",", "\u202F", "/", "dd/MM/yyyy", "HH:mm", "HH:mm:ss"},
    {"es-ES", ",", ".", "/", "dd/MM/yyyy", "H:mm", "H:mm:ss"},
    {"pt-BR", ",", ".", "/", "dd/MM/yyyy", "HH:mm", "HH:mm:ss"},
    {"ru-RU", ",", "\u00A0", ".", "dd.MM.yyyy", "H:mm", "H:mm:ss"},
    {"it-IT", ",", ".", "/", "dd/MM/yyyy", "HH:mm", "HH:mm:ss"},
    {"tr-TR", ",", ".", ".", "d.MM.yyyy", "HH:mm", "HH:mm:ss"},
    {"ar-SA", ".", ",", "/", "dd/MM/yyyy", "h:mm tt", "h:mm:ss tt"},
    {"he-IL", ".", ",", ".", "dd.MM.yyyy", "HH:mm", "HH:mm:ss"},
    {"hi-IN", ".", ",", "-", "dd-MM-yyyy", "h:mm tt", "h:mm:ss tt"},
    {"th-TH", ".", ",", "/", "d/M/yyyy", "H:mm", "H:mm:ss"},
    {"ja-JP", ".", ",", "/", "yyyy/MM/dd", "H:mm", "H:mm:ss"},
    {"ko-KR", ".", ",", "-", "yyyy-MM-dd", "tt h:mm", "tt h:mm:ss"},
    {"zh-CN", ".", ",", "/", "yyyy/M/d", "H:mm", "H:mm:ss"},
    {"pl-PL", ",", "\u00A0", ".", "dd.MM.yyyy", "HH:mm", "HH:mm:ss"},
    {"nl-NL", ",", ".", "-", "d-M-yyyy", "HH:mm", "HH:mm:ss"},
}};

// A function-local static is built on first use, so it is ready even when another file's static
// initializer formats text.
Culture& Current()
{
    static Culture current = Culture::Invariant();
    return current;
}
} // namespace

const Culture& Culture::Invariant()
{
    static const Culture invariant = [] {
        Culture c;
        // Everything but the name keeps the defaults that Culture itself declares.
        c.name = "";
        return c;
    }();
    return invariant;
}

Culture Culture::ByName(std::string_view name)
{
    if (name.empty())
        return Invariant();
    for (const CultureRow& row : Rows)
    {
        const std::string_view rowName = row.name;
        // A bare two-letter language takes the first row that starts with it: "pt" gives pt-BR.
        // The comparison is case-sensitive.
        const bool sameLanguage = name.size() == 2 && rowName.substr(0, 2) == name;
        if (rowName == name || sameLanguage)
        {
            // Fields without a column in the table, such as the AM/PM designators and group sizes,
            // keep Culture's defaults.
            Culture c;
            c.name = row.name;
            c.decimalSeparator = row.decimalSeparator;
            c.groupSeparator = row.groupSeparator;
            c.dateSeparator = row.dateSeparator;
            c.shortDatePattern = row.shortDate;
            c.shortTimePattern = row.shortTime;
            c.longTimePattern = row.longTime;
            return c;
        }
    }
    throw ArgumentOutOfRangeError("Unknown culture \"" + std::string(name) + "\"");
}

namespace Format
{
// Refers to the live object, so a reference held across SetCurrentCulture shows the new culture.
const Culture& CurrentCulture() { return Current(); }
void SetCurrentCulture(Culture culture) { Current() = std::move(culture); }
} // namespace Format
} // namespace Engine
