/*
 * Holds two capacity numbers, 200 and 10 until set, and stores a negative request as zero.
 */
#include "Engine/Tweens.h"

namespace Engine::Tweens
{
namespace
{
int g_tweeners = 200;
int g_sequences = 10;
} // namespace

void SetCapacity(int tweeners, int sequences)
{
    g_tweeners = tweeners > 0 ? tweeners : 0;
    g_sequences = sequences > 0 ? sequences : 0;
}
int TweenerCapacity() { return g_tweeners; }
int SequenceCapacity() { return g_sequences; }
} // namespace Engine::Tweens
