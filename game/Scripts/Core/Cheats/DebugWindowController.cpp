#include "Scripts/Core/Cheats/DebugWindowController.h"

namespace Core::Cheats
{
void DebugWindowController::Show()
{
    if (_current)
        _current->_shown = true;
}
} // namespace Core::Cheats
