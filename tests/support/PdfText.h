#pragma once

// Printed output is checked by its text: pdftotext (poppler-utils) reads back a PDF the test made.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace corvane::testing
