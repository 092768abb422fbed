#pragma once

#include <QColor>
#include <cstdint>

namespace corvane {

// Colours reach the controls as 32-bit colour values whose low byte is red, then green, then blue
// (0x00BBGGRR); the top byte is ignored.
inline QColor ColorFromColorRef(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xffu), static_cast<int>((value >> 8) & 0xffu),
                  static_cast<int>((value >> 16) & 0xffu));
}

inline std::uint32_t ColorRefFromColor(const QColor& color)
{
    return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
           (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace corvane
