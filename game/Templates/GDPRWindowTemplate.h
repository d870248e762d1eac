#pragma once
// The consent window for the 720 x 1280 portrait screen, on a canvas of its own above every dialog: the dimmed
// screen, a 640 px panel with the company's logo, a 40 px header, the description, the terms and privacy
// buttons side by side and the accept button below them, all 80 px high.
#include <string_view>

#include "Engine/Scene.h"

namespace Templates
{
constexpr std::string_view GDPRWindowTemplateName = "GDPRWindow";
/// Sorting of the window's canvas: the "Overlay" layer, above the dialogs' canvases.
constexpr int GDPRWindowSortingOrder = 100;

Engine::Template GDPRWindowTemplate();
/// The window's template by the name the consent settings give; empty for any other name.
Engine::Template FindGDPRWindowTemplate(std::string_view name);
} // namespace Templates
