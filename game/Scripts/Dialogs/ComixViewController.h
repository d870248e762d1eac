#pragma once
// A comic placed from a comic template. Until the comic sheets exist it shows its title; a tap closes it, runs
// onHideAction and broadcasts ON_COMIX_HIDE.
#include <functional>

#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"

namespace Dialogs
{
class ComixViewController : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    bool autoclosing = false;
    std::function<void()> onHideAction;

    /// Starts the comic.
    void Show();
    /// The end of the comic: onHideAction, ON_COMIX_HIDE, and the comic's object goes.
    void Close();
    bool isShown() const { return _shown; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    bool _shown = false;
    bool _closed = false;
};
} // namespace Dialogs
