#pragma once
// A plain filled rectangle of its colour that serves as a touch target (give it a clear colour to make an
// invisible one).
#include "Engine/Ui/Graphic.h"

class UITriggerArea : public Engine::Ui::Graphic
{
public:
    UITriggerArea() : Engine::Ui::Graphic(Engine::Color::white(), true) {}
    explicit UITriggerArea(Engine::Color color) : Engine::Ui::Graphic(color, true) {}

    void Draw(Engine::Painter& painter, const Engine::Ui::GraphicDrawContext& context) override;
};
