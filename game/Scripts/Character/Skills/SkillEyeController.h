#pragma once
// The eye of the eye booster. Until the skill exists it looks at nothing and deals nothing.
#include "Engine/Behaviour.h"

class SkillEyeController : public Engine::Behaviour
{
};
