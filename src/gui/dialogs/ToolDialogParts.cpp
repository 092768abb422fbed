#include "gui/dialogs/ToolDialogParts.h"

#include <QRadioButton>

#include <QPushButton>

#include <QDialogButtonBox>

#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace corvane {

void PrepareToolDialog(QDialog* dialog, const QString& caption)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setStyleSheet(DialogStyleSheet());
    dialog->setModal(true);
}

QLabel* MakeValueField(QWidget* parent, const QString& widest, const QString& objectName, int controlId)
{
    auto* field = new QLabel(widest, parent);
    field->setObjectName(objectName);
    field->setProperty("controlId", controlId);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(widest + QStringLiteral("00")));
    return field;
}

CSpinButton* MakeSpin(QWidget* parent, int controlId, const QString& objectName, const QString& accessibleName)
{
    auto* spin = new CSpinButton(parent);
    spin->SetControlId(controlId);
    spin->setObjectName(objectName);
    spin->setAccessibleName(accessibleName);
    return spin;
}

QDialogButtonBox* MakeOkButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& text, const QString& objectName, int controlId)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(objectName);
    radio->setProperty("controlId", controlId);
    return radio;
}

bool AgreeToReplaceFile(QWidget* owner, const std::optional<std::string>& question)
{
    return !question || MessageBox(owner, QString::fromStdString(*question), QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Warning, QMessageBox::No) == QMessageBox::Yes;
}

void ShowNoticeWhenShown(QDialog* dialog, const std::string& notice)
{
    if (!notice.empty()) {
        // Queued, so the message stands in front of the dialog rather than before it appears.
        QTimer::singleShot(0, dialog, [dialog, notice] {
            MessageBox(dialog, QString::fromStdString(notice), QMessageBox::Ok, QMessageBox::Warning);
        });
    }
}

}  // namespace corvane
