#pragma once
// Two fixed upward shifts of an interface element, for scene bindings.
#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
/// On an object with a RectTransform.
class SafeAreaBottomResizer : public Engine::Behaviour
{
public:
    /// Anchored y + 65 (room for a banner).
    void GiveAreForbanner();
    /// Anchored y + 40 (room for the menu button).
    void GiveAreForMenuButton();

private:
    void Raise(float units);
};
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
