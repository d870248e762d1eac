/*
 * Takes vectors by value and returns changed copies, so the caller's vector stays as it was and
 * calls can be nested. The argument's type picks the two- or three-component overload.
 */
#pragma once
// Copies of a vector with one component replaced.
#include "Engine/Math.h"

class VectorExtensions
{
public:
    VectorExtensions() = delete;

    static Engine::Vector2 WithX(Engine::Vector2 vec, float x) { return {x, vec.y}; }
    static Engine::Vector2 WithY(Engine::Vector2 vec, float y) { return {vec.x, y}; }
    static Engine::Vector3 WithX(Engine::Vector3 vec, float x) { return {x, vec.y, vec.z}; }
    static Engine::Vector3 WithY(Engine::Vector3 vec, float y) { return {vec.x, y, vec.z}; }
    static Engine::Vector3 WithZ(Engine::Vector3 vec, float z) { return {vec.x, vec.y, z}; }
};
