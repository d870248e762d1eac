#pragma once
// A code-to-text table kept with the consent component; nothing reads it, and no asset ships for it.
#include <vector>

#include "Engine/ConfigAsset.h"
#include "UserConsentManager/VELDLocalization.h"

namespace UserConsentManager
{
class VELDLocalizationSettings : public Engine::ConfigAsset
{
public:
    void Read(Engine::ConfigReader& reader) override;
    const std::vector<VELDLocalization>& Localization() const { return _localizations; }

private:
    std::vector<VELDLocalization> _localizations;
};
} // namespace UserConsentManager
