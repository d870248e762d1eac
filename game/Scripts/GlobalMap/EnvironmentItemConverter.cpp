/*
 * Swaps one renderer's sprite between the two names stored by Setup; SetView does nothing while
 * there is no renderer, so Setup has to come first.
 */
#include "Scripts/GlobalMap/EnvironmentItemConverter.h"

#include "Engine/SpriteRenderer.h"

namespace GlobalMap
{
void EnvironmentItemConverter::Setup(Engine::SpriteRenderer& renderer, std::string defaultVariant,
                                     std::string convertedVariant)
{
    _sr = &renderer;
    _defaultVariant = std::move(defaultVariant);
    _convertedVariant = std::move(convertedVariant);
}

void EnvironmentItemConverter::SetView(bool isConverted, bool instant)
{
    (void)instant;
    if (auto* sr = _sr.Get())
        sr->SetSprite(isConverted ? _convertedVariant : _defaultVariant);
}
} // namespace GlobalMap
