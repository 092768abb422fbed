/*
 * Builds the common frame and controls of a modal tool dialog and shows two kinds of message box
 * over a dialog. PrepareToolDialog sets the dialog up and leaves a filter on it that waits for the
 * first polish, when title and layout are known, to make it as wide as its caption. The Make
 * functions return widgets owned by the parent passed in and leave placing them in a layout to the
 * caller. AgreeToReplaceFile blocks until answered, while ShowNoticeWhenShown returns at once and
 * shows its box from the event loop.
 */
#include "gui/controls/CoreText.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QRadioButton>

#include <QPushButton>

#include <QDialogButtonBox>

#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialog>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace corvane {

namespace {

// Dialogs of a fixed size take the size of their contents, which can be narrower than the
// caption; the window manager would then cut the caption. Before the first show, a spacer as wide
// as the caption joins the dialog's layout.
class CaptionWidthKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    // Works once per dialog: after the first polish that finds a layout, the filter removes and
    // deletes itself, so a later polish cannot add a second spacer.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Polish && dialog->layout()) {
            QLayout* layout = dialog->layout();
            const int needed = WidthForCaption(dialog->font(), dialog->windowTitle());
            const int missing = needed - layout->totalSizeHint().width();
            // Say the caption needs 300 pixels and the contents ask for 220: a row gets 80 more at
            // its end, while a column or grid gets a spacer of the full 300, since items stacked
            // there share one width.
            if (missing > 0) {
                // Beside the contents of a row, only what is missing; under those of a column, all.
                auto* row = qobject_cast<QBoxLayout*>(layout);
                const bool beside =
                    row && (row->direction() == QBoxLayout::LeftToRight || row->direction() == QBoxLayout::RightToLeft);
                auto* spacer = new QSpacerItem(beside ? missing : needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                    // rowCount() is one past the last row, so the spacer gets a new row and spans
                    // all columns without covering a cell.
                    grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
                } else {
                    layout->addItem(spacer);
                }
            }
            dialog->removeEventFilter(this);
            // Not a plain delete: this object is still running its own eventFilter and is used
            // again below.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void PrepareToolDialog(QDialog* dialog, const QString& caption)
{
    // The dialog owns the filter, so one that is never shown still frees it.
    dialog->installEventFilter(new CaptionWidthKeeper(dialog));
    dialog->setWindowTitle(caption);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // This replaces a style sheet set on the dialog earlier; the application's dialog colour
    // filter finds these rules here and adds nothing.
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
    // Leaves room for two more digits than `widest`: "2000" is measured as "200000".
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

bool AgreeToReplaceFile(QWidget* owner, const std::optional<std::string>& question, const TextTemplate& shown)
{
    // Without a question no box appears and the answer is true. Anything but Yes counts as a
    // refusal, so Enter on the default No returns false.
    return !question || MessageBox(owner, CoreText(*question, shown), QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Warning, QMessageBox::No) == QMessageBox::Yes;
}

void ShowNoticeWhenShown(QDialog* dialog, const std::string& notice, const TextTemplate& shown)
{
    if (!notice.empty()) {
        // Queued, so the message stands in front of the dialog rather than before it appears.
        QTimer::singleShot(0, dialog, [dialog, text = CoreText(notice, shown)] {
            MessageBox(dialog, text, QMessageBox::Ok, QMessageBox::Warning);
        });
    }
}

}  // namespace corvane
