#pragma once
// The publisher's consent window. For now only the settings dialog's privacy link reaches it, and showing the
// consent text is not built yet: the call is logged and nothing opens.
namespace UserConsentManager
{
class UserConsentManager
{
public:
    /// Shows the consent text without asking for consent again.
    static void ShowGdprWithoutConsent();
};
} // namespace UserConsentManager
