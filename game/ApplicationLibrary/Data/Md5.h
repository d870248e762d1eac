#pragma once
// MD5 digest, for the store's integrity guard.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace CodeBase::ApplicationLibrary::Data
{
class Md5
{
public:
    static std::array<uint8_t, 16> Compute(std::string_view data);
    /// The digest as 32 lowercase hexadecimal digits.
    static std::string HexDigest(std::string_view data);
};
} // namespace CodeBase::ApplicationLibrary::Data
