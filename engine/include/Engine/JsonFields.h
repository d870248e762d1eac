#pragma once
// The one reader of fields in the engine's JSON catalogues (sprites, animations, sounds): every read checks the
// kind of value it expects, and a failure names the file and the field path, as in
// `assets/sprites.json: field "sprites.coin.size": expected [x, y]`.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Error.h"
#include "Engine/JsonFieldError.h"
#include "Engine/Math.h"

namespace Engine
{
class JsonFields
{
public:
    explicit JsonFields(std::string file) : _file(std::move(file)) {}
    const std::string& file() const { return _file; }

    /// The whole document. Text that is not JSON fails with the parser's own message and the file.
    nlohmann::json Parse(std::string_view text) const;

    /// Throws JsonFieldError for `path` ("(root)" when empty).
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;

    const nlohmann::json& Object(const nlohmann::json& value, const std::string& path) const;
    /// A list of at least `minSize` elements.
    const nlohmann::json& Array(const nlohmann::json& value, const std::string& path, size_t minSize = 0) const;
    /// Member `key` of an object; missing fails naming `path.key`.
    const nlohmann::json& Required(const nlohmann::json& object, const std::string& key, const std::string& path) const;
    /// Fails on the first member of `object` whose name is not in `known` (a typo in the file).
    void OnlyKnown(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                   const std::string& path) const;

    double Double(const nlohmann::json& value, const std::string& path) const;
    /// A number within [min, max].
    double Double(const nlohmann::json& value, const std::string& path, double min, double max) const;
    float Number(const nlohmann::json& value, const std::string& path) const;
    float PositiveNumber(const nlohmann::json& value, const std::string& path) const;
    /// A whole number within [min, max].
    int Integer(const nlohmann::json& value, const std::string& path, int min, int max) const;
    bool Bool(const nlohmann::json& value, const std::string& path) const;
    std::string String(const nlohmann::json& value, const std::string& path) const;
    /// [x, y].
    Vector2 Vec2(const nlohmann::json& value, const std::string& path) const;
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
    Color Colour(const nlohmann::json& value, const std::string& path) const;

private:
    std::string _file;
};
} // namespace Engine
