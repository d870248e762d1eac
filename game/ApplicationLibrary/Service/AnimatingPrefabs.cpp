/*
 * Maps each kind of reward icon to a sprite and builds the template from which its icons are made.
 * The constructor fills in default records, and Load then reads the asset over them through Read.
 * GetPrefab looks up the sprite through GetSprite and packs it, with the icon size, into a
 * function that sets up the new object.
 */
#include "ApplicationLibrary/Service/AnimatingPrefabs.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

// NONE has no record, so GetSprite gives it an empty reference.
AnimatingPrefabs::AnimatingPrefabs()
    : _objects{
          {{"icon_coin"}, AnimateObjectType::MONEY},
          {{"icon_gem"}, AnimateObjectType::PREM_MONEY},
          {{"icon_fear"}, AnimateObjectType::DREAMS},
          {{"ui_icon_booster_multishot"}, AnimateObjectType::BOOSTER_MULTISHOT},
          {{"ui_icon_booster_darkness"}, AnimateObjectType::BOOSTER_DARKNESS},
          {{"ui_icon_booster_raven"}, AnimateObjectType::BOOSTER_RAVEN},
          {{"ui_icon_booster_tripleshot"}, AnimateObjectType::BOOSTER_TRIPLESHOT},
          {{"ui_icon_booster_eye"}, AnimateObjectType::BOOSTER_EYE},
      }
{
}

AnimatingPrefabs AnimatingPrefabs::Load()
{
    AnimatingPrefabs prefabs;
    prefabs.LoadAsset(AssetPath);
    return prefabs;
}

void AnimatingPrefabs::Read(Engine::ConfigReader& reader)
{
    reader.Field("_objects", _objects).Field("_iconSize", _iconSize);
}

Engine::SpriteRef AnimatingPrefabs::GetSprite(AnimateObjectType key) const
{
    for (const AnimatingObject& object : _objects)
        if (object.Name == key)
            return object.Image;
    return {};
}

Engine::Template AnimatingPrefabs::GetPrefab(AnimateObjectType key) const
{
    const std::string sprite = GetSprite(key).name;
    const float size = _iconSize;
    // Sprite and size are captured by value, so the template stays usable after this object is
    // gone or its records change.
    return Engine::Template{"RewardIcon", [sprite, size](Engine::GameObject& root) {
                                root.SetLayer(Engine::Layers::UI);
                                Engine::Ui::RectTransformDef rect;
                                rect.sizeDelta = {size, size};
                                root.AddComponent<Engine::Ui::RectTransform>(rect);
                                Engine::Ui::ImageDef image;
                                image.sprite = sprite;
                                // The icon takes no pointer hits, so it does not block the
                                // controls it flies over.
                                image.raycastTarget = false;
                                root.AddComponent<Engine::Ui::Image>(image);
                            }};
}
