#include <memory>

#include "Core/StandardSystems.h"
#include "Engine/Application.h"
#include "Engine/EventSystem.h"
#include "Engine/Ui/Screen.h"
#include "Ui/UiSystem.h"

namespace Engine
{
void InstallUiModule(Application& app)
{
    app.AddSystem(std::make_unique<UiSystem>());
    // A new application starts with input on and a screen without a notch.
    EventSystem::SetGlobalInputEnabled(true);
    Ui::Screen::SetSafeArea(std::nullopt);
}
} // namespace Engine
