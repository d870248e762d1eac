/*
 * Fills the quad with the draw colour, painting nothing when alpha is zero or less.
 */
#include "ApplicationLibrary/UI_Button/UITriggerArea.h"

#include "Engine/Painter.h"

void UITriggerArea::Draw(Engine::Painter& painter, const Engine::Ui::GraphicDrawContext& context)
{
    Engine::Color color = drawColor();
    if (color.a <= 0.0f)
        return;
    painter.FillRect(context.quad, color);
}
