#pragma once

// A diary window: the child frame of the main window that owns one open diary document and
// shows it in its view. Closing the window ends the document.

#include "gui/app/CCommandTarget.h"

#include <QMdiSubWindow>

#include <memory>

namespace corvane {

class CVelDoc;

class CDiaryWindow : public QMdiSubWindow, public CCommandTarget {
    Q_OBJECT
public:
    explicit CDiaryWindow(std::unique_ptr<CVelDoc> document, QWidget* parent = nullptr);
    ~CDiaryWindow() override;

    CVelDoc& document() { return *m_document; }
    const CVelDoc& document() const { return *m_document; }
    // The view shown in the window (the content widget).
    QWidget* view() const { return widget(); }
    // The view's part of the routing chain, or nullptr while the view answers no commands.
    CCommandTarget* viewTarget() const;

    // Title of the document as the window and the main window show it.
    QString DocumentTitle() const;
    // Asks "Save Changes to ...?" when the document is modified; false when the user cancels or
    // the save fails, so that the window must stay open.
    bool SaveModified();
    // Save (57603) and Save As (57604); false when nothing was saved.
    bool DoSave();
    bool DoSaveAs();
    // Updates the window title after a change of the document's name.
    void UpdateTitle();

    // The document and frame commands: Close, Save, Save As.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

signals:
    // The document got a file name (Save As): the recent file list takes it.
    void documentSaved(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool SaveTo(const QString& path);

    std::unique_ptr<CVelDoc> m_document;
};

}  // namespace corvane
