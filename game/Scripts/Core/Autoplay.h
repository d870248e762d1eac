#pragma once
// Plays for the player (the --autoplay switch): taps the attacked house about six times a second through the
// scripted input, as a finger would (in the opening, the sleeping man the hand points at), takes the level-complete
// dialog's way to the map, closes the exit dialog, pages through comics, claims offered prizes, uses owned boosters and
// ready skills, and buys the quick upgrade whenever its button is shown, so attack follows attack unattended.
//
// Dialogs are not searched for every frame: the bus's dialog and comic messages and scene loads mark the
// dialogs as changed, and only then does HandleDialogs look through the scene (again each frame while it
// still finds one to press, since a pressed dialog may take a moment to go). A slow look every few seconds
// covers a window that opens without a message. A new dialog on the main road gets its press in HandleDialogs.
#include "Engine/Behaviour.h"
#include "Scripts/Core/LocationAutoplay.h"
#include "Scripts/Core/MapAutoplay.h"

namespace Engine
{
class Scene;
}

namespace Core
{
class Autoplay : public Engine::Behaviour
{
public:
    static constexpr float TapInterval = 1.0f / 6.0f;
    static constexpr float ComicPageInterval = 0.4f;
    /// Unscaled seconds between two looks for dialogs when no message said anything changed.
    static constexpr float DialogPollInterval = 2.0f;
    /// Unscaled seconds between two looks for a usable booster or a ready skill.
    static constexpr float PowersPollInterval = 1.0f;
    /// Unscaled seconds between two looks at the quick-upgrade button.
    static constexpr float UpgradeInterval = 1.0f;

    int tapsSent() const { return _taps; }
    /// Times HandleDialogs has looked through the scene.
    int dialogSearches() const { return _dialogSearches; }
    /// Quick upgrades bought.
    int upgradesBought() const { return _upgrades; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// Presses the default action of the first dialog it knows; true when it found one.
    bool HandleDialogs();
    void TapAttackedHouse();
    /// In the opening scene: taps the man while the hand shows and the attack runs; true in that scene.
    bool PlayOpening();
    /// Presses, as a player would, a usable booster that has a count and a ready skill button (never the
    /// cinema button, which leaves the attack).
    void UseBoostersAndSkills();
    /// Buys the quick upgrade while its button is shown.
    void PressQuickUpgrade();
    void OnDialogsChanged() { _dialogsChanged = true; }
    void OnSceneLoaded(Engine::Scene& scene)
    {
        _dialogsChanged = true;
        _location.OnSceneLoaded(scene);
    }

    MapAutoplay _map;
    LocationAutoplay _location;
    float _sinceTap = 0.0f;
    float _sinceDialogSearch = 0.0f;
    float _sincePowers = 0.0f;
    float _sinceUpgrade = 0.0f;
    bool _dialogsChanged = true;
    int _taps = 0;
    int _dialogSearches = 0;
    int _upgrades = 0;
};
} // namespace Core
