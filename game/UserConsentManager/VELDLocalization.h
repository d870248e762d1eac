#pragma once
// One code and its text in the code-to-text table of VELDLocalizationSettings.
#include <string>

#include "Engine/ConfigLoader.h"

namespace UserConsentManager
{
class VELDLocalization
{
public:
    std::string Code;
    std::string LocalizedText;

    void Read(Engine::ConfigReader& reader);
};
} // namespace UserConsentManager
