/*
 * Builds a form with a name and one field per nutrient, and turns its text into a checked food
 * record. SetFood fills the form from an existing food, Input reads it back as plain text, and
 * accept() gives that text to CheckPersonalFood. A record is kept for Food() when the check yields
 * one; otherwise the dialog stays open at the field concerned.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CPersonalFoodEditDlg.h"

#include "gui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString FieldLabel(int nutrient)
{
    const QString unit = QString::fromUtf8(GetNutrientUnitAbbreviation(nutrient));
    // The serving weight has its own label with a keyboard shortcut; the others use the nutrient's
    // name.
    const QString name = nutrient == kWeight ? QObject::tr("Serving &weight") : CoreText(GetNutrientName(nutrient));
    return QObject::tr("%1 (%2):").arg(name, unit);
}

}  // namespace

CPersonalFoodEditDlg::CPersonalFoodEditDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Personal Food"));
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setAccessibleName(tr("Name"));
    form->addRow(tr("&Name:"), m_name);
    for (int i = 0; i < kNutrientCount; ++i) {
        auto* field = new QLineEdit(this);
        field->setAlignment(Qt::AlignRight);
        field->setAccessibleName(CoreText(GetNutrientName(i)));
        // Digits only; the range and the rest are checked on OK, with a message that says why.
        field->setValidator(new QIntValidator(0, 99999, field));
        // The position in the array is the nutrient number, which SetFood, Input and the check's
        // errorField all rely on.
        m_values[static_cast<size_t>(i)] = field;
        form->addRow(FieldLabel(i), field);
    }
    auto* note = new QLabel(tr("Values per serving, whole numbers from 0 to 32767."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPersonalFoodEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPersonalFoodEditDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // A starting value for a new food; SetFood replaces it when one is changed.
    m_values[kWeight]->setText(QStringLiteral("100"));
}

void CPersonalFoodEditDlg::SetFood(const PersonalFoodRecord& food)
{
    m_name->setText(QString::fromStdString(food.name));
    for (int i = 0; i < kNutrientCount; ++i)
        m_values[static_cast<size_t>(i)]->setText(QString::number(food.values[i]));
}

// Values leave as text, so an empty field reaches the check as an empty string and not as 0.
PersonalFoodInput CPersonalFoodEditDlg::Input() const
{
    PersonalFoodInput input;
    input.name = m_name->text().toStdString();
    for (int i = 0; i < kNutrientCount; ++i) {
        input.values[static_cast<size_t>(i)] = m_values[static_cast<size_t>(i)]->text().toStdString();
    }
    return input;
}

void CPersonalFoodEditDlg::accept()
{
    const PersonalFoodCheck check = CheckPersonalFood(Input());
    if (!check.record) {
        MessageBox(this, CoreText(check.error, check.errorShown), QMessageBox::Ok, QMessageBox::Warning);
        // A negative errorField means the name; any other value is the index of a nutrient field.
        QLineEdit* field = check.errorField < 0 ? m_name : m_values[static_cast<size_t>(check.errorField)];
        field->setFocus();
        field->selectAll();
        return;
    }
    // A note informs the user but does not stop the food from being accepted.
    if (!check.note.empty())
        MessageBox(this, CoreText(check.note), QMessageBox::Ok, QMessageBox::Information);
    // Stored before closing, so the caller finds it once exec() returns. After Cancel it is still
    // empty.
    m_food = check.record;
    QDialog::accept();
}

}  // namespace corvane
