#pragma once
// An older skill-bonus record of equipment; nothing builds or reads it.
class EquipmentSkillBonus
{
};
