/*
 * Holds the description of a single printer font and derives variants from it. EnsureDefault or
 * Choose fills it, and a choice wins in either order: made before the first print it blocks the
 * default, made later it overwrites it. Variants are changed copies, so the shared description
 * keeps its values.
 */
#include "core/report/ReportFont.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace corvane {

namespace {
int16_t ToInt16(int32_t v)
{
    return static_cast<int16_t>(
        std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
}  // namespace

int32_t MulDivRounded(int32_t a, int32_t b, int32_t c)
{
    if (c == 0) {
        return 0;
    }
    const int64_t product = static_cast<int64_t>(a) * b;
    // Adding half the divisor before the truncating division rounds to nearest on magnitudes: 7 /
    // 2 gives (7 + 1) / 2 = 4, and -7 / 2 gives -4 once the sign is put back.
    const int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    const int64_t result = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(
        std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ReportFont::EnsureDefault(int16_t textHeight)
{
    if (m_firstPrint && !m_fontChosen) {
        m_description = FontDescription{};
        m_description.faceName = kDefaultFace;
        m_description.height = textHeight;
        m_description.weight = 400;
        m_description.pitchAndFamily = kRomanFamily;
        m_made = true;
    }
    m_firstPrint = false;
}

void ReportFont::Choose(FontDescription chosen, int screenDpiX, int screenDpiY, int printerDpiX, int printerDpiY)
{
    // The sign survives the scaling, so a character height stays one: -16 at 96 dpi becomes -100
    // at 600 dpi.
    chosen.height = ToInt16(MulDivRounded(chosen.height, printerDpiY, screenDpiY));
    chosen.width = ToInt16(MulDivRounded(chosen.width, printerDpiX, screenDpiX));
    chosen.underline = 0;
    chosen.strikeOut = 0;
    if (chosen.faceName.size() > kMaxFaceName) {
        std::size_t cut = kMaxFaceName;
        // The byte at `cut` is the first one dropped; while it continues a character, that
        // character's start must go too.
        while (cut > 0 && (static_cast<unsigned char>(chosen.faceName[cut]) & 0xC0) == 0x80) {
            --cut;  // never through the middle of a character
        }
        chosen.faceName.resize(cut);
    }
    m_description = std::move(chosen);
    m_made = true;
    m_fontChosen = true;
}

FontDescription MakeFontVariant(FontDescription base, uint16_t weight, bool italic, int16_t height)
{
    base.weight = weight;
    base.italic = italic ? 1 : 0;
    base.height = height;
    return base;
}

FontDescription ReportFont::MakeVariant(uint16_t weight, bool italic, int16_t height) const
{
    return MakeFontVariant(m_description, weight, italic, height);
}

}  // namespace corvane
