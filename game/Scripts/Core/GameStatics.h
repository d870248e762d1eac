#pragma once

namespace Core
{
/// The one reset point of the game's static state: every static utility and instance set is forgotten, as at a
/// fresh start (between tests, and on a full restart before the boot scene runs again).
void ResetGameStatics();
} // namespace Core
