/*
 * Records printable pages as fills, lines and text runs, all measured in twips (1/1440 inch), and
 * paints them later onto an image, a PDF or any painter. A caller sets the page layout and font,
 * calls startDoc, then places content with printText, printWrapped, drawLine and addTable, which
 * advance the shared cursor m_x/m_y and append to the last page through writablePage. Each call
 * that changes pages or layout bumps m_revision. paintPage maps a page's twips onto a target
 * rectangle; renderPage and paintPdf use it for images and PDF output.
 */
#include "PrintDocument.h"

#include "QuotedFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace pastimo {

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double twipsPerPoint = 20.0;

QFont runFont(const PrintTextRun &run)
{
    return PrintDocument::layoutFont(
        run.fontName, run.fontSize, run.bold, run.italic, run.underline, run.strikethru);
}

} // namespace

PrintDocument::PrintDocument()
    : m_layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())
{
}

QFont PrintDocument::layoutFont(
    const QString &name, double points, bool bold, bool italic, bool underline, bool strikethru)
{
    QFont font(name);
    // A font's pixel size is set to its points times 20, so its metrics come out in twips, the
    // unit every position here uses. For example, 12 points gives 240 pixels. The size is at least
    // 1.
    font.setPixelSize(std::max(1, int(std::lround(points * twipsPerPoint))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethru);
    // Hinting and kerning are turned off, presumably so widths measured here match what paintPage
    // draws at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QPageLayout PrintDocument::pageLayout() const
{
    // In points, the unit the margins are kept in here (a twip is a twentieth of a point).
    // In millimetres, as the page-setup dialog shows them.
    const double mm = twipsPerInch / 25.4;
    // Margins are held in twips, and mm is twips per millimetre (about 56.69), so a margin of 1440
    // twips is reported as 25.4 mm.
    return QPageLayout(m_layout.pageSize(), m_layout.orientation(),
        QMarginsF(marginLeft() / mm, marginTop() / mm, marginRight() / mm, marginBottom() / mm),
        QPageLayout::Millimeter);
}

QPageLayout PrintDocument::paperLayout() const
{
    return m_layout;
}

void PrintDocument::setPageLayout(const QPageLayout &layout)
{
    // m_layout keeps only the paper size and orientation. The margins live in m_margins as twips,
    // clamped to no less than zero.
    m_layout = QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF());
    // Twips from the layout's own unit (the layout rounds what it converts to points).
    double twips = twipsPerPoint;
    switch (layout.units()) {
    case QPageLayout::Millimeter:
        twips = twipsPerInch / 25.4;
        break;
    case QPageLayout::Inch:
        twips = twipsPerInch;
        break;
    case QPageLayout::Pica:
        twips = 12 * twipsPerPoint;
        break;
    case QPageLayout::Didot:
        // A didot is taken as 0.375 mm and a cicero as 12 didots. For example, a 10 mm margin
        // becomes about 566.9 twips.
        twips = 0.375 * twipsPerInch / 25.4;
        break;
    case QPageLayout::Cicero:
        twips = 12 * 0.375 * twipsPerInch / 25.4;
        break;
    case QPageLayout::Point:
        break;
    }
    const QMarginsF m = layout.margins();
    m_margins[0] = std::max(0.0, m.left() * twips);
    m_margins[1] = std::max(0.0, m.top() * twips);
    m_margins[2] = std::max(0.0, m.right() * twips);
    m_margins[3] = std::max(0.0, m.bottom() * twips);
    ++m_revision;
}

int PrintDocument::orientation() const
{
    // Anything but landscape reports 0. setOrientation treats every value other than 1 as
    // portrait.
    return m_layout.orientation() == QPageLayout::Landscape ? 1 : 0;
}

void PrintDocument::setOrientation(int orientation)
{
    m_layout.setOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    ++m_revision;
}

double PrintDocument::pageWidth() const
{
    // fullRectPoints follows the orientation, so width and height swap in landscape. For example,
    // Letter portrait is 612 points wide, which is 12240 twips.
    return m_layout.fullRectPoints().width() * twipsPerPoint;
}

double PrintDocument::pageHeight() const
{
    return m_layout.fullRectPoints().height() * twipsPerPoint;
}

void PrintDocument::clear()
{
    m_pages.clear();
    ++m_revision;
}

void PrintDocument::startDoc()
{
    // Starts over with one empty page and the cursor at the top-left margin corner.
    m_pages.clear();
    m_pages.append(PrintPage());
    m_x = marginLeft();
    m_y = marginTop();
    ++m_revision;
}

void PrintDocument::endDoc()
{
    ++m_revision;
}

void PrintDocument::newPage()
{
    // With no pages yet, a first page is added before the new one, so the result is two pages and
    // the first is blank.
    if (m_pages.isEmpty())
        m_pages.append(PrintPage());
    m_pages.append(PrintPage());
    m_x = marginLeft();
    m_y = marginTop();
    ++m_revision;
}

PrintPage &PrintDocument::writablePage()
{
    if (m_pages.isEmpty())
        m_pages.append(PrintPage());
    // The revision is bumped here because every caller goes on to change the page it gets back.
    ++m_revision;
    return m_pages.last();
}

void PrintDocument::setFontSize(double points)
{
    m_fontSize = std::max(1.0, points);
}

double PrintDocument::textWidth(const QString &text) const
{
    const QFontMetricsF fm(layoutFont(m_fontName, m_fontSize, m_bold, m_italic, false, false));
    return fm.horizontalAdvance(text);
}

double PrintDocument::textHeight(const QString &text) const
{
    const QFontMetricsF fm(layoutFont(m_fontName, m_fontSize, m_bold, m_italic, false, false));
    // Only carriage returns split lines, and empty text still counts as one line. For example,
    // "a\rb" is two line spacings high.
    const qsizetype lines = text.isEmpty() ? 1 : text.count(QLatin1Char('\r')) + 1;
    return fm.lineSpacing() * double(lines);
}

QStringList PrintDocument::wrapText(const QString &text, double room, int maxLines) const
{
    const QFontMetricsF fm(layoutFont(m_fontName, m_fontSize, m_bold, m_italic, false, false));
    // A long text is measured a growing part at a time: once a part is too wide, so is the
    // whole, and a text far too long for its room costs no more than what the room holds.
    const auto fits = [&](const QString &s) {
        for (qsizetype part = 256; part < s.size(); part *= 2)
            if (fm.horizontalAdvance(s.left(part)) > room)
                return false;
        return fm.horizontalAdvance(s) <= room;
    };
    // A maxLines of 0 gives no lines, and a negative one never counts as full.
    if (maxLines == 0)
        return {};
    // Text that fits whole is returned unchanged, spaces included. Otherwise words are split on
    // spaces with empty pieces dropped, so runs of spaces collapse to one.
    if (text.isEmpty() || fits(text))
        return { text };
    QStringList lines;
    const auto full = [&] { return maxLines > 0 && lines.size() >= maxLines; };
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(tried)) {
            line = tried;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // Once the limit is reached, the rest of the text is dropped.
        if (full())
            return lines;
        if (fits(word)) {
            line = word;
            continue;
        }
        // A word wider than the room: on each line as many of its letters as fit, at least one.
        // Widths grow letter by letter, so the most that fit is bracketed by doubling, then
        // found by halving.
        qsizetype at = 0;
        while (at < word.size()) {
            const qsizetype left = word.size() - at;
            qsizetype most = 1;
            qsizetype tooMany = 2;
            // Example: for a 10-letter word of which 3 fit, doubling goes 2 (fits) then 4 (does
            // not), so most is 2 and tooMany is 4. Halving then tries 3, which fits, so the line
            // takes 3 letters.
            while (tooMany < left && fits(word.mid(at, tooMany))) {
                most = tooMany;
                tooMany *= 2;
            }
            if (tooMany >= left) {
                if (fits(word.mid(at))) {
                    // The tail that fits becomes the open line, so the next words can still join
                    // it.
                    line = word.mid(at);
                    break;
                }
                tooMany = left;
            }
            while (tooMany - most > 1) {
                const qsizetype n = (most + tooMany) / 2;
                (fits(word.mid(at, n)) ? most : tooMany) = n;
            }
            // A surrogate pair stays whole.
            if (word.at(at + most - 1).isHighSurrogate() && most < left)
                ++most;
            lines << word.mid(at, most);
            at += most;
            if (full())
                return lines;
        }
    }
    if (!line.isEmpty())
        lines << line;
    // This is reached only when the text is too wide yet holds no word, that is, only spaces.
    if (lines.isEmpty())
        lines << QString(); // blanks only
    return lines;
}

