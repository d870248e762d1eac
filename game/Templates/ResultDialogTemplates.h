#pragma once
// The templates of the dialogs that end an attack, for the 720 x 1280 portrait screen: the level-complete dialog,
// the prize box and the compensation, the defeat dialog, and the level card and level-up announcement.
#include "Engine/Scene.h"

namespace Templates
{
/// No close button; the root is tagged "CloseDialog" so the back key opens no exit dialog over a won city.
Engine::Template NextLvlDialogTemplate();
Engine::Template DefeatDialogTemplate();
Engine::Template GetPrizeDialogTemplate();
Engine::Template GetCompensationDialogTemplate();
/// The world map's level card (nothing opens it yet).
Engine::Template MapLevelInfoDialogTemplate();
/// The level-up announcement (nothing opens it yet; the container holds no template for it).
Engine::Template LevelUpDialogTemplate();
} // namespace Templates
