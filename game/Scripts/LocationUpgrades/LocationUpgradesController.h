#pragma once
// The decorations of a dream location: every claimed level of a season task earns one; the player places them
// one by one, in the views' order, with the open button shown at the spot of the next one. The number placed
// is the location's level in the game state.
#include <cstdint>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"

namespace Engine
{
namespace Ui
{
class Button;
class Canvas;
} // namespace Ui
} // namespace Engine
namespace Entities
{
class LocationUpgradeView;
}

class LocationUpgradesController : public Engine::Behaviour
{
public:
    /// In placing order.
    std::vector<Engine::Ref<Entities::LocationUpgradeView>> _locationUpgradeViews;
    Engine::Ref<Engine::Ui::Button> _openUpgradeButton;

    /// Placed decorations, within 0 to the number of views.
    int ProgressLevel() const { return _progressLevel; }
    SCENES_TYPE currentLocation() const { return _currentLocation; }
    Engine::Ui::Canvas* buttonCanvas() const { return _buttonCanvas.Get(); }

    /// A further decoration is earned and not yet placed.
    bool IsNeedToShowUpgradeButton() const;
    void RefreshUpgradeBtn();
    /// Keeps the whole open button inside its canvas.
    void CorrectOpenButtonPosition();
    /// Placed decorations show, the others are hidden.
    void UpdateAllViews(bool animated);
    /// ON_LOCATION_UPGRADED: a reward was claimed; the button goes to the next spot.
    void ShowOpenButton();
    /// The open button: places the next decoration.
    void UpgradeLevel();
    /// Back to level 0 and the location's scene again (a debug action).
    void ResetUpgrades();

    /// A stored level read as an index of `viewCount` views: within 0 to viewCount (-1, "no location", is 0);
    /// warns when the stored value lay outside and was not -1.
    static int ClampLevel(int32_t stored, size_t viewCount);

protected:
    void OnCreate() override;
    /// Once the canvases are laid out, the open button goes to its spot again.
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Moves the open button over view `index` and keeps it inside the canvas.
    void PlaceButtonAt(size_t index);
    void ShowButton(bool show);

    Engine::Ref<Engine::Ui::Canvas> _buttonCanvas;
    SCENES_TYPE _currentLocation = SCENES_TYPE::NONE;
    int _progressLevel = 0;
    bool _listening = false;
};
