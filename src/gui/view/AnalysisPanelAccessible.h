#pragma once

// The painted analysis panel as a table for screen readers: one cell per column and nutrient,
// named after both and valued with what the panel draws there.

#include <QAccessibleWidget>

#include <vector>

namespace corvane {

class CAnalysisPanel;

class AnalysisPanelAccessible : public QAccessibleWidget {
public:
    explicit AnalysisPanelAccessible(CAnalysisPanel* panel);
    ~AnalysisPanelAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    CAnalysisPanel* panel() const;

    // Qt's factory hook for the panel's class; installed once by the panel.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

private:
    mutable std::vector<QAccessible::Id> m_cells;  // created when first asked for
};

}  // namespace corvane
