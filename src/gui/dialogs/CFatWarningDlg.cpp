/*
 * Lets the user step a fat percentage up or down with a spin button and see the result in a label.
 * The model holds the level: a spin event reaches OnSpin, which asks the model to step and copies
 * its text back to the label. Accepting calls the model's Ok before the dialog closes.
 */
#include "gui/dialogs/CFatWarningDlg.h"

#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CFatWarningDlg::CFatWarningDlg(Profile& profile, QWidget* parent) : QDialog(parent), m_model(profile)
{
    PrepareToolDialog(this, tr("SET FAT WARNING LEVEL"));

    // The "99" is just a starting text; the end of the constructor replaces it with the model's
    // level.
    m_level = MakeValueField(this, QStringLiteral("99"), QStringLiteral("fatLevel"), IDC_FATLEVEL);
    auto* spin = MakeSpin(this, IDC_SPINFAT, QStringLiteral("IDC_SPINFAT"), tr("Fat warning percentage"));
    spin->SetNumProperty("Delay", CFatWarningModel::kSpinDelay);

    auto* text = new QGridLayout;
    text->addWidget(new QLabel(tr("Warn me when percentage of calories"), this), 0, 0, 1, 4);
    text->addWidget(new QLabel(tr("from fat exceeds"), this), 1, 0);
    text->addWidget(m_level, 1, 1);
    text->addWidget(spin, 1, 2);
    text->addWidget(new QLabel(QStringLiteral("%."), this), 1, 3);
    text->setColumnStretch(3, 1);

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(spin, ok);
    spin->setFocus();

    ControlEventMap events(this);
    events.bind(IDC_SPINFAT, kSpinDown, [this] { OnSpin(SpinStep::Down); });
    events.bind(IDC_SPINFAT, kSpinUp, [this] { OnSpin(SpinStep::Up); });
    m_level->setText(ToQString(m_model.LevelText()));
}

void CFatWarningDlg::OnSpin(SpinStep step)
{
    // When Spin returns false the label keeps its text.
    if (m_model.Spin(step)) {
        m_level->setText(ToQString(m_model.LevelText()));
    }
}

void CFatWarningDlg::accept()
{
    // Must come before QDialog::accept, which signals acceptance, so that listeners find the
    // model's Ok already done.
    m_model.Ok();
    QDialog::accept();
}

}  // namespace corvane
