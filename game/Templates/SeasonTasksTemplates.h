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
/// The task informer of a scene: a 560 x 80 panel whose centre rests centreFromTop canvas units below the top edge
/// (negative), hidden off the left edge at x -600 until a task level is reached, then centred.
Engine::GameObject& AddTaskNotificator(Engine::GameObject& canvas, float centreFromTop);
} // namespace Templates
