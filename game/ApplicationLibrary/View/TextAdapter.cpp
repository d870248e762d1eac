/*
 * Turns a key and optional arguments into a string and writes it to the text component found on
 * the object. The setters replace the stored entries and call UpdateText, which builds the string
 * and hands it to SetTextInView. The component is looked up once, at creation or at the first
 * write, whichever comes first.
 */
#include "ApplicationLibrary/View/TextAdapter.h"

#include <span>

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"

namespace Corvinth::Hexmoor::Library::View
{
void TextAdapter::InitializeIfNeed()
{
    if (_initialized)
        return;
    // Set before the search, so an object without a text component is not searched again.
    _initialized = true;
    if (auto* text = GetComponent<Engine::Ui::Text>())
    {
        _uiText = text;
        _type = Type::UI_TEXT;
    }
    else if (auto* mesh = GetComponent<Engine::WorldText>())
    {
        _textMesh = mesh;
        _type = Type::TEXT_MESH;
    }
    else
        _type = Type::NONE;
}

void TextAdapter::SetText(std::string textKey)
{
    _textKeyArgsPairList.clear();
    // No arguments at all means no formatting, so braces in the key appear as written.
    _textKeyArgsPairList.emplace_back(std::move(textKey), std::nullopt);
    _delimiter.clear();
    UpdateText();
}

void TextAdapter::SetText(std::string textKey, Args args)
{
    _textKeyArgsPairList.clear();
    _textKeyArgsPairList.emplace_back(std::move(textKey), std::move(args));
    _delimiter.clear();
    UpdateText();
}

void TextAdapter::SetExactText(std::string text)
{
    _textKeyArgsPairList.clear();
    _textKeyArgsPairList.emplace_back(std::move(text), std::nullopt);
    UpdateText();
}

void TextAdapter::UpdateText()
{
    std::string result;
    bool first = true;
    for (const auto& [key, args] : _textKeyArgsPairList)
    {
        if (!first)
            result += _delimiter;
        first = false;
        // An empty key adds nothing and never reaches the formatter, even with arguments.
        if (key.empty())
            continue;
        // The key "{0}/{1}" with 3 and 5 becomes "3/5"; an empty argument list still goes through
        // the formatter.
        if (!args)
            result += key;
        else
            result +=
                Engine::Format::CompositeArgs(Engine::Format::CurrentCulture(), Engine::Rounding::HalfAwayFromZero15,
                                              key, std::span<const Engine::FormatArg>(*args));
    }
    SetTextInView(result);
}

void TextAdapter::SetTextInView(const std::string& text)
{
    // A setter may be called before OnCreate, so the lookup is ensured here.
    InitializeIfNeed();
    if (auto* ui = _uiText.Get())
        ui->SetText(text);
    else if (auto* mesh = _textMesh.Get())
        mesh->SetText(text);
}

std::string TextAdapter::text() const
{
    // Being const, this does not look the component up: before creation or a first write it
    // returns "".
    if (auto* ui = _uiText.Get())
        return ui->text();
    if (auto* mesh = _textMesh.Get())
        return mesh->text();
    return {};
}
} // namespace Corvinth::Hexmoor::Library::View
