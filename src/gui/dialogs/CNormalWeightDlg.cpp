/*
 * Connects a height box with its spin button and two pairs of radio buttons to a calculation
 * model, and shows the resulting weight range after each input. The constructor creates the
 * controls, then connects their events, then sets the screen from the model's inputs. Typed
 * heights, spin steps and radio choices go into the model first, and the two Show functions then
 * write the model's state back to the screen. On OK, text still being typed is taken over before
 * the model's Ok() runs.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/CNormalWeightDlg.h"

#include "gui/dialogs/CQuantityEdit.h"

#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvane {

CNormalWeightDlg::CNormalWeightDlg(Profile& profile, QWidget* parent) : QDialog(parent), m_model(profile)
{
    PrepareToolDialog(this, tr("NORMAL WEIGHT"));
    CreateControls(StoredDisplayUnits(profile));
    BindEvents();

    // The handlers are already connected, so checking a button here runs its choice as well. That
    // does no harm because the choice is the one just read: with in.sex at Female, m_female is
    // checked and SetSex(Sex::Female) follows.
    const NormalWeightInputs& in = m_model.inputs();
    (in.sex == Sex::Female ? m_female : m_male)->setChecked(true);
    (in.ageGroup == AgeGroup::From19To34 ? m_young : m_older)->setChecked(true);
    ShowHeight();
    ShowRange();
}

void CNormalWeightDlg::CreateControls(const DisplayUnits& units)
{
    // The height shows in both units as it always did; it is typed in the chosen one.
    m_height = new CQuantityEdit(
        {Quantity::Height, {CNormalWeightModel::kMinHeight, CNormalWeightModel::kMaxHeight, 1}, units},
        tr("6'11\"   or   999 cm."), QStringLiteral("height"), IDC_HEIGHT, this);
    // The callback ignores the number it is given and asks the model, so the model must hold the
    // new height before the box is redrawn.
    m_height->SetShownText([this](int) { return CoreText(m_model.HeightShown()); });
    m_result = MakeValueField(this, tr("999 - 999 lbs.    or    999 - 999 kg."), QStringLiteral("result"), IDC_RESULT);
    auto* spin = MakeSpin(this, IDC_SPINHEIGHT, QStringLiteral("IDC_SPINHEIGHT"), tr("Height"));
    m_height->TakeTypingFrom(spin);
    spin->SetNumProperty("Delay", CNormalWeightModel::kSpinDelay);
    spin->SetNumProperty("SpinOrientation", CNormalWeightModel::kSpinOrientation);
    spin->SetNumProperty("ForeColor", CNormalWeightModel::kSpinForeColor);
    spin->SetNumProperty("BorderThickness", CNormalWeightModel::kSpinBorderThickness);
    spin->SetNumProperty("TdThickness", CNormalWeightModel::kSpinTdThickness);

    m_male = MakeRadio(this, tr("&Male"), QStringLiteral("male"), IDC_MALE);
    m_female = MakeRadio(this, tr("&Female"), QStringLiteral("female"), IDC_FEMALE);
    m_young = MakeRadio(this, QStringLiteral("19 - 34"), QStringLiteral("age19to34"), IDC_AGE19TO34);
    m_older = MakeRadio(this, tr("over 34"), QStringLiteral("over34"), IDC_OVER34);
    // Two groups, so each pair is exclusive on its own and the arrow keys move within it.
    for (const auto& pair : {std::pair{m_male, m_female}, std::pair{m_young, m_older}}) {
        // The dialog owns the groups, so the local pointers can go out of scope.
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }

    auto* heightLabel = new QLabel(tr("Your Height ( without shoes ):"), this);
    auto* sexes = new QHBoxLayout;
    sexes->addWidget(m_male);
    sexes->addWidget(m_female);
    sexes->addStretch(1);
    auto* ages = new QHBoxLayout;
    ages->addWidget(m_young);
    ages->addWidget(m_older);
    ages->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(heightLabel, 0, 0);
    grid->addWidget(m_height, 0, 1);
    grid->addWidget(spin, 0, 2);
    grid->addWidget(new QLabel(tr("Sex:"), this), 1, 0);
    grid->addLayout(sexes, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Age:"), this), 2, 0);
    grid->addLayout(ages, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Normal Weight ( without clothes ):"), this), 3, 0);
    grid->addWidget(m_result, 3, 1, 1, 2);

    QDialogButtonBox* buttons = MakeOkButtons(this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(spin, m_male);
    setTabOrder(m_male, m_female);
    setTabOrder(m_female, m_young);
    setTabOrder(m_young, m_older);
    setTabOrder(m_older, ok);
    // The spin button starts with the focus, yet a height can be typed at once, because
    // TakeTypingFrom passes digits on to the box.
    spin->setFocus();
}

void CNormalWeightDlg::BindEvents()
{
    ControlEventMap events(this);
    events.bind(IDC_SPINHEIGHT, kSpinDown, [this] { OnSpinHeight(SpinStep::Down); });
    events.bind(IDC_SPINHEIGHT, kSpinUp, [this] { OnSpinHeight(SpinStep::Up); });
    // Up and Down pressed in the height box take the same path as the spin button's two events.
    connect(m_height, &CQuantityEdit::stepRequested, this, &CNormalWeightDlg::OnSpinHeight);
    // The box redraws itself before it sends this signal, and at that moment its text still comes
    // from the model's old height. ShowHeight after SetHeight is what brings the new height to the
    // screen.
    connect(m_height, &CQuantityEdit::valueTyped, this, [this](int inches) {
        m_model.SetHeight(static_cast<uint16_t>(inches));
        ShowHeight();
        ShowRange();
    });

    const struct {
        QRadioButton* button;
        void (*choose)(CNormalWeightModel&);
    } choices[] = {
        {m_male, [](CNormalWeightModel& m) { m.SetSex(Sex::Male); }},
        {m_female, [](CNormalWeightModel& m) { m.SetSex(Sex::Female); }},
        {m_young, [](CNormalWeightModel& m) { m.SetAgeGroup(AgeGroup::From19To34); }},
        {m_older, [](CNormalWeightModel& m) { m.SetAgeGroup(AgeGroup::Over34); }},
    };
    // A change within a pair sends toggled twice, once with false and once with true. Going from
    // male to female therefore runs just SetSex(Sex::Female). The function pointer is copied into
    // the lambda because the choices array ends with this function.
    for (const auto& c : choices) {
        connect(c.button, &QRadioButton::toggled, this, [this, choose = c.choose](bool checked) {
            if (checked) {
                choose(m_model);
                ShowRange();
            }
        });
    }
}

void CNormalWeightDlg::OnSpinHeight(SpinStep step)
{
    // The height is redrawn when the model answers true, the range in either case.
    if (m_model.SpinHeight(step)) {
        ShowHeight();
    }
    ShowRange();
}

// ShowValue also records the number the box falls back to after a refused entry, which a plain
// setText would leave out of date.
void CNormalWeightDlg::ShowHeight() { m_height->ShowValue(m_model.inputs().height); }

void CNormalWeightDlg::ShowRange() { m_result->setText(CoreText(m_model.RangeShown())); }

void CNormalWeightDlg::accept()
{
    // A refused height has already shown its message and taken the focus back, so the dialog just
    // stays open and the model's Ok() is not reached.
    if (!TakeTypedTexts({m_height}))
        return;
    m_model.Ok();
    QDialog::accept();
}

}  // namespace corvane
