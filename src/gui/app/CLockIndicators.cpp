/*
 * Keeps three status bar panes in step with the keyboard's lock states. On the xcb platform it
 * opens an X display of its own, and Poll reads the indicators from it on a timer and shortly
 * after key presses. Without that display, the event filter flips the states itself from the lock
 * keys it sees. Both ways end in m_state (bit 0 Caps, bit 1 Num, bit 2 Scroll), which Show puts on
 * the panes.
 */
#include "gui/app/CLockIndicators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <dlfcn.h>

namespace corvane {

namespace {
// libX11 is loaded at run time, so the program neither links nor needs X11 on other platforms.
using OpenDisplayFn = void* (*)(const char*);
using CloseDisplayFn = int (*)(void*);
using GetIndicatorStateFn = int (*)(void*, unsigned, unsigned*);
constexpr unsigned kUseCoreKeyboard = 0x0100;
// Indicator bits of a standard X keyboard map.
constexpr unsigned kCapsBit = 1u << 0;
constexpr unsigned kNumBit = 1u << 1;
constexpr unsigned kScrollBit = 1u << 2;

QLabel* MakePane(QStatusBar* bar, const QString& text)
{
    auto* label = new QLabel(text, bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // The same text is measured for each pane, so all three share one minimum width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
    bar->addPermanentWidget(label);
    return label;
}
}  // namespace

CLockIndicators::CLockIndicators(QStatusBar* bar) : QObject(bar)
{
    m_caps = MakePane(bar, QStringLiteral("CAP"));
    m_num = MakePane(bar, QStringLiteral("NUM"));
    m_scroll = MakePane(bar, QStringLiteral("SCRL"));
    m_caps->setWhatsThis(tr("<b>CAP</b><p>Shown in black while Caps Lock is on.</p>"));
    m_num->setWhatsThis(tr("<b>NUM</b><p>Shown in black while Num Lock is on.</p>"));
    m_scroll->setWhatsThis(tr("<b>SCRL</b><p>Shown in black while Scroll Lock is on.</p>"));

    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        m_library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (m_library) {
            auto open = reinterpret_cast<OpenDisplayFn>(::dlsym(m_library, "XOpenDisplay"));
            m_getState = ::dlsym(m_library, "XkbGetIndicatorState");
            // The display is opened only when the query function was found too, so a non-null
            // m_display means Poll can use m_getState.
            if (open && m_getState)
                m_display = open(nullptr);
        }
    }
    if (m_display) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &CLockIndicators::Poll);
        timer->start(300);
        // Reads the states now instead of leaving the panes wrong until the first tick.
        Poll();
    }
    qApp->installEventFilter(this);
    // Needed even after Poll, which redraws only on a change: new labels are enabled and would
    // look lit while m_state is 0.
    Show();
}

CLockIndicators::~CLockIndicators()
{
    // The display goes first, since the function that closes it lives in the library unloaded
    // below.
    if (m_display && m_library) {
        if (auto close = reinterpret_cast<CloseDisplayFn>(::dlsym(m_library, "XCloseDisplay")))
            close(m_display);
    }
    if (m_library)
        ::dlclose(m_library);
}

void CLockIndicators::Poll()
{
    unsigned indicators = 0;
    auto getState = reinterpret_cast<GetIndicatorStateFn>(m_getState);
    // A result other than 0 is a failure; the panes then keep their last state.
    if (!getState || getState(m_display, kUseCoreKeyboard, &indicators) != 0)
        return;
    // Caps and Num lit give 1 | 2 = 3.
    unsigned state = 0;
    if (indicators & kCapsBit)
        state |= 1u;
    if (indicators & kNumBit)
        state |= 2u;
    if (indicators & kScrollBit)
        state |= 4u;
    if (state != m_state) {
        m_state = state;
        Show();
    }
}

bool CLockIndicators::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        watched->isWindowType()) {  // each key once: the window gets it before its widgets
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (m_display) {
            // Any key press triggers a reading, delayed so that the indicators can catch up with
            // the key.
            QTimer::singleShot(50, this, &CLockIndicators::Poll);
        } else {
            // Each press flips one bit: from 1, Num Lock gives 3, and pressing it again gives 1.
            // Auto-repeats are filtered out above because a held key would keep flipping it.
            if (key == Qt::Key_CapsLock)
                m_state ^= 1u;
            else if (key == Qt::Key_NumLock)
                m_state ^= 2u;
            else if (key == Qt::Key_ScrollLock)
                m_state ^= 4u;
            Show();
        }
    }
    return QObject::eventFilter(watched, event);
}

void CLockIndicators::Show()
{
    // As on a keyboard's lamps: the pane's text is dark while the lock is on, faint while off.
    const auto paint = [](QLabel* label, bool on) { label->setEnabled(on); };
    paint(m_caps, capsLock());
    paint(m_num, numLock());
    paint(m_scroll, scrollLock());
}

}  // namespace corvane
