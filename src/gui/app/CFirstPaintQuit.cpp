#include "gui/app/CFirstPaintQuit.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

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
            // The time is the monotonic clock's, for a measuring program started just before.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first paint at %.3f ms\n", std::chrono::duration<double, std::milli>(now).count());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace corvane
