#pragma once
// The world map's canvas. Until the map scene is built it only answers whether the cinema (the rewarded-video
// boosters) is open: the home base's boosters building has been opened (data-store long
// "NecessaryBuildingBoosters" above 0).
#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}

namespace GlobalMap
{
class GlobalMapCanvas : public Engine::Behaviour
{
public:
    static constexpr const char* NecessaryBuildingBoostersKey = "NecessaryBuildingBoosters";

    static bool IsCinemaAvailable();

    static void SetDataService(CodeBase::ApplicationLibrary::Data::IDataService* data);
    static void ResetForTests();

    struct State
    {
        CodeBase::ApplicationLibrary::Data::IDataService* data = nullptr;
    };

private:
    static State _state;
};
} // namespace GlobalMap
