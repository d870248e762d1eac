#pragma once
// "Rebuild layout now": runs the layout of a subtree at once instead of at the next canvas update.
namespace Engine::Ui
{
class RectTransform;

namespace LayoutRebuilder
{
/// Groups and fitters of `root` and everything below it, children's sizes first; then places the subtree.
void ForceRebuildLayoutImmediate(RectTransform& root);
/// The layout of `root`'s canvas runs at its next update, whether or not the update sees a change.
void MarkLayoutForRebuild(RectTransform& root);
} // namespace LayoutRebuilder
} // namespace Engine::Ui
