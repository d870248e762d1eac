#pragma once
// The board of the earlier booster generation: slots that movable boosters take in turn, each move taking 2 s.
// Placed in no scene.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Entities
{
class MovableBooster;

class BoostersBoard : public Engine::Behaviour
{
public:
    static constexpr float MoveDuration = 2.0f;

    void SetSlots(std::vector<Engine::Vector3> slots) { _slots = std::move(slots); }
    /// Moves the booster into the first free slot over 2 s; false when every slot is taken.
    bool Occupy(MovableBooster& booster);
    /// Frees the booster's slot.
    void Release(const MovableBooster& booster);
    int FreeSlots() const;

private:
    std::vector<Engine::Vector3> _slots;
    std::vector<Engine::Ref<MovableBooster>> _occupants;
};
} // namespace Entities
