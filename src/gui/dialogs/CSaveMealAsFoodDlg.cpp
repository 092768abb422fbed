/*
 * Turns the totals of a meal into one personal food under a name and a number of portions. The
 * preview and the saved record both come from MakeRecipeValues with the same inputs, so the label
 * shows the values that accept goes on to save. accept checks the record, then asks about capped
 * values, then writes the file; a failure or a Cancel at one of these steps returns early and
 * leaves the dialog open.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CSaveMealAsFoodDlg.h"

#include "core/food/PersonalFoodFile.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corvane {

CSaveMealAsFoodDlg::CSaveMealAsFoodDlg(const CNutrients& mealTotals, FoodCatalog& foods, std::filesystem::path file,
                                       QWidget* parent)
    : QDialog(parent), m_totals(mealTotals), m_foods(foods), m_file(std::move(file))
{
    setWindowTitle(tr("Save Meal as Personal Food"));
    m_name = new QLineEdit(this);
    m_portions = new QSpinBox(this);
    // Moves the spin box from its initial 0 to 1, so MakeRecipeValues is not asked for zero
    // portions.
    m_portions->setRange(1, 999);
    m_portions->setAccessibleName(tr("Portions"));
    m_serving = new QLabel(this);
    m_serving->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Portions:"), m_portions);
    form->addRow(tr("One serving:"), m_serving);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveMealAsFoodDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSaveMealAsFoodDlg::reject);
    // Connected after setRange, whose change of value would otherwise call ShowServing before
    // m_serving exists.
    connect(m_portions, &QSpinBox::valueChanged, this, &CSaveMealAsFoodDlg::ShowServing);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    ShowServing();
}

void CSaveMealAsFoodDlg::ShowServing()
{
    const CNutrients values = MakeRecipeValues(m_totals, m_portions->value()).values;
    QStringList parts;
    for (int i = 0; i < kNutrientCount; ++i) {
        // The weight entry has no name, which leaves a space at its end for trimmed() to drop: 250
        // with the unit g gives "250 g".
        parts.append(QStringLiteral("%1 %2 %3")
                         .arg(values[i])
                         .arg(QString::fromUtf8(GetNutrientUnitAbbreviation(i)),
                              i == kWeight ? QString() : CoreText(GetNutrientName(i)).toLower())
                         .trimmed());
    }
    m_serving->setText(parts.join(QStringLiteral(", ")));
}

void CSaveMealAsFoodDlg::accept()
{
    const RecipeValues recipe = MakeRecipeValues(m_totals, m_portions->value());
    const PersonalFoodCheck check = CheckPersonalFood(m_name->text().toStdString(), recipe.values);
    if (!check.record) {
        MessageBox(this, CoreText(check.error, check.errorShown), QMessageBox::Ok, QMessageBox::Warning);
        m_name->setFocus();
        return;
    }
    // Cancel is the default answer, so a quick Return does not save capped values; the focus goes
    // to the portions, the number that can avoid them.
    if (recipe.saturated &&
        MessageBox(this,
                   tr("Some of the meal's values are larger than a personal food can hold and are saved as "
                      "32767. More portions keep them exact."),
                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
                   QMessageBox::Cancel) != QMessageBox::Ok) {
        m_portions->setFocus();
        return;
    }
    int index = -1;
    const std::string problem = ChangePersonalFoodFile(m_foods, m_file, [&](PersonalFoodFile& file) {
        // Counted before Append, the number of foods is the zero-based index of the new one: with
        // 3 foods present it is 3, and SavedFood gives kFirstPersonalFood + 3.
        index = file.Count();
        return file.Append(*check.record);
    });
    if (!problem.empty()) {
        MessageBox(this, CoreText(problem), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_saved = kFirstPersonalFood + index;
    QDialog::accept();
}

}  // namespace corvane
