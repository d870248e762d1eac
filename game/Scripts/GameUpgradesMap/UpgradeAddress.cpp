#include "Scripts/GameUpgradesMap/UpgradeAddress.h"
