/*
 * Moves an interface element up by a fixed amount through one shared helper. Each call starts from
 * the current position, so shifts add up: calling both raises it by 105. Without a RectTransform
 * the helper throws.
 */
#include "ApplicationLibrary/Canvas/SafeAreaBottomResizer.h"

#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/RectTransform.h"

namespace CodeBase::ApplicationLibrary::ScreenFitting
{
void SafeAreaBottomResizer::GiveAreForbanner() { Raise(65.0f); }
void SafeAreaBottomResizer::GiveAreForMenuButton() { Raise(40.0f); }

void SafeAreaBottomResizer::Raise(float units)
{
    auto* rect = GetComponent<Engine::Ui::RectTransform>();
    if (!rect)
        throw Engine::NullReferenceError();
    const Engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition({position.x, position.y + units});
}
} // namespace CodeBase::ApplicationLibrary::ScreenFitting
