#pragma once

// The program's help: HTML pages from the resources in a browser window with Back, Forward,
// Index and Using Help.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace corvane {

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows `page` (e.g. "diary.html", optionally with "#anchor").
    void ShowTopic(const QString& page);
    QString CurrentTopic() const;

    // The help page for a window or dialog, from its class name ("diary.html" for a diary window).
    static QString TopicForWidget(const QWidget* widget);

private:
    QTextBrowser* m_browser;
};

}  // namespace corvane
