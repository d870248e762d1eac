/*
 * Plays three pages on real time. The first only pulses the power line; the second loops
 * HouseRoutine, in which waves and walking figures accompany a falling health bar until the house
 * falls; the third stops that loop and starts CastleRoutine, which fades the shield and the line
 * and then takes hits off the castle's bar. Both loops put their scene back at the top of a round,
 * not at its end. The three pages share the line, so its running tween is killed before another
 * one starts on it.
 */
#include "Scripts/GameTutorial/TutorTowerPlayableView.h"

#include "Engine/GameObject.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Scripts/GameTutorial/PlayableWaves.h"

namespace GameTutorial
{
namespace
{
const Engine::Color Lit{1.0f, 0.85f, 0.35f, 1.0f};
const Engine::Color Dark{0.12f, 0.1f, 0.2f, 1.0f};
// These two colour whole buildings; the two above are for their windows.
const Engine::Color Alive{0.85f, 0.8f, 1.0f, 1.0f};
const Engine::Color Fallen{0.35f, 0.32f, 0.42f, 1.0f};
constexpr float Step = 0.5f;

// Changes only the opacity and keeps the image's colour; a null image is accepted and ignored.
void SetAlpha(Engine::Ui::Image* image, float alpha)
{
    if (!image)
        return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}
} // namespace

void TutorTowerPlayableView::OnBegin() { SetHouseAlive(true); }

void TutorTowerPlayableView::OnDestroy()
{
    // The routines go first, so that neither can start a new tween after StopLooks has killed the
    // old ones.
    StopRoutine(_houseRoutine);
    StopRoutine(_castleRoutine);
    StopLooks();
}

void TutorTowerPlayableView::StopLooks()
{
    Engine::Tweens::Kill(shield.Get());
    Engine::Tweens::Kill(powerLine.Get());
    for (auto& human : blackHumans)
        if (Engine::GameObject* object = human.Get())
            Engine::Tweens::Kill(object->transform());
    PlayableWaves::Stop(waves);
}

void TutorTowerPlayableView::SetHouseAlive(bool alive)
{
    for (auto& image : {house, tower, castle})
        if (Engine::Ui::Image* picture = image.Get())
            picture->SetColor(alive || picture != house.Get() ? Alive : Fallen);
}

void TutorTowerPlayableView::LightWindows(std::vector<Engine::Ref<Engine::Ui::Image>>& windows, bool lit)
{
    for (auto& window : windows)
        if (Engine::Ui::Image* image = window.Get())
            image->SetColor(lit ? Lit : Dark);
}

void TutorTowerPlayableView::PulsePowerLine()
{
    Engine::Ui::Image* line = powerLine.Get();
    if (!line)
        return;
    Engine::Tweens::Kill(line);
    SetAlpha(line, 0.3f);
    // Swings between 0.3 and 0.8, one second each way, with no end of its own, so it runs until it
    // is killed.
    Engine::Tweens::Fade(*line, 0.8f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(true);
}

// The house scene puts the waves' scales back when it starts over.
void TutorTowerPlayableView::Wave(size_t index) { PlayableWaves::Play(waves, index, false); }

void TutorTowerPlayableView::Walk(size_t index)
{
    // An index past the end or an empty entry is skipped, so the scene also runs with fewer than
    // three figures.
    if (index >= blackHumans.size() || !blackHumans[index].Get())
        return;
    Engine::GameObject& human = *blackHumans[index].Get();
    human.SetActive(true);
    Engine::Ref<Engine::GameObject> ref(&human);
    // Figures that leave at 0.5, 1.5 and 2.5 s are hidden 2 s later, at 2.5, 3.5 and 4.5 s, before
    // the next round puts them back at 5 s or later.
    Engine::Tweens::LocalMove(human.transform(), {15.0f, -265.0f, 0.0f}, 2.0f)
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([ref] {
            if (Engine::GameObject* object = ref.Get())
                object->SetActive(false);
        });
}

void TutorTowerPlayableView::ShowFirstTutorScene() { PulsePowerLine(); }

// Call it only while no house loop is running: the handle is replaced, and ShowThirdTutorScene can
// stop only the loop it holds.
void TutorTowerPlayableView::ShowSecondTutorScene() { _houseRoutine = StartRoutine(HouseRoutine()); }

Engine::Routine TutorTowerPlayableView::HouseRoutine()
{
    // Five calls with -0.17 bring the full bar down to 0.15; the fall then sets it to 0.
    auto hp = [this](float delta) {
        if (Engine::Ui::Image* bar = houseHP.Get())
            bar->SetFillAmount(bar->fillAmount() + delta);
    };
    for (;;)
    {
        // From here to the first wait the scene is restored, because the last round left it dark,
        // with the shield faded out and the line inactive.
        SetHouseAlive(true);
        if (Engine::Ui::Image* cover = shield.Get())
        {
            Engine::Tweens::Kill(cover);
            cover->SetColor(Engine::Color::white());
        }
        for (auto& wave : waves)
            if (Engine::GameObject* object = wave.Get())
                object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        LightWindows(houseWindows, true);
        PulsePowerLine();
        if (Engine::Ui::Image* line = powerLine.Get())
            line->gameObject().SetActive(true);
        for (auto& human : blackHumans)
            if (Engine::GameObject* object = human.Get())
                object->transform().SetLocalPosition({-130.0f, -180.0f, 0.0f});
        LightWindows(towerWindows, true);
        if (Engine::Ui::Image* bar = houseHP.Get())
            bar->SetFillAmount(1.0f);
        if (Engine::GameObject* hand = houseHand.Get())
            hand->SetActive(true);
        // Waits of Step place the five hits at 0.5, 1, 1.5, 2 and 2.5 s and the fall at 3 s.
        co_await Engine::WaitRealSeconds{Step};
        Wave(0);
        Walk(0);
        hp(-0.17f);
        co_await Engine::WaitRealSeconds{Step};
        Wave(1);
        hp(-0.17f);
        if (!houseWindows.empty() && houseWindows[0].Get())
            houseWindows[0].Get()->SetColor(Dark);
        co_await Engine::WaitRealSeconds{Step};
        Wave(2);
        Walk(1);
        hp(-0.17f);
        co_await Engine::WaitRealSeconds{Step};
        Wave(3);
        hp(-0.17f);
        co_await Engine::WaitRealSeconds{Step};
        Wave(4);
        Walk(2);
        hp(-0.17f);
        co_await Engine::WaitRealSeconds{Step};
        // The house falls: its shield and the tower's beam go.
        SetHouseAlive(false);
        if (Engine::Ui::Image* cover = shield.Get())
            Engine::Tweens::Fade(*cover, 0.0f, 1.0f).SetEase(Engine::Ease::Linear).SetUpdate(true);
        Wave(5);
        if (houseWindows.size() > 1 && houseWindows[1].Get())
            houseWindows[1].Get()->SetColor(Dark);
        if (Engine::Ui::Image* bar = houseHP.Get())
            bar->SetFillAmount(0.0f);
        // The windows go out one by one, 0.1 s apart. The loop keeps its place in towerWindows
        // across the waits, so the list must not change size while this routine runs.
        for (auto& window : towerWindows)
        {
            if (Engine::Ui::Image* image = window.Get())
                image->SetColor(Dark);
            co_await Engine::WaitRealSeconds{0.1f};
        }
        if (Engine::GameObject* hand = houseHand.Get())
            hand->SetActive(false);
        if (Engine::Ui::Image* line = powerLine.Get())
        {
            // The endless pulse would otherwise keep writing the alpha against this fade.
            Engine::Tweens::Kill(line);
            Engine::Ref<Engine::Ui::Image> ref(line);
            Engine::Tweens::Fade(*line, 0.0f, 0.5f).SetUpdate(true).OnComplete([ref] {
                if (Engine::Ui::Image* image = ref.Get())
                    image->gameObject().SetActive(false);
            });
        }
        // Longer than the 0.5 s fade, so the line has become inactive before the next round turns
        // it on again.
        co_await Engine::WaitRealSeconds{2.0f};
    }
}

void TutorTowerPlayableView::ShowThirdTutorScene()
{
    // Must come before the changes below, which the house loop would otherwise undo in its next
    // round.
    StopRoutine(_houseRoutine);
    LightWindows(towerWindows, false);
    // The house loop may have left the line inactive, and the castle loop fades it from full
    // opacity.
    if (Engine::Ui::Image* line = powerLine.Get())
        line->gameObject().SetActive(true);
    if (Engine::GameObject* hand = houseHand.Get())
        hand->SetActive(false);
    for (size_t i = 0; i < blackHumans.size() && i < 3; ++i)
        if (Engine::GameObject* object = blackHumans[i].Get())
            object->SetActive(false);
    if (Engine::Ui::Image* bar = houseHP.Get())
        bar->SetFillAmount(0.0f);
    for (size_t i = 0; i < waves.size() && i < 3; ++i)
        if (Engine::GameObject* object = waves[i].Get())
            object->SetActive(false);
    LightWindows(houseWindows, false);
    // castleHP is only the fill image, so the whole bar is shown through its parent.
    if (Engine::Ui::Image* bar = castleHP.Get())
        if (Engine::GameObject* parent = bar->gameObject().parent())
            parent->SetActive(true);
    _castleRoutine = StartRoutine(CastleRoutine());
}

Engine::Routine TutorTowerPlayableView::CastleRoutine()
{
    for (;;)
    {
        if (Engine::Ui::Image* bar = castleHP.Get())
            bar->SetFillAmount(1.0f);
        for (Engine::Ui::Image* image : {shield.Get(), powerLine.Get()})
            if (image)
            {
                // Ends the pulse of the earlier pages or the fade of the last round; white then
                // restores full opacity for the new fade.
                Engine::Tweens::Kill(image);
                image->SetColor(Engine::Color::white());
                Engine::Tweens::Fade(*image, 0.0f, 1.5f).SetEase(Engine::Ease::Linear).SetUpdate(true);
            }
        // The 1.5 s fade ends half a second before the hand appears.
        co_await Engine::WaitRealSeconds{2.0f};
        if (Engine::GameObject* hand = castleHand.Get())
            hand->SetActive(true);
        co_await Engine::WaitRealSeconds{0.5f};
        // Five hits of 0.05 take the bar from 1 to 0.75.
        for (int hit = 1; hit <= 5; ++hit)
        {
            if (Engine::Ui::Image* bar = castleHP.Get())
                bar->SetFillAmount(bar->fillAmount() - 0.05f);
            // There is no wait after the fifth hit, so the hand goes away together with it. A
            // round lasts 2 + 0.5 + 4 * 0.5 + 0.9 = 5.4 s.
            if (hit < 5)
                co_await Engine::WaitRealSeconds{0.5f};
        }
        if (Engine::GameObject* hand = castleHand.Get())
            hand->SetActive(false);
        co_await Engine::WaitRealSeconds{0.9f};
    }
}
} // namespace GameTutorial
