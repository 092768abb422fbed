#pragma once

// The "CAP", "NUM" and "SCRL" panes of the status bar. The lock states come from the X server's
// keyboard indicators where the program runs on X11; elsewhere they follow the lock keys pressed
// while the program has the focus.

#include <QObject>

class QLabel;
class QStatusBar;

namespace corvane {

class CLockIndicators : public QObject {
    Q_OBJECT
public:
    explicit CLockIndicators(QStatusBar* bar);
    ~CLockIndicators() override;

    bool capsLock() const { return m_state & 1u; }
    bool numLock() const { return m_state & 2u; }
    bool scrollLock() const { return m_state & 4u; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    void Show();

    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
    unsigned m_state = 0;
    void* m_library = nullptr;
    void* m_display = nullptr;
    void* m_getState = nullptr;
};

}  // namespace corvane
