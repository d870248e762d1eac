#pragma once
// Clips the children of an element to its rectangle.
#include "Engine/Behaviour.h"

namespace Engine::Ui
{
/// On an element (usually with an Image): its descendants are drawn and hit only inside its rectangle (the
/// screen-aligned bounds of it). `showMaskGraphic` false hides the element's own graphic but keeps the clip.
class Mask final : public Behaviour
{
public:
    explicit Mask(bool showMaskGraphic = true) : _showMaskGraphic(showMaskGraphic) {}
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

private:
    bool _showMaskGraphic;
};

} // namespace Engine::Ui
