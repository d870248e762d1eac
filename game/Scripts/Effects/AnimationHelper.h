#pragma once
// Extra behaviour of an animated decoration part when it is shown (a gliding ghost, a creaking ceiling lamp).
// When it governs the fading, the part only activates its sprites and the helper fades them.
#include "Engine/Behaviour.h"

namespace Effects
{
class AnimationHelper : public Engine::Behaviour
{
public:
    bool ChangeStateFadingControl() const { return _changeStateFadingControl; }
    virtual void SetVisible(bool visibility, bool animated) = 0;

protected:
    bool _changeStateFadingControl = false;
};
} // namespace Effects
