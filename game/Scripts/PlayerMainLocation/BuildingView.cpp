/*
 * Plays the one-time appearance of a building's model. OnBegin shrinks the model and its
 * surroundings to zero, and InstantiateEnviroments tweens them back up, either at once or when
 * called later. A preference written at the end of the tween makes both steps pass on later
 * showings.
 */
#include "Scripts/PlayerMainLocation/BuildingView.h"

#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Tweens.h"

namespace PlayerMainLocation::Buildings
{
std::string BuildingView::MakeKey(::BuildingName name, const std::string& level)
{
    return "buildingView" + std::string(Engine::EnumName(name)) + "_" + level;
}

// Rebuilds the key, because the one made in OnCreate came from the name and level held at that
// time.
void BuildingView::Setup(::BuildingName name, std::string level, Engine::GameObject* building,
                         std::vector<Engine::SpriteRenderer*> enviroment, bool canInstantiateEnviroment)
{
    _buildingName = name;
    _level = std::move(level);
    _building = building;
    _enviroment.clear();
    for (auto* sprite : enviroment)
        _enviroment.emplace_back(sprite);
    _canInstantiateEnviroment = canInstantiateEnviroment;
    _key = MakeKey(_buildingName, _level);
}

void BuildingView::SetEffects(Engine::Template fxRock, Engine::GameObject* fxPoof)
{
    _fxRock = std::move(fxRock);
    _fxPoof = fxPoof;
}

void BuildingView::OnCreate() { _key = MakeKey(_buildingName, _level); }

bool BuildingView::HasGrown() const { return Engine::Preferences::HasKey(_key); }

void BuildingView::OnBegin()
{
    if (!HasGrown())
    {
        if (_fxRock)
            Engine::Instantiate(_fxRock, &gameObject());
        if (auto* poof = _fxPoof.Get())
            poof->SetActive(true);
        if (auto* main = _building.Get())
        {
            // The scale has to be read before it is zeroed, since the tween grows back to this
            // value.
            _startScale = main->transform().localScale().x;
            main->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        }
        for (const auto& ref : _enviroment)
            if (auto* sprite = ref.Get())
                sprite->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // Without this flag a model that has not grown yet stays at scale zero until
    // InstantiateEnviroments is called from outside.
    if (_canInstantiateEnviroment)
        InstantiateEnviroments();
}

void BuildingView::InstantiateEnviroments()
{
    if (HasGrown())
        return;
    if (auto* main = _building.Get())
    {
        Engine::Transform* target = &main->transform();
        // Copied so that the completion callback can write the preference without touching this
        // view.
        const std::string key = _key;
        Engine::Tweens::Scale(*target, _startScale, GrowDuration)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([key, ref = Engine::Ref<Engine::GameObject>(main)] {
                // Stored only when the tween completes, so a model whose growth is cut short grows
                // in again next time.
                Engine::Preferences::SetInt(key, 1);
                if (auto* object = ref.Get())
                    Engine::Tweens::Kill(object->transform());
            });
    }
    // The surroundings grow to the main object's start scale, not to their own earlier ones.
    for (const auto& ref : _enviroment)
        if (auto* sprite = ref.Get())
            Engine::Tweens::Scale(sprite->transform(), _startScale, GrowDuration).SetEase(Engine::Ease::OutBack);
}
} // namespace PlayerMainLocation::Buildings
