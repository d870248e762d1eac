#pragma once
// Plays for the player (the --autoplay switch): taps the attacked house about six times a second through the
// scripted input, as a finger would (in the opening, the sleeping man the hand points at), takes the level-complete
// dialog's way to the map, closes the exit dialog, pages through comics, claims offered prizes, uses owned boosters and
// ready skills, and buys the quick upgrade whenever its button is shown, so attack follows attack unattended. Before
// all that it follows the tutorial: it turns the pages of a story dialog and taps whatever the tutorial's hand or
// arrow points at.
//
// Dialogs are not searched for every frame: the bus's dialog and comic messages and scene loads mark the
// dialogs as changed, and only then does HandleDialogs look through the scene (again each frame while it
// still finds one to press, since a pressed dialog may take a moment to go). A slow look every few seconds
// covers a window that opens without a message. A new dialog on the main road gets its press in HandleDialogs.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/LocationAutoplay.h"
#include "Scripts/Core/MapAutoplay.h"
#include "Scripts/Core/ScenePoll.h"
#include "Scripts/Dialogs/DialogTutorStory.h"
#include "Scripts/FirstScene/FirstSceneEnvironment.h"

namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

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
    /// Unscaled seconds between two presses of the tutorial's pointer or of a story dialog's next button.
    static constexpr float TutorialPressInterval = 0.5f;
    /// Unscaled seconds a pointer may stay up after the first press before the screen's own rules go on.
    static constexpr float TutorialGiveUpSeconds = 2.0f;

    int tapsSent() const { return _taps; }
    /// Times HandleDialogs has looked through the scene.
    int dialogSearches() const { return _dialogSearches; }
    /// Quick upgrades bought.
    int upgradesBought() const { return _upgrades; }
    /// Presses given to the tutorial (pointer taps and story pages).
    int tutorialPresses() const { return _tutorialPresses; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// Follows the tutorial before any other rule: turns a story dialog's page, or taps the anchor of the
    /// step's hand or arrow where it is on screen. True when it did (or waits to do) something this frame.
    bool FollowTutorial();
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
    ScenePoll<Dialogs::DialogTutorStory> _story;
    ScenePoll<FirstScene::FirstSceneEnvironment> _opening;
    float _sinceTap = 0.0f;
    float _sinceDialogSearch = 0.0f;
    float _sincePowers = 0.0f;
    float _sinceUpgrade = 0.0f;
    bool _dialogsChanged = true;
    int _taps = 0;
    int _dialogSearches = 0;
    int _upgrades = 0;
    float _sinceTutorialPress = TutorialPressInterval;
    /// The anchor pressed last and the unscaled seconds since its first press.
    Engine::Ref<Engine::GameObject> _tutorialAnchor;
    float _sinceFirstTutorialPress = 0.0f;
    int _tutorialPresses = 0;
};
} // namespace Core
