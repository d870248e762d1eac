/*
 * Keeps the screen awake from creation on, passes a released Escape key to the derived scene, and
 * quits only if an application object exists.
 */
#include "ApplicationLibrary/View/CommonScene.h"

#include "Engine/Application.h"
#include "Engine/Input.h"
#include "Engine/Ui/Screen.h"

namespace Corvinth::Hexmoor::Library::View
{
void CommonScene::OnCreate() { Engine::Ui::Screen::SetSleepTimeout(Engine::Ui::Screen::NeverSleep); }

void CommonScene::OnUpdate()
{
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
        OnBackKey();
}

void CommonScene::Quit()
{
    if (Engine::Application::Exists())
        Engine::Application::Current().Quit();
}
} // namespace Corvinth::Hexmoor::Library::View
