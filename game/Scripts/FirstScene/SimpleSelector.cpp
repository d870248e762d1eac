/*
 * Shows the remaining strength by scaling the fill; without a fill nothing happens.
 */
#include "Scripts/FirstScene/SimpleSelector.h"

#include "Engine/GameObject.h"

namespace FirstScene
{
void SimpleSelector::RefreshHP(float percentFilling)
{
    if (auto* slider = _slider.Get())
        slider->transform().SetLocalScale({percentFilling, 0.8f, 0.0f});
}
} // namespace FirstScene
