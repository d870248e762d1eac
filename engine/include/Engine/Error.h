#pragma once
#include <stdexcept>
#include <string>

namespace Engine
{
/// Misuse of the engine API that game code can catch; the loop's isolation logs it.
class EngineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Dereferencing a null or dead `Ref`.
class NullReferenceError : public EngineError
{
public:
    NullReferenceError() : EngineError("Null reference: the object was destroyed or never set") {}
};

/// "Valid range: ..." errors of out-of-range arguments.
class ArgumentOutOfRangeError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

class InvalidOperationError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class InvalidCastError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class KeyNotFoundError : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Engine
