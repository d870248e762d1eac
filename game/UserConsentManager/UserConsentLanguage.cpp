/*
 * Fills one language record from the configuration reader and reports an empty language code.
 */
#include "UserConsentManager/UserConsentLanguage.h"

namespace UserConsentManager
{
void UserConsentLanguage::Read(Engine::ConfigReader& reader)
{
    reader.Required("languageIso", languageIso)
        .Required("GDPRDescription", GDPRDescription)
        .Required("GDPRAcceptButton", GDPRAcceptButton)
        .Required("GDPRHeader", GDPRHeader)
        .Required("GDPRTermsButton", GDPRTermsButton)
        .Required("GDPRPrivacyButton", GDPRPrivacyButton);
    // An empty code would equal the empty currentLanguage left by a failed detection.
    if (languageIso.empty())
        reader.Fail("languageIso: empty language code");
}
} // namespace UserConsentManager