int PrintDocument::printWrapped(const QString &text, double room)
{
    // printText returns the cursor to the left margin, so each wrapped line is started again at
    // the column the call began in.
    const double x = m_x;
    const QStringList lines = wrapText(text, room);
    for (const QString &line : lines) {
        m_x = x;
        printText(line);
    }
    return int(lines.size());
}

void PrintDocument::printText(const QString &text)
{
    PrintPage &page = writablePage();
    const double height = textHeight();
    // Empty text records no run but still moves down one line, which leaves a blank line.
    if (!text.isEmpty()) {
        PrintTextRun run;
        run.text = text;
        run.x = m_x;
        run.y = m_y;
        run.width = textWidth(text);
        run.height = height;
        run.fontName = m_fontName;
        run.fontSize = m_fontSize;
        run.bold = m_bold;
        run.italic = m_italic;
        run.underline = m_underline;
        run.strikethru = m_strikethru;
        run.color = m_textColor;
        page.texts.append(run);
    }
    m_y += height;
    m_x = marginLeft();
}

void PrintDocument::drawLine(double x1, double y1, double x2, double y2)
{
    // Lines are 15 twips wide, that is, three quarters of a point.
    writablePage().lines.append({ x1, y1, x2, y2, m_lineColor, 15 });
}

void PrintDocument::addTable(const PrintTable &table)
{
    PrintPage &page = writablePage();
    double total = 0;
    for (double w : table.columnWidths)
        total += w;
    // Without a set left edge, the table is centred between the margins. For example, on a page
    // 12240 twips wide with 1440-twip margins and columns totalling 7200 twips, it starts at 2520.
    const double left = table.left.value_or(
        marginLeft() + (pageWidth() - marginLeft() - marginRight() - total) / 2.0);
    const double top = m_y;
    constexpr double pad = PrintTable::CellPad;
    double y = top;
    for (int r = 0; r < table.rowHeights.size(); ++r) {
        const double h = table.rowHeights[r];
        double x = left;
        // Missing rows or cells come back as defaults through value, so they draw only their grid.
        const QList<PrintTable::Cell> row = table.cells.value(r);
        for (int c = 0; c < table.columnWidths.size(); ++c) {
            const double w = table.columnWidths[c];
            const PrintTable::Cell cell = row.value(c);
            if (cell.background)
                page.fills.append({ x, y, w, h, *cell.background });
            if (!cell.text.isEmpty()) {
                PrintTextRun run;
                run.text = cell.text;
                run.fontName = table.fontName;
                run.fontSize = table.fontSize;
                run.bold = cell.bold.value_or(table.bold);
                run.italic = cell.italic.value_or(table.italic);
                run.underline = table.underline;
                run.strikethru = table.strikethru;
                run.color = table.textColor;
                const QFontMetricsF fm(
                    layoutFont(run.fontName, run.fontSize, run.bold, run.italic, false, false));
                run.width = fm.horizontalAdvance(run.text);
                run.height = fm.lineSpacing();
                const Qt::Alignment a = cell.alignment.value_or(table.alignment);
                if (a & Qt::AlignRight)
                    run.x = x + w - pad - run.width;
                else if (a & Qt::AlignHCenter)
                    run.x = x + (w - run.width) / 2.0;
                else
                    run.x = x + pad;
                if (a & Qt::AlignBottom)
                    run.y = y + h - pad - run.height;
                else if (a & Qt::AlignVCenter)
                    run.y = y + (h - run.height) / 2.0;
                else
                    run.y = y + pad / 2.0;
                page.texts.append(run);
            }
            x += w;
        }
        y += h;
    }
    // The grid: every row and column border.
    double yy = top;
    // The grid has one more border than there are rows or columns, and the borders are drawn after
    // all cells.
    for (int r = 0; r <= table.rowHeights.size(); ++r) {
        page.lines.append({ left, yy, left + total, yy, table.borderColor, 15 });
        if (r < table.rowHeights.size())
            yy += table.rowHeights[r];
    }
    double xx = left;
    for (int c = 0; c <= table.columnWidths.size(); ++c) {
        page.lines.append({ xx, top, xx, y, table.borderColor, 15 });
        if (c < table.columnWidths.size())
            xx += table.columnWidths[c];
    }
    // The cursor moves below the last row. All rows are placed on the current page.
    m_y = y;
    m_x = marginLeft();
}

