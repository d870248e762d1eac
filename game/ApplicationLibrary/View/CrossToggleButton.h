#pragma once
// A toggle that crosses itself out while unchecked.
#include "ApplicationLibrary/View/ToggleButton.h"
#include "Engine/GameObject.h"

namespace Corvinth::Hexmoor::Library::View
{
class CrossToggleButton : public ToggleButton
{
public:
    /// Editor data: shown exactly while not checked.
    Engine::Ref<Engine::GameObject> _crossObject;

protected:
    void UpdateState() override;
};
} // namespace Corvinth::Hexmoor::Library::View
