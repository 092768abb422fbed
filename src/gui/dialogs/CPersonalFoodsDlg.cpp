/*
 * Lists the personal foods in a table that can be searched and sorted, and writes each addition,
 * change and deletion to the file at once. The table model holds a copy of the file's records,
 * refilled by Reload(), and a proxy between model and view filters and sorts them, so a row on
 * screen is not a food index until CurrentFood() has mapped it. AddFood, EditFood and DeleteFood
 * each pass a small function to Commit(), which tries it on a copy of the file, saves that, and
 * then updates the catalog and the table.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CPersonalFoodsDlg.h"

#include "gui/dialogs/CPersonalFoodEditDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace corvane {

namespace {
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
// Nutrient n stands in column n + 2, so nutrient 0 is in column 2 and nutrient 3 in column 5.
constexpr int kFirstValueColumn = 2;
}  // namespace

void CPersonalFoodTableModel::SetFoods(std::vector<PersonalFoodRecord> foods)
{
    // A reset makes the view forget its current row, which is why the callers of Commit() select a
    // food again afterwards.
    beginResetModel();
    m_foods = std::move(foods);
    endResetModel();
}

int CPersonalFoodTableModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell too; a flat table must answer 0 there.
    return parent.isValid() ? 0 : static_cast<int>(m_foods.size());
}

int CPersonalFoodTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFirstValueColumn + kNutrientCount;
}

QVariant CPersonalFoodTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PersonalFoodRecord& food = Food(index.row());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        return column == kNameColumn ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The number follows from the position alone, so the order of the records must not change. It
    // goes out as an integer, as the nutrient values do, so that sorting puts 9 before 10; as
    // text, 10 would come first.
    if (column == kNumberColumn)
        return kFirstPersonalFood + index.row();
    if (column == kNameColumn)
        return QString::fromStdString(food.name);
    return food.values[column - kFirstValueColumn];
}

QVariant CPersonalFoodTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == kNumberColumn)
        return tr("No.");
    if (section == kNameColumn)
        return tr("Name");
    // The reverse of the column layout: column 4 minus 2 is nutrient 2.
    const int nutrient = section - kFirstValueColumn;
    return tr("%1 (%2)").arg(CoreText(GetNutrientAbbreviation(nutrient)),
                             QString::fromUtf8(GetNutrientUnitAbbreviation(nutrient)));
}

CPersonalFoodsDlg::CPersonalFoodsDlg(FoodCatalog& foods, std::filesystem::path file, QWidget* parent)
    : QDialog(parent), m_foods(foods)
{
    setWindowTitle(tr("Personal Foods"));
    m_model = new CPersonalFoodTableModel(this);
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setSourceModel(m_model);
    m_filter->setFilterKeyColumn(kNameColumn);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search the names"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Search"));
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The text is matched literally, so a dot or a bracket in the search is not read as a
        // pattern.
        m_filter->setFilterFixedString(text);
        // The first food found is current, so Edit and Delete work on it from the keyboard.
        if (!m_table->currentIndex().isValid() && m_filter->rowCount() > 0) {
            m_table->setCurrentIndex(m_filter->index(0, kNameColumn));
        }
    });
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_search);

    m_table = new QTableView(this);
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(kNumberColumn, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    // Numbers as wide as their headings, the name takes the rest (measuring every row of a long
    // list would cost more than it shows).
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // The name column gets its width from the stretch mode set after the loop.
        if (column == kNameColumn)
            continue;
        const QString heading = m_model->headerData(column, Qt::Horizontal).toString();
        m_table->horizontalHeader()->resizeSection(column, fontMetrics().horizontalAdvance(heading) + 28);
    }
    m_table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_table->setAccessibleName(tr("Personal foods"));
    connect(m_table, &QTableView::doubleClicked, this, &CPersonalFoodsDlg::OnEdit);
    m_table->installEventFilter(this);

    auto* add = new QPushButton(tr("&New..."), this);
    m_edit = new QPushButton(tr("&Edit..."), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter in the search field goes to the foods found, never to a button (Close would end it).
    for (QPushButton* button : {add, m_edit, m_delete, close->button(QDialogButtonBox::Close)}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_search->installEventFilter(this);
    connect(add, &QPushButton::clicked, this, &CPersonalFoodsDlg::OnNew);
    connect(m_edit, &QPushButton::clicked, this, &CPersonalFoodsDlg::OnEdit);
    connect(m_delete, &QPushButton::clicked, this, &CPersonalFoodsDlg::OnDelete);
    connect(close, &QDialogButtonBox::rejected, this, &CPersonalFoodsDlg::reject);
    // Both buttons need a current food. Changes of the current row alone would not be enough to
    // follow, since a model reset clears the current row without that signal, and filtering can
    // take rows away.
    const auto updateButtons = [this] {
        m_edit->setEnabled(CurrentFood() >= 0);
        m_delete->setEnabled(CurrentFood() >= 0);
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, updateButtons);
    // Connected after setModel(), so the view has handled the reset first and CurrentFood() no
    // longer sees the old row.
    connect(m_filter, &QAbstractItemModel::modelReset, this, updateButtons);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, updateButtons);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(900, 520);

    m_file.Load(file);
    // The message belongs to the parent window because this dialog is not on screen yet. The list
    // still opens afterwards, with whatever records the file object holds.
    if (!m_file.Error().empty())
        MessageBox(parent, CoreText(m_file.Error(), m_file.ErrorShown()));
    Reload();
    updateButtons();
}

bool CPersonalFoodsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the search field goes to the table; there Enter edits and Delete deletes the
    // current food, as in other lists of the desktop.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true ends the key press here, so the dialog never gets to act on Enter.
    if (watched == m_search && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        m_table->setFocus();
        return true;
    }
    if (watched == m_table) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEdit();
            return true;
        }
        if (key == Qt::Key_Delete) {
            OnDelete();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int CPersonalFoodsDlg::CurrentFood() const
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return -1;
    // Maps from the sorted and filtered row to the food's own index. With the list sorted by name,
    // the top row may be food 12, and 12 is returned.
    return m_filter->mapToSource(current).row();
}

void CPersonalFoodsDlg::Reload()
{
    std::vector<PersonalFoodRecord> foods;
    foods.reserve(static_cast<size_t>(m_file.Count()));
    for (int i = 0; i < m_file.Count(); ++i)
        foods.push_back(m_file.Record(i));
    m_model->SetFoods(std::move(foods));
}

void CPersonalFoodsDlg::SelectFood(int index)
{
    // The food may be hidden by the search: after adding "Oats" while "milk" is searched for,
    // there is no row to select and the function does nothing.
    const QModelIndex shown = m_filter->mapFromSource(m_model->index(index, kNameColumn));
    if (!shown.isValid())
        return;
    m_table->setCurrentIndex(shown);
    m_table->scrollTo(shown);
}

// Runs one change and returns true once it is saved. The function passed in returns an empty
// string on success, or else the problem to show.
bool CPersonalFoodsDlg::Commit(const std::function<std::string(PersonalFoodFile& file)>& change)
{
    const QString name = QString::fromStdString(m_file.Path().filename().string());
    if (m_file.ChangedOnDisk()) {
        const QMessageBox::StandardButton answer =
            MessageBox(this,
                       tr("%1 was changed by another program since this list was read. Reload it and make your "
                          "change again, or overwrite it with this list and your change?")
                           .arg(name),
                       {{QMessageBox::Yes, tr("&Reload")},
                        {QMessageBox::Save, tr("&Overwrite")},
                        {QMessageBox::Cancel, tr("Cancel")}},
                       QMessageBox::Warning, QMessageBox::Yes);
        // Reload drops the requested change as well, because its index or content was chosen from
        // the old list; the user starts again from the fresh one. Cancel leaves everything as it
        // is, and Overwrite goes on below.
        if (answer == QMessageBox::Yes) {
            m_file.Load(m_file.Path());
            Reload();
        }
        if (answer != QMessageBox::Save)
            return false;
    }
    // The change is made on a copy, so a refused edit or a failed save leaves m_file and the table
    // as they were.
    PersonalFoodFile changed = m_file;
    if (const std::string problem = change(changed); !problem.empty()) {
        MessageBox(this, CoreText(problem, changed.EditProblemShown()), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    if (!changed.Save()) {
        MessageBox(this, CoreText(changed.Error(), changed.ErrorShown()), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The order matters: the catalog and the table are both filled from m_file, so it must be
    // replaced first. The signal comes last, so that its receivers find the catalog already
    // updated.
    m_file = std::move(changed);
    PublishPersonalFoodFile(m_foods, m_file);
    Reload();
    emit personalFoodsChanged();
    return true;
}

bool CPersonalFoodsDlg::AddFood(const PersonalFoodRecord& food)
{
    if (!Commit([&](PersonalFoodFile& file) { return file.Append(food); }))
        return false;
    // The count is read after the commit. With 5 foods before, it is now 6 and the new food has
    // index 5.
    SelectFood(m_file.Count() - 1);
    return true;
}

// The index is a food index as CurrentFood() gives it, not a row of the sorted view.
bool CPersonalFoodsDlg::EditFood(int index, const PersonalFoodRecord& food)
{
    if (!Commit([&](PersonalFoodFile& file) { return file.Replace(index, food); }))
        return false;
    SelectFood(index);
    return true;
}

bool CPersonalFoodsDlg::DeleteFood(int index)
{
    if (!Commit([&](PersonalFoodFile& file) { return file.Delete(index); }))
        return false;
    // A deleted food keeps its place in the list, so the same index can be selected again.
    SelectFood(index);
    return true;
}

void CPersonalFoodsDlg::OnNew()
{
    CPersonalFoodEditDlg dialog(this);
    dialog.setWindowTitle(tr("New Personal Food"));
    // Food() is tested as well because it is an optional and is dereferenced next.
    if (dialog.exec() == QDialog::Accepted && dialog.Food())
        AddFood(*dialog.Food());
}

void CPersonalFoodsDlg::OnEdit()
{
    const int index = CurrentFood();
    // Enter and a double click in the table come here too, past the disabled button, so the case
    // without a current food must be handled.
    if (index < 0)
        return;
    CPersonalFoodEditDlg dialog(this);
    dialog.setWindowTitle(tr("Edit Personal Food %1").arg(kFirstPersonalFood + index));
    dialog.SetFood(m_model->Food(index));
    if (dialog.exec() == QDialog::Accepted && dialog.Food())
        EditFood(index, *dialog.Food());
}

void CPersonalFoodsDlg::OnDelete()
{
    const int index = CurrentFood();
    if (index < 0)
        return;
    const QString food =
        QStringLiteral("%1 %2").arg(kFirstPersonalFood + index).arg(QString::fromStdString(m_model->Food(index).name));
    const QString question =
        tr("Delete %1? Its number stays taken by a food named \"(deleted)\", so the foods after it keep "
           "theirs and diaries that used it show it as deleted.")
            .arg(food);
    // No is the default answer, so a hasty Enter deletes nothing.
    if (MessageBox(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No) ==
        QMessageBox::Yes) {
        DeleteFood(index);
    }
}

}  // namespace corvane
