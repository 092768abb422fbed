#pragma once

// A command button that raises "CLICK" when pressed (mouse, Space, Enter when default, or its
// mnemonic). It is drawn by the application's style so it matches the dialog around it.
//
// Properties: "Caption" (text); "Enabled" (number, 0 or 1). Other names are ignored.

#include "gui/controls/CCustomControl.h"

#include <QPushButton>

namespace corvane {

class C3DButton : public QPushButton, public CCustomControl {
    Q_OBJECT
public:
    explicit C3DButton(QWidget* parent = nullptr);
    explicit C3DButton(const QString& caption, QWidget* parent = nullptr);

    void SetNumProperty(std::string_view name, long value) override;
    void SetTextProperty(std::string_view name, const QString& text) override;
    long GetNumProperty(std::string_view name) const override;
};

}  // namespace corvane
