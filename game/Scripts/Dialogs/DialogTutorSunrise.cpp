/*
 * Gives the term for page 0 and an empty string otherwise.
 */
#include "Scripts/Dialogs/DialogTutorSunrise.h"

namespace Dialogs
{
std::string DialogTutorSunrise::Page(int index) const { return index == 0 ? SceneTranslateKey : std::string(); }
} // namespace Dialogs
