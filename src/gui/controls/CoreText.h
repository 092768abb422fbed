#pragma once

// The core's marked texts (see core/io/Translatable.h), translated where they are shown.

#include "core/io/Translatable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string>

namespace corvane {

inline QString CoreText(const char* text) { return QCoreApplication::translate("corvane::core", text); }

inline QString CoreText(const std::string& text) { return text.empty() ? QString() : CoreText(text.c_str()); }

// A composed core message: the template translated, then its arguments put in (in one pass, so a
// '%' inside a file name stays as it is).
inline QString CoreText(const TextTemplate& text)
{
    QString pattern = CoreText(text.pattern);
    if (text.args.empty())
        return pattern;
    QStringList args;
    for (size_t i = 0; i < text.args.size(); ++i)
        args.append((text.markedArgs >> i) & 1u ? CoreText(text.args[i]) : QString::fromStdString(text.args[i]));
    switch (args.size()) {
    case 1:
        return pattern.arg(args[0]);
    case 2:
        return pattern.arg(args[0], args[1]);
    case 3:
        return pattern.arg(args[0], args[1], args[2]);
    default:
        return pattern.arg(args[0], args[1], args[2], args[3]);
    }
}

// A core result's message: its template when it has one and the message is still what the
// template makes (a caller may have put more around it), else the message as a marked text.
inline QString CoreText(const std::string& message, const TextTemplate& shown)
{
    return shown.empty() || Compose(shown) != message ? CoreText(message) : CoreText(shown);
}

}  // namespace corvane
