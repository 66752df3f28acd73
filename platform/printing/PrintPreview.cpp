#include "PrintPreview.h"

#include "Host.h"
#include "PrintJob.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include <utility>

namespace pastimo {

namespace {

// A frame drawn over the preview's edge while the page area has the keyboard focus: the page
// itself shows no sign of it. It lets every click through.
class FocusMark : public QWidget
{
public:
    explicit FocusMark(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Two pixels in the highlight colour, and inside them a line in the text colour that
        // stands out from the grey around the page.
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

} // namespace

bool paintDocument(QPrinter &printer, const PrintDocument &document, bool guideLines)
{
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int pages = std::max(1, document.pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        const QRectF full = printer.pageLayout().fullRectPixels(printer.resolution());
        document.paintPage(painter, i, QRectF(0, 0, full.width(), full.height()), guideLines);
    }
    return painter.end();
}

PrintPreview::PrintPreview(const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("Print preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_focusMark = new FocusMark(this);
    m_focusMark->setObjectName(objectName + QStringLiteral("_focus"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const bool onPage = now && m_view && m_view->isAncestorOf(now);
        if (onPage) {
            m_focusMark->setGeometry(rect());
            m_focusMark->raise();
        }
        m_focusMark->setVisible(onPage);
    });
}

PrintPreview::~PrintPreview()
{
    delete std::exchange(m_view, nullptr);
    delete m_printer;
}

QPrintPreviewWidget *PrintPreview::view() const
{
    // The printer and its preview are made when the preview is first shown or used: making a
    // printer asks the print system for its printers, which a window that is only opened
    // need not wait for.
    if (!m_view) {
        auto *self = const_cast<PrintPreview *>(this);
        m_printer = new QPrinter(QPrinter::HighResolution);
        m_printer->setFullPage(true);
        m_printer->setPageLayout(m_document.paperLayout());
        m_view = new QPrintPreviewWidget(m_printer, self);
        m_view->setObjectName(objectName() + QStringLiteral("_view"));
        m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
        layout()->addWidget(m_view);
        connect(m_view, &QPrintPreviewWidget::paintRequested, self,
            [self](QPrinter *printer) { self->paintRequested(printer); });
        // The page area is the preview's tab stop: it is read by the preview's name.
        if (auto *pages = m_view->findChild<QAbstractScrollArea *>())
            pages->setAccessibleName(accessibleName());
        self->applyZoom();
        // It shows what the last refresh asked for.
        if (m_refreshWanted) {
            m_refreshWanted = false;
            self->refresh();
        }
    }
    return m_view;
}

void PrintPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_focusMark->setGeometry(rect());
}

void PrintPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Coming into sight for the first time, the preview draws the document as it stands.
    view();
    if (m_shownRevision == ~quint64(0))
        refresh();
    if (!m_view->isVisible())
        m_view->show();
}

void PrintPreview::paintRequested(QPrinter *printer)
{
    paintDocument(*printer, m_document, m_guideLines != 0);
}

void PrintPreview::refresh()
{
    // Not made yet, the preview draws the document when it is first shown or used.
    if (!m_view && !isVisible()) {
        m_refreshWanted = true;
        return;
    }
    // Made first, so that what it draws for an earlier refresh as it is made counts here and
    // the pages are not drawn twice.
    QPrintPreviewWidget *preview = view();
    if (m_shownRevision == m_document.revision() && m_shownGuideLines == (m_guideLines != 0))
        return;
    const int page = preview->currentPage();
    m_shownRevision = m_document.revision();
    m_shownGuideLines = m_guideLines != 0;
    m_printer->setPageLayout(m_document.paperLayout());
    preview->updatePreview();
    preview->setCurrentPage(std::clamp(page, 1, std::max(1, m_document.pageCount())));
}

void PrintPreview::applyZoom()
{
    if (!m_view)
        return;
    if (m_zoom == ZoomEnlarged)
        m_view->fitToWidth();
    else
        m_view->fitInView();
}

void PrintPreview::setZoom(int zoom)
{
    m_zoom = zoom;
    applyZoom();
}

void PrintPreview::setGuideLines(int on)
{
    m_guideLines = on ? 1 : 0;
    refresh();
}

void PrintPreview::setOrientation(int orientation)
{
    m_document.setOrientation(orientation);
    refresh();
}

int PrintPreview::currentPage() const
{
    return view()->currentPage();
}

void PrintPreview::setCurrentPage(int page)
{
    refresh();
    view()->setCurrentPage(page);
}

bool PrintPreview::pageSetupAction()
{
    const std::optional<QPageLayout> chosen = host().pageSetup(m_document.pageLayout(), this);
    if (!chosen)
        return false;
    m_document.setPageLayout(*chosen);
    refresh();
    return true;
}

void PrintPreview::copyPageAction()
{
    refresh();
    const int index = std::clamp(currentPage(), 1, std::max(1, m_document.pageCount())) - 1;
    host().setClipboardImage(m_document.renderPage(index, 150));
}

PrintOutcome PrintPreview::printAction()
{
    return printDocument(m_document, this);
}

} // namespace pastimo
