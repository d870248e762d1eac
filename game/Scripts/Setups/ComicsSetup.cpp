#include "Scripts/Setups/ComicsSetup.h"

namespace Setups
{
void ComicsSetup::Comix::Read(Engine::ConfigReader& reader) { reader.Required("creature", creature).Field("obj", obj); }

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
            break;
        }
    return _comix.empty() ? Engine::TemplateRef{} : _comix.front().obj;
}
} // namespace Setups
