/*
 * Converts the label's text once, at start, and writes it back in place; an unset label is
 * skipped.
 */
#include "UserConsentManager/hindiGlyph.h"

#include "Engine/Ui/Text.h"
#include "UserConsentManager/UnicodeToKruti.h"

namespace UserConsentManager
{
void hindiGlyph::OnBegin()
{
    if (auto* label = hindiText.Get())
        label->SetText(UnicodeToKruti::ConvertForLabel(label->text()));
}
} // namespace UserConsentManager
