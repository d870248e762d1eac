#pragma once
// Clips the children of an element to its rectangle, without a graphic.
#include "Engine/Behaviour.h"

namespace Engine::Ui
{
/// Like Mask, for elements that draw nothing themselves (scroll views' viewports).
class RectMask2D final : public Behaviour
{
};
} // namespace Engine::Ui
