#include "Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "ScriptFonts.h"

namespace Engine::Fonts
{
namespace
{
struct State
{
    bool initTried = false;
    bool initOk = false;
    std::vector<std::filesystem::path> regular = DefaultCandidates(false);
    std::vector<std::filesystem::path> bold = DefaultCandidates(true);
    // Per style: the chosen file (empty: not chosen yet), or none.
    std::filesystem::path chosen[2];
    bool exhausted[2] = {false, false};
    std::map<std::pair<int, int>, TTF_Font*> open;
    std::set<std::string> reported;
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
        s.initTried = true;
        s.initOk = TTF_WasInit() || TTF_Init() == 0;
        if (!s.initOk)
            Log::Error(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
        else
            // The open fonts are a process-wide cache: close them when the process ends.
            std::atexit([] {
                CloseAll();
                if (TTF_WasInit())
                    TTF_Quit();
            });
    }
    return s.initOk;
}

TTF_Font* OpenChosen(int style, int px)
{
    auto& s = S();
    auto key = std::make_pair(style, px);
    if (auto it = s.open.find(key); it != s.open.end())
        return it->second;
    const auto& list = style == 1 ? s.bold : s.regular;
    auto tryOpen = [&](const std::filesystem::path& file) -> TTF_Font* {
        TTF_Font* font = TTF_OpenFont(file.c_str(), px);
        if (!font && !s.reported.contains(file.string()))
        {
            s.reported.insert(file.string());
            Log::Warning("Font " + file.string() + " could not be loaded (" + TTF_GetError() +
                         "); trying the next candidate");
        }
        return font;
    };
    TTF_Font* font = nullptr;
    if (!s.chosen[style].empty())
        font = tryOpen(s.chosen[style]);
    if (!font)
    {
        for (const auto& file : list)
        {
            if (file == s.chosen[style])
                continue;
            font = tryOpen(file);
            if (font)
            {
                if (s.chosen[style] != file)
                {
                    bool fallback = &file != &list.front();
                    if (fallback)
                        Log::Warning("Font fallback in use: " + file.string());
                    s.chosen[style] = file;
                }
                break;
            }
        }
    }
    if (!font && style == 0 && !s.exhausted[0])
    {
        s.exhausted[0] = true;
        Log::Error("No font could be loaded; text is drawn as estimates only");
    }
    if (font)
        s.open[key] = font;
    return font;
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
    CloseAll();
    auto& s = S();
    s.regular = std::move(regular);
    s.bold = std::move(bold);
    s.chosen[0].clear();
    s.chosen[1].clear();
    s.exhausted[0] = s.exhausted[1] = false;
    s.reported.clear();
}

_TTF_Font* Get(float size, bool bold)
{
    if (!EnsureInit())
        return nullptr;
    int px = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
    if (bold)
    {
        if (TTF_Font* f = OpenChosen(1, px))
            return f;
        // No bold file: the regular face with a synthetic bold style.
        TTF_Font* regular = OpenChosen(0, px);
        auto& s = S();
        auto key = std::make_pair(2, px);
        if (auto it = s.open.find(key); it != s.open.end())
            return it->second;
        if (!regular || s.chosen[0].empty())
            return regular;
        TTF_Font* synthetic = TTF_OpenFont(s.chosen[0].c_str(), px);
        if (synthetic)
        {
            TTF_SetFontStyle(synthetic, TTF_STYLE_BOLD);
            s.open[key] = synthetic;
            return synthetic;
        }
        return regular;
    }
    return OpenChosen(0, px);
}

_TTF_Font* GetFor(std::string_view piece, float size, bool bold)
{
    if (!EnsureInit())
        return nullptr;
    if (TTF_Font* font = ScriptFonts::Get(size, bold, ScriptFonts::ScriptOfPiece(piece)))
        return font;
    return Get(size, bold);
}

bool HasRealBold() { return !S().chosen[1].empty(); }

const RichText::Metrics& Metrics()
{
    static const RichText::Metrics metrics{
        [](std::string_view text, float size, bool bold) -> float {
            float width = 0.0f;
            for (const auto& piece : ScriptFonts::Split(text))
            {
                int w = 0, h = 0;
                if (TTF_Font* f = GetFor(piece.text, size, bold);
                    f && TTF_SizeUTF8(f, std::string(piece.text).c_str(), &w, &h) == 0)
                {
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
        [](float size, bool bold) -> float {
            if (TTF_Font* f = Get(size, bold))
                return static_cast<float>(TTF_FontLineSkip(f));
            return std::ceil(size * 1.17f);
        },
        [](float size, bool bold) -> float {
            if (TTF_Font* f = Get(size, bold))
                return static_cast<float>(TTF_FontAscent(f));
            return std::ceil(size * 0.93f);
        },
    };
    return metrics;
}

void CloseAll()
{
    ScriptFonts::CloseAll();
    auto& s = S();
    if (TTF_WasInit())
        for (auto& [key, font] : s.open)
            TTF_CloseFont(font);
    s.open.clear();
}
} // namespace Engine::Fonts

namespace Engine
{
Vector2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth)
{
    if (text.empty())
        return {0.0f, 0.0f};
    auto runs = RichText::Parse(text, style);
    auto layout = RichText::LayoutRuns(runs, style, wrapWidth, Fonts::Metrics());
    return {layout.width, layout.height};
}

std::string StripRichText(std::string_view text)
{
    TextStyle style;
    std::string out;
    for (auto& run : RichText::Parse(text, style))
        out += run.text;
    return out;
}
} // namespace Engine
