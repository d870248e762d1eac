#pragma once
// What a touch of the fog or of a party wave does: ON_WAVE_DAMAGE always; then, unless the city is changing, a
// living house takes the damage, and a crowd member's "trigger" collider is handed to the crowd.
#include "Scripts/City/DMG_PLACE.h"

namespace Engine
{
class Collider2D;
}

namespace Character::Skills
{
class SkillContact
{
public:
    static void Hit(Engine::Collider2D& other, double damage, DMG_PLACE place);
};
} // namespace Character::Skills
