/*
 * Sends synthetic mouse and key input to a spin button and a 3-D button and checks which control
 * events come out, then checks the flood bar of a panel through its properties and its painted
 * pixels. The button tests build a SpinDialog, whose handlers append one word per event to a log,
 * so comparing the log checks the order and the number of events together. The panel tests need no
 * dialog, but they call App() before constructing the panel because a widget needs the application
 * first.
 */
#include "gui/controls/C3DButton.h"
#include "gui/controls/C3DPanel.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/ControlEvents.h"
#include "gui/controls/QtApp.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr int kSpinId = 161;
constexpr int kButtonId = 1241;

// A dialog with one spin button beside a value field and one 3-D button, handlers bound the way
// the tool dialogs bind them.
struct SpinDialog : testing_support::AppFirst, QDialog {
    // The constructor builds the controls, gives them their ids and then binds the handlers.
    // AttachBuddy ties the field to the spin button, which is what lets arrow keys typed in the
    // field spin.
    SpinDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        spin = new CSpinButton(this);
        spin->SetControlId(kSpinId);
        spin->AttachBuddy(edit);
        button = new C3DButton(QStringLiteral("Use RDA"), this);
        button->SetControlId(kButtonId);
        layout->addWidget(edit);
        layout->addWidget(spin);
        layout->addWidget(button);
        // Handlers are bound by control id, so both ids are set above before this point.
        // ControlEvents::bind returns false for an id that no control has, and the expectations
        // here would report a failed binding before a test runs into an empty log.
        EXPECT_TRUE(events.bind(kSpinId, kSpinUp, [this] { log.push_back("up"); }));
        EXPECT_TRUE(events.bind(kSpinId, kSpinDown, [this] { log.push_back("down"); }));
        EXPECT_TRUE(events.bind(kButtonId, kClick, [this] { log.push_back("click"); }));
        resize(200, 200);
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    ControlEventMap events{this};
    // These pointers do not own the widgets. Each widget has the dialog as its Qt parent and is
    // deleted by it.
    QLineEdit* edit;
    CSpinButton* spin;
    C3DButton* button;
    std::vector<std::string> log;
};

// The point lies in the middle of the upper half: for a height of 40, y is 10 here and 30 in
// DownArrow. Both helpers fit the vertical orientation; the horizontal test works out its own
// points.
QPoint UpArrow(const CSpinButton& s) { return QPoint(s.width() / 2, s.height() / 4); }
// The multiplication has to come before the division, since 3 / 4 alone is 0 in integer
// arithmetic.
QPoint DownArrow(const CSpinButton& s) { return QPoint(s.width() / 2, s.height() * 3 / 4); }

// Registering a name a second time in another case returns the number it already has, so SPINUP
// and spinup are one event. An unregistered name is looked up as -1, while registered ones give
// numbers from 0 up.
TEST(ControlEventRegistry, NamesAreRegisteredOnceWithoutRegardToCase)
{
    RegisterStandardControlEvents();
    const int up = FindControlEvent("SPINUP");
    EXPECT_GE(up, 0);
    EXPECT_EQ(RegisterControlEvent("spinup"), up);
    EXPECT_GE(FindControlEvent("SPINDOWN"), 0);
    EXPECT_GE(FindControlEvent("CLICK"), 0);
    EXPECT_NE(FindControlEvent("SPINDOWN"), up);
    EXPECT_EQ(FindControlEvent("NOSUCHEVENT"), -1);
}

// An id that is not in the dialog makes bind return false, while FindControl still resolves a
// known id to the very widget that was given it.
TEST(ControlEventBinding, UnknownControlIdBindsNothing)
{
    SpinDialog d;
    EXPECT_FALSE(ControlEvents::bind(&d, 9999, kSpinUp, [] {}));
    EXPECT_EQ(ControlEvents::FindControl(&d, kSpinId), d.spin);
}

TEST(CSpinButton, ClickOnEachArrowRaisesItsEventOnce)
{
    SpinDialog d;
    d.show();
    d.spin->SetNumProperty("Delay", 50);
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, UpArrow(*d.spin));
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, DownArrow(*d.spin));
    EXPECT_EQ(d.log, (std::vector<std::string>{"up", "down"}));
}

