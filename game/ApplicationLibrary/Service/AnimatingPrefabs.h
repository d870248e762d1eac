#pragma once
// The reward icons' pictures and their template (an interface image). The class defaults cover every kind; an
// asset may replace them.
#include <string_view>
#include <vector>

#include "ApplicationLibrary/Service/AnimateObjectType.h"
#include "Engine/ConfigAsset.h"
#include "Engine/Scene.h"

class AnimatingPrefabs : public Engine::ConfigAsset
{
public:
    struct AnimatingObject
    {
        Engine::SpriteRef Image;
        AnimateObjectType Name = AnimateObjectType::NONE;
        void Read(Engine::ConfigReader& reader) { reader.Field("Image", Image).Field("Name", Name); }
    };

    static constexpr std::string_view AssetPath = "config/AnimatingPrefabs.json";

    AnimatingPrefabs();
    /// The asset over the class defaults; a missing file keeps the defaults (one warning).
    static AnimatingPrefabs Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The sprite of the first record of that kind; an empty reference when there is none.
    Engine::SpriteRef GetSprite(AnimateObjectType key) const;
    /// The icon template showing that kind's sprite.
    Engine::Template GetPrefab(AnimateObjectType key) const;

    std::vector<AnimatingObject> _objects;
    /// Side of the icon in canvas units when its sprite has no size.
    float _iconSize = 64.0f;
};
