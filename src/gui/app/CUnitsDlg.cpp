/*
 * Shows three drop-down lists for the units of energy, body weight and height, filled from the
 * units passed in, and gives the selection back as a DisplayUnits value. The dialog stores nothing
 * itself: the caller runs it, checks that it was accepted and then reads Chosen. Position 0 or 1
 * in each list stands for the unit, so the constructor and Chosen must agree on the order of the
 * texts.
 */
#include "gui/app/CUnitsDlg.h"

#include "gui/dialogs/ToolDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The parent owns the list box. The current index must be set after the texts are added, since an
// empty box has no entry to select.
QComboBox* MakeChoice(QWidget* parent, const QString& objectName, const QStringList& texts, int current)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(texts);
    box->setCurrentIndex(current);
    return box;
}

}  // namespace

CUnitsDlg::CUnitsDlg(const DisplayUnits& units, QWidget* parent) : QDialog(parent)
{
    PrepareToolDialog(this, tr("Units"));
    setWhatsThis(tr("<b>Units</b><p>The units Corvane shows and takes energy, body weight and "
                    "height in. Your diaries, trackers and settings keep their values as before, "
                    "whichever units you choose.</p>"));
    m_energy = MakeChoice(this, QStringLiteral("energy"), {tr("Kilocalories (kcal)"), tr("Kilojoules (kJ)")},
                          units.energy == EnergyUnit::Kilojoule ? 1 : 0);
    m_weight = MakeChoice(this, QStringLiteral("weight"), {tr("Pounds (lb)"), tr("Kilograms (kg)")},
                          units.weight == WeightUnit::Kilogram ? 1 : 0);
    m_height = MakeChoice(this, QStringLiteral("height"), {tr("Feet and inches (ft/in)"), tr("Centimetres (cm)")},
                          units.height == HeightUnit::Centimetre ? 1 : 0);

    // The form makes each label the buddy of its field, so the letter marked with & moves the
    // focus to that list.
    auto* form = new QFormLayout;
    form->addRow(tr("&Energy:"), m_energy);
    form->addRow(tr("Body &weight:"), m_weight);
    form->addRow(tr("&Height:"), m_height);
    auto* note = new QLabel(tr("1 kcal = 4.184 kJ, 1 lb = 0.454 kg, 1 in = 2.54 cm. Files keep "
                               "their own units."),
                            this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

// With position 1 in the energy list and 0 in the others this gives Kilojoule, Pound and
// FeetInches. Any position other than 1 yields the first unit.
DisplayUnits CUnitsDlg::Chosen() const
{
    DisplayUnits units;
    units.energy = m_energy->currentIndex() == 1 ? EnergyUnit::Kilojoule : EnergyUnit::Kilocalorie;
    units.weight = m_weight->currentIndex() == 1 ? WeightUnit::Kilogram : WeightUnit::Pound;
    units.height = m_height->currentIndex() == 1 ? HeightUnit::Centimetre : HeightUnit::FeetInches;
    return units;
}

}  // namespace corvane
