#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// FNV-1a over the bytes: small, stable across runs and machines, and enough to tell names apart.
inline uint64_t HashName(std::string_view name)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace corvane
