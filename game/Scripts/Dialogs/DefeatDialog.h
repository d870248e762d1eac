#pragma once
// The dialog of a lost attack, opened when the sun has risen over the city. It pauses the game and offers two
// ways out: the same city again, or the world map. It never lifts the pause or hides itself: the next scene's
// pause controller resumes time when that scene has loaded.
#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
}

namespace Dialogs
{
class DefeatDialog : public Dialog
{
public:
    /// Template fields.
    Engine::Ref<Engine::Ui::Button> _restartButton;
    Engine::Ref<Engine::Ui::Button> _toMapButton;

    /// The running destroy time 0, every house reset, the sky cleared, the money saved, then "Home".
    static void RestartLevel();
    /// The same resets, then "GlobalMap".
    static void GoToMap();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRestartClick() { RestartLevel(); }
    void OnToMapClick() { GoToMap(); }
};
} // namespace Dialogs
