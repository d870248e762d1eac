#pragma once
// An older equipment record; nothing builds or reads it.
class Equipment
{
};
