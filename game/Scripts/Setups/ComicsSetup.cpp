/*
 * Loads the list of comics by creature, checks each row and picks a comic with a fallback to the
 * first.
 */
#include "Scripts/Setups/ComicsSetup.h"

#include <string>

#include "Templates/ComixTemplates.h"

namespace Setups
{
void ComicsSetup::Comix::Read(Engine::ConfigReader& reader)
{
    reader.Required("creature", creature).Required("obj", obj);
    if (creature == CREATURES::NONE)
        reader.Fail("creature: expected a creature, not NONE");
    // A mistyped template name is reported while the row is read, not when the comic is due to be
    // shown.
    if (!Templates::FindComixTemplate(obj.name))
        reader.Fail("obj: no comic template is named \"" + obj.name + "\"");
}

ComicsSetup ComicsSetup::Load()
{
    ComicsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void ComicsSetup::Read(Engine::ConfigReader& reader) { reader.Field("_comix", _comix); }

Engine::TemplateRef ComicsSetup::GetComix(CREATURES creature) const
{
    for (const auto& entry : _comix)
        if (entry.creature == creature)
        {
            if (!entry.obj.empty())
                return entry.obj;
            // Only the first matching entry counts: if its template is empty, the search stops and
            // the fallback below applies.
            break;
        }
    return _comix.empty() ? Engine::TemplateRef{} : _comix.front().obj;
}
} // namespace Setups
