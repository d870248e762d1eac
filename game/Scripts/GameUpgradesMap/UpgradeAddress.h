#pragma once
// A track number and an upgrade's index in it.
#include <cstdint>

namespace GameUpgradesMap
{
class UpgradeAddress
{
public:
    int32_t TrackNumber() const { return _trackNumber; }
    void SetTrackNumber(int32_t value) { _trackNumber = value; }
    int32_t UpgradeIndexNumber() const { return _upgradeIndexNumber; }
    void SetUpgradeIndexNumber(int32_t value) { _upgradeIndexNumber = value; }

private:
    int32_t _trackNumber = 0;
    int32_t _upgradeIndexNumber = 0;
};
} // namespace GameUpgradesMap
