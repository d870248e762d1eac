#pragma once
// The sprites of the upgrades.
class UpgradeSpriteContainerSetup
{
};
