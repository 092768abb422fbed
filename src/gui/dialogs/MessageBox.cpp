#include "gui/dialogs/MessageBox.h"

#include "gui/controls/DialogStandIns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace corvane {

QString MessageBoxCaption() { return QStringLiteral("Quillet Nutrition Series"); }

int WidthForCaption(const QFont& font, const QString& caption)
{
    // Title bars commonly use a bold face; leave room for the window icon and three buttons.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

int MessageBoxMinimumWidth(const QFont& font) { return WidthForCaption(font, MessageBoxCaption()); }

QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton)
{
    QList<QPair<QMessageBox::StandardButton, QString>> labels;
    for (unsigned bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons & bit)
            labels.append({static_cast<QMessageBox::StandardButton>(bit), QString()});
    }
    return MessageBox(parent, text, labels, icon, defaultButton);
}

QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text,
                                       const QList<QPair<QMessageBox::StandardButton, QString>>& labels,
                                       QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton)
{
    if (const std::optional<QMessageBox::StandardButton> answer = AnswerMessageBox(MessageBoxCaption(), text)) {
        return *answer;
    }

    QMessageBox::StandardButtons buttons;
    for (const auto& [button, label] : labels)
        buttons |= button;
    QMessageBox box(icon, MessageBoxCaption(), text, buttons, parent);
    for (const auto& [button, label] : labels) {
        if (!label.isEmpty())
            box.button(button)->setText(label);
    }
    // A box as narrow as a short text would have its caption cut by the window manager.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(MessageBoxMinimumWidth(box.font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Without a parent the box would float free of the main window; keep it above the program.
    box.setWindowModality(Qt::ApplicationModal);
    const int result = box.exec();
    return static_cast<QMessageBox::StandardButton>(result);
}

QString DialogStyleSheet()
{
    // Only colours are set, so buttons and edits keep the platform style's shapes.
    return QStringLiteral("QDialog, QMessageBox { background-color: #ffffff; color: #0000ff; }"
                          "QDialog QLabel, QDialog QCheckBox, QDialog QRadioButton, QDialog QGroupBox,"
                          " QMessageBox QLabel { color: #0000ff; }");
}

namespace {

// Gives each dialog the dialog colours as it is first polished. A style sheet on the whole
// application would put every widget of the main window and the diary windows through the style
// sheet engine, for rules that only dialogs match: that made the start several milliseconds
// slower and every paint a little slower.
class DialogColorsFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // With a style sheet of the user's on the application, ours is in it (see below).
        if (event->type() == QEvent::Polish && watched->isWidgetType() && qApp->styleSheet().isEmpty()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            // Ours first, so that a dialog's own rules win wherever both say something.
            if (dialog && !dialog->styleSheet().contains(DialogStyleSheet()))
                dialog->setStyleSheet(DialogStyleSheet() + QLatin1Char('\n') + dialog->styleSheet());
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ApplyDialogColors()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QString user = app->styleSheet();
    if (user.contains(DialogStyleSheet()))
        return;
    if (user.isEmpty()) {
        const QString name = QStringLiteral("corvaneDialogColors");
        if (!app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
            auto* filter = new DialogColorsFilter(app);
            filter->setObjectName(name);
            app->installEventFilter(filter);
        }
        return;
    }
    // "-stylesheet FILE" arrives as "file:///" and the path: read the file, since rules cannot be
    // appended to a path.
    const QString filePrefix = QStringLiteral("file:///");
    if (user.startsWith(filePrefix)) {
        QFile file(user.mid(filePrefix.size()));
        user = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Ours first, so that the user's own rules win wherever both say something.
    app->setStyleSheet(DialogStyleSheet() + QLatin1Char('\n') + user);
}

namespace test_hooks {

void PushMessageBoxAnswer(QMessageBox::StandardButton answer)
{
    TestDialogStandIns().messageBoxAnswers.push_back(answer);
}

void ClearMessageBoxAnswers() { TestDialogStandIns().messageBoxAnswers.clear(); }

int PendingMessageBoxAnswers() { return static_cast<int>(TestDialogStandIns().messageBoxAnswers.size()); }

QString LastMessageBoxText() { return TestDialogStandIns().lastMessageBoxText; }

QString LastMessageBoxCaption() { return TestDialogStandIns().lastMessageBoxCaption; }

QStringList MessageBoxLog() { return TestDialogStandIns().messageBoxLog; }

void ClearMessageBoxLog() { TestDialogStandIns().messageBoxLog.clear(); }

}  // namespace test_hooks

}  // namespace corvane
