/*
 * Creates the camera, canvases, rectangles and widgets that scene builders put together. MakeRect
 * is the base of the interface parts: MakeFullRect calls it with stretched anchors, and MakeButton
 * stacks an image, a button and a label on its result. The builders return references to what they
 * made, so a caller can go on adjusting it, while the objects themselves belong to the scene.
 */
#include "Scenes/SceneKit.h"

#include "ApplicationLibrary/Camera/CameraResizer.h"
#include "ApplicationLibrary/Canvas/CanvasResizer.h"
#include "ApplicationLibrary/UI_Button/CustomUIButton.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledAudioSource.h"

namespace Scenes
{
using namespace Engine;

Camera& MakeMainCamera(Scene& scene, Color background)
{
    auto& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    // Ten units back from the z = 0 plane, so sprites placed there lie in front of the camera.
    object.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = object.AddComponent<Camera>();
    // Nine world units across on the reference screen; taller phones get a taller view of the same width.
    camera.SetOrthographicSize(9.0f);
    camera.SetBackgroundColor(background);
    // Lets pointer events reach world objects with 2D colliders; canvases get their own
    // GraphicRaycaster in MakeCanvas.
    object.AddComponent<Physics2DRaycaster>();
    auto& resizer = object.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::CameraResizer>();
    // Scene builders place world objects against the screen's edges, so the size is settled before they run.
    resizer.SetupCamera();
    return camera;
}

GameObject& MakeCanvas(Scene& scene, const std::string& name, const std::string& sortingLayer, int order)
{
    auto& object = scene.CreateObject(name);
    object.SetLayer(Layers::UI);
    Ui::CanvasDef def;
    def.sortingLayerName = sortingLayer;
    def.sortingOrder = order;
    object.AddComponent<Ui::Canvas>(def);
    object.AddComponent<Ui::CanvasScaler>();
    object.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::CanvasResizer>();
    object.AddComponent<GraphicRaycaster>();
    // A scene needs one event system, however many canvases it has: the first canvas creates it
    // and later ones find it.
    if (!scene.FindComponent<EventSystem>())
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    return object;
}

// The size is added to the span between the anchors. With both anchors at one point it is the
// plain size; with anchors from 0 to 1 on a parent 136 wide, a width of -48 gives 88.
GameObject& MakeRect(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size)
{
    auto& object = parent.scene()->CreateObject(name, &parent);
    object.SetLayer(Layers::UI);
    Ui::RectTransformDef def;
    def.anchorMin = anchorMin;
    def.anchorMax = anchorMax;
    def.anchoredPosition = position;
    def.sizeDelta = size;
    object.AddComponent<Ui::RectTransform>(def);
    return object;
}

GameObject& MakeFullRect(GameObject& parent, const std::string& name)
{
    // Zero offset and zero size delta leave exactly the span of the anchors, so the rectangle
    // follows the parent when that is resized.
    return MakeRect(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
}

Ui::Text& AddText(GameObject& object, const std::string& text, float fontSize, Color color, TextAnchor alignment)
{
    Ui::TextDef def;
    def.text = text;
    def.fontSize = fontSize;
    def.color = color;
    def.alignment = alignment;
    return object.AddComponent<Ui::Text>(def);
}

GameObject& MakeScenePools(Scene& scene)
{
    auto& object = scene.CreateObject("Pools");
    // The setup holds a single entry, eight audio sources made from the PooledAudioSource
    // template.
    PoolsManager::ObjectPoolEntity audio;
    audio._type = PooledObjectType::AUDIO_SOURCE;
    audio.Prefab = PooledAudioSource::MakeTemplate();
    audio.Count = 8;
    auto& pools = object.AddComponent<PoolsManager>();
    pools.SetPoolsSetup(std::make_shared<PoolsSetup>(std::vector<PoolsManager::ObjectPoolEntity>{audio}));
    return object;
}

Ui::Image& AddImage(GameObject& object, const std::string& sprite, Color color)
{
    Ui::ImageDef def;
    def.sprite = sprite;
    def.color = color;
    return object.AddComponent<Ui::Image>(def);
}

// The position and size follow MakeRect's rules. The returned Button sits on the root object,
// which also holds the background image and CustomUIButton, so a caller can reach them through its
// game object.
Ui::Button& MakeButton(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 position, Vector2 size, const ButtonDef& def)
{
    GameObject& root = MakeRect(parent, name, anchorMin, anchorMax, position, size);
    Ui::Image& background = AddImage(root, def.sprite, def.color);
    if (def.sliced)
        background.SetType(Ui::ImageType::Sliced);
    auto& button = root.AddComponent<Ui::Button>();
    button.SetTargetGraphic(&background);
    root.AddComponent<CustomUIButton>();
    // The label covers the whole button, so its text is centred by AddText's default alignment.
    Ui::Text& text = AddText(MakeFullRect(root, "Label"), def.label, def.fontSize, def.labelColor);
    text.SetBold(def.boldLabel);
    // The text lies over the background and would otherwise take the pointer in place of the
    // button's own graphic.
    text.SetRaycastTarget(false);
    return button;
}
} // namespace Scenes
