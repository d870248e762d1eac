/*
 * Turns text with simple markup into positioned lines. Parse reads the tags and yields runs, each
 * with one colour, size and weight. LayoutRuns cuts those runs into words, spaces and line breaks,
 * measures them through the given metrics and places them on lines, wrapping where needed. Tags
 * that are not understood remain visible as ordinary text.
 */
#include "RichText.h"
#include "Core/TextChars.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Engine::RichText
{
namespace
{

std::optional<Color> ParseColor(std::string_view v)
{
    // Accepts the value with or without matching quotes.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#')
    {
        v.remove_prefix(1);
        // Allows one digit per channel (3 or 4) or two (6 or 8); the longer form of each pair
        // includes alpha.
        if (v.size() != 6 && v.size() != 8 && v.size() != 3 && v.size() != 4)
            return std::nullopt;
        std::vector<int> digits;
        for (char c : v)
        {
            int h = TextChars::HexDigit(c);
            if (h < 0)
                return std::nullopt;
            digits.push_back(h);
        }
        auto channel = [&](size_t i) {
            if (v.size() <= 4)
                return (digits[i] * 17) / 255.0f;
            return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
        };
        bool hasAlpha = v.size() == 8 || v.size() == 4;
        return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
    }
    static const std::pair<std::string_view, Color> named[] = {
        {"white", Color::white()},
        {"black", Color::black()},
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"yellow", Color::yellow()},
        {"magenta", Color::magenta()},
        {"cyan", Color{0, 1, 1, 1}},
        {"orange", Color{1, 0.65f, 0, 1}},
        {"grey", Color{0.5f, 0.5f, 0.5f, 1}},
        {"gray", Color{0.5f, 0.5f, 0.5f, 1}},
    };
    // Names must match exactly, including lower case.
    for (auto& [name, color] : named)
        if (v == name)
            return color;
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view v, float current)
{
    bool percent = !v.empty() && v.back() == '%';
    if (percent)
        v.remove_suffix(1);
    std::string s(v);
    char* end = nullptr;
    float n = std::strtof(s.c_str(), &end);
    // The whole text must be a number, so "12px" is refused, as are zero, negative and infinite
    // sizes.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(n) || n <= 0)
        return std::nullopt;
    // A percentage refers to the size in force at the tag: 150% inside size 20 gives 30.
    return percent ? current * n / 100.0f : n;
}
} // namespace

std::vector<Run> Parse(std::string_view text, const TextStyle& style)
{
    std::vector<Run> runs;
    // The bottom entry means that no colour was set, and LayoutRuns then uses the style's colour.
    // Closing tags never remove the bottom entry of either stack, so back() is always valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> sizes{style.fontSize};
    int bold = style.bold ? 1 : 0;
    std::string current;
    // Must run before any style change, so that the text collected so far keeps the style it was
    // written under.
    auto flush = [&] {
        if (current.empty())
            return;
        runs.push_back({std::move(current), colors.back(), sizes.back(), bold > 0});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size())
    {
        char c = text[i];
        if (style.richText && c == '<')
        {
            // Without a closing bracket, the '<' is ordinary text.
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos)
            {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag == "b")
                {
                    flush();
                    ++bold;
                }
                else if (tag == "/b")
                {
                    flush();
                    // Surplus closing tags cannot switch off a bold that comes from the style.
                    bold = std::max(style.bold ? 1 : 0, bold - 1);
                }
                else if (tag == "/color")
                {
                    flush();
                    if (colors.size() > 1)
                        colors.pop_back();
                }
                else if (tag == "/size")
                {
                    flush();
                    if (sizes.size() > 1)
                        sizes.pop_back();
                }
                else if (tag.starts_with("color="))
                {
                    auto color = ParseColor(tag.substr(6));
                    // The value is checked before flushing, so a refused tag stays in the current
                    // run as plain text.
                    if (color)
                    {
                        flush();
                        colors.push_back(color);
                    }
                    else
                        handled = false;
                }
                else if (tag.starts_with("size="))
                {
                    auto size = ParseSize(tag.substr(5), sizes.back());
                    if (size)
                    {
                        flush();
                        sizes.push_back(*size);
                    }
                    else
                        handled = false;
                }
                else if (tag == "i" || tag == "/i")
                    flush(); // italics are not drawn; the tag is dropped
                else
                    handled = false;
                if (handled)
                {
                    // Skips the whole tag. One that was not handled falls through instead: its '<'
                    // is added as text and reading goes on with the next character.
                    i = close + 1;
                    continue;
                }
            }
        }
        // Dropped so that "\r\n" counts as a single line break.
        if (c == '\r')
        {
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    flush();
    return runs;
}

namespace
{
/// Pieces between break opportunities: a word, a run of spaces, or a line break.
struct Piece
{
    std::string text;
    size_t run = 0;
    bool space = false;
    bool newline = false;
};

// Reads the byte count of a character from its first byte. Continuation and invalid bytes count as
// 1, so a caller stepping through the text always moves forward.
size_t Utf8Length(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c >> 5) == 0x6)
        return 2;
    if ((c >> 4) == 0xE)
        return 3;
    if ((c >> 3) == 0x1E)
        return 4;
    return 1;
}
} // namespace

