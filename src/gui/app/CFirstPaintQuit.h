#pragma once

#include <QObject>

namespace corvane {

// A measuring aid: quits the application once the first diary window has been painted (or the
// main window, when no diary is to open), so start-up and opening can be timed from outside. It
// prints when ("first paint at 12345.678 ms", the monotonic clock), so the time until the window
// was painted can be told from the time the program takes to end.
class CFirstPaintQuit : public QObject {
    Q_OBJECT
public:
    CFirstPaintQuit(bool diaryExpected, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_diaryExpected;
    bool m_quitting = false;
};

}  // namespace corvane
