#include "gui/app/CFirstPaintQuit.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace corvane {

CFirstPaintQuit::CFirstPaintQuit(bool diaryExpected, QObject* parent) : QObject(parent), m_diaryExpected(diaryExpected)
{
    qApp->installEventFilter(this);
}

bool CFirstPaintQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_quitting && event->type() == QEvent::Paint && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        const bool wanted = m_diaryExpected ? widget->inherits("corvane::CVelView")
                                            : qobject_cast<const QMainWindow*>(widget->window()) != nullptr;
        if (wanted) {
            m_quitting = true;
            // Queued: the paint this event starts, and the rest of the window's, finish first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace corvane
