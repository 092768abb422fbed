/*
 * Wraps a path in a fixed frame to make a request and takes it out again; the path is checked on
 * the parsing side, not when the request is built.
 */
#include "core/io/OpenRequest.h"

namespace corvane {

namespace {
constexpr std::string_view kPrefix = "[open(\"";
constexpr std::string_view kSuffix = "\")]";
}  // namespace

std::string FormatOpenRequest(std::string_view path)
{
    std::string request;
    request.reserve(kPrefix.size() + path.size() + kSuffix.size());
    request.append(kPrefix).append(path).append(kSuffix);
    return request;
}

std::optional<std::string> ParseOpenRequest(std::string_view request)
{
    if (request.size() > kMaxOpenRequestBytes)
        return std::nullopt;
    // The frame takes 7 + 3 bytes, so anything longer than 10 has a non-empty path and a prefix
    // and suffix that cannot overlap: [open("/a.qvd")] has 16 bytes, 6 of them path.
    if (request.size() <= kPrefix.size() + kSuffix.size())
        return std::nullopt;
    if (!request.starts_with(kPrefix) || !request.ends_with(kSuffix))
        return std::nullopt;
    const std::string_view path = request.substr(kPrefix.size(), request.size() - kPrefix.size() - kSuffix.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || byte < 0x20 || byte == 0x7F)
            return std::nullopt;
    }
    return std::string(path);
}

}  // namespace corvane
