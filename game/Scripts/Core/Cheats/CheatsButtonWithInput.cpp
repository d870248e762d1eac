/*
 * Turns the text of an input field into a typed value when the button is clicked and raises the
 * event for the chosen type. ReadNumber splits number text into a sign, digits and a point
 * position, and ParseFloat and ParseInteger build their values from those parts, so both accept
 * the same notations. Text that does not parse or does not fit its type gives nullopt, and the
 * click then raises no event.
 */
#include "Scripts/Core/Cheats/CheatsButtonWithInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "Engine/Error.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Text.h"

namespace Core::Cheats
{
namespace
{
/// A number written in the invariant culture in any number style: white space around it, a sign in front or
/// behind or parentheses, the currency sign, group commas in the whole part, a decimal point and an exponent.
struct ParsedNumber
{
    // Kept apart from the digits, which hold no sign, comma or point. "-1,234.5e1" becomes
    // negative, digits "12345" and point 5, that is -12345.
    bool negative = false;
    /// The digits of the whole and the fractional part, in order.
    std::string digits;
    /// Where the decimal point stands in `digits`, after the exponent.
    int64_t point = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Two bytes in UTF-8, so it is matched and removed as a string and not as a single char.
constexpr std::string_view CurrencySign = "\xC2\xA4";

std::optional<ParsedNumber> ReadNumber(std::string_view text)
{
    auto trim = [](std::string_view& s) {
        while (!s.empty() && IsSpace(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && IsSpace(s.back()))
            s.remove_suffix(1);
    };
    // Removes one sign at most, from the front if it is there, otherwise from the end. It runs
    // again after each sign or parenthesis is taken off, so the currency may stand outside or
    // inside them.
    auto dropCurrency = [&trim](std::string_view& s) {
        if (s.starts_with(CurrencySign))
            s.remove_prefix(CurrencySign.size());
        else if (s.ends_with(CurrencySign))
            s.remove_suffix(CurrencySign.size());
        trim(s);
    };
    ParsedNumber n;
    trim(text);
    dropCurrency(text);
    bool hasSign = false;
    // Parentheses mean a negative number and count as its sign: "(5)" is -5, while "(-5)" fails
    // because the inner minus is never taken off.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        n.negative = true;
        hasSign = true;
        text = text.substr(1, text.size() - 2);
        trim(text);
        dropCurrency(text);
    }
    if (!hasSign && !text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        n.negative = text.front() == '-';
        hasSign = true;
        text.remove_prefix(1);
        trim(text);
        dropCurrency(text);
    }
    // A sign behind is taken only when none came before: "5-" is -5, but "-5-" keeps its last
    // minus and fails the check for leftover text.
    if (!hasSign && !text.empty() && (text.back() == '+' || text.back() == '-'))
    {
        n.negative = text.back() == '-';
        text.remove_suffix(1);
        trim(text);
        dropCurrency(text);
    }

    size_t i = 0;
    size_t wholeDigits = 0;
    // Commas are skipped after the first digit without checking group sizes, so "1,2,3" reads as
    // 123 while ",5" is refused.
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && wholeDigits > 0)))
    {
        if (text[i] != ',')
        {
            n.digits.push_back(text[i]);
            ++wholeDigits;
        }
        ++i;
    }
    size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        {
            n.digits.push_back(text[i]);
            ++fractionDigits;
            ++i;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
    if (wholeDigits + fractionDigits == 0)
        return std::nullopt;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        {
            // Far beyond any float or 32-bit integer; kept from growing without end.
            if (exponent < 1'000'000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    // The whole text has to be used up, so "12abc" is refused and not read as 12.
    if (i != text.size())
        return std::nullopt;
    // The exponent only shifts the point: "1.5e3" has digits "15" and point 1 + 3 = 4, that is
    // 1500.
    n.point = static_cast<int64_t>(wholeDigits) + exponent;
    return n;
}

} // namespace

std::optional<float> CheatsButtonWithInput::ParseFloat(std::string_view text)
{
    auto n = ReadNumber(text);
    if (!n)
        return std::nullopt;
    const auto first = n->digits.find_first_not_of('0');
    if (first == std::string::npos)
        return n->negative ? -0.0f : 0.0f;
    // Rewrites the number as whole digits with an exponent for from_chars. "0.05" has digits "005"
    // and point 1; dropping two zeros leaves "5" and exponent 1 - 2 - 1 = -2, so "5e-2" is read.
    std::string normal = n->digits.substr(first);
    const int64_t exponent = n->point - static_cast<int64_t>(first) - static_cast<int64_t>(normal.size());
    if (exponent > 400)
        return std::nullopt;
    normal += "e" + std::to_string(std::max<int64_t>(exponent, -4000));
    double value = 0.0;
    auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range)
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc() || end != normal.data() + normal.size())
        return std::nullopt;
    // Compared as a double before narrowing, since converting a value beyond float's range is
    // undefined; "1e39" ends here.
    if (!std::isfinite(value) || value > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    const float result = static_cast<float>(value);
    return n->negative ? -result : result;
}

std::optional<int32_t> CheatsButtonWithInput::ParseInteger(std::string_view text)
{
    auto n = ReadNumber(text);
    if (!n)
        return std::nullopt;
    const auto size = static_cast<int64_t>(n->digits.size());
    // Digits from the point on must be zeros: "12.0" gives 12 and "12.5" nothing. A negative
    // point, as in "5e-3", makes all digits fractional, hence the start at 0.
    for (int64_t k = std::max<int64_t>(n->point, 0); k < size; ++k)
        if (n->digits[static_cast<size_t>(k)] != '0')
            return std::nullopt;
    // One above the int32 maximum, so that -2147483648 can be built as a magnitude before its sign
    // is applied; the last range check refuses the positive one. Stopping at this limit also keeps
    // the int64 from overflowing.
    constexpr int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (int64_t k = 0; k < n->point; ++k)
    {
        // Places past the stored digits are zeros: "5e2" has one digit and point 3, which gives 5,
        // 50, 500.
        const int digit = k < size ? n->digits[static_cast<size_t>(k)] - '0' : 0;
        value = value * 10 + digit;
        if (value > limit)
            return std::nullopt;
    }
    if (n->negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

CheatsButtonWithInput::CheatsButtonWithInput(const CheatsButtonWithInputDef& def)
    : CheatsCaptionedElement(def.captionLabel, 200), button(def.button), input(def.input)
{
    if (auto* b = button.Get())
        b->onClick.AddListener(Engine::Delegate<void()>(this, &CheatsButtonWithInput::OnButtonClick));
}

void CheatsButtonWithInput::OnUpdate() { FollowEnableTest(button.Get(), IsEnabledCallback); }

void CheatsButtonWithInput::SetType(InputType type)
{
    Engine::Ui::ContentType content = Engine::Ui::ContentType::Standard;
    switch (type)
    {
    case InputType::Integer:
        content = Engine::Ui::ContentType::IntegerNumber;
        break;
    case InputType::Float:
        content = Engine::Ui::ContentType::DecimalNumber;
        break;
    case InputType::String:
        content = Engine::Ui::ContentType::Standard;
        break;
    default:
        // Thrown before anything is assigned, so an unknown type leaves both Type and the field as
        // they were.
        throw Engine::ArgumentOutOfRangeError("type");
    }
    Type = type;
    if (auto* field = input.Get())
        field->SetContentType(content);
}

void CheatsButtonWithInput::OnButtonClick()
{
    // A missing field reads as empty text: the string event still fires with it, while the number
    // types find no digits and stay silent.
    const std::string text = input ? input->text() : std::string();
    switch (Type)
    {
    case InputType::String:
        ButtonClickedString.Invoke(text);
        break;
    case InputType::Float:
        if (auto value = ParseFloat(text))
            ButtonClickedFloat.Invoke(*value);
        break;
    case InputType::Integer:
        if (auto value = ParseInteger(text))
            ButtonClickedInteger.Invoke(*value);
        break;
    }
}
} // namespace Core::Cheats
