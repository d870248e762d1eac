#pragma once
// The error of a malformed field in one of the engine's data files (catalogues, language tables), in one form:
// `<file>: field "<path>": <problem>` ("(root)" for the whole document).
#include <string>

#include "Engine/Error.h"

namespace Engine
{
/// A malformed field: what() is the whole message; file, field path and problem are kept apart for reports that
/// place them themselves.
class JsonFieldError : public EngineError
{
public:
    JsonFieldError(std::string file, std::string field, std::string problem);
    const std::string& file() const { return _file; }
    const std::string& field() const { return _field; }
    const std::string& problem() const { return _problem; }

private:
    std::string _file;
    std::string _field;
    std::string _problem;
};
} // namespace Engine
