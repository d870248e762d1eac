/*
 * Checks the tree's spot against the fog sprite, once as the tree begins and then each time the
 * fog reports isCompleted. OnCreate gathers both sprites and drops a tree already stored as gone.
 * The first check that gets past the guards sets _inStart, and that flag decides whether a later
 * overlap plays the effect.
 */
#include "Scripts/Entities/Tree.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Preferences.h"
#include "Engine/SpriteRenderer.h"
#include "Scripts/PlayerMainLocation/FogWar.h"

using PlayerMainLocation::Buildings::FogWar;

void Tree::OnCreate()
{
    const auto& children = gameObject().children();
    if (!children.empty())
        _determinantSprite = children.front()->GetComponent<Engine::SpriteRenderer>();
    _sprite = GetComponent<Engine::SpriteRenderer>();
    if (auto* scene = gameObject().scene())
        if (auto fogs = scene->FindComponents<FogWar>(true); !fogs.empty())
        {
            _fog = fogs.front();
            _fogWar = fogs.front()->Sprite();
        }
    if (Engine::Preferences::GetInt(HiddenKey(gameObject().name())) == 1)
        Remove();
}

void Tree::OnBegin()
{
    // The circle takes the scale of its stored level when it begins, which comes before the trees': the first
    // check sees the circle the player left.
    if (_removed)
        return;
    CheckDistance();
    if (!_removed)
        Subscribe(true);
}

void Tree::OnDestroy() { Subscribe(false); }

void Tree::Subscribe(bool subscribe)
{
    FogWar* fog = _fog.Get();
    if (!fog || subscribe == _subscribed)
        return;
    // Both branches build the delegate from the same object and method, which is how -= finds the
    // entry that += added.
    const Engine::Delegate<void()> check(this, &Tree::CheckDistance);
    if (subscribe)
        fog->isCompleted += check;
    else
        fog->isCompleted -= check;
    _subscribed = subscribe;
}

void Tree::CheckDistance()
{
    Engine::SpriteRenderer* fog = _fogWar.Get();
    Engine::SpriteRenderer* spot = _determinantSprite.Get();
    // A check that stops here leaves _inStart false, so the next one that gets through still
    // counts as the first and removes the tree without its effect.
    if (_removed || !fog || !spot || !fog->isActiveAndEnabled() || !Engine::Camera::IsVisibleToAny(fog->bounds()))
        return;
    const Engine::Rect a = spot->bounds();
    const Engine::Rect b = fog->bounds();
    // Touching edges count as overlap: a spot ending at x = 2 meets a fog sprite starting at x =
    // 2.
    const bool overlaps = a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
    if (overlaps)
    {
        if (_inStart)
            HideTree();
        else
            Remove();
        Engine::Preferences::SetInt(HiddenKey(gameObject().name()), 1);
        Subscribe(false);
    }
    _inStart = true;
}

void Tree::HideTree()
{
    if (_vanishingEffect)
        Engine::Instantiate(_vanishingEffect, transform().position(), nullptr);
    Remove();
}

void Tree::Remove()
{
    _removed = true;
    gameObject().SetActive(false);
    Engine::Destroy(&gameObject());
}