void PrintDocument::paintPage(
    QPainter &painter, int index, const QRectF &target, bool guideLines) const
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.translate(target.topLeft());
    // The scale maps the page's twips onto the target, whatever its size or device resolution.
    painter.scale(target.width() / pageWidth(), target.height() / pageHeight());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (guideLines) {
        // A pen width of 0 draws the dashed margin guide one device pixel wide at any scale.
        QPen pen(QColor(128, 128, 128), 0, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(marginLeft(), marginTop(), pageWidth() - marginLeft() - marginRight(),
                pageHeight() - marginTop() - marginBottom()));
    }
    // An index outside the pages paints a blank white page.
    if (index >= 0 && index < m_pages.size()) {
        const PrintPage &page = m_pages[index];
        // Fills come first, then lines, then text, so text stays above cell backgrounds and the
        // grid.
        for (const PrintFill &f : page.fills)
            painter.fillRect(QRectF(f.x, f.y, f.width, f.height), f.color);
        for (const PrintLine &l : page.lines) {
            painter.setPen(QPen(l.color, l.width));
            painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        }
        QFont lastFont;
        bool haveFont = false;
        for (const PrintTextRun &run : page.texts) {
            const QFont font = runFont(run);
            // The font is set only when it changes from the previous run.
            if (!haveFont || font != lastFont) {
                painter.setFont(font);
                lastFont = font;
                haveFont = true;
            }
            painter.setPen(run.color);
            const QFontMetricsF fm(font);
            // A run's y is its top, and drawText takes a baseline, so the ascent is added.
            painter.drawText(QPointF(run.x, run.y + fm.ascent()), run.text);
        }
    }
    painter.restore();
}

