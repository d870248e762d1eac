/*
 * Both answers go through one guarded write to the session's data store, and the read checks for a
 * session first, so none of the three calls reaches the throwing Core::State() without one.
 */
#include "Scripts/Core/GDPR/GdprUtils.h"

#include <string>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/Log.h"
#include "Scripts/Core/GameState.h"

namespace Core::GDPR
{
namespace
{
void Store(int64_t value)
{
    if (!Core::HasState())
    {
        Engine::Log::Warning("[GDPR] no data store outside a game session; the consent answer is not stored");
        return;
    }
    Core::State().data.SetLong(GdprUtils::GDPR_ACCEPT_PREFIX, value);
}
} // namespace

void GdprUtils::AcceptGdpr() { Store(1); }
void GdprUtils::DenyGdpr() { Store(0); }

bool GdprUtils::IsGdprAccepted() { return Core::HasState() && Core::State().data.GetLong(GDPR_ACCEPT_PREFIX) > 0; }
} // namespace Core::GDPR
