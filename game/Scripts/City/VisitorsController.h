#pragma once
// The ghosts that visit a destroyed house. Until they exist they never appear.
#include "Engine/Behaviour.h"

class VisitorsController : public Engine::Behaviour
{
public:
    void ShowVisitors() { _shown = true; }
    /// Hidden and sent back to the house.
    void HideVisitors() { _shown = false; }
    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};
