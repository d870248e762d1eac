/*
 * Holds the caption and button of one tab, which CheatsWindow fills and wires up.
 */
#include "Scripts/Core/Cheats/CheatsTabButton.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Core::Cheats
{
CheatsTabButton::CheatsTabButton(const CheatsTabButtonDef& def) : CaptionText(def.captionText), Button(def.button) {}
} // namespace Core::Cheats
