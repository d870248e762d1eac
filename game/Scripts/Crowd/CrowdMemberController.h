#pragma once
// One inhabitant of the city's crowd, walking its way points. The crowd has no members yet: nothing creates one.
#include "Engine/Behaviour.h"

class CrowdMemberController : public Engine::Behaviour
{
};
