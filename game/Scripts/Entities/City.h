/*
 * Holds a name, an experience count and a defender behind accessors that store what they are given
 * as it is.
 */
#pragma once
// Legacy city record; nothing uses it.
#include <cstdint>
#include <string>

#include "Scripts/Entities/DEFENDERS.h"

namespace Assets::Scripts::Entities
{
class City
{
public:
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int64_t GetExperience() const { return _experience; }
    void SetExperience(int64_t experience) { _experience = experience; }
    DEFENDERS GetDefender() const { return _defender; }
    void SetDefender(DEFENDERS defender) { _defender = defender; }

private:
    std::string _name;
    int64_t _experience = 0;
    // NONE is the one value DEFENDERS lists, so a record holds it from the start.
    DEFENDERS _defender = DEFENDERS::NONE;
};
} // namespace Assets::Scripts::Entities
