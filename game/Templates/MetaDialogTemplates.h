#pragma once
// The dialogs of the meta screens, laid out for 720 x 1280: the shop, the cinema, the hall's profit dialog and
// the guardian card.
#include "Engine/Scene.h"

namespace Templates
{
/// The money pack row, then the boosters bundle row, in a scrolling page.
Engine::Template PremShopDialogTemplate();
/// Five ladder panels under the reset countdown, with the way to the shop.
Engine::Template CinemaDialogTemplate();
Engine::Template GetProfitDialogTemplate();
Engine::Template GuardianInfoDialogTemplate();
/// One plain video row for the money pack (not placed in the shipped page; it shares the pack's clock).
Engine::Template LeasingShopItemTemplate();
} // namespace Templates
