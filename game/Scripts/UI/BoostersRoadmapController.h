#pragma once
// The world map's panel of owned booster counts (eye, multishot, raven). Shown only once the cinema is
// available; the cinema dialog flies its rewards to the three images and lifts the panel above itself while
// it is open.
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"

namespace Engine
{
class Transform;
namespace Ui
{
class Canvas;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

class BoostersRoadmapController : public Engine::Behaviour
{
public:
    /// The sprites of a count of at least 1 and of none.
    struct OnOffImage
    {
        Engine::SpriteRef On;
        Engine::SpriteRef Off;
    };

    // Scene data.
    Engine::Ref<Engine::Ui::Canvas> _canvas;
    Engine::Ref<Engine::Ui::Image> _eye;
    Engine::Ref<Engine::Ui::Image> _multiShot;
    Engine::Ref<Engine::Ui::Image> _raven;
    OnOffImage _eyeImages;
    OnOffImage _multiShotImages;
    OnOffImage _ravenImages;
    Engine::Ref<Engine::Ui::Text> _eyeCounter;
    Engine::Ref<Engine::Ui::Text> _multiShotCounter;
    Engine::Ref<Engine::Ui::Text> _ravenCounter;

    /// Where reward icons fly; null when the image is missing.
    Engine::Transform* Eye() const;
    Engine::Transform* MultiShot() const;
    Engine::Transform* Raven() const;

    /// Reads the three owned counts: On sprite from 1 up, Off at 0, the count as a plain integer.
    void RefreshAllBoosters();
    /// RefreshAllBoosters, then SetViewBack (ON_BUSTERS_CHANGED).
    void RefreshView();
    /// Sorting layer "UIScene", order 1000 (ON_CINEMA_DIALOG_CLOSED).
    void SetViewBack();
    /// Sorting layer "UIDialogs", order 6000: above the cinema dialog (ON_CINEMA_DIALOG_OPENED).
    void SetViewForward();
    /// Switches the panel's canvas off (ON_UPGRADES_MAP_OPENED).
    void Hide();
    /// Switches it on again (ON_UPGRADES_MAP_CLOSED).
    void Show();

protected:
    /// Grants the initial booster pack once; hides the panel while the cinema is unavailable, else draws it.
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
};
