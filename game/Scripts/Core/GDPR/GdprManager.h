#pragma once
// The consent check's scene component: it has no fields and does nothing.
#include "Engine/Behaviour.h"

namespace Core::GDPR
{
class GdprManager : public Engine::Behaviour
{
};
} // namespace Core::GDPR
