/*
 * Reads and writes the booster's waiting time and shown time straight through the data service
 * passed in; the object holds no copy, so each read asks the store again.
 */
#include "Scripts/Entities/MovableBooster.h"

#include "ApplicationLibrary/Data/IDataService.h"

namespace Entities
{
double MovableBooster::PassedInterval(const CodeBase::ApplicationLibrary::Data::IDataService& data) const
{
    // No default is passed, so the service decides what an unwritten key yields.
    return data.GetDouble(PassedIntervalKey());
}

void MovableBooster::SetPassedInterval(CodeBase::ApplicationLibrary::Data::IDataService& data, double seconds)
{
    data.SetDouble(PassedIntervalKey(), seconds);
}

double MovableBooster::ShowTime(const CodeBase::ApplicationLibrary::Data::IDataService& data) const
{
    return data.GetDouble(ShowTimeKey());
}

void MovableBooster::SetShowTime(CodeBase::ApplicationLibrary::Data::IDataService& data, double seconds)
{
    data.SetDouble(ShowTimeKey(), seconds);
}
} // namespace Entities
