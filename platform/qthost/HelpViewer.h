#pragma once

#include <QWidget>

class QTextBrowser;
struct HelpViewerTestSeam;

namespace pastimo {

// The help window: shows the HTML help page of a context id from the program folder. A link to
// a help page that is not in the program folder shows a short message in its place.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // Opens (or raises) the help window at the page of a context id; an unknown id shows the
    // contents page. A help window that was closed opens beside the window that asked, or
    // centred on it when there is no room beside it.
    static void showTopic(int contextId, QWidget *asking = nullptr);

private:
    // The tests find the help window, read the page it shows and its placement rule.
    friend struct ::HelpViewerTestSeam;

    // Where the help window's frame goes for an asking window's frame: beside it on the side
    // with room (right first), else centred on it; always inside the screen's free area.
    static QPoint placement(const QRect &asking, const QSize &help, const QRect &available);
    static HelpViewer *instance();
    // The page currently shown (also one that the missing-page message stands in for).
    QString currentPage() const { return m_page; }

    explicit HelpViewer(QWidget *parent = nullptr);
    // The bare file name of a context id's page.
    static QString pageName(int contextId);
    void openPage(const QString &bareName);
    // While a modal window is open the help window belongs to it, above it and within reach.
    void belongToModalWindow();
    QTextBrowser *m_browser;
    QString m_page;
};

} // namespace pastimo
