#pragma once
// The dialog templates of the game and the dialogs canvas every scene that shows dialogs carries.
#include <string>

#include "Engine/Scene.h"

class DialogsContainer;

namespace Dialogs
{
/// The dialogs canvas ("DialogsCanvas", sorting layer UIDialogs) with its CanvasDialogsController and the
/// dialog root "DialogsContainer" (tagged "DialogsContainer") whose container holds every dialog template.
Engine::GameObject& AddDialogsCanvas(Engine::Scene& scene);
/// Fills every template field of a container.
void AssignDialogTemplates(DialogsContainer& container);
} // namespace Dialogs
