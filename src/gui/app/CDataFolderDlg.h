#pragma once

// Options > Data Folder: where the user's files are, another folder for the next start, and a
// way to open the folder in the file manager.

#include <QDialog>
#include <QString>

class QLabel;

namespace corvane {

class CDataFolderDlg : public QDialog {
    Q_OBJECT
public:
    // `folder` is the folder in use; `overriddenBy` names what chose it over the profile
    // ("--data-dir", "CORVANE_DATA_DIR"), empty when the profile's choice counts.
    CDataFolderDlg(const QString& folder, const QString& overriddenBy, QWidget* parent = nullptr);

    // The folder the user picked with Change (checked to be usable), empty when none.
    const QString& ChosenFolder() const { return m_chosen; }

    // Change...: asks for a folder; a folder that cannot be created or written is refused with
    // its reason.
    void OnChange();

private:
    QString m_folder;
    QString m_chosen;
    QLabel* m_state = nullptr;
};

}  // namespace corvane
