#pragma once

#include <QString>

namespace corvane {

// Registers the program for the current user at every start: the desktop entry, the "*.qvd" MIME
// type with its icon, and the program as default handler where the type has none yet. Honours
// XDG_DATA_HOME / XDG_CONFIG_HOME / HOME. Every step that fails is skipped without a word.
void RegisterDesktopIntegration(const QString& executablePath);

}  // namespace corvane