// With SpinOrientation at 1 the arrows lie side by side. The clicks land 3 pixels inside the right
// and left edges at half height, and the right one must log "up".
TEST(CSpinButton, HorizontalOrientationPutsUpOnTheRight)
{
    SpinDialog d;
    d.spin->SetNumProperty("SpinOrientation", 1);
    d.spin->resize(d.spin->sizeHint());
    d.show();
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, QPoint(d.spin->width() - 3, d.spin->height() / 2));
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, QPoint(3, d.spin->height() / 2));
    EXPECT_EQ(d.log, (std::vector<std::string>{"up", "down"}));
}

// A press raises one event at once, then nothing until the initial pause has passed, then one per
// Delay until release.
TEST(CSpinButton, HoldingAnArrowRepeatsEveryDelayAfterTheFirstPause)
{
    SpinDialog d;
    d.show();
    d.spin->SetNumProperty("Delay", 50);
    QTest::mousePress(d.spin, Qt::LeftButton, {}, UpArrow(*d.spin));
    EXPECT_EQ(d.Count("up"), 1);  // at once
    QTest::qWait(CSpinButton::InitialRepeatPause() / 2);
    EXPECT_EQ(d.Count("up"), 1);  // no repeat before the pause
    // Pause plus about six intervals: a loaded machine's timers may skip ticks, never add them.
    QTest::qWait(CSpinButton::InitialRepeatPause() / 2 + 6 * 50 + 25);
    // The second wait ends about 325 ms after the pause. If the first repeat comes as the pause
    // ends and others follow at 50 to 300 ms, that makes 7 repeats plus the initial event, 8 in
    // all and below the limit of 9. The lower limit asks for a single repeat, which tolerates a
    // slow machine.
    const int held = d.Count("up");
    EXPECT_GE(held, 2);
    EXPECT_LE(held, 9);
    QTest::mouseRelease(d.spin, Qt::LeftButton, {}, UpArrow(*d.spin));
    // 200 ms covers four delays of 50, long enough for a timer that was still running to change
    // the count.
    QTest::qWait(200);
    EXPECT_EQ(d.Count("up"), held);  // release stops the repeat
    EXPECT_EQ(d.Count("down"), 0);
}

TEST(CSpinButton, KeysOnTheButtonAndOnItsValueFieldSpin)
{
    SpinDialog d;
    d.show();
    d.spin->setFocus();
    QTest::keyClick(d.spin, Qt::Key_Up);
    QTest::keyClick(d.spin, Qt::Key_Down);
    QTest::keyClick(d.edit, Qt::Key_Up);
    QTest::keyClick(d.edit, Qt::Key_Up);
    QTest::keyClick(d.edit, Qt::Key_Down);
    QTest::keyClick(d.edit, Qt::Key_Left);  // text cursor, not a spin
    // The digits must reach the field as text, which shows that the spin button takes the up and
    // down keys from its buddy and leaves typing alone.
    QTest::keyClicks(d.edit, QStringLiteral("12"));
    EXPECT_EQ(d.log, (std::vector<std::string>{"up", "down", "up", "up", "down"}));
    EXPECT_EQ(d.edit->text(), QStringLiteral("12"));
}

// Disabling the spin button silences its field as well: the Up key sent to the still enabled edit
// must not log anything.
TEST(CSpinButton, DisabledButtonRaisesNothing)
{
    SpinDialog d;
    d.show();
    d.spin->setEnabled(false);
    QTest::mouseClick(d.spin, Qt::LeftButton, {}, UpArrow(*d.spin));
    QTest::keyClick(d.edit, Qt::Key_Up);
    EXPECT_TRUE(d.log.empty());
}

TEST(CSpinButton, PropertiesReadBackAndUnknownNamesAreIgnored)
{
    SpinDialog d;
    struct Case {
        const char* name;
        long set;
        long read;
    } cases[] = {
        {"Delay", 150, 150},
        {"delay", 0, 10},  // too short a delay would flood the dialog
        {"SpinOrientation", 1, 1},
        {"BorderThickness", 1, 1},
        {"TdThickness", 2, 2},
        {"TdThickness", 99, 8},
        {"ForeColor", 0x00FF00FF, 0x00FF00FF},
        {"NoSuchProperty", 5, 0},
    };
    // The cases run in order on one control, and the value left by one stays for the next. Values
    // out of range are clamped, not refused: a delay of 0 reads back as 10 and a thickness of 99
    // as 8. An unknown name reads as 0.
    for (const Case& c : cases) {
        d.spin->SetNumProperty(c.name, c.set);
        EXPECT_EQ(d.spin->GetNumProperty(c.name), c.read) << c.name;
    }
    // Delay still holds the 10 left by the "delay" case, which also shows that names match without
    // regard to case. The text "9" must leave it unchanged.
    d.spin->SetTextProperty("Delay", QStringLiteral("9"));  // texts are not numbers
    EXPECT_EQ(d.spin->GetNumProperty("Delay"), 10);
}

