#pragma once
// The moment of the last progress save, as the settings dialog shows it.
#include "Engine/DateTime.h"

namespace Utils
{
struct ProgressSave
{
    Engine::DateTime DateAndTime;
};
} // namespace Utils
