/*
 * Fills the table from one config field that holds the whole list.
 */
#include "UserConsentManager/VELDLocalizationSettings.h"

namespace UserConsentManager
{
void VELDLocalizationSettings::Read(Engine::ConfigReader& reader) { reader.Field("_localizations", _localizations); }
} // namespace UserConsentManager
