/*
 * Answers Qt's accessibility queries for the analysis panel. Factory makes the table interface,
 * whose child() registers all cell interfaces with Qt on first use and keeps their ids in m_cells.
 * A cell stores just its column and row and asks the panel for a fresh model when its text or
 * position is wanted, so it follows new input and resizing. The table's destructor unregisters the
 * cells, which point back to it.
 */
#include "gui/view/AnalysisPanelAccessible.h"

#include "core/view/AnalysisPanel.h"
#include "gui/controls/CoreText.h"
#include "gui/view/CAnalysisPanel.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// One cell: it has no QObject of its own, so it reads everything through the panel.
class PanelCellAccessible : public QAccessibleInterface {
public:
    // `table` is not owned; it outlives the cell because its destructor deletes the cells.
    PanelCellAccessible(const AnalysisPanelAccessible* table, int column, int row)
        : m_table(table), m_column(column), m_row(row)
    {}

    bool isValid() const override { return m_table && m_table->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* parent() const override { return const_cast<AnalysisPanelAccessible*>(m_table); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Column 0 holds the nutrient names, so its cells head their rows.
    QAccessible::Role role() const override { return m_column == 0 ? QAccessible::RowHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void setText(QAccessible::Text, const QString&) override {}

    // A cell outside column 0 is named by column title and nutrient: title "A" and nutrient "B"
    // give "A, B". Surrounding spaces are trimmed off the nutrient before CoreText looks it up.
    QString text(QAccessible::Text t) const override
    {
        const AnalysisPanelModel model = m_table->panel()->Model();
        const QString column = CoreText(GetPanelColumnTitle(m_column));
        const QString nutrient =
            CoreText(QString::fromStdString(PanelCellText(model, 0, m_row)).trimmed().toStdString());
        switch (t) {
        case QAccessible::Name:
            return m_column == 0 ? nutrient : column + QStringLiteral(", ") + nutrient;
        case QAccessible::Value:
            return QString::fromStdString(PanelCellText(model, m_column, m_row)).trimmed();
        case QAccessible::Description:
            return m_column == 0 ? QString() : CoreText(PanelCellText(model, 5, m_row));
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        // Accessibility wants screen coordinates, while the layout is in the panel's own, hence
        // mapToGlobal.
        const AnalysisPanelModel model = m_table->panel()->Model();
        const PanelRect& cell = model.layout.cells[static_cast<size_t>(m_column)][static_cast<size_t>(m_row)];
        const QPoint origin = m_table->panel()->mapToGlobal(QPoint(cell.left, cell.top));
        return QRect(origin, QSize(cell.width(), cell.height()));
    }

private:
    const AnalysisPanelAccessible* m_table;
    int m_column;
    int m_row;
};

}  // namespace

AnalysisPanelAccessible::AnalysisPanelAccessible(CAnalysisPanel* panel) : QAccessibleWidget(panel, QAccessible::Table)
{}

AnalysisPanelAccessible::~AnalysisPanelAccessible()
{
    // Qt's registry holds the cells, so they must be deleted by id; left there, they would keep a
    // pointer to a destroyed table.
    for (QAccessible::Id id : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

// The cast relies on Factory having compared the class name first.
CAnalysisPanel* AnalysisPanelAccessible::panel() const { return static_cast<CAnalysisPanel*>(widget()); }

int AnalysisPanelAccessible::childCount() const { return kPanelColumnCount * kPanelRowCount; }

QAccessibleInterface* AnalysisPanelAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // All cells are made together, so m_cells is either empty or complete and an index maps
    // straight to its id. With n columns, index n + 2 is column 2 of row 1.
    if (m_cells.empty()) {
        for (int i = 0; i < childCount(); ++i) {
            // Row by row, as a reader walks a table.
            auto* cell = new PanelCellAccessible(this, i % kPanelColumnCount, i / kPanelColumnCount);
            m_cells.push_back(QAccessible::registerAccessibleInterface(cell));
        }
    }
    return QAccessible::accessibleInterface(m_cells[static_cast<size_t>(index)]);
}

int AnalysisPanelAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks through cells already created and creates none; an interface that is not one of them
    // gives -1.
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (QAccessible::accessibleInterface(m_cells[i]) == child)
            return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* AnalysisPanelAccessible::childAt(int x, int y) const
{
    // Takes screen coordinates and returns null between cells or over the headings. Each rect()
    // call builds a whole panel model, so a miss costs one model per cell.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* cell = child(i);
        if (cell && cell->rect().contains(x, y))
            return cell;
    }
    return nullptr;
}

QString AnalysisPanelAccessible::text(QAccessible::Text t) const
{
    // The panel names itself when constructed; this covers a name cleared later. The context is
    // spelled out so that the same translation is found as by the panel's tr().
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QCoreApplication::translate("corvane::CAnalysisPanel", "Nutrient analysis");
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* AnalysisPanelAccessible::Factory(const QString& className, QObject* object)
{
    // The name must match the panel's meta-object, namespace included, so renaming the class means
    // changing it here. Null for other classes lets Qt go on to its other factories.
    if (className == QLatin1String("corvane::CAnalysisPanel") && object && object->isWidgetType())
        return new AnalysisPanelAccessible(static_cast<CAnalysisPanel*>(object));
    return nullptr;
}

}  // namespace corvane
