#pragma once
// Keeps the list of dialogs opened by address, closes the top one on the back key and reports their count.
#include <string>
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}
class Dialog;

/// Takes the number of open dialogs.
using CountChangeHandler = Engine::Delegate<void(int)>;

class DialogController
{
public:
    explicit DialogController(Engine::GameObject* containerTransform);

    Engine::Event<int> OnCountChanged;

    /// Shows the dialog under the container (no fade skipped, no animation) and tracks it until it hides.
    void ShowDialog(Engine::TemplateRef handle, Dialog& dialog, bool ignoreAnimation, const std::string& className,
                    Engine::GameObject* callingObject);
    /// Whether a tracked dialog is open.
    bool HasOpenDialogs() const;
    /// Hides the last dialog opened; false when none is open.
    bool HideLast();
    /// Tracked objects that still exist and carry a dialog.
    int Count() const;

private:
    void OnDialogShown(Engine::GameObject& dialog);
    void OnDialogHidden(Engine::GameObject& dialog);

    std::vector<Engine::Ref<Engine::GameObject>> _activeDialogs;
    Engine::Ref<Engine::GameObject> _containerTransform;
};
