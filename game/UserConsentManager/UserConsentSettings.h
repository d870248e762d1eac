#pragma once
// The consent window's publisher data: the two documents it links, the company it names and shows, and the
// window's template. The asset is assets/config/UserConsentSettings.json.
#include <string>
#include <string_view>

#include "Engine/ConfigAsset.h"

namespace UserConsentManager
{
class UserConsentSettings : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/UserConsentSettings.json";

    /// The asset over the class defaults. A missing file or a malformed field throws Engine::ConfigError naming
    /// the file and the field. A link that is not an https address is refused: logged with the file and the
    /// field, and left empty, so its button opens nothing.
    static UserConsentSettings Load();
    void Read(Engine::ConfigReader& reader) override;

    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& CompanyName() const { return companyName; }
    const Engine::SpriteRef& CompanyLogo() const { return companyLogo; }
    const Engine::TemplateRef& PopupTemplate() const { return popupTemplate; }

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    Engine::SpriteRef companyLogo;
    Engine::TemplateRef popupTemplate;
};
} // namespace UserConsentManager
