#pragma once
// The level-up announcement: the new level and power, the equipment that changes with it, and columns of fear
// pictures scrolling endlessly behind them. Nothing in the game opens it yet; its template keeps working for a
// caller to come.
#include <cstdint>
#include <vector>

#include "ApplicationLibrary/Dialogs/Dialog.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"

namespace Engine
{
class AudioSource;
class GameObject;
} // namespace Engine
namespace Engine::Ui
{
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::Ui

namespace Dialogs
{
class LevelUpDialog : public Dialog
{
public:
    /// Level in decimal, power in the general number format, both equipment icons shown.
    LevelUpDialog& SetData(int64_t newLevel, double newPower, const Engine::SpriteRef& oldEquipmentIcon,
                           const Engine::SpriteRef& newEquipmentIcon);
    /// The two texts; the equipment row is hidden.
    LevelUpDialog& SetData(int64_t newLevel, double newPower);
    LevelUpDialog& PlaySound();

    // ---- Template references ----
    Engine::Ref<Engine::Ui::Button> _closeButton;
    Engine::Ref<Engine::Ui::Button> _okButton;
    Engine::Ref<Engine::Ui::Text> _levelNumberText;
    Engine::Ref<Engine::Ui::Text> _newPowerText;
    Engine::Ref<Engine::Ui::Image> _oldEquipmentIcon;
    Engine::Ref<Engine::Ui::Image> _newEquipmentIcon;
    Engine::Ref<Engine::GameObject> _equipment;
    std::vector<Engine::Ref<Engine::Ui::RectTransform>> _backgroundFearGroups;
    std::vector<Engine::Ref<Engine::Ui::RectTransform>> _foregroundFearGroups;
    Engine::Ref<Engine::Ui::RectTransform> _restartPoint;
    /// Canvas units per second.
    float _backgroundFearsSpeed = 300.0f;
    float _foregroundFearsSpeed = 200.0f;
    Engine::Ref<Engine::AudioSource> _mainSound;

    Engine::Ui::RectTransform* BackgroundFearsLast() const { return _backgroundFearsLast.Get(); }
    Engine::Ui::RectTransform* ForegroundFearsLast() const { return _foregroundFearsLast.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;
    void OnUpdate() override;

private:
    void HideFromButton() { Hide(); }
    /// Moves each group toward the restart point; one that reaches its height goes below the last group.
    void Scroll(std::vector<Engine::Ref<Engine::Ui::RectTransform>>& groups,
                Engine::Ref<Engine::Ui::RectTransform>& last, float speed, float delta);

    Engine::Ref<Engine::Ui::RectTransform> _backgroundFearsLast;
    Engine::Ref<Engine::Ui::RectTransform> _foregroundFearsLast;
};
} // namespace Dialogs
