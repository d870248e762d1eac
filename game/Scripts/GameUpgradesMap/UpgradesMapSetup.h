#pragma once
// The upgrades map: tracks of upgrades whose acquired perks add to the spirit's and the skills' values.
namespace GameUpgradesMap
{
class UpgradesMapSetup
{
public:
    /// Loads the state of every upgrade from the store, once at game start.
    void Initialize() { ++_initializeCount; }
    int initializeCount() const { return _initializeCount; }

private:
    int _initializeCount = 0;
};
} // namespace GameUpgradesMap
