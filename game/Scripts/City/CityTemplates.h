#pragma once
// The city templates: one per layout with a roster, each placing exactly the house addresses of its layout's
// roster. Positions, sizes and sprites come from assets/config/CityTemplates.json.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Math.h"
#include "Engine/Scene.h"
#include "Scripts/Crowd/WAY_POINT_TYPE.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/Entities/HOUSES.h"

namespace City
{
class CityTemplates : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/CityTemplates.json";

    /// A light by a house: a lantern, or one bulb of a garland (local position in the house).
    struct LightDef
    {
        Engine::Vector2 position{};
        /// Seconds before its first flicker or blink.
        float startDelay = 0.0f;

        void Read(Engine::ConfigReader& reader);
    };

    /// A string of bulbs under a house's eave.
    struct GarlandDef
    {
        float blinkingDuration = 1.0f;
        std::vector<LightDef> bulbs;

        void Read(Engine::ConfigReader& reader);
    };

    /// The ghosts that haunt a house once it falls (local positions in the house).
    struct VisitorsDef
    {
        std::vector<Engine::Vector2> staticVisitors;
        std::vector<Engine::Vector2> movableVisitors;

        void Read(Engine::ConfigReader& reader);
    };

    struct HouseDef
    {
        HOUSES house = HOUSES::NONE;
        /// Local position in the city (world units; the city sits at (0, 0.75)).
        Engine::Vector2 position{};
        /// Scale of the house sprite.
        Engine::Vector2 size{1.0f, 1.0f};
        std::string sprite = "house";
        Engine::Color color{0.35f, 0.33f, 0.5f, 1.0f};
        int windows = 4;
        int pathIndex = 0;
        int startIndexPoint = 0;
        bool needFlipXForFears = false;
        /// Omitted: no ghosts.
        VisitorsDef visitors;
        /// The house's light is either its lanterns (one, or a group of several) or a garland; omitted: none.
        std::vector<LightDef> lanterns;
        std::optional<GarlandDef> garland;

        void Read(Engine::ConfigReader& reader);
    };

    /// One way point of a crowd path (local position in the city).
    struct WayPointDef
    {
        Engine::Vector2 position{};
        WAY_POINT_TYPE black = WAY_POINT_TYPE::FRONT;
        WAY_POINT_TYPE white = WAY_POINT_TYPE::FRONT;
        int indexLayer = 1010;
        bool isPathPart = true;

        void Read(Engine::ConfigReader& reader);
    };

    struct PathDef
    {
        std::vector<WayPointDef> points;

        void Read(Engine::ConfigReader& reader);
    };

    /// The vehicles' points on the street (local, like the houses).
    struct VehiclesDef
    {
        Engine::Vector2 start{6.2f, -5.8f};
        Engine::Vector2 whiteTarget{3.0f, -5.8f};
        Engine::Vector2 end{3.3f, -5.8f};

        void Read(Engine::ConfigReader& reader);
    };

    /// An energy tower beside the main house and the houses that feed it.
    struct TowerDef
    {
        Engine::Vector2 position{};
        std::vector<HOUSES> linkedHouses;

        void Read(Engine::ConfigReader& reader);
    };

    struct CityDef
    {
        CITIES city = CITIES::NONE;
        Engine::Color fogColor{0.55f, 0.5f, 0.75f, 0.35f};
        Engine::Color groundColor{0.09f, 0.08f, 0.16f, 1.0f};
        bool hasTree = false;
        std::vector<HouseDef> houses;
        /// Crowd paths from the house doors out to the street; a house names its path and door by index.
        std::vector<PathDef> paths;
        /// Where the vans' passengers and healers walk in from (local points, two or more).
        std::vector<Engine::Vector2> crowdPath;
        VehiclesDef vehicles;
        std::vector<TowerDef> towers;

        void Read(Engine::ConfigReader& reader);
    };

    void Read(Engine::ConfigReader& reader) override;

    /// The asset, checked: throws Engine::ConfigError when a layout with a roster has no template, a template's
    /// addresses differ from its roster's, a house names a path or door its layout lacks, a crowd path has fewer
    /// than 2 points or a tower links an address outside the roster.
    static CityTemplates Load();
    /// Every problem of the templates against the rosters (empty when they match).
    std::vector<std::string> Validate() const;

    const CityDef* Find(CITIES city) const;
    /// The template name of a layout, as the city table refers to it ("City_CITY_1").
    static std::string TemplateName(CITIES city);
    /// The object tree of a layout's city (an empty template when the layout has none).
    Engine::Template MakeTemplate(CITIES city) const;
    /// The template by its city-table name.
    Engine::Template MakeTemplate(const Engine::TemplateRef& ref) const;

    std::vector<CityDef> _cities;
};
} // namespace City
