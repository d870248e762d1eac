#pragma once
// Base of every modal window: a component on a copy of a dialog template. A dialog announces itself on the bus
// when its copy is created and when it hides, and destroys its own object when it hides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class CanvasGroup;
class Image;
} // namespace Ui
} // namespace Engine

class DialogPayload;

/// Takes the dialog's scene object.
using DialogShownHandler = Engine::Delegate<void(Engine::GameObject&)>;
using DialogHiddenHandler = Engine::Delegate<void(Engine::GameObject&)>;

class Dialog : public Engine::Behaviour
{
public:
    /// Show fades the canvas group in.
    bool _fadeIn = true;
    /// The dimming background behind the dialog.
    Engine::Ref<Engine::Ui::Image> HideArea;
    /// Objects tagged "Mask", collected by UpdateMasks.
    std::vector<Engine::Ref<Engine::GameObject>> _masks;
    Engine::Event<Engine::GameObject&> OnDialogShown;
    Engine::Event<Engine::GameObject&> OnDialogHidden;
    /// The object that asked for the dialog (asynchronous path).
    Engine::Ref<Engine::GameObject> CallingObject;
    /// Faded in by Show.
    Engine::Ref<Engine::Ui::CanvasGroup> CanvasGroup;
    /// End point of the hide move of HideAnimated.
    Engine::Vector3 parentVector{};
    /// Typed arguments of the asynchronous path; may be null.
    std::shared_ptr<DialogPayload> dialogPayload;
    /// The template the dialog was loaded from (asynchronous path only).
    Engine::TemplateRef dialogHandle;

    bool Visible() const { return _visible; }
    void SetVisible(bool value) { _visible = value; }

    virtual Dialog& AddHiddenHandler(DialogHiddenHandler handler);
    virtual Dialog& RemoveHiddenHandler(const DialogHiddenHandler& handler);
    /// Called at the end of Show; empty here.
    virtual void InitializeDialog() {}
    /// Asynchronous path: activates the dialog under the parent, raises OnDialogShown and fades it in. Does
    /// nothing when already visible.
    virtual void Show(Engine::TemplateRef handle, Engine::GameObject* parentTransform, bool ignoreAnimation,
                      const std::string& className, Engine::GameObject* callingObject);
    /// Closes the dialog: raises OnDialogHidden, restores the masks, deactivates and destroys the object and
    /// broadcasts ON_DIALOG_CLOSED. An exception on the way is logged and ends the close.
    virtual void Hide();

    Dialog& AddShownHandler(DialogShownHandler handler);
    Dialog& RemoveShownHandler(const DialogShownHandler& handler);
    Dialog& AppendDialogPayload(std::shared_ptr<DialogPayload> payload);

    /// Collects the objects tagged "Mask" of the scene and shows or hides them.
    void UpdateMasks(bool visible);
    void MasksSetup(bool visible);

    void ShowAnimated(std::function<void()> onShowAnimationComplete);
    void HideAnimated(std::function<void()> onHideAnimationComplete);

protected:
    /// Broadcasts ON_DIALOG_OPENED. Subclasses that override it call it first.
    void OnCreate() override;

private:
    bool _visible = false;
};
