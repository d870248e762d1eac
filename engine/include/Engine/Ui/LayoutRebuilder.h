#pragma once
// "Rebuild layout now": runs the layout of a subtree at once instead of at the next canvas update.
namespace Engine::Ui
{
class RectTransform;

namespace LayoutRebuilder
{
/// Groups and fitters of `root` and everything below it, children's sizes first; then places the subtree.
void ForceRebuildLayoutImmediate(RectTransform& root);
/// Kept for callers that only ask for a later rebuild: every canvas update lays out everything anyway.
inline void MarkLayoutForRebuild(RectTransform& root) { (void)root; }
} // namespace LayoutRebuilder
} // namespace Engine::Ui
