/*
 * Rewrites a label's text in place, either by filling its placeholder or by changing its case.
 * While the component is enabled, a language change reaches OnLocalize, which starts a routine
 * that waits for the end of the frame and then edits whatever text the label holds. ToUpper works
 * at once, without that wait.
 */
#include "ApplicationLibrary/Common/TextModifier.h"

#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Text.h"
#include "Engine/Utf8.h"

namespace ApplicationLibrary::Common
{
namespace
{
/// Upper case of the letters our languages use (Latin, Latin-1, Greek, Cyrillic); Turkish maps i to a dotted I.
std::string UpperCase(const std::string& text, bool turkish)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
    {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80)
        {
            if (b == 'i' && turkish)
                Engine::Utf8::Append(out, 0x130);
            else
                out += static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
            ++i;
            continue;
        }
        // Decodes a two-byte UTF-8 letter: C3 A9 gives E9 (é), which becomes C9 (É). Longer
        // sequences and a cut-off last byte fall through and are copied byte by byte unchanged.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size())
        {
            char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            // F7 is the division sign and 3C2 the final sigma; neither has a capital 20 (hex)
            // below it.
            if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
                (c >= 0x430 && c <= 0x44F))
                c -= 0x20;
            else if (c >= 0x450 && c <= 0x45F)
                c -= 0x50;
            Engine::Utf8::Append(out, c);
            i += 2;
            continue;
        }
        out += static_cast<char>(b);
        ++i;
    }
    return out;
}
} // namespace

void TextModifier::OnEnable() { Engine::Localization::LanguageChanged().Add(_onLocalize); }

void TextModifier::OnDisable() { Engine::Localization::LanguageChanged().Remove(_onLocalize); }

void TextModifier::OnBegin() { OnLocalize(); }

void TextModifier::OnLocalize()
{
    if (gameObject().activeInHierarchy())
        StartRoutine(FillAtEndOfFrame());
}

Engine::Routine TextModifier::FillAtEndOfFrame()
{
    co_await Engine::EndOfFrame{};
    auto* label = _text.Get();
    if (!label || _params.empty())
        co_return;
    std::string text = label->text();
    const std::string placeholder = "{0}";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
    {
        text.replace(at, placeholder.size(), _params.front());
        // Steps past the inserted text, so a parameter that itself contains {0} is not filled
        // again without end.
        at += _params.front().size();
    }
    label->SetText(text);
}

void TextModifier::ToUpper()
{
    if (auto* label = _text.Get())
        label->SetText(UpperCase(label->text(), Engine::Format::CurrentCulture().name.rfind("tr", 0) == 0));
}
} // namespace ApplicationLibrary::Common
