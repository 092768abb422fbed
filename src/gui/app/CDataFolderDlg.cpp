/*
 * Shows the data folder in use, opens it in the file manager and takes the user's choice of
 * another one. The dialog writes no setting itself: a pick that passes the write check is only
 * held in m_chosen, for the caller to read through ChosenFolder. m_folder stays as it was given,
 * so Open goes on showing the folder of the current run.
 */
#include "gui/controls/CoreText.h"
#include "gui/app/CDataFolderDlg.h"

#include "core/io/DataFolder.h"
#include "gui/app/FileDialogs.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/ToolDialogParts.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

CDataFolderDlg::CDataFolderDlg(const QString& folder, const QString& overriddenBy, QWidget* parent)
    : QDialog(parent), m_folder(folder)
{
    PrepareToolDialog(this, tr("Data Folder"));
    setWhatsThis(tr("<b>Data Folder</b><p>The folder of your personal foods (userfood.txt), the "
                    "trackers (wt.dat, dt.dat) and your dated days (days/). It is a plain folder: "
                    "copy it to back up your data.</p>"));
    auto* intro = new QLabel(tr("Your personal foods, the weight and diet trackers and your dated "
                                "days are kept in:"),
                             this);
    intro->setWordWrap(true);
    auto* path = new QLabel(QDir::toNativeSeparators(folder), this);
    path->setObjectName(QStringLiteral("folder"));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setWordWrap(true);
    if (!overriddenBy.isEmpty())
        m_state->setText(tr("This folder is set by %1, which goes before the folder chosen here.").arg(overriddenBy));
    auto* backup = new QLabel(tr("To back up your data, copy this folder."), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* change = buttons->addButton(tr("&Change..."), QDialogButtonBox::ActionRole);
    change->setObjectName(QStringLiteral("change"));
    QPushButton* open = buttons->addButton(tr("&Open in File Manager"), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("open"));
    connect(change, &QPushButton::clicked, this, &CDataFolderDlg::OnChange);
    // Create runs first so that a folder not made yet can exist before the file manager is asked
    // for it. Its result is dropped: opening is tried either way.
    connect(open, &QPushButton::clicked, this, [this] {
        (void)DataFolder(QFile::encodeName(m_folder).toStdString()).Create();
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
    });
    // Close has the reject role, so the dialog ends as rejected even after a successful pick.
    // Whether a folder was chosen shows in ChosenFolder, not in the dialog's result.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{intro, path, m_state, backup, buttons})
        layout->addWidget(widget);
}

void CDataFolderDlg::OnChange()
{
    // A second Change starts from the last accepted pick instead of the folder in use.
    const QString picked = GetDataFolderName(this, m_chosen.isEmpty() ? m_folder : m_chosen);
    if (picked.isEmpty())
        return;
    // The choice counts from the next start, which may have another working directory, so a
    // relative path would not do.
    const QString absolute = QDir(picked).absolutePath();
    // An empty string means the folder is usable. On an error m_chosen is left alone, so an
    // earlier accepted pick survives a refused one.
    const std::string error = EnsureWritableFolder(QFile::encodeName(absolute).toStdString());
    if (!error.empty()) {
        MessageBox(this,
                   tr("The folder %1 cannot be used for your data: %2.")
                       .arg(QDir::toNativeSeparators(absolute), CoreText(error)),
                   QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_chosen = absolute;
    m_state->setText(tr("Corvane uses %1 from its next start. Files already in the old folder stay "
                        "there; copy them over if you want to keep using them.")
                         .arg(QDir::toNativeSeparators(absolute)));
}

}  // namespace corvane
