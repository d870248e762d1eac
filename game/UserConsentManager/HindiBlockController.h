#pragma once
// The Hindi form of the consent description: two prepared blocks of Hindi text, one laid out for a short company
// name and one for a long one; the window shows the block that fits and writes the name into it.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}
namespace Engine::Ui
{
class Text;
}

namespace UserConsentManager
{
class HindiBlockController : public Engine::Behaviour
{
public:
    /// Names with fewer characters than this fit the short block.
    static constexpr size_t LongNameLength = 12;

    Engine::Ref<Engine::GameObject> shortCompanyNameBlock;
    Engine::Ref<Engine::GameObject> longCompanyNameBlock;
    Engine::Ref<Engine::Ui::Text> shortCompanyNameTextView;
    Engine::Ref<Engine::Ui::Text> longCompanyNameTextView;

    /// Shows the block for the name's length (in characters) and puts the name into its label. The other block
    /// is hidden; a missing block or label is skipped.
    void SetCompanyName(const std::string& name);
};
} // namespace UserConsentManager
