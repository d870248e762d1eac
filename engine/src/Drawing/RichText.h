#pragma once
// Rich-text parsing and line layout, shared by measurement and drawing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Painter.h"

namespace Engine::RichText
{
/// A stretch of text with one look.
struct Run
{
    std::string text;
    std::optional<Color> color; // unset: the style's colour
    float size = 28.0f;
    bool bold = false;
};

/// Splits text into runs. Unknown or unreadable tags stay as text; an unclosed <color> lasts to the end.
std::vector<Run> Parse(std::string_view text, const TextStyle& style);

/// Width and line metrics of a piece of text in one font (size, bold).
struct Metrics
{
    std::function<float(std::string_view text, float size, bool bold)> width;
    std::function<float(float size, bool bold)> lineHeight;
    std::function<float(float size, bool bold)> ascent;
};

struct PlacedRun
{
    std::string text;
    Color color;
    float size = 0;
    bool bold = false;
    float x = 0; // from the line's left
    float width = 0;
};
struct Line
{
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
    float ascent = 0;
};
struct Layout
{
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

/// Lays out runs into lines no wider than wrapWidth (infinite or <= 0: no wrap) breaking at spaces, or inside
/// a word wider than a line.
Layout LayoutRuns(const std::vector<Run>& runs, const TextStyle& style, float wrapWidth, const Metrics& metrics);
} // namespace Engine::RichText
