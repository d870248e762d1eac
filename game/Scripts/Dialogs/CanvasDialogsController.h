#pragma once
// The dialogs canvas of a scene: keeps itself as the single instance when created and initialises its dialog
// container at start. The instance reads as absent once its scene is gone.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

class DialogsContainer;

namespace Dialogs
{
class CanvasDialogsController : public Engine::Behaviour
{
public:
    /// The container of the scene's dialogs canvas. No check: without a dialogs canvas it throws
    /// Engine::NullReferenceError.
    static ::DialogsContainer* DialogsContainer();
    static CanvasDialogsController* Instance() { return _instance.Get(); }
    /// Opens the settings dialog through the container; nothing calls it yet.
    static void ShowSettingsDialog();

    Engine::Ref<::DialogsContainer> _dialogsContainer;

    static void ResetForTests() { _instance = {}; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    static inline Engine::Ref<CanvasDialogsController> _instance;
};
} // namespace Dialogs
