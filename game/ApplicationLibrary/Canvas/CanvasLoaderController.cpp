/*
 * Builds the loading panel from a template and gives its canvas a camera once the panel begins.
 * The template's builder sets up the canvas with its scaler and raycaster, then a dark backdrop
 * and a text, and last the controller that receives the canvas. The camera is looked up in OnBegin
 * and not in the builder, so the panel uses whichever camera is the main one at that moment.
 */
#include "ApplicationLibrary/Canvas/CanvasLoaderController.h"

#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"

CanvasLoaderController::CanvasLoaderController(Engine::Ui::Canvas* canvas) : _canvas(canvas) {}

void CanvasLoaderController::OnBegin()
{
    // The canvas may be null, as the constructor's default argument allows; the panel is then left
    // as it is.
    if (auto* canvas = _canvas.Get())
    {
        canvas->SetRenderMode(Engine::Ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(Engine::Camera::main());
    }
}

Engine::Template CanvasLoaderController::MakeTemplate()
{
    // The builder captures nothing, so it can run long after MakeTemplate has returned.
    return Engine::Template{"CanvasLoader", [](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::UI);
                                Engine::Ui::CanvasDef def;
                                def.sortingLayerName = "UIDialogs";
                                def.sortingOrder = 500;
                                auto& canvas = root.AddComponent<Engine::Ui::Canvas>(def);
                                root.AddComponent<Engine::Ui::CanvasScaler>();
                                root.AddComponent<Engine::GraphicRaycaster>();

                                // Anchors at (0, 0) and (1, 1) make a child stretch with its
                                // parent, whatever size the canvas takes.
                                auto full = [](Engine::GameObject& parent, const char* name) -> Engine::GameObject& {
                                    auto& object = parent.scene()->CreateObject(name, &parent);
                                    object.SetLayer(Engine::Layers::UI);
                                    Engine::Ui::RectTransformDef rect;
                                    rect.anchorMin = {0.0f, 0.0f};
                                    rect.anchorMax = {1.0f, 1.0f};
                                    object.AddComponent<Engine::Ui::RectTransform>(rect);
                                    return object;
                                };
                                Engine::Ui::ImageDef back;
                                back.color = {0.03f, 0.02f, 0.07f, 0.94f};
                                // Makes the backdrop catch touches that would otherwise reach the
                                // interface behind the panel.
                                back.raycastTarget = true;
                                full(root, "Back").AddComponent<Engine::Ui::Image>(back);
                                Engine::Ui::TextDef text;
                                text.text = "Loading...";
                                text.fontSize = 48.0f;
                                text.color = {0.9f, 0.88f, 1.0f, 1.0f};
                                full(root, "Text").AddComponent<Engine::Ui::Text>(text);

                                // Added last because it needs the canvas created above.
                                root.AddComponent<CanvasLoaderController>(&canvas);
                            }};
}
