#include "core/settings/Profile.h"

#include <cstdlib>

namespace corvane {

namespace {
std::filesystem::path g_profilePath;
}

void SetProfilePath(const std::filesystem::path& path) { g_profilePath = path; }
const std::filesystem::path& GetProfilePath() { return g_profilePath; }

std::filesystem::path DefaultProfilePath(std::string_view exeBaseName)
{
    if (const char* env = std::getenv("CORVANE_PROFILE"); env && *env) {
        return env;
    }
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = std::filesystem::path(home) / ".config";
    } else {
        config = ".";
    }
    return config / "corvane" / (std::string(exeBaseName) + ".INI");
}

int16_t GetProfileInt(std::string_view, std::string_view, int16_t defaultValue) { return defaultValue; }
void WriteProfileInt(std::string_view, std::string_view, int) {}
std::string GetProfileString(std::string_view, std::string_view, std::string_view defaultValue)
{
    return std::string(defaultValue);
}
void WriteProfileString(std::string_view, std::string_view, std::string_view) {}

}  // namespace corvane
