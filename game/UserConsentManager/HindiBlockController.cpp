/*
 * Switches between two prepared Hindi blocks by the length of the company name and fills the
 * visible one.
 */
#include "UserConsentManager/HindiBlockController.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "UserConsentManager/Utf8Text.h"

namespace UserConsentManager
{
void HindiBlockController::SetCompanyName(const std::string& name)
{
    // Counted in characters because a Devanagari letter takes three UTF-8 bytes. Eleven characters
    // use the short block, twelve the long one.
    const bool isShort = Utf8Text::Decode(name).size() < LongNameLength;
    if (auto* block = shortCompanyNameBlock.Get())
        block->SetActive(isShort);
    if (auto* block = longCompanyNameBlock.Get())
        block->SetActive(!isShort);
    if (auto* label = (isShort ? shortCompanyNameTextView : longCompanyNameTextView).Get())
        label->SetText(name);
}
} // namespace UserConsentManager
