#pragma once
// The home base's fog of war. Until the home base exists only its circle level is read.
#include <cstdint>

#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

class FogWar : public Engine::Behaviour
{
public:
    static constexpr const char* CircleLevelKey = "LevelCircle";

    /// The stored long "LevelCircle" (0 when absent).
    static int64_t GetCircleLevel();
};
