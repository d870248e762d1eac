#pragma once
// A quick upgrade button: one more touch level or fireball level for money, showing the next price and the
// damage now. The button is dimmed while the price is out of reach.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/UI/ATTACK_TYPE_BTN.h"

namespace Engine::Ui
{
class Button;
class Image;
class Text;
} // namespace Engine::Ui

class BonusView : public Engine::Behaviour
{
public:
    // Template data.
    Engine::Ref<Engine::Ui::Text> _productValueText;
    Engine::Ref<Engine::Ui::Text> _costText;
    Engine::Ref<Engine::Ui::Button> _button;
    Engine::Ref<Engine::Ui::Image> _spriteRenderer;
    /// Any value other than TOUCH acts as FIREBALL.
    ATTACK_TYPE_BTN AttackTypeBtn = ATTACK_TYPE_BTN::FIREBALL;

    void RefreshViewBtn();
    void OnClick();

    double Price() const;

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
};
