/*
 * Shows the help pages from the program's resources in a top-level window and picks the page that
 * suits a given widget. ShowTopic turns a page name into a resource address and loads it. Links
 * and the Back and Forward actions then move the browser directly, while the browser's signals
 * keep those actions and the window title in step. TopicForWidget needs no window: it returns a
 * page name in the form ShowTopic takes.
 */
#include "gui/app/CHelpWindow.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QHash>
#include <QKeySequence>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Ends in a slash because ShowTopic appends the page name as it is; CurrentTopic strips the same
// text again.
const QString kHelpRoot = QStringLiteral("qrc:/corvane/help/");
}

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Corvane Help"));
    setObjectName(QStringLiteral("CHelpWindow"));
    // At most nine tenths of the screen's free area, so it fits a small or highly scaled screen.
    QSize size(720, 640);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);

    m_browser = new QTextBrowser(this);
    // Links are followed inside this browser; none is passed on to the desktop's web browser.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    m_browser->setWhatsThis(tr("<b>Help text</b><p>Click an underlined link to go to that topic.</p>"));

    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(tr("&Back"), m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(tr("&Forward"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    bar->addSeparator();
    bar->addAction(tr("&Index"), this, [this] { ShowTopic(QStringLiteral("index.html")); });
    bar->addAction(tr("&Using Help"), this, [this] { ShowTopic(QStringLiteral("usinghelp.html")); });
    // There is no history to move through yet; from here on the two signals below set the state.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // The signal comes once the new page is loaded, so documentTitle() is already that page's
    // title.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(tr("Corvane Help - %1").arg(m_browser->documentTitle())); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);
}

void CHelpWindow::ShowTopic(const QString& page)
{
    m_browser->setSource(QUrl(kHelpRoot + page));
    // For a window that is already visible show() changes nothing, so the next two calls bring it
    // forward and ask for the focus.
    show();
    raise();
    activateWindow();
}

// Keeps an anchor, as in "diary.html#anchor"; empty until a page has been shown.
QString CHelpWindow::CurrentTopic() const { return m_browser->source().toString().remove(kHelpRoot); }

QString CHelpWindow::TopicForWidget(const QWidget* widget)
{
    // Built once, on the first call. The keys are class names without their namespace, matching
    // how the loop below shortens them.
    static const QHash<QString, QString> topics = {
        {QStringLiteral("CNormalWeightDlg"), QStringLiteral("desirableweight.html")},
        {QStringLiteral("CCaloricNeedDlg"), QStringLiteral("caloricneed.html")},
        {QStringLiteral("CCaloricExpenditureDlg"), QStringLiteral("expenditure.html")},
        {QStringLiteral("CBodyMassIndexDlg"), QStringLiteral("bmi.html")},
        {QStringLiteral("CTargetHeartRateDlg"), QStringLiteral("heartrate.html")},
        {QStringLiteral("CWeightTrackerDlg"), QStringLiteral("weighttracker.html")},
        {QStringLiteral("CDietTrackerDlg"), QStringLiteral("diettracker.html")},
        {QStringLiteral("CDaysReportDlg"), QStringLiteral("days.html")},
        {QStringLiteral("CGoToDayDlg"), QStringLiteral("days.html")},
        {QStringLiteral("CDataFolderDlg"), QStringLiteral("datafolder.html")},
        {QStringLiteral("CCaloricContentDlg"), QStringLiteral("diettracker.html")},
        {QStringLiteral("CWeightControlPlanDlg"), QStringLiteral("weightplan.html")},
        {QStringLiteral("CNutrientGraphDlg"), QStringLiteral("charts.html")},
        {QStringLiteral("CCaloricAnalysisDlg"), QStringLiteral("charts.html")},
        {QStringLiteral("CFatWarningDlg"), QStringLiteral("preferences.html")},
        {QStringLiteral("CIntakePreferenceDlg"), QStringLiteral("preferences.html")},
        {QStringLiteral("CAboutDlg"), QStringLiteral("mainwindow.html")},
        {QStringLiteral("CUnitsDlg"), QStringLiteral("units.html")},
        {QStringLiteral("CDiaryWindow"), QStringLiteral("diary.html")},
        {QStringLiteral("CVelView"), QStringLiteral("diary.html")},
        {QStringLiteral("QFileDialog"), QStringLiteral("files.html")},
        {QStringLiteral("QPageSetupDialog"), QStringLiteral("printing.html")},
        {QStringLiteral("QPrintDialog"), QStringLiteral("printing.html")},
    };
    // Walks from the widget out through its parents, so the nearest match wins: a button in a
    // listed dialog gets the dialog's page.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QString name = QString::fromLatin1(w->metaObject()->className());
        // For "corvane::CDiaryWindow" the last colon is at 8, so the name starts at 9. Without a
        // colon lastIndexOf gives -1, and mid(0) keeps the whole name.
        name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        const auto it = topics.constFind(name);
        if (it != topics.constEnd())
            return *it;
        // The object name is tried second, for a widget whose class is not in the table.
        const auto byObject = topics.constFind(w->objectName());
        if (byObject != topics.constEnd())
            return *byObject;
    }
    // Reached when no ancestor matches, and at once for a null widget.
    return QStringLiteral("mainwindow.html");
}

}  // namespace corvane
