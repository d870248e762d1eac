/*
 * Answers taps on the dome with a flash of its cells and a message, and fades the dome out. The
 * flash and the fade run as separate sequences, so each can be restarted without stopping the
 * other.
 */
#include "Scripts/GlobalMap/ProtectiveDome.h"

#include "Engine/SpriteRenderer.h"
#include "Engine/TweenShortcuts.h"
#include "Scripts/CameraPack/TransparentCamera.h"
#include "Scripts/GlobalMap/GlobalMapServices.h"

namespace GlobalMap
{
void ProtectiveDome::OnPointerClick(Engine::PointerEventData&)
{
    // A tap that comes while the player is moving the camera is ignored.
    if (TransparentCamera::IsManualMoving())
        return;
    GlobalMapServices::PlaySound(transform(), SoundType::TAP_SIMPLE);
    // The running flash is stopped first, so quick taps do not leave two sequences driving the
    // same alpha.
    _cellsSeq.Kill();
    if (auto* cells = _protectiveDomeCells.Get())
    {
        _cellsSeq = Engine::Tweens::NewSequence();
        // Half a second up to full alpha, then half a second down to 0.5, where the cells stay.
        _cellsSeq.Append(Engine::Tweens::Fade(*cells, 1.0f, 0.5f).SetEase(Engine::Ease::Linear));
        _cellsSeq.Append(Engine::Tweens::Fade(*cells, 0.5f, 0.5f).SetEase(Engine::Ease::Linear));
    }
    GlobalMapServices::ShowLockedMessage(GlobalMapServices::Translate(ClosedTerm),
                                         GlobalMapServices::Translate(BOSS_BUILDING_DESCRIPTION));
}

void ProtectiveDome::Fade()
{
    _fadeSeq.Kill();
    _fadeSeq = Engine::Tweens::NewSequence();
    if (auto* dome = _protectiveDome.Get())
        _fadeSeq.Join(Engine::Tweens::Fade(*dome, 0.0f, 3.5f));
    if (auto* cells = _protectiveDomeCells.Get())
        _fadeSeq.Join(Engine::Tweens::Fade(*cells, 0.0f, 3.5f));
}

void ProtectiveDome::OnDisable()
{
    _cellsSeq.Kill();
    _fadeSeq.Kill();
}
} // namespace GlobalMap
