#include "gui/app/CDiaryWindow.h"

#include "core/diary/CVelDoc.h"
#include "gui/app/CDiaryListView.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FileDialogs.h"
#include "gui/dialogs/MessageBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace corvane {

CDiaryWindow::CDiaryWindow(std::unique_ptr<CVelDoc> document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("CDiaryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/corvane/icons/application-x-quillet30.svg")));
    setWidget(CreateDiaryView(*m_document, this));
    setWhatsThis(tr("<b>Diary window</b><p>One day of eating: six meals with the foods you ate "
                    "and their amounts. Save it as a .qvd file to keep the day.</p>"));
    UpdateTitle();
}

CDiaryWindow::~CDiaryWindow()
{
    // The view refers to the document: it goes first.
    delete widget();
}

CCommandTarget* CDiaryWindow::viewTarget() const
{
    return dynamic_cast<CCommandTarget*>(widget());
}

QString CDiaryWindow::DocumentTitle() const
{
    return QString::fromStdString(m_document->GetTitle());
}

void CDiaryWindow::UpdateTitle()
{
    setWindowTitle(DocumentTitle());
}

bool CDiaryWindow::SaveModified()
{
    if (!m_document->IsModified())
        return true;
    const QString question =
        QStringLiteral("Save Changes to %1?").arg(QString::fromStdString(m_document->GetPromptName()));
    switch (MessageBox(this, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                       QMessageBox::Question, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return DoSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CDiaryWindow::DoSave()
{
    const std::filesystem::path& path = m_document->GetPathName();
    if (path.empty())
        return DoSaveAs();
    return SaveTo(QString::fromStdString(path.string()));
}

bool CDiaryWindow::DoSaveAs()
{
    QString suggested;
    if (!m_document->GetPathName().empty())
        suggested = QString::fromStdString(m_document->GetPathName().string());
    else
        suggested = QDir::current().filePath(DocumentTitle() + QStringLiteral(".qvd"));
    const QString path = GetSaveDiaryFileName(this, suggested);
    if (path.isEmpty())
        return false;
    return SaveTo(QFileInfo(path).absoluteFilePath());
}

bool CDiaryWindow::SaveTo(const QString& path)
{
    const DocumentResult result = m_document->OnSaveDocument(path.toStdString());
    if (!result) {
        MessageBox(this, QString::fromStdString(result.message), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    UpdateTitle();
    emit documentSaved(path);
    return true;
}

bool CDiaryWindow::OnCommand(int id)
{
    switch (id) {
    case cmd::FileClose:
        close();
        return true;
    case cmd::FileSave:
        DoSave();
        return true;
    case cmd::FileSaveAs:
        DoSaveAs();
        return true;
    default:
        return false;
    }
}

bool CDiaryWindow::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case cmd::FileClose:
    case cmd::FileSave:
    case cmd::FileSaveAs:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

void CDiaryWindow::closeEvent(QCloseEvent* event)
{
    if (!SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace corvane
