#include "Scripts/PlayerMainLocation/FogWar.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Scripts/Core/Context.h"

int64_t FogWar::GetCircleLevel()
{
    CodeBase::ApplicationLibrary::Data::IDataService* data = _data;
    if (!data)
        data = Core::Context::DataHelper();
    return data ? data->GetLong(CircleLevelKey) : 0;
}