// The caption keeps its ampersand, which Qt uses as the mnemonic marker. One mouse click and one
// Space on the focused button give two events; after Enabled is set to 0 a further click must
// leave the count at 2.
TEST(C3DButton, ClickMouseAndKeyboardRaiseClick)
{
    SpinDialog d;
    d.show();
    d.button->SetTextProperty("Caption", QStringLiteral("&Use RDA"));
    EXPECT_EQ(d.button->text(), QStringLiteral("&Use RDA"));
    QTest::mouseClick(d.button, Qt::LeftButton);
    d.button->setFocus();
    QTest::keyClick(d.button, Qt::Key_Space);
    EXPECT_EQ(d.Count("click"), 2);
    d.button->SetNumProperty("Enabled", 0);
    QTest::mouseClick(d.button, Qt::LeftButton);
    EXPECT_EQ(d.Count("click"), 2);
}

TEST(C3DPanel, FloodPercentKeepsItsValueAndColourTakesLowByteAsRed)
{
    testing_support::App();
    C3DPanel panel;
    // Above 100 the text tells the real share (the bar stops at the frame).
    const struct {
        long set;
        long read;
    } percents[] = {{73, 73}, {0, 0}, {100, 100}, {-5, 0}, {131, 131}, {2147483647L, 32767}};
    // Negative input becomes 0 and very large input is capped at 32767, but 131 is kept. The
    // accessible description must follow the stored value, so -5 reads "0%".
    for (const auto& c : percents) {
        panel.SetNumProperty("FloodPercent", c.set);
        EXPECT_EQ(panel.GetNumProperty("FloodPercent"), c.read) << c.set;
        EXPECT_EQ(panel.accessibleDescription().toStdString(), std::to_string(c.read) + "%") << c.set;
    }
    // The low byte is red, the next one green and the third blue, so 0x0000FFFF is full red plus
    // full green, which is yellow.
    panel.SetNumProperty("FloodColor", 0x0000FFFF);
    EXPECT_EQ(panel.FloodColor(), QColor(255, 255, 0));
    panel.SetNumProperty("FloodColor", 0x000000FF);
    EXPECT_EQ(panel.FloodColor(), QColor(255, 0, 0));
    panel.SetNumProperty("FloodColor", 0x0000FF00);
    EXPECT_EQ(panel.FloodColor(), QColor(0, 255, 0));
}

// At 200 pixels wide, 25 percent ends near x = 50, so the samples at 10 and 45 must show the flood
// colour and those at 60 and 190 must not. Row 12 is the middle of the 24 pixel height.
TEST(C3DPanel, BarCoversItsShareOfTheWidth)
{
    testing_support::App();
    C3DPanel panel;
    panel.resize(200, 24);
    panel.SetNumProperty("BevelWidth", 0);
    panel.SetNumProperty("FloodShowPct", 0);
    panel.SetNumProperty("FloodColor", 0x0000FF00);
    panel.SetNumProperty("FloodPercent", 25);
    const QImage img = panel.grab().toImage();
    EXPECT_EQ(QColor(img.pixel(10, 12)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(img.pixel(45, 12)), QColor(0, 255, 0));
    EXPECT_NE(QColor(img.pixel(60, 12)), QColor(0, 255, 0));
    EXPECT_NE(QColor(img.pixel(190, 12)), QColor(0, 255, 0));

    // The value stays above 100, yet the bar fills the panel up to its last column, x = 199.
    panel.SetNumProperty("FloodPercent", 131);
    const QImage full = panel.grab().toImage();
    EXPECT_EQ(QColor(full.pixel(190, 12)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(full.pixel(199, 12)), QColor(0, 255, 0));
}

}  // namespace
}  // namespace corvane
