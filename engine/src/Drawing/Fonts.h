#pragma once
// The fonts text is drawn and measured with (SDL2_ttf; needs no display).
#include <filesystem>
#include <string_view>
#include <vector>

#include "RichText.h"

struct _TTF_Font;

namespace Engine::Fonts
{
/// Font files tried in order for regular and bold text. The first that opens is used; each failure is
/// reported once. Replacing the list closes the fonts open so far.
void SetCandidates(std::vector<std::filesystem::path> regular, std::vector<std::filesystem::path> bold);
/// The default lists: the DejaVu fonts of the system, then assets/fonts/, then other common sans fonts.
std::vector<std::filesystem::path> DefaultCandidates(bool bold);
/// The font for a pixel size (rounded, clamped to 1..512), or null when no candidate opens. A family defined
/// through FontFamilies is used when one of its files opens; otherwise (and for "") the default fonts.
_TTF_Font* Get(float size, bool bold, std::string_view family = {});
/// Whether bold text has its own font file (else regular with a synthetic bold style).
bool HasRealBold();
/// The font for a piece of ScriptFonts::Split: the family's when it opens, else the piece's script font when
/// it has one (Thai, Devanagari), else Get.
_TTF_Font* GetFor(std::string_view piece, float size, bool bold, std::string_view family = {});
/// Measurement callbacks for RichText::LayoutRuns in a family ("" the default), each script piece in its
/// font (GetFor); estimates when no font opens.
const RichText::Metrics& Metrics(std::string_view family = {});
/// Closes every font (shutdown and tests).
void CloseAll();
} // namespace Engine::Fonts
