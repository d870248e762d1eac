#pragma once
// A booster of the earlier generation that moves along the boosters board; how long it has waited and how long
// it has been shown are stored as doubles under "BOOSTER_" + its kind's name + "_PASSED_INTERVAL" and
// + "_SHOW_TIME". Placed in no scene.
#include <string>

#include "Scripts/Entities/Booster.h"

namespace Entities
{
class MovableBooster : public Booster
{
public:
    std::string PassedIntervalKey() const { return ExecutionKey() + "_PASSED_INTERVAL"; }
    std::string ShowTimeKey() const { return ExecutionKey() + "_SHOW_TIME"; }
    double PassedInterval(const CodeBase::ApplicationLibrary::Data::IDataService& data) const;
    void SetPassedInterval(CodeBase::ApplicationLibrary::Data::IDataService& data, double seconds);
    double ShowTime(const CodeBase::ApplicationLibrary::Data::IDataService& data) const;
    void SetShowTime(CodeBase::ApplicationLibrary::Data::IDataService& data, double seconds);
};
} // namespace Entities