Layout LayoutRuns(const std::vector<Run>& runs, const TextStyle& style, float wrapWidth, const Metrics& metrics)
{
    // An infinite, zero or negative width turns wrapping off.
    bool wrap = style.wrap && std::isfinite(wrapWidth) && wrapWidth > 0;
    std::vector<Piece> pieces;
    for (size_t r = 0; r < runs.size(); ++r)
    {
        // Pieces never span two runs, so a word with a tag inside becomes two pieces and may wrap
        // between them.
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size())
        {
            if (t[i] == '\n')
            {
                pieces.push_back({"", r, false, true});
                ++i;
                continue;
            }
            bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space)
                ++j;
            pieces.push_back({t.substr(i, j - i), r, space, false});
            i = j;
        }
    }

    Layout layout;
    Line line;
    auto lineMetrics = [&](Line& l, const Run& run) {
        // The tallest run on a line decides its height, so mixed sizes do not overlap.
        l.height = std::max(l.height, metrics.lineHeight(run.size, run.bold) * style.lineSpacing);
        l.ascent = std::max(l.ascent, metrics.ascent(run.size, run.bold));
    };
    auto defaultRun = Run{"", std::nullopt, style.fontSize, style.bold};
    auto endLine = [&] {
        // Trailing spaces do not count towards the width.
        while (!line.runs.empty() && !line.runs.back().text.empty() &&
               line.runs.back().text.find_first_not_of(' ') == std::string::npos)
        {
            line.width -= line.runs.back().width;
            line.runs.pop_back();
        }
        if (line.height == 0)
            lineMetrics(line, runs.empty() ? defaultRun : defaultRun);
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
        line = Line{};
    };
    auto place = [&](const std::string& text, size_t r, float w) {
        const Run& run = runs[r];
        // Comparing the resolved colour lets a run that names the style's colour merge with one
        // that names none.
        Color color = run.color.value_or(style.color);
        if (!line.runs.empty() && line.runs.back().size == run.size && line.runs.back().bold == run.bold &&
            line.runs.back().color == color)
        {
            // Merge with the previous piece: re-measure the whole to keep kerning honest.
            auto& prev = line.runs.back();
            prev.text += text;
            float merged = metrics.width(prev.text, run.size, run.bold);
            // Only the difference is added, as the previous width is already part of the line.
            line.width += merged - prev.width;
            prev.width = merged;
        }
        else
        {
            line.runs.push_back({text, color, run.size, run.bold, line.width, w});
            line.width += w;
        }
        lineMetrics(line, run);
    };

    for (auto& piece : pieces)
    {
        const Run& run = runs[piece.run];
        if (piece.newline)
        {
            // Measuring the break gives an otherwise empty line the height of the run that holds
            // it.
            lineMetrics(line, run);
            endLine();
            continue;
        }
        float w = metrics.width(piece.text, run.size, run.bold);
        if (piece.space)
        {
            // Spaces at the very start of a line are kept, since there is no run before them to
            // wrap after.
            if (wrap && line.width + w > wrapWidth && !line.runs.empty())
            {
                endLine();
                continue; // spaces at a wrap are dropped
            }
            place(piece.text, piece.run, w);
            continue;
        }
        // With a width of 100, a line at 80 and a word of 30, the word moves to the next line. The
        // width check avoids an empty line before a word that is too long anyway.
        if (wrap && line.width + w > wrapWidth && line.width > 0)
            endLine();
        if (wrap && w > wrapWidth)
        {
            // A word wider than the line breaks between characters.
            std::string part;
            float partWidth = 0;
            size_t i = 0;
            while (i < piece.text.size())
            {
                size_t n = Utf8Length(static_cast<unsigned char>(piece.text[i]));
                // Moves by whole UTF-8 characters so that none is cut. With a width of 25 and 10
                // per character, "abcde" becomes "ab", "cd" and "e".
                std::string next = part + piece.text.substr(i, n);
                float nw = metrics.width(next, run.size, run.bold);
                // Each line takes at least one character, even one wider than the line; otherwise
                // the loop would never end. The refused character is tried again on the new line,
                // as i has not moved.
                if (line.width + nw > wrapWidth && !part.empty())
                {
                    place(part, piece.run, partWidth);
                    endLine();
                    part.clear();
                    partWidth = 0;
                    continue;
                }
                part = std::move(next);
                partWidth = nw;
                i += n;
            }
            // The rest of the word leaves its line open, so following text continues beside it.
            if (!part.empty())
                place(part, piece.run, partWidth);
            continue;
        }
        place(piece.text, piece.run, w);
    }
    // Closes the last line. Empty text still gives one line, and text ending in a break gets a
    // final empty one, so "a\n" has two lines.
    if (!line.runs.empty() || layout.lines.empty() || (!pieces.empty() && pieces.back().newline))
        endLine();
    // The merge above may change x of later runs; recompute positions.
    for (auto& l : layout.lines)
    {
        float x = 0;
        for (auto& r : l.runs)
        {
            r.x = x;
            x += r.width;
        }
        l.width = x;
        layout.width = std::max(layout.width, x);
    }
    return layout;
}
} // namespace Engine::RichText
