/*
 * Loads the list pairing city layouts with scene templates and searches it in order.
 */
#include "Scripts/Setups/CitiesSetup.h"

namespace Setups
{
void CitiesSetup::CityObj::Read(Engine::ConfigReader& reader) { reader.Required("city", city).Field("obj", obj); }

CitiesSetup CitiesSetup::Load()
{
    CitiesSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void CitiesSetup::Read(Engine::ConfigReader& reader) { reader.Field("_cities", _cities); }

// The result points into _cities, so it must not outlive this setup or a change to the list.
const Engine::TemplateRef* CitiesSetup::GetCityObj(CITIES type) const
{
    for (const auto& entry : _cities)
        if (entry.city == type)
            return &entry.obj;
    return nullptr;
}
} // namespace Setups
