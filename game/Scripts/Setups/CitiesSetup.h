#pragma once
// Which scene template builds the houses and scenery of each city layout.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/CITIES.h"

namespace Setups
{
class CitiesSetup : public Engine::ConfigAsset
{
public:
    struct CityObj
    {
        CITIES city = CITIES::NONE;
        /// Template of the city's houses and scenery.
        Engine::TemplateRef obj;

        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/CitiesSetup.json";

    static CitiesSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The template of the first entry for that layout, or null when the list has none.
    const Engine::TemplateRef* GetCityObj(CITIES type) const;

    std::vector<CityObj> _cities;
};
} // namespace Setups
