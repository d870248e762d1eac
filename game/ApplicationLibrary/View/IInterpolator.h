#pragma once
// An easing function from progress [0, 1] to shown progress.
namespace Corvinth::Hexmoor::Library::View
{
class IInterpolator
{
public:
    virtual ~IInterpolator() = default;
    virtual float Apply(float a) const = 0;
};
} // namespace Corvinth::Hexmoor::Library::View
