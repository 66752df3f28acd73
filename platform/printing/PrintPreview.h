#pragma once

// The print-preview control: shows a PrintDocument page by page (QPrintPreviewWidget), prints
// it, copies the page on show to the clipboard as a picture, and runs the page-setup dialog.
// Printing, page setup and the clipboard go through the host, so tests observe them.
//
// Usage:
//
//     auto *preview = new PrintPreview(QStringLiteral("VSPrinter1"), panel);
//     renderMyPrintout(preview->document());   // build the pages
//     preview->refresh();                       // show them
//     preview->setZoom(PrintPreview::ZoomEnlarged);
//     preview->setGuideLines(1);                // margin guide lines on the preview only
//     preview->pageSetupAction();               // paper and orientation; true when changed
//     preview->copyPageAction();                // the page on show, as a picture
//     tellPrintFailure(preview->printAction(), window);   // every page on the printer

#include "Host.h"
#include "PrintDocument.h"

#include <QWidget>

class QPrinter;
class QPrintPreviewWidget;

struct PrintPreviewTestSeam;

namespace pastimo {

// Draws every page of a document on a printer (or any QPrinter, such as the preview's).
bool paintDocument(QPrinter &printer, const PrintDocument &document, bool guideLines = false);

class PrintPreview : public QWidget
{
    Q_OBJECT
public:
    // Zoom settings: the whole page at normal size, the page's width when enlarged.
    static constexpr int ZoomNormal = 3;
    static constexpr int ZoomEnlarged = 4;

    PrintPreview(const QString &objectName, QWidget *parent = nullptr);
    ~PrintPreview() override;

    PrintDocument &document() { return m_document; }
    const PrintDocument &document() const { return m_document; }

    // Shows the document as it stands now.
    void refresh();

    void setZoom(int zoom);
    // 0 hidden, 1 shown (on the preview only, never printed).
    void setGuideLines(int on);
    // 0 portrait, 1 landscape.
    int orientation() const { return m_document.orientation(); }
    void setOrientation(int orientation);

    // The page-setup dialog; true when the user accepted it.
    bool pageSetupAction();
    // Copies the page on show to the clipboard as a picture.
    void copyPageAction();
    // Prints the whole document (PrintJob.h); the caller tells the user of a failure.
    [[nodiscard]] PrintOutcome printAction();

    // The preview of the pages (made at the first call).
    QPrintPreviewWidget *view() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend struct ::PrintPreviewTestSeam;

    // The page on show, from 1.
    int currentPage() const;
    void setCurrentPage(int page);
    void paintRequested(QPrinter *printer);
    void applyZoom();

    PrintDocument m_document;
    // Made at the first showing or use of the preview (view()).
    mutable QPrinter *m_printer = nullptr;
    mutable QPrintPreviewWidget *m_view = nullptr;
    mutable bool m_refreshWanted = false; // a refresh asked for before the preview was made
    int m_zoom = ZoomNormal;
    int m_guideLines = 0;
    quint64 m_shownRevision = ~quint64(0);
    bool m_shownGuideLines = false;
    // The frame that shows the page area has the keyboard focus.
    QWidget *m_focusMark = nullptr;
};

} // namespace pastimo
