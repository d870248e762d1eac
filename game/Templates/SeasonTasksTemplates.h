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
/// The task informer of a scene: a panel `width` wide and 60 high whose centre rests centreFromTop canvas units
/// below the top edge (negative), hidden off the left edge at x -600 until a task level is reached, then centred.
Engine::GameObject& AddTaskNotificator(Engine::GameObject& canvas, float centreFromTop, float width = 560.0f);
} // namespace Templates
