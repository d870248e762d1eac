#pragma once
// Fonts for the writing systems the default font has no letters for (Thai, Devanagari): a text is cut into
// pieces of one script each, and each piece is measured and drawn in a font that has its letters.
#include <filesystem>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace Engine::ScriptFonts
{
enum class Script
{
    Default,
    Thai,
    Devanagari,
};

/// The script of a code point: Thai and Devanagari letters and signs; everything else is Default.
Script ScriptOf(char32_t codePoint);

struct Piece
{
    std::string_view text;
    Script script;
};
/// A UTF-8 text cut into pieces of one script each. Characters every script shares (blanks, digits,
/// punctuation) stay with the piece before them; a malformed byte counts as Default.
std::vector<Piece> Split(std::string_view text);
/// The script of a piece made by Split (of its first letter).
Script ScriptOfPiece(std::string_view piece);

/// Font files tried in order: Thai in Loma, Devanagari in Lohit Devanagari, from the system (tools/install-deps
/// installs both) or assets/fonts/. Empty for Default.
std::vector<std::filesystem::path> Candidates(Script script, bool bold);
/// The script's font at a pixel size (rounded, clamped to 1..512); null for Default and when none of its
/// files opens (reported once per script and weight; the caller then uses the default font). Without a bold
/// file the regular one gets a synthetic bold style.
_TTF_Font* Get(float size, bool bold, Script script);
/// Closes the script fonts (with the other fonts, at shutdown and in tests).
void CloseAll();
} // namespace Engine::ScriptFonts
