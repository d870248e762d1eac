#pragma once
// A marker component of the map's node tree; it holds and does nothing.
#include "Engine/Behaviour.h"

namespace GlobalMap
{
class NodesValidator : public Engine::Behaviour
{
};
} // namespace GlobalMap
