#include "HelpViewer.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pastimo {

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Pastimo Help"));
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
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

QString HelpViewer::contentsPage()
{
    return QStringLiteral("HelpContents.htm");
}

void HelpViewer::openPage(const QString &bareName)
{
    m_page = bareName;
    m_browser->setSearchPaths({ ProgramFolder::path() });
    m_browser->setSource(QUrl::fromLocalFile(ProgramFolder::resolve(bareName)));
}

void HelpViewer::showTopic(int contextId, QWidget *)
{
    HelpViewer *viewer = instance();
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
    viewer->show();
    viewer->raise();
}

} // namespace pastimo