QImage PrintDocument::renderPage(int index, double dpi, bool guideLines) const
{
    // For example, Letter at 96 dpi is 12240/1440*96 = 816 by 1056 pixels.
    const QSize size(int(std::lround(pageWidth() / twipsPerInch * dpi)),
        int(std::lround(pageHeight() / twipsPerInch * dpi)));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index, QRectF(QPointF(0, 0), QSizeF(size)), guideLines);
    return image;
}

bool PrintDocument::writePdf(const QString &path) const
{
    // The pages are made in memory; the file is replaced only once they are all there, so a
    // failed write leaves a file of that name as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!paintPdf(pdf))
        return false;
    pdf.close();
    return replaceFile(path, pdf.data());
}

bool PrintDocument::paintPdf(QIODevice &device) const
{
    QPdfWriter writer(&device);
    writer.setResolution(1200);
    // The paper layout has no margins, so paintPage's full-page rectangle covers the whole sheet
    // and the margins only affect where content was placed.
    writer.setPageLayout(paperLayout());
    writer.setTitle(QStringLiteral("Pastimo"));
    writer.setCreator(QStringLiteral("Pastimo"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // An empty document still gives a one-page PDF.
    const int pages = std::max(1, pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        // At 1200 units per inch, a Letter page is 12240/1440*1200 = 10200 units wide.
        const QRectF full(0, 0, pageWidth() / twipsPerInch * writer.resolution(),
            pageHeight() / twipsPerInch * writer.resolution());
        paintPage(painter, i, full);
    }
    return painter.end();
}

} // namespace pastimo
