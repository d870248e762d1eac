/*
 * Swaps a level node's sprite with its state and scales the node up or back with tweens, the
 * completion effect joining both by changing the sprite at the peak of its pop.
 */
#include "Scripts/CityLevelProgressElement.h"

#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"

CityLevelProgressElement::CityLevelProgressElement(CityLevelProgressElementDef def)
    : _active(std::move(def.active)), _completed(std::move(def.completed)), _uncomplited(std::move(def.uncomplited)),
      _boss(std::move(def.boss)), _image(def.image), _bossLvlIcon(def.bossLVLIcon)
{
}

void CityLevelProgressElement::SetLevelProgressState(LevelProgressState state)
{
    // The state is stored before the image is looked up, so currentState stays right on a node
    // that has no image.
    _currentState = state;
    if (Engine::Ui::Image* img = _image.Get())
        img->SetSprite(state == LevelProgressState::complited ? _completed : _active);
}

void CityLevelProgressElement::ShowActivationEffect()
{
    // The callback runs 0.2 s later, when the node may be gone, so it holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<CityLevelProgressElement> self(this);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(transform(), maxScale, ScaleDuration))
        .AppendCallback([self] {
            if (CityLevelProgressElement* element = self.Get())
                element->SetLevelProgressState(LevelProgressState::complited);
        })
        .Append(Engine::Tweens::Scale(transform(), initialScale, ScaleDuration))
        .SetTarget(Engine::TweenTarget::Of(transform()));
}

void CityLevelProgressElement::SetBigIcon() { Engine::Tweens::Scale(transform(), maxScale, ScaleDuration); }

void CityLevelProgressElement::SetSmallIcon() { Engine::Tweens::Scale(transform(), initialScale, ScaleDuration); }

void CityLevelProgressElement::BossLVL(bool isBoss)
{
    if (Engine::GameObject* icon = _bossLvlIcon.Get())
        icon->SetActive(isBoss);
}
