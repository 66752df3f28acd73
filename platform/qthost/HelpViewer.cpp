#include "HelpViewer.h"

#include "FileAccess.h"

#include "PageReading.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace pastimo {

namespace {

// Whether a link's target is a help page of the program folder: a bare ".htm" file name. Such
// a link shows the page, or the missing-page message when the page is not there.
bool isHelpPageLink(const QUrl &target)
{
    if (!target.isLocalFile())
        return false;
    const QFileInfo file(target.toLocalFile());
    return file.suffix().compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0
        && QDir(file.absolutePath()) == QDir(ProgramFolder::path());
}

// The bare file name of the contents page.
QString contentsPage()
{
    return QStringLiteral("HelpContents.htm");
}

QString missingPageHtml()
{
    return QStringLiteral("<html><head><title>Pastimo Help</title></head><body>"
                          "<h2>Pastimo Help</h2>"
                          "<p>The help page for this topic is not available.</p>"
                          "<p><a href=\"%1\">Help Contents</a></p></body></html>")
        .arg(contentsPage());
}

// The help window's browser: pages come from the program folder by bare name, matched without
// regard to letter case as every file of the program is; a help page that is not there gives
// the missing-page message.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::HtmlResource || !isHelpPageLink(name))
            return QTextBrowser::loadResource(type, name);
        // A help page is a small page of text: a megabyte is far more than any holds.
        constexpr qint64 PageBytes = 1024 * 1024;
        const FileContent page
            = readFile(ProgramFolder::resolve(QFileInfo(name.toLocalFile()).fileName()), PageBytes);
        if (page.wasRead())
            return page.bytes;
        return missingPageHtml();
    }
};

} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new HelpBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Pastimo Help"));
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &source) {
        if (isHelpPageLink(source))
            m_page = QFileInfo(source.toLocalFile()).fileName();
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // A screen reader tells the user that the help window opened, and reads its page.
    readAsWindow(this);
    readAsDocument(m_browser);

    // Esc closes the help window.
    auto *close = new QAction(this);
    close->setObjectName(QStringLiteral("CloseHelp"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    resize(640, 560);
}

HelpViewer *HelpViewer::instance()
{
    static HelpViewer *viewer = new HelpViewer;
    return viewer;
}

QString HelpViewer::pageName(int contextId)
{
    return QStringLiteral("Help%1.htm").arg(contextId);
}

void HelpViewer::openPage(const QString &bareName)
{
    m_page = bareName;
    m_browser->setSearchPaths({ ProgramFolder::path() });
    m_browser->setSource(QUrl::fromLocalFile(QDir(ProgramFolder::path()).filePath(bareName)));
}

QPoint HelpViewer::placement(const QRect &asking, const QSize &help, const QRect &available)
{
    QPoint at(asking.center().x() - help.width() / 2, asking.center().y() - help.height() / 2);
    if (asking.right() + help.width() <= available.right())
        at.setX(asking.right() + 1);
    else if (asking.left() - help.width() >= available.left())
        at.setX(asking.left() - help.width());
    at.setX(qBound(
        available.left(), at.x(), qMax(available.left(), available.right() + 1 - help.width())));
    at.setY(qBound(
        available.top(), at.y(), qMax(available.top(), available.bottom() + 1 - help.height())));
    return at;
}

void HelpViewer::showTopic(int contextId, QWidget *asking)
{
    HelpViewer *viewer = instance();
    // The window that asked is the visible window of the program the request came from.
    QWidget *owner
        = asking && asking->isVisible() ? asking->window() : QApplication::activeWindow();
    if (owner == viewer)
        owner = nullptr;
    if (!viewer->isVisible() && owner) {
        const QScreen *screen = owner->screen();
        const QRect available = screen ? screen->availableGeometry() : owner->frameGeometry();
        // Before its first showing the window has no frame yet: the owner's frame margins
        // stand in for its own.
        const QSize frame
            = viewer->size() + (owner->frameGeometry().size() - owner->geometry().size());
        viewer->move(placement(owner->frameGeometry(), frame, available));
    }
    if (ProgramFolder::exists(pageName(contextId)))
        viewer->openPage(pageName(contextId));
    else if (ProgramFolder::exists(contentsPage()))
        viewer->openPage(contentsPage());
    else {
        viewer->m_page.clear();
        viewer->m_browser->setHtml(QStringLiteral(
            "<h2>Pastimo Help</h2><p>The help pages are missing from the program folder. "
            "Please re-install the program.</p>"));
    }
    viewer->belongToModalWindow();
    viewer->show();
    viewer->raise();
    // Asked of the window manager as well: a raise alone it may carry out late or not at all, and
    // help asked for from a modal window would then stay beneath it, out of reach.
    viewer->activateWindow();
}

void HelpViewer::belongToModalWindow()
{
    // A modal window blocks every window but itself and the windows that belong to it: help
    // asked for from it (or while it is open) must belong to it, or it would open beneath it
    // out of reach. Any other time the help window stands on its own.
    QWidget *modal = QApplication::activeModalWidget();
    QWindow *owner = modal && modal != this ? modal->window()->windowHandle() : nullptr;
    winId();
    QWindow *handle = windowHandle();
    if (!handle || handle->transientParent() == owner)
        return;
    // Whether a window is blocked is settled as it is shown: an open help window is shown anew
    // under its new owner.
    hide();
    handle->setTransientParent(owner);
}

} // namespace pastimo
