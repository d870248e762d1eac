/*
 * Prepares each consent text for its label according to the script. Label picks the treatment, and
 * Accept and Button add a trim or a line break to its result. Description takes a separate path
 * per script: a fixed Hebrew text, Arabic that is shaped and broken into stacked lines, or the
 * given text with the name filled in. The work is done on decoded characters, so lengths and
 * positions count code points, and the functions keep no state.
 */
#include "UserConsentManager/ConsentTextTreatments.h"

#include <algorithm>
#include <vector>

#include "UserConsentManager/ArabicShaper.h"
#include "UserConsentManager/TextRtlConverter.h"
#include "UserConsentManager/Utf8Text.h"

namespace UserConsentManager
{
namespace
{
// Stored in display order: each line reads right to left once drawn left to right.
constexpr std::string_view hebrewDescription = ".ךתויטרפ תא תדבכמ Brae Games\n"
                                               ".תומוסרפהו קחשמה רופישל םינותנ םיפסוא ונא\n"
                                               ".תויטרפה תוינידמבו שומישה יאנתב םיטרפה\n"
                                               ".םהל המכסה השוריפ \"רושיא\" לע הציחל";

bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string TrimmedChars(std::u32string_view text)
{
    size_t start = 0, end = text.size();
    while (start < end && IsWhiteSpace(text[start]))
        ++start;
    while (end > start && IsWhiteSpace(text[end - 1]))
        --end;
    return std::u32string(text.substr(start, end - start));
}

// Matches the plain letter and its four presentation forms, since the search runs on text that has
// already been shaped.
bool IsTah(char32_t c) { return c == 0x0637 || (c >= 0xFEC1 && c <= 0xFEC4); }

// A line break one place before `at`, or at the very start when the match is the first character.
void BreakBefore(std::u32string& text, size_t at)
{
    if (at == std::u32string::npos)
        return;
    // The break goes in front of the preceding character, normally the blank, which then opens the
    // new line: for "ab Cd" and position 3 the result is "ab", break, " Cd". The test for 0 keeps
    // the unsigned position from wrapping around.
    text.insert(at > 0 ? at - 1 : 0, 1, U'\n');
}
} // namespace

std::string ConsentTextTreatments::Trim(std::string_view text)
{
    return Utf8Text::Encode(TrimmedChars(Utf8Text::Decode(text)));
}

std::string ConsentTextTreatments::WithCompanyName(std::string_view text, std::string_view companyName)
{
    std::u32string chars = Utf8Text::Decode(text);
    Utf8Text::ReplaceAll(chars, Utf8Text::Decode(PlaceholderCompany), Utf8Text::Decode(companyName));
    return Utf8Text::Encode(chars);
}

// Only the Other script is trimmed here. Accept and Button therefore do their own trimming for the
// shaped and reordered ones.
std::string ConsentTextTreatments::Label(std::string_view text, Script script)
{
    switch (script)
    {
    case Script::Arabic:
        return ArabicShaper::Shape(text);
    case Script::Hebrew:
        return TextRtlConverter::SwitchRTL(text);
    case Script::Other:
        break;
    }
    return Trim(text);
}

std::string ConsentTextTreatments::Accept(std::string_view text, Script script) { return Trim(Label(text, script)); }

std::string ConsentTextTreatments::Button(std::string_view text, Script script)
{
    // The break comes after the treatment, so length and last blank are those of the characters as
    // displayed.
    return BreakButtonText(Label(text, script));
}

std::string ConsentTextTreatments::BreakButtonText(std::string_view text)
{
    std::u32string chars = Utf8Text::Decode(text);
    // The length is taken before trimming, so blanks at the ends count towards the limit.
    if (chars.size() < ButtonBreakLength)
        return Utf8Text::Encode(TrimmedChars(chars));
    // "Terms and Conditions" has 20 characters and its last blank at index 9, so it becomes "Terms
    // and" above "Conditions". Only the ordinary space is looked for; a no-break space does not
    // break.
    const size_t blank = chars.rfind(U' ');
    if (blank == std::u32string::npos)
        return Utf8Text::Encode(chars);
    chars[blank] = U'\n';
    return Utf8Text::Encode(TrimmedChars(chars));
}

std::string ConsentTextTreatments::HebrewDescription(std::string_view companyName)
{
    std::u32string chars = Utf8Text::Decode(hebrewDescription);
    Utf8Text::ReplaceAll(chars, Utf8Text::Decode(HebrewPublisherName), Utf8Text::Decode(companyName));
    return Utf8Text::Encode(chars);
}

std::string ConsentTextTreatments::ArabicDescription(std::string_view description, std::string_view companyName)
{
    // The name is filled in before shaping, so that it is placed in display order together with
    // the text around it.
    std::u32string text = Utf8Text::Decode(ArabicShaper::Shape(WithCompanyName(description, companyName)));
    const std::u32string name = Utf8Text::Decode(companyName);
    // An empty name has no first or last character to search for, and front() and back() require
    // one.
    if (!name.empty())
    {
        BreakBefore(text, text.find(name.front()));
        if (name.size() >= LongCompanyNameLength)
            if (const size_t last = text.rfind(name.back()); last != std::u32string::npos)
                text.insert(last + 1, 1, U'\n');
    }
    // Searched only after the breaks around the name are in, because those insertions move the
    // positions behind them.
    const auto tah = std::find_if(text.begin(), text.end(), IsTah);
    BreakBefore(text, tah == text.end() ? std::u32string::npos : static_cast<size_t>(tah - text.begin()));

    // Starts with one line, so even a text without breaks yields a piece.
    std::vector<std::u32string> lines(1);
    for (char32_t c : text)
    {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    std::u32string out;
    // In display order the end of the sentence comes first, so the pieces are written last to
    // first to read from top to bottom: "C", "B", "A" becomes "A", "B", "C".
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        out += *it;
        out.push_back(U'\n');
    }
    return Utf8Text::Encode(out);
}

std::string ConsentTextTreatments::Description(std::string_view description, std::string_view companyName,
                                               Script script)
{
    // Hebrew uses only the company name and ignores the description passed in.
    switch (script)
    {
    case Script::Hebrew:
        return HebrewDescription(companyName);
    case Script::Arabic:
        return ArabicDescription(description, companyName);
    case Script::Other:
        break;
    }
    return Trim(WithCompanyName(description, companyName));
}
} // namespace UserConsentManager
