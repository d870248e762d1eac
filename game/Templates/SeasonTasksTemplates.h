#pragma once
// The season task board (its rows, the season slider) and the task informer panel.
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
}

namespace Templates
{
Engine::Template SeasonTasksDialogTemplate();
Engine::Template SeasonsTaskItemTemplate();
/// The task informer at the top of a canvas, hidden at x -600 until a task level is reached.
Engine::GameObject& AddTaskNotificator(Engine::GameObject& canvas);
} // namespace Templates
