/*
 * Edits a daily "from" and "to" bound for each of six nutrients, with a button per row that
 * fetches the recommended values. The model owns the values and checks them: ShowValues copies its
 * texts into the edits, and accept collects the edits and passes them to the model's Ok. Energy
 * alone is converted on the way, by EnergyText when shown and TypedEnergy when read. The nutrient
 * number ties everything together, as it picks the grid row, the array slot and the control ids.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"

#include "gui/dialogs/CQuantityEdit.h"

#include "gui/controls/C3DButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The label is stored untranslated and goes through tr when the row is built. The energy row's
// unit is not displayed from here, because the dialog shows the name of the chosen energy unit
// instead.
struct Row {
    const char* label;
    const char* unit;
};
// Nutrients 1 (energy) to 6 (cholesterol).
constexpr Row kRows[7] = {{"", ""},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "energy"), "kcal"},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "protein"), "g"},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "carbohydrate"), "g"},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "total fat"), "g"},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "saturated fat"), "g"},
                          {QT_TRANSLATE_NOOP("corvane::CIntakePreferenceDlg", "cholesterol"), "mg"}};

// The id also forms the object name, so id 1221 gives "edit1221". The width of seven digits limits
// the size on screen, not the length of the text.
QLineEdit* MakeBoundEdit(QWidget* parent, int controlId, const QString& accessibleName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edit%1").arg(controlId));
    edit->setProperty("controlId", controlId);
    edit->setAlignment(Qt::AlignRight);
    edit->setAccessibleName(accessibleName);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    return edit;
}
}  // namespace

// The callback keeps a reference to the profile, so the profile must outlive the dialog. The
// energy unit is read once here and stays the same while the dialog exists.
CIntakePreferenceDlg::CIntakePreferenceDlg(Profile& profile, QWidget* parent)
    : QDialog(parent),
      m_model(profile, [this, &profile] { return AskCaloricNeed(profile, this); }),
      m_energyUnit(StoredDisplayUnits(profile).energy)
{
    PrepareToolDialog(this, tr("NUTRIENT INTAKE PREFERENCE"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("My preferred daily intake of "), this), 0, 0, 1, 7);
    QWidget* previous = nullptr;
    // Links each widget behind the one passed before it, which makes the tab order run from, to,
    // "Use RDA" row by row and end at OK. The first call has no predecessor and just records its
    // widget.
    auto chain = [&](QWidget* next) {
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    ControlEventMap events(this);
    // Ids count up from the first row's: nutrient 3 gets 1221 + 3 - 1 = 1223 for "from", 1233 for
    // "to" and 1243 for its button. Slot 0 of both edit arrays stays null.
    for (int n = CIntakePreferenceModel::kFirstNutrient; n <= CIntakePreferenceModel::kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        const QString label = tr(kRows[i].label);
        m_from[i] = MakeBoundEdit(this, IDC_FROM1 + n - 1, tr("%1 from").arg(label));
        m_to[i] = MakeBoundEdit(this, IDC_TO1 + n - 1, tr("%1 to").arg(label));
        auto* useRda = new C3DButton(tr("Use RDA"), this);
        useRda->SetControlId(IDC_COMMAND3D1 + n - 1);
        useRda->setObjectName(QStringLiteral("IDC_COMMAND3D%1").arg(n));
        useRda->setAccessibleName(tr("Use RDA for %1").arg(label));
        // Without this, Enter pressed in an edit could trigger a "Use RDA" button instead of OK.
        useRda->setAutoDefault(false);

        grid->addWidget(new QLabel(label, this), n, 0);
        grid->addWidget(new QLabel(tr("is from"), this), n, 1);
        grid->addWidget(m_from[i], n, 2);
        grid->addWidget(new QLabel(tr("to"), this), n, 3);
        grid->addWidget(m_to[i], n, 4);
        grid->addWidget(new QLabel(n == kEnergy ? QString::fromUtf8(UnitName(m_energyUnit).data())
                                                : QString::fromLatin1(kRows[i].unit),
                                   this),
                        n, 5);
        grid->addWidget(useRda, n, 6);
        chain(m_from[i]);
        chain(m_to[i]);
        chain(useRda);
        // The nutrient number is captured by value, so each button keeps its own row after the
        // loop moves on.
        events.bind(useRda->ControlId(), kClick, [this, n] { OnUseRda(n); });
    }

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    chain(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowValues();
    m_from[kEnergy]->setFocus();
}

// Replaces whatever the edits hold, in all rows, with the model's current texts.
void CIntakePreferenceDlg::ShowValues()
{
    const CIntakePreferenceModel::EditTexts texts = m_model.Texts();
    for (int n = CIntakePreferenceModel::kFirstNutrient; n <= CIntakePreferenceModel::kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        m_from[i]->setText(ToQString(n == kEnergy ? EnergyText(texts.from[i]) : texts.from[i]));
        m_to[i]->setText(ToQString(n == kEnergy ? EnergyText(texts.to[i]) : texts.to[i]));
    }
}

// The model's kilocalories in the shown unit, and a typed energy back to kilocalories (a text
// that is no number goes to the model as it is, which says what is wrong with it).
std::string CIntakePreferenceDlg::EnergyText(const std::string& kilocalories) const
{
    // Text that does not parse as an energy, such as an empty bound might be, is shown unchanged.
    const std::optional<int64_t> kcal = ParseEnergy(kilocalories, EnergyUnit::Kilocalorie);
    return kcal ? FormatEnergy(*kcal, m_energyUnit, false) : kilocalories;
}

std::string CIntakePreferenceDlg::TypedEnergy(const QString& text) const
{
    const std::optional<int64_t> kcal = ParseEnergy(text.toStdString(), m_energyUnit);
    // Only a number typed in kilojoules is rewritten: 8368 goes on as a whole number of
    // kilocalories near 2000. In kilocalories the text passes exactly as typed, so the model
    // judges the user's own spelling.
    return kcal && m_energyUnit == EnergyUnit::Kilojoule ? std::to_string(*kcal) : text.toStdString();
}

void CIntakePreferenceDlg::OnUseRda(int nutrient)
{
    m_model.UseRda(nutrient);
    ShowValues();
}

void CIntakePreferenceDlg::accept()
{
    CIntakePreferenceModel::EditTexts texts;
    for (int n = CIntakePreferenceModel::kFirstNutrient; n <= CIntakePreferenceModel::kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        texts.from[i] = n == kEnergy ? TypedEnergy(m_from[i]->text()) : m_from[i]->text().toStdString();
        texts.to[i] = n == kEnergy ? TypedEnergy(m_to[i]->text()) : m_to[i]->text().toStdString();
    }
    // A result from Ok names the bound it refused. The dialog then shows the message, selects that
    // edit's text for retyping and returns before QDialog::accept, which keeps it open with the
    // other entries intact. An empty result lets it close.
    if (const auto invalid = m_model.Ok(texts)) {
        MessageBox(this, CoreText(invalid->message, invalid->shown), QMessageBox::Ok, QMessageBox::Warning);
        // The nutrient indexes the edit arrays directly, so it must be 1 to 6; nutrient 3 with
        // isTo set leads to the "to" edit of carbohydrate.
        QLineEdit* edit = invalid->isTo ? toEdit(invalid->nutrient) : fromEdit(invalid->nutrient);
        edit->setFocus();
        edit->selectAll();
        return;
    }
    QDialog::accept();
}

}  // namespace corvane
