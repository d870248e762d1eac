/*
 * Finds, opens and caches the fonts for drawing and measuring text. Get and GetFor turn a size
 * into whole pixels and ask GetIn for a style, which uses OpenChosen to walk a family's candidate
 * files. Open fonts, warnings already given and measuring callbacks live in one State. Returned
 * fonts belong to that cache: callers must not close them, and replacing a family or calling
 * CloseAll makes them invalid.
 */
#include "Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "Engine/Application.h"
#include "Engine/FontFamilies.h"
#include "Engine/Log.h"
#include "ScriptFonts.h"

namespace Engine::Fonts
{
namespace
{
/// One family's files and the fonts open from them.
struct Family
{
    std::vector<std::filesystem::path> regular;
    std::vector<std::filesystem::path> bold;
    // Per style: the chosen file (empty: not chosen yet), or none.
    std::array<std::filesystem::path, 2> chosen = {};
    // Set once a search of that style's list is given up. Only a fresh Family, from SetCandidates
    // or Define, clears it.
    std::array<bool, 2> exhausted = {false, false};
    // Keyed by style and pixel size. Style 0 is regular, 1 a real bold file, and 2 the regular
    // file with synthetic bold.
    std::map<std::pair<int, int>, TTF_Font*> open = {};
};

struct State
{
    bool initTried = false;
    bool initOk = false;
    // Built at the first call of S(), so the assets folder is among the candidates only if the
    // application exists by then.
    Family base{DefaultCandidates(false), DefaultCandidates(true)};
    std::map<std::string, Family, std::less<>> families;
    std::set<std::string> reported;
    std::set<std::string, std::less<>> missingFamilies;
    std::map<std::string, RichText::Metrics, std::less<>> metrics;
};

State& S()
{
    static State state;
    return state;
}

bool EnsureInit()
{
    auto& s = S();
    if (!s.initTried)
    {
        // Set before the attempt, so a failed start is logged once and not retried.
        s.initTried = true;
        s.initOk = TTF_WasInit() || TTF_Init() == 0;
        if (!s.initOk)
            Log::Error(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
        else
            // The open fonts are a process-wide cache: close them when the process ends.
            std::atexit([] {
                // The State was constructed before this handler was registered, so the handler
                // runs before the State is destroyed.
                CloseAll();
                if (TTF_WasInit())
                    TTF_Quit();
            });
    }
    return s.initOk;
}

TTF_Font* OpenChosen(Family& family, int style, int px, bool reportExhausted)
{
    auto& s = S();
    auto key = std::make_pair(style, px);
    if (auto it = family.open.find(key); it != family.open.end())
        return it->second;
    const auto& list = style == 1 ? family.bold : family.regular;
    auto tryOpen = [&](const std::filesystem::path& file) -> TTF_Font* {
        TTF_Font* font = TTF_OpenFont(file.c_str(), px);
        if (!font && reportExhausted && !s.reported.contains(file.string()))
        {
            s.reported.insert(file.string());
            Log::Warning("Font " + file.string() + " could not be loaded (" + TTF_GetError() +
                         "); trying the next candidate");
        }
        return font;
    };
    TTF_Font* font = nullptr;
    // The file that worked before is tried first, so every size of a style normally shares one
    // face.
    if (!family.chosen[style].empty())
        font = tryOpen(family.chosen[style]);
    if (!font && !family.exhausted[style])
    {
        for (const auto& file : list)
        {
            if (file == family.chosen[style])
                continue;
            font = tryOpen(file);
            if (font)
            {
                if (family.chosen[style] != file)
                {
                    // Compares addresses, which works because file refers to an element of the
                    // list itself; anything but the first candidate is a fallback.
                    bool fallback = &file != &list.front();
                    if (fallback && reportExhausted)
                        Log::Warning("Font fallback in use: " + file.string());
                    family.chosen[style] = file;
                }
                break;
            }
        }
    }
    if (!font && family.chosen[style].empty())
    {
        if (style == 0 && reportExhausted && !family.exhausted[0])
            Log::Error("No font could be loaded; text is drawn as estimates only");
        // A family of the game whose files are absent is not searched again at every size.
        family.exhausted[style] = !reportExhausted || family.exhausted[style] || style == 0;
    }
    if (font)
        family.open[key] = font;
    return font;
}

_TTF_Font* GetIn(Family& family, int px, bool bold, bool isBase)
{
    if (bold)
    {
        if (TTF_Font* f = OpenChosen(family, 1, px, isBase))
            return f;
        // No bold file: the regular face with a synthetic bold style.
        TTF_Font* regular = OpenChosen(family, 0, px, isBase);
        auto key = std::make_pair(2, px);
        if (auto it = family.open.find(key); it != family.open.end())
            return it->second;
        if (!regular || family.chosen[0].empty())
            return regular;
        // A second handle of the same file, because the style belongs to the handle: setting bold
        // on the cached regular font would turn regular text bold too.
        TTF_Font* synthetic = TTF_OpenFont(family.chosen[0].c_str(), px);
        if (synthetic)
        {
            TTF_SetFontStyle(synthetic, TTF_STYLE_BOLD);
            family.open[key] = synthetic;
            return synthetic;
        }
        return regular;
    }
    return OpenChosen(family, 0, px, isBase);
}

void CloseFamily(Family& family)
{
    // Once the library has shut down its fonts can no longer be closed, so the pointers are only
    // dropped.
    if (TTF_WasInit())
        for (auto& [key, font] : family.open)
            TTF_CloseFont(font);
    family.open.clear();
}
} // namespace

std::vector<std::filesystem::path> DefaultCandidates(bool bold)
{
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> out{
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name,
    };
    if (Application::Exists() && !Application::Current().assetsDir().empty())
        out.push_back(Application::Current().assetsDir() / "fonts" / name);
    out.push_back(std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets" / "fonts" / name);
    out.push_back(std::filesystem::path("/usr/share/fonts/TTF") / name);
    out.push_back(std::filesystem::path("/usr/share/fonts/dejavu") / name);
    out.push_back(std::filesystem::path("/usr/local/share/fonts") / name);
    out.push_back(bold ? "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
                       : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    out.push_back(bold ? "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"
                       : "/usr/share/fonts/truetype/freefont/FreeSans.ttf");
    return out;
}

void SetCandidates(std::vector<std::filesystem::path> regular, std::vector<std::filesystem::path> bold)
{
    auto& s = S();
    // Must come before the assignment, which would discard the only pointers to the open fonts.
    CloseFamily(s.base);
    s.base = Family{std::move(regular), std::move(bold)};
    // Lets a file that failed before be reported again as part of the new list.
    s.reported.clear();
}

_TTF_Font* Get(float size, bool bold, std::string_view family)
{
    if (!EnsureInit())
        return nullptr;
    // 15.5 opens at 16 pixels; 0.2 rounds to 0 and is raised to 1.
    int px = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
    auto& s = S();
    if (!family.empty())
    {
        auto it = s.families.find(family);
        if (it != s.families.end())
            if (TTF_Font* font = GetIn(it->second, px, bold, false))
                return font;
        // Reached both for an undefined family and for one whose files do not open; each name is
        // warned about once.
        if (!s.missingFamilies.contains(family))
        {
            s.missingFamilies.emplace(family);
            Log::Warning("Font family \"" + std::string(family) +
                         "\" is not available; its text is drawn in the default font");
        }
    }
    return GetIn(s.base, px, bold, true);
}

// Does no search of its own: it is true only after a bold request has opened a bold file.
bool HasRealBold() { return !S().base.chosen[1].empty(); }

_TTF_Font* GetFor(std::string_view piece, float size, bool bold, std::string_view family)
{
    if (!EnsureInit())
        return nullptr;
    auto& s = S();
    if (!family.empty())
        if (auto it = s.families.find(family); it != s.families.end())
            if (TTF_Font* font =
                    GetIn(it->second, std::clamp(static_cast<int>(std::lround(size)), 1, 512), bold, false))
                return font;
    // Tried before Get, so a missing family draws no warning for a piece whose script font opens.
    if (TTF_Font* font = ScriptFonts::Get(size, bold, ScriptFonts::ScriptOfPiece(piece)))
        return font;
    return Get(size, bold, family);
}

const RichText::Metrics& Metrics(std::string_view family)
{
    // Cached callbacks stay usable when fonts are replaced, because they capture the family name
    // and look the font up at each call.
    auto& all = S().metrics;
    if (auto it = all.find(family); it != all.end())
        return it->second;
    std::string name(family);
    RichText::Metrics metrics{
        [name](std::string_view text, float size, bool bold) -> float {
            float width = 0.0f;
            for (const auto& piece : ScriptFonts::Split(text))
            {
                int w = 0, h = 0;
                // Copied into a string because SDL_ttf needs a terminating zero, which a
                // string_view does not promise.
                if (TTF_Font* f = GetFor(piece.text, size, bold, name);
                    f && TTF_SizeUTF8(f, std::string(piece.text).c_str(), &w, &h) == 0)
                {
                    // The font was opened at a rounded size, so the width is scaled back: 160
                    // pixels measured at 16 for size 15.5 become 160 * 15.5 / 16 = 155. The lower
                    // bound of 1 prevents a division by zero for sizes that round to 0.
                    width += static_cast<float>(w) * size / std::max(1.0f, std::round(size));
                    continue;
                }
                size_t glyphs = 0;
                for (unsigned char c : piece.text)
                    glyphs += (c & 0xC0) != 0x80;
                width += static_cast<float>(glyphs) * size * (bold ? 0.6f : 0.55f);
            }
            return width;
        },
        [name](float size, bool bold) -> float {
            if (TTF_Font* f = Get(size, bold, name))
                return static_cast<float>(TTF_FontLineSkip(f));
            // Estimate without a font: size 20 gives 23.4, rounded up to 24.
            return std::ceil(size * 1.17f);
        },
        [name](float size, bool bold) -> float {
            if (TTF_Font* f = Get(size, bold, name))
                return static_cast<float>(TTF_FontAscent(f));
            return std::ceil(size * 0.93f);
        },
    };
    // Map elements do not move when others are added, so the returned reference stays valid.
    return all.emplace(name, std::move(metrics)).first->second;
}

void CloseAll()
{
    ScriptFonts::CloseAll();
    auto& s = S();
    CloseFamily(s.base);
    for (auto& [name, family] : s.families)
        CloseFamily(family);
}
} // namespace Engine::Fonts

namespace Engine
{
Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth)
{
    if (text.empty())
        return {0.0f, 0.0f};
    auto runs = RichText::Parse(text, style);
    auto layout = RichText::LayoutRuns(runs, style, wrapWidth, Fonts::Metrics(style.font));
    return {layout.width, layout.height};
}

std::string StripRichText(std::string_view text)
{
    TextStyle style;
    std::string out;
    // The default style is enough here, as only the text of each run is kept.
    for (auto& run : RichText::Parse(text, style))
        out += run.text;
    return out;
}
} // namespace Engine

namespace Engine::FontFamilies
{
void Define(std::string name, std::vector<std::filesystem::path> regular, std::vector<std::filesystem::path> bold)
{
    auto& s = Fonts::S();
    if (auto it = s.families.find(name); it != s.families.end())
    {
        // Fonts handed out earlier for this family become invalid here.
        Fonts::CloseFamily(it->second);
        s.families.erase(it);
    }
    // Lets a new definition that also fails be warned about again. It has to come before name is
    // moved from on the next line.
    s.missingFamilies.erase(name);
    s.families.emplace(std::move(name), Fonts::Family{std::move(regular), std::move(bold)});
}

bool IsDefined(std::string_view name) { return Fonts::S().families.contains(name); }

bool IsAvailable(std::string_view name)
{
    auto& s = Fonts::S();
    auto it = s.families.find(name);
    if (it == s.families.end())
        return false;
    // Only looks for a regular file on disk: a family with just bold files is unavailable, while a
    // file that exists but cannot be opened as a font still counts.
    for (const auto& file : it->second.regular)
    {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return true;
    }
    return false;
}
} // namespace Engine::FontFamilies
