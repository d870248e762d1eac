/*
 * Fills one table entry from its two config fields.
 */
#include "UserConsentManager/VELDLocalization.h"

namespace UserConsentManager
{
void VELDLocalization::Read(Engine::ConfigReader& reader)
{
    reader.Field("Code", Code).Field("LocalizedText", LocalizedText);
}
} // namespace UserConsentManager
