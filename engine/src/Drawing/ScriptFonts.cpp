/*
 * Cuts UTF-8 text into pieces of one writing system and keeps the SDL_ttf fonts opened for them.
 * Split and ScriptOfPiece use the same decoder and the same test for shared characters, so they
 * agree on a piece's script. Get asks the cache of open fonts, then the record of failures, and
 * only then tries files on disk. CloseAll empties both, so a later Get starts afresh.
 */
#include "ScriptFonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <tuple>

#include "Engine/Application.h"
#include "Engine/Log.h"

namespace Engine::ScriptFonts
{
namespace
{
struct State
{
    std::map<std::tuple<Script, bool, int>, TTF_Font*> open;
    // The size is left out of this key on purpose: one failure stops further disk searches for
    // that script and weight at every size until CloseAll.
    std::set<std::pair<Script, bool>> missing;
};

State& S()
{
    // Never destroyed: the fonts are closed by the font cache's exit handler, which runs after the statics
    // made later than its registration are gone.
    static State* state = new State;
    return *state;
}

// The next code point of a UTF-8 text (a malformed byte reads as U+FFFD); advances i.
char32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte
    // only, so the loops over i still move forward.
    if (lead >= 0x80 && (lead < 0xC0 || i + extra >= s.size()))
    {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For E0 B8 81, extra is 2 and the mask 0x0F, so cp
    // goes 0, 0x38, 0xE01, a Thai letter.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k)
    {
        if ((byte(i + k) & 0xC0) != 0x80)
        {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Blanks, digits, punctuation and the general punctuation block belong to every script.
bool IsShared(char32_t cp)
{
    return cp < 0x80 ? std::isalpha(static_cast<int>(cp)) == 0 : (cp >= 0x2000 && cp <= 0x206F);
}

TTF_Font* OpenFirst(const std::vector<std::filesystem::path>& files, int px)
{
    for (const auto& file : files)
    {
        // The error_code overload reports an unreadable path as false instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        if (TTF_Font* font = TTF_OpenFont(file.c_str(), px))
            return font;
    }
    return nullptr;
}
} // namespace

Script ScriptOf(char32_t cp)
{
    if (cp >= 0x0E01 && cp <= 0x0E7F)
        return Script::Thai;
    if ((cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF))
        return Script::Devanagari;
    return Script::Default;
}

std::vector<Piece> Split(std::string_view text)
{
    std::vector<Piece> pieces;
    size_t start = 0;
    Script current = Script::Default;
    for (size_t i = 0; i < text.size();)
    {
        const size_t at = i;
        const char32_t cp = NextCodePoint(text, i);
        if (IsShared(cp))
            continue;
        const Script script = ScriptOf(cp);
        // A text that opens with a Thai letter has at == start, so no empty Default piece is made.
        // "ab " followed by Thai letters gives "ab " as Default, then the Thai piece. The pieces
        // are views into the caller's text and must not outlive it.
        if (script != current && at > start)
        {
            pieces.push_back({text.substr(start, at - start), current});
            start = at;
        }
        current = script;
    }
    if (start < text.size())
        pieces.push_back({text.substr(start), current});
    return pieces;
}

Script ScriptOfPiece(std::string_view piece)
{
    for (size_t i = 0; i < piece.size();)
    {
        const char32_t cp = NextCodePoint(piece, i);
        if (!IsShared(cp))
            return ScriptOf(cp);
    }
    return Script::Default;
}

std::vector<std::filesystem::path> Candidates(Script script, bool bold)
{
    std::vector<std::string> names;
    std::vector<std::filesystem::path> folders;
    switch (script)
    {
    case Script::Thai:
        names = bold ? std::vector<std::string>{"Loma-Bold.ttf", "Loma-Bold.otf"}
                     : std::vector<std::string>{"Loma.ttf", "Loma.otf"};
        folders = {"/usr/share/fonts/truetype/tlwg", "/usr/share/fonts/opentype/tlwg"};
        break;
    case Script::Devanagari:
        if (bold)
            return {}; // one weight only: bold is the regular face with a synthetic style
        names = {"Lohit-Devanagari.ttf"};
        folders = {"/usr/share/fonts/truetype/lohit-devanagari"};
        break;
    case Script::Default:
        return {};
    }
    // Folder order is priority: system folders, then the running application's assets, then the
    // source tree.
    if (Application::Exists() && !Application::Current().assetsDir().empty())
        folders.push_back(Application::Current().assetsDir() / "fonts");
    folders.push_back(std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets" / "fonts");
    std::vector<std::filesystem::path> out;
    for (const auto& folder : folders)
        for (const auto& name : names)
            out.push_back(folder / name);
    return out;
}

_TTF_Font* Get(float size, bool bold, Script script)
{
    if (script == Script::Default || !TTF_WasInit())
        return nullptr;
    auto& s = S();
    // Sizes that round alike share one font: 17.6 and 18.2 both use 18.
    const int px = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
    const auto key = std::make_tuple(script, bold, px);
    if (auto it = s.open.find(key); it != s.open.end())
        return it->second;
    if (s.missing.contains({script, bold}))
        return nullptr;
    TTF_Font* font = OpenFirst(Candidates(script, bold), px);
    // This opens a font object of its own, cached under the bold key, so the style does not spill
    // over to the regular font.
    if (!font && bold && (font = OpenFirst(Candidates(script, false), px)))
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (!font)
    {
        s.missing.insert({script, bold});
        Log::Warning(std::string("No ") + (script == Script::Thai ? "Thai" : "Devanagari") +
                     " font could be loaded; that text is drawn with the default font");
        return nullptr;
    }
    s.open[key] = font;
    return font;
}

void CloseAll()
{
    auto& s = S();
    // After SDL_ttf has shut down the pointers may no longer be passed to it, so they are just
    // dropped.
    if (TTF_WasInit())
        for (auto& [key, font] : s.open)
            TTF_CloseFont(font);
    s.open.clear();
    s.missing.clear();
}
} // namespace Engine::ScriptFonts
