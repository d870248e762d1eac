#pragma once
// Sizes an element to what its content asks for.
#include "Engine/Behaviour.h"
#include "Engine/Ui/LayoutElement.h"

namespace Engine::Ui
{
enum class FitMode
{
    Unconstrained,
    MinSize,
    PreferredSize,
};

struct ContentSizeFitterDef
{
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

/// Sets its own rectangle's width and/or height (keeping the anchors and pivot) to the layout size of the object
/// (from a layout group or a text on it), at every layout pass.
class ContentSizeFitter final : public Behaviour, public ILayoutController
{
public:
    explicit ContentSizeFitter(const ContentSizeFitterDef& def = {}) : _def(def) {}
    FitMode horizontalFit() const { return _def.horizontalFit; }
    void SetHorizontalFit(FitMode value) { _def.horizontalFit = value; }
    FitMode verticalFit() const { return _def.verticalFit; }
    void SetVerticalFit(FitMode value) { _def.verticalFit = value; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis);
    ContentSizeFitterDef _def;
};
} // namespace Engine::Ui
