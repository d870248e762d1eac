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

    /// The stored long "LevelCircle" (0 when absent or without a store).
    static int64_t GetCircleLevel();
    /// The store used; null (the default) means the context's.
    static void SetDataService(CodeBase::ApplicationLibrary::Data::IDataService* data) { _data = data; }

private:
    static inline CodeBase::ApplicationLibrary::Data::IDataService* _data = nullptr;
};
