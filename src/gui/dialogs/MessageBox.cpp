#include "gui/dialogs/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <deque>

namespace corvane {

namespace {

struct MessageBoxHooks {
    std::deque<QMessageBox::StandardButton> answers;
    QString lastText;
    QString lastCaption;
    QStringList log;
};

MessageBoxHooks& Hooks()
{
    static MessageBoxHooks hooks;
    return hooks;
}

}  // namespace

QString MessageBoxCaption()
{
    return QStringLiteral("Quillet Nutrition Series");
}

int WidthForCaption(const QFont& font, const QString& caption)
{
    // Title bars commonly use a bold face; leave room for the window icon and three buttons.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

int MessageBoxMinimumWidth(const QFont& font) { return WidthForCaption(font, MessageBoxCaption()); }

QMessageBox::StandardButton MessageBox(QWidget* parent, const QString& text,
                                       QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                       QMessageBox::StandardButton defaultButton)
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
    MessageBoxHooks& hooks = Hooks();
    hooks.lastText = text;
    hooks.lastCaption = MessageBoxCaption();
    hooks.log.append(text);
    if (!hooks.answers.empty()) {
        const QMessageBox::StandardButton answer = hooks.answers.front();
        hooks.answers.pop_front();
        return answer;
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
    return QStringLiteral(
        "QDialog, QMessageBox { background-color: #ffffff; color: #0000ff; }"
        "QDialog QLabel, QDialog QCheckBox, QDialog QRadioButton, QDialog QGroupBox,"
        " QMessageBox QLabel { color: #0000ff; }");
}

void ApplyDialogColors()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QString user = app->styleSheet();
    if (user.contains(DialogStyleSheet()))
        return;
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
    Hooks().answers.push_back(answer);
}

void ClearMessageBoxAnswers()
{
    Hooks().answers.clear();
}

int PendingMessageBoxAnswers()
{
    return static_cast<int>(Hooks().answers.size());
}

QString LastMessageBoxText()
{
    return Hooks().lastText;
}

QString LastMessageBoxCaption()
{
    return Hooks().lastCaption;
}

QStringList MessageBoxLog()
{
    return Hooks().log;
}

void ClearMessageBoxLog()
{
    Hooks().log.clear();
}

}  // namespace test_hooks

}  // namespace corvane
