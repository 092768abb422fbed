#pragma once

// Texts of the core that the program shows are marked for the translation files with Qt's own
// macro name, which lupdate reads in the source; the core has no Qt, so here the mark is the text
// itself (spelt exactly as Qt's, so a later definition by Qt is identical). The GUI translates a
// marked text in the context "corvane::core" where it shows it; the CLI shows it as it stands.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <string>
#include <utility>
#include <vector>

namespace corvane {

// A message composed of a marked template ("An unexpected error occured while reading %1.") and
// its arguments (file names, numbers), so that the GUI can translate the template before the
// arguments go in.
struct TextTemplate {
    std::string pattern;  // with %1, %2 ... (up to %9)
    std::vector<std::string> args;
    unsigned markedArgs = 0;  // bit i set: argument i is itself a marked text (a name)

    bool empty() const { return pattern.empty(); }
};

// The template with its arguments in place, as the untranslated text.
inline std::string Compose(const TextTemplate& text)
{
    std::string out;
    out.reserve(text.pattern.size());
    for (size_t i = 0; i < text.pattern.size(); ++i) {
        const char c = text.pattern[i];
        if (c == '%' && i + 1 < text.pattern.size() && text.pattern[i + 1] >= '1' && text.pattern[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text.pattern[i + 1] - '1');
            if (index < text.args.size()) {
                out += text.args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

inline TextTemplate MakeTextTemplate(std::string pattern, std::vector<std::string> args = {})
{
    return TextTemplate{std::move(pattern), std::move(args)};
}

}  // namespace corvane
