#pragma once
// The card of a hall creature: a panel that slides in from the right with the creature's name and, once it is
// caught, its hourly income and a button that replays its comic over the dialog.
#include <string>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/Object.h"
#include "Scripts/Entities/CREATURES.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Ui
} // namespace Engine

namespace Dialogs
{
class GuardianInfoDialog : public Dialog
{
public:
    static constexpr float MovingDuration = 0.35f;

    // Template data.
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _hideArea;
    Engine::Ref<Engine::Ui::Button> _showComicsButton;
    Engine::Ref<Engine::Ui::Text> _guardianNameText;
    Engine::Ref<Engine::Ui::Text> _profitText;
    Engine::Ref<Engine::Ui::RectTransform> _mainTextPoint;
    Engine::Ref<Engine::GameObject> _scareRate;
    Engine::Ref<Engine::Ui::RectTransform> _scareRatelayout;
    Engine::Ref<Engine::Ui::Image> _shadowImage;
    Engine::Ref<Engine::Ui::RectTransform> _child;
    Engine::Ref<Engine::Ui::RectTransform> _rightPosition;
    Engine::Ref<Engine::Ui::RectTransform> _centerPosition;
    Engine::Ref<Engine::Ui::RectTransform> _leftPosition;

    void SetGuardian(CREATURES guardian);
    /// The translation of "CREATURES_" followed by the creature's name.
    static std::string GetName(CREATURES guardian);
    /// "+" and the income per hour, in the invariant general number format.
    static std::string IncomeText(CREATURES guardian);
    void EnterToScreen();
    void ExitFromScreen();
    void ShowComics();

    CREATURES Guardian() const { return _guardian; }
    bool exiting() const { return _exiting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CREATURES _guardian = CREATURES::NONE;
    bool _exiting = false;
};
} // namespace Dialogs
