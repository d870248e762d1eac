#pragma once
// Starts slowly and speeds up: a x a.
#include "ApplicationLibrary/View/IInterpolator.h"

namespace Corvinth::Hexmoor::Library::View
{
class AccelerateInterpolator final : public IInterpolator
{
public:
    float Apply(float a) const override { return a * a; }
};
} // namespace Corvinth::Hexmoor::Library::View
