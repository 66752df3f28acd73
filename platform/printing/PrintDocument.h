#pragma once

// The print-preview document: a paged document measured in twips (1/1440 inch) from the
// paper's top-left corner, built by a window's renderer and drawn by one painter routine on
// the preview, the printer, a PDF file and the clipboard's page copy.
//
// Usage (a renderer):
//
//     PrintDocument &doc = preview->document();
//     doc.startDoc();                       // replaces the document shown
//     doc.setFontName("Times New Roman");   // font of the texts that follow
//     doc.setFontSize(12);
//     doc.setCurrentY(doc.marginTop());
//     doc.setCurrentX(doc.pageWidth() / 2 - doc.textWidth(title) / 2);
//     doc.printText(title);                 // left edge at X, top at Y; Y moves one line down
//     doc.drawLine(100, y, doc.pageWidth() - 100, y);
//     doc.newPage();                        // ends the page, X and Y back to the margins
//     doc.endDoc();
//
// Texts are measured as the printer measures them: the font is laid out at 1440 dots per
// inch without hinting, so the same text takes the same width on every device. Nothing
// breaks pages by itself: the renderer places every text and starts every page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;
class QPainter;
class QRectF;

namespace pastimo {

// One text drawn on a page, as the renderer placed it.
struct PrintTextRun
{
    QString text;
    double x = 0; // left edge, twips
    double y = 0; // top, twips
    double width = 0; // measured width, twips
    double height = 0; // line height, twips
    QString fontName;
    double fontSize = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    QColor color;
};

// One straight line drawn on a page.
struct PrintLine
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    double width = 15; // pen width, twips (one screen pixel)
};

// A filled rectangle (table cell backgrounds).
struct PrintFill
{
    double x = 0, y = 0, width = 0, height = 0;
    QColor color;
};

// A table placed on the page: column widths and row heights in twips, one text per cell.
// Row 0 is the header row when hasHeader is set. Cell properties override the table's.
struct PrintTable
{
    // A cell's text keeps this clear of the cell's sides, and half of it of its top and
    // bottom, twips.
    static constexpr double CellPad = 60;
    struct Cell
    {
        QString text;
        std::optional<bool> bold = {};
        std::optional<bool> italic = {};
        std::optional<QColor> background = {};
        std::optional<Qt::Alignment> alignment = {};
    };
    QList<double> columnWidths;
    QList<double> rowHeights;
    QList<QList<Cell>> cells; // [row][column]
    QString fontName = QStringLiteral("Times New Roman");
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor borderColor = Qt::black;
    // The table's left edge, twips; without one it is centred between the margins.
    std::optional<double> left = {};
};

// One page of the document.
struct PrintPage
{
    QList<PrintFill> fills;
    QList<PrintLine> lines;
    QList<PrintTextRun> texts;
};

class PrintDocument
{
public:
    PrintDocument();

    // --- Page set-up (twips) ---------------------------------------------------------------
    // Paper, orientation and the four margins, as the page-setup dialog shows them and leaves
    // them: the margins of a layout taken are the document's margins from then on.
    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout &layout);
    // The paper and orientation alone, without margins: how a printer is set up for the pages,
    // which are drawn on the whole sheet.
    QPageLayout paperLayout() const;
    // 0 portrait, 1 landscape.
    int orientation() const;
    void setOrientation(int orientation);
    double pageWidth() const;
    double pageHeight() const;
    double marginLeft() const { return m_margins[0]; }
    double marginTop() const { return m_margins[1]; }
    double marginRight() const { return m_margins[2]; }
    double marginBottom() const { return m_margins[3]; }
    void setMarginLeft(double twips) { m_margins[0] = twips; }
    void setMarginTop(double twips) { m_margins[1] = twips; }
    void setMarginRight(double twips) { m_margins[2] = twips; }
    void setMarginBottom(double twips) { m_margins[3] = twips; }

    // --- The document --------------------------------------------------------------------
    // Discards every page.
    void clear();
    // Starts a new document: the pages are discarded and page 1 begins, X and Y at the
    // margins.
    void startDoc();
    // Ends the document (it stays on show).
    void endDoc();
    // Ends the page and starts the next; X and Y go back to the left and top margins.
    void newPage();
    int pageCount() const { return int(m_pages.size()); }
    const PrintPage &page(int index) const { return m_pages[index]; }
    // Counts document changes, so a view knows when to draw again.
    quint64 revision() const { return m_revision; }

    // --- Font and colours of what is drawn next ------------------------------------------
    void setFontName(const QString &name) { m_fontName = name; }
    double fontSize() const { return m_fontSize; }
    // Sizes below 1 point are taken as 1 point.
    void setFontSize(double points);
    void setFontBold(bool on) { m_bold = on; }
    void setFontItalic(bool on) { m_italic = on; }
    void setFontUnderline(bool on) { m_underline = on; }
    void setFontStrikethru(bool on) { m_strikethru = on; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    void setLineColor(const QColor &color) { m_lineColor = color; }

    // --- Position and drawing -------------------------------------------------------------
    double currentY() const { return m_y; }
    void setCurrentX(double twips) { m_x = twips; }
    void setCurrentY(double twips) { m_y = twips; }
    // Draws a text with its left edge at X and its top at Y, then moves Y down one line and X
    // back to the left margin. An empty text only moves down a line. Starts page 1 when no
    // document is open.
    void printText(const QString &text);
    // Width and line height of a text in the current font, twips.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text = QString()) const;
    // A text broken into lines no wider than `room` twips in the current font: at blanks, and
    // a word wider than the room between its letters (a line holds one letter at least). Every
    // letter is kept, in order; the blanks at a break are dropped. A text that fits, or an
    // empty one, is one line. With `maxLines` at 0 or more, only the first that many lines are
    // made and the rest of the text is left out.
    QStringList wrapText(const QString &text, double room, int maxLines = -1) const;
    // Prints a text broken as wrapText breaks it, one line under the other, each line starting
    // at X; Y ends below the last line, X at the left margin. Returns the number of lines.
    int printWrapped(const QString &text, double room);
    void drawLine(double x1, double y1, double x2, double y2);
    // Places a table at the current Y, at its left edge or centred between the margins; Y moves
    // below it.
    void addTable(const PrintTable &table);

    // --- Output ------------------------------------------------------------------------------
    // The one painter routine: draws page `index` into `target` (device coordinates of the
    // painter), the paper white, with the margin guide lines when asked.
    void paintPage(
        QPainter &painter, int index, const QRectF &target, bool guideLines = false) const;
    // Page `index` as a picture at the given resolution (dots per inch).
    QImage renderPage(int index, double dpi = 96, bool guideLines = false) const;
    // Writes the whole document as a PDF file, replacing a file of that name; false when it
    // cannot be written (the old file is then kept as it was).
    bool writePdf(const QString &path) const;

    // The font a text is measured and drawn in: the size in twips as its pixel size.
    static QFont layoutFont(const QString &name, double points, bool bold, bool italic,
        bool underline, bool strikethru);

private:
    PrintPage &writablePage();
    bool paintPdf(QIODevice &device) const;

    QPageLayout m_layout;
    double m_margins[4] = { 1440, 1440, 1440, 1440 };
    QList<PrintPage> m_pages;
    quint64 m_revision = 0;
    QString m_fontName = QStringLiteral("Times New Roman");
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethru = false;
    QColor m_textColor = Qt::black;
    QColor m_lineColor = Qt::black;
    double m_x = 1440;
    double m_y = 1440;
};

} // namespace pastimo
