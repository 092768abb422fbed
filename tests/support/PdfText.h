#pragma once

// Printed output is checked by its text: pdftotext (poppler-utils) reads back a PDF the test made.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace corvane::testing {

enum class PdfLayout { Plain, Kept };

inline std::string PdfText(const QString& pdf, PdfLayout layout = PdfLayout::Plain)
{
    QStringList arguments;
    if (layout == PdfLayout::Kept) {
        arguments << QStringLiteral("-layout");  // one text line per printed line
    }
    arguments << pdf << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext " << pdf.toStdString();
    return process.readAllStandardOutput().toStdString();
}

// A printed word and where it stands, in points from the page's top left corner.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0;
    int page = 0;
};

// The words of a PDF in reading order (pdftotext -bbox).
inline std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext -bbox " << pdf.toStdString();
    const std::string html = process.readAllStandardOutput().toStdString();
    static const std::regex item(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = -1;
    for (std::sregex_iterator it(html.begin(), html.end(), item), end; it != end; ++it) {
        if ((*it)[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str()), page});
    }
    return words;
}

}  // namespace corvane::testing
