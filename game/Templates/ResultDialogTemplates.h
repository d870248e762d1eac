#pragma once
// The templates of the dialogs that end an attack, for the 720 x 1280 portrait screen: the level-complete dialog,
// the prize box and the compensation, and the defeat dialog.
#include "Engine/Scene.h"

namespace Templates
{
/// No close button; the root is tagged "CloseDialog" so the back key opens no exit dialog over a won city.
Engine::Template NextLvlDialogTemplate();
Engine::Template DefeatDialogTemplate();
Engine::Template GetPrizeDialogTemplate();
Engine::Template GetCompensationDialogTemplate();
} // namespace Templates
