#pragma once
// One entry of the creature catalogue and its caught flag.
#include "Scripts/Entities/CREATURES.h"

namespace Assets::Scripts::Entities
{
class Creature
{
public:
    Creature(CREATURES creature, bool isCatched) : _creature(creature), _isCatched(isCatched) {}

    CREATURES GetCreature() const { return _creature; }
    void SetCreature(CREATURES creature) { _creature = creature; }
    /// The caught flag.
    bool GetState() const { return _isCatched; }
    void SetState(bool isCatched) { _isCatched = isCatched; }

private:
    CREATURES _creature = CREATURES::NONE;
    bool _isCatched = false;
};
} // namespace Assets::Scripts::Entities
