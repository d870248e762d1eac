#pragma once
// One text interface over whichever text component sits on its object: the canvas text, else a world-space
// label. Keys are written as given (nothing is translated); arguments are formatted into them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Enum.h"
#include "Engine/Format.h"
#include "Engine/Object.h"

namespace Engine
{
class WorldText;
namespace Ui
{
class Text;
}
} // namespace Engine

namespace Corvinth::Hexmoor::Library::View
{
class TextAdapter : public Engine::Behaviour
{
public:
    /// Which sink was found. The one canvas text of the engine serves both canvas kinds, as UI_TEXT.
#define NH_TEXT_ADAPTER_TYPE(X) X(NONE, 0) X(UI_TEXT, 1) X(TEXT_MESH, 2) X(TEXT_MESH_UI, 3)
    NH_NESTED_ENUM(Type, int32_t, NH_TEXT_ADAPTER_TYPE)
    using Args = std::vector<Engine::FormatArg>;

    void SetText(std::string textKey);
    /// Writes the composite formatting of args into textKey; a format that does not fit its arguments throws
    /// the formatter's error at the write.
    void SetText(std::string textKey, Args args);
    void SetExactText(std::string text);
    /// Builds the text from the entries and writes it.
    void UpdateText();
    /// Writes straight to the sink, leaving the entries alone.
    void SetTextInView(const std::string& text);
    void InitializeIfNeed();

    Type type() const { return _type; }
    /// The sink's current text ("" without a sink).
    std::string text() const;

protected:
    void OnCreate() override { InitializeIfNeed(); }

private:
    std::vector<std::pair<std::string, std::optional<Args>>> _textKeyArgsPairList;
    std::string _delimiter;
    bool _initialized = false;
    Engine::Ref<Engine::Ui::Text> _uiText;
    Engine::Ref<Engine::WorldText> _textMesh;
    Type _type = Type::NONE;
};
} // namespace Corvinth::Hexmoor::Library::View
