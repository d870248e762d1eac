/*
 * Hands the application ownership of an InputSystem that also becomes the current one.
 */
#include <memory>

#include "Core/StandardSystems.h"
#include "Engine/Application.h"
#include "Input/InputSystem.h"

namespace Engine
{
void InstallInputModule(Application& app) { app.AddSystem(std::make_unique<InputSystem>()); }
} // namespace Engine
