#pragma once
// Named font families beside the default one (DejaVu Sans), for scripts the default font does not cover. A
// label asks for a family by name (Ui::Text::SetFont, TextStyle::font); a family that is not defined, or whose
// files are all missing, draws in the default font, with one warning per family.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::FontFamilies
{
/// Defines (or replaces) a family: its regular and bold files, tried in order. Without a bold file the
/// regular one is drawn with a synthetic bold style.
void Define(std::string name, std::vector<std::filesystem::path> regular, std::vector<std::filesystem::path> bold);
bool IsDefined(std::string_view name);
/// Whether one of the family's regular files exists.
bool IsAvailable(std::string_view name);
} // namespace Engine::FontFamilies
