/*
 * Answers whether the cinema is open from a stored number, read through the injected data service
 * if one is set and otherwise through the context's; with neither, the answer is no.
 */
#include "Scripts/GlobalMap/GlobalMapCanvas.h"

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Scripts/Core/Context.h"

namespace GlobalMap
{
GlobalMapCanvas::State GlobalMapCanvas::_state;

void GlobalMapCanvas::SetDataService(CodeBase::ApplicationLibrary::Data::IDataService* data) { _state.data = data; }
void GlobalMapCanvas::ResetForTests() { _state = State{}; }

bool GlobalMapCanvas::IsCinemaAvailable()
{
    CodeBase::ApplicationLibrary::Data::IDataService* data = _state.data ? _state.data : Core::Context::DataHelper();
    return data && data->GetLong(NecessaryBuildingBoostersKey) > 0;
}
} // namespace GlobalMap
