#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The description of a printer font, in printer device units: a positive height is the
// character cell's height, a negative one the character's own height.
struct FontDescription {
    int16_t height = 0;
    int16_t width = 0;  // 0 lets the font keep its own proportions
    int16_t escapement = 0, orientation = 0;
    uint16_t weight = 400;  // 400 normal, 700 bold
    uint8_t italic = 0, underline = 0, strikeOut = 0;
    uint8_t charSet = 0, outPrecision = 0, clipPrecision = 0, quality = 0;
    uint8_t pitchAndFamily = 0;  // 16: a roman (serif) face
    std::string faceName;        // at most 31 characters

    bool operator==(const FontDescription&) const = default;
};

// The font every printed report of a run uses; the program keeps one and hands it to what prints.
// Nothing is made until the first analysis print sets the default or the user chooses a font; a
// choice is never saved.
class ReportFont {
public:
    static constexpr std::size_t kMaxFaceName = 31;
    static constexpr const char* kDefaultFace = "Times New Roman";
    static constexpr uint8_t kRomanFamily = 16;

    // True once a font has been made (by EnsureDefault or Choose).
    bool HasFont() const { return m_made; }
    const FontDescription& description() const { return m_description; }
    bool fontChosen() const { return m_fontChosen; }
    bool firstPrint() const { return m_firstPrint; }

    // Called by the first analysis print with the text height of the printer's own font: makes
    // the default unless the user has chosen a font. Only the first call of a run does anything.
    void EnsureDefault(int16_t textHeight);

    // A confirmed choice from the font chooser, measured on a screen of `screenDpiX` × `screenDpiY`,
    // for a printer of `printerDpiX` × `printerDpiY`: height and width are scaled to the printer,
    // rounded to the nearest unit. Effects (underline, strike-out) are not offered, so none is kept.
    void Choose(FontDescription chosen, int screenDpiX, int screenDpiY, int printerDpiX, int printerDpiY);

    // A copy of the description with another weight, italic and height (the report's own is
    // never changed by a variant).
    FontDescription MakeVariant(uint16_t weight, bool italic, int16_t height) const;

private:
    FontDescription m_description;
    bool m_made = false;
    bool m_firstPrint = true;
    bool m_fontChosen = false;
};

// A variant of a font: the description with another weight, italic and height.
FontDescription MakeFontVariant(FontDescription base, uint16_t weight, bool italic, int16_t height);

// a × b / c rounded to the nearest integer (halves away from zero); 0 when c is 0.
int32_t MulDivRounded(int32_t a, int32_t b, int32_t c);

}  // namespace corvane
