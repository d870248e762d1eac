#pragma once
// A toggle that swaps its image's sprite and shows itself faded while checked.
#include <string>

#include "ApplicationLibrary/View/ToggleButton.h"

namespace Corvinth::Hexmoor::Library::View
{
class SpriteSwapToggleButton : public ToggleButton
{
public:
    static constexpr float CheckedAlpha = 0.4f;

    /// Editor data.
    std::string _checkedSprite;
    std::string _uncheckedSprite;

protected:
    void UpdateState() override;
};
} // namespace Corvinth::Hexmoor::Library::View
