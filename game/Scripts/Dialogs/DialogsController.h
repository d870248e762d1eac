#pragma once
// Opens its own copy of the settings dialog under its dialogs parent; nothing calls it yet.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine::Ui
{
class RectTransform;
}

namespace Dialogs
{
class DialogsController : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::Ui::RectTransform> _dialogsParent;
    Engine::Template _settingsDialog;

    /// The tap sound, then a copy of the settings template under the dialogs parent.
    void ShowSettingsDialog();
};
} // namespace Dialogs
