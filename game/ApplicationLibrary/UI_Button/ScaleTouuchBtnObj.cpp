/*
 * Sets the scale directly from the stored rest scale: with (1, 2) and the default factor a press
 * gives (0.8, 1.6).
 */
#include "ApplicationLibrary/UI_Button/ScaleTouuchBtnObj.h"

#include "Engine/GameObject.h"

void ScaleTouuchBtnObj::OnBegin()
{
    Engine::Vector3 scale = transform().localScale();
    _initialScale = {scale.x, scale.y};
}

void ScaleTouuchBtnObj::OnPointerDown(Engine::PointerEventData&)
{
    transform().SetLocalScale({_touchedScale * _initialScale.x, _touchedScale * _initialScale.y, 0.0f});
}

void ScaleTouuchBtnObj::OnPointerUp(Engine::PointerEventData&)
{
    transform().SetLocalScale({_initialScale.x, _initialScale.y, 0.0f});
}

// Shows from the next press or release; a value set before OnBegin is replaced there.
void ScaleTouuchBtnObj::SetInitialScale(Engine::Vector3 scale) { _initialScale = {scale.x, scale.y}; }
