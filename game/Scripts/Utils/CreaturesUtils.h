#pragma once
// The fixed creature catalogue and each creature's caught flag ("Creatures" + its number: 1 caught). Main
// thread only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Entities/Creature.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace Utils
{
class CreaturesUtils
{
public:
    using Creature = Assets::Scripts::Entities::Creature;

    static constexpr std::string_view STR_CREATURES = "Creatures";
    /// Catalogue order, the order in which boss levels catch them.
    static constexpr CREATURES CatalogueOrder[] = {
        CREATURES::GOODMOTHER, CREATURES::GENIE,   CREATURES::FAIRY,   CREATURES::SANTA_CLAUS, CREATURES::DRAGON,
        CREATURES::MERMAID,    CREATURES::UNICORN, CREATURES::SANDMAN, CREATURES::RABBIT,      CREATURES::PHOENIX,
    };

    /// When true, the level end opens the hall instead of the map (nothing sets it).
    static void Initialize();
    /// Null for NONE or a value outside the catalogue.
    static Creature* GetCreature(CREATURES creature);
    static bool GetCreatureState(CREATURES creature);
    /// Sets the entry's flag and stores 1 or 0; a value outside the catalogue changes nothing.
    static void SetCreatureState(CREATURES creature, bool state);
    static void CatchCreature(CREATURES creature);
    static void SetAllCreaturesState(bool state);
    static int32_t GetCountCreaturesPrisoners();
    static int32_t GetMaxCreaturesPrisoners();
    /// The first not caught in catalogue order; NONE when all are.
    static CREATURES GetNextCreatureForCatching();
    /// Uncollected hall income summed over the catalogue.
    static double GetCurrentFearsSavings();

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        bool NeedToOpenHallAfterLoading = false;
        std::vector<Creature> _creatures;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
} // namespace Utils
