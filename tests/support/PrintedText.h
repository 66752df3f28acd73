#pragma once

// Reading a printout back: the words it prints, where the ink of each text stands, texts whose
// ink overlaps and texts that pass an edge of the paper, and how near the words' ink comes to
// the paper's edges on the pages as they are drawn. The document is the one the printer
// (FakeHost::printedDocuments) or the preview was given; the same document is written as PDF.

#include "Found.h"
#include "PrintDocument.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

// Fails the test case, naming what was found, when the list is not empty.
#define VERIFY_NONE(list)                                                                          \
    do {                                                                                           \
        const QStringList found_ = (list);                                                         \
        QVERIFY2(found_.isEmpty(), qPrintable(found_.join(QStringLiteral("; "))));                 \
    } while (false)

namespace printed {

// The first text of a page that reads exactly `text`; nullptr when the page does not print it
// (or the document has no such page).
inline const pastimo::PrintTextRun *textRun(
    const pastimo::PrintDocument &doc, const QString &text, int page = 0)
{
    if (page < 0 || page >= doc.pageCount())
        return nullptr;
    for (const pastimo::PrintTextRun &run : doc.page(page).texts)
        if (run.text == text)
            return &run;
    return nullptr;
}

// The same for a text the page must print. A page without it fails the test case, naming the
// text and the page, and a blank stand-in is given back (Found.h).
inline const pastimo::PrintTextRun *printedRun(const pastimo::PrintDocument &doc,
    const QString &text, int page = 0, const CallSite &at = CallSite::current())
{
    if (const pastimo::PrintTextRun *run = textRun(doc, text, page))
        return run;
    failNotFound(QStringLiteral("the text \"%1\" on page %2").arg(text).arg(page + 1), at);
    static const pastimo::PrintTextRun blank {};
    return &blank;
}

// Where a text's ink stands on its page, twips.
inline QRectF inkRect(const pastimo::PrintTextRun &run)
{
    const QFontMetricsF fm(pastimo::PrintDocument::layoutFont(
        run.fontName, run.fontSize, run.bold, run.italic, false, false));
    // Blanks leave no ink: the ink starts after the leading ones and ends before the others.
    const QString inked = run.text.trimmed();
    const double lead = fm.horizontalAdvance(run.text.left(run.text.indexOf(inked)));
    return fm.tightBoundingRect(inked).translated(run.x + lead, run.y + fm.ascent());
}

inline QStringList wordsOf(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

// How often each word stands on the pages.
inline QHash<QString, int> printedWords(const pastimo::PrintDocument &doc)
{
    QHash<QString, int> words;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const pastimo::PrintTextRun &run : doc.page(p).texts)
            for (const QString &word : wordsOf(run.text))
                ++words[word];
    return words;
}

// The words of the texts that the printout does not print exactly once (the texts' words are
// taken to be words the rest of the printout does not use).
inline QStringList wordsNotPrintedOnce(const pastimo::PrintDocument &doc, const QStringList &texts)
{
    const QHash<QString, int> words = printedWords(doc);
    QStringList wrong;
    for (const QString &text : texts)
        for (const QString &word : wordsOf(text))
            if (words.value(word) != 1)
                wrong << QStringLiteral("%1 (%2 times)").arg(word).arg(words.value(word));
    return wrong;
}

// Every two texts of a page whose ink overlaps.
inline QStringList overlappingTexts(const pastimo::PrintDocument &doc)
{
    QStringList found;
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Blanks leave no ink.
        QList<pastimo::PrintTextRun> runs;
        for (const pastimo::PrintTextRun &run : doc.page(p).texts)
            if (!run.text.trimmed().isEmpty())
                runs << run;
        for (qsizetype i = 0; i < runs.size(); ++i)
            for (qsizetype j = i + 1; j < runs.size(); ++j) {
                const QRectF both = inkRect(runs[i]) & inkRect(runs[j]);
                if (both.width() > 1 && both.height() > 1)
                    found << QStringLiteral("page %1: \"%2\" and \"%3\"")
                                 .arg(p + 1)
                                 .arg(runs[i].text, runs[j].text);
            }
    }
    return found;
}

// The texts whose ink does not lie wholly on the paper.
inline QStringList textsOffThePaper(const pastimo::PrintDocument &doc)
{
    const QRectF paper(0, 0, doc.pageWidth(), doc.pageHeight());
    QStringList found;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const pastimo::PrintTextRun &run : doc.page(p).texts)
            if (!run.text.trimmed().isEmpty() && !paper.contains(inkRect(run)))
                found << QStringLiteral("page %1: \"%2\"").arg(p + 1).arg(run.text);
    return found;
}

// Distances from the four edges of the paper, twips.
struct Edges
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Pages are drawn at this resolution to find their ink: a dot is ten twips.
inline constexpr double InkDpi = 144;
inline constexpr double TwipsPerDot = 1440.0 / InkDpi;

// The texts of a page alone, in black, drawn as the printer draws the page (its lines and fills
// left out, so that all ink on it is the words').
inline QImage wordsDrawn(const pastimo::PrintDocument &doc, int page)
{
    pastimo::PrintDocument words;
    words.setPageLayout(doc.paperLayout());
    words.startDoc();
    for (const pastimo::PrintTextRun &run : doc.page(page).texts) {
        words.setFontName(run.fontName);
        words.setFontSize(run.fontSize);
        words.setFontBold(run.bold);
        words.setFontItalic(run.italic);
        words.setFontUnderline(run.underline);
        words.setFontStrikethru(run.strikethru);
        words.setTextColor(Qt::black);
        words.setCurrentX(run.x);
        words.setCurrentY(run.y);
        words.printText(run.text);
    }
    return words.renderPage(0, InkDpi);
}

// The lines of a page alone, drawn as the printer draws the page.
inline QImage linesDrawn(const pastimo::PrintDocument &doc, int page)
{
    pastimo::PrintDocument lines;
    lines.setPageLayout(doc.paperLayout());
    lines.startDoc();
    lines.setLineColor(Qt::black);
    for (const pastimo::PrintLine &line : doc.page(page).lines)
        lines.drawLine(line.x1, line.y1, line.x2, line.y2);
    return lines.renderPage(0, InkDpi);
}

// The dots of a drawn page that hold ink (darker than the paler half of a letter's soft edge),
// as a box in dots; an empty box when the page has none.
inline QRect inkBox(const QImage &page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(line[x]) >= 160)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// How near the ink of a drawn page comes to each edge; an edge no ink comes near counts the
// whole width or height of the paper.
inline Edges inkDistances(const pastimo::PrintDocument &doc, const QImage &drawn)
{
    const QRect ink = inkBox(drawn);
    if (ink.isEmpty())
        return { doc.pageWidth(), doc.pageHeight(), doc.pageWidth(), doc.pageHeight() };
    return { ink.left() * TwipsPerDot, ink.top() * TwipsPerDot,
        doc.pageWidth() - (ink.right() + 1) * TwipsPerDot,
        doc.pageHeight() - (ink.bottom() + 1) * TwipsPerDot };
}

inline Edges nearer(const Edges &a, const Edges &b)
{
    return { std::min(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom) };
}

// How near the words of a page come to each edge, measured on the drawn page.
inline Edges wordDistances(const pastimo::PrintDocument &doc, int page)
{
    return inkDistances(doc, wordsDrawn(doc, page));
}

// How near the words, or with `lines` also the lines, of the printout come to each edge, over
// all its pages.
inline Edges inkDistances(const pastimo::PrintDocument &doc, bool lines = false)
{
    Edges nearest { doc.pageWidth(), doc.pageHeight(), doc.pageWidth(), doc.pageHeight() };
    for (int p = 0; p < doc.pageCount(); ++p) {
        nearest = nearer(nearest, wordDistances(doc, p));
        if (lines)
            nearest = nearer(nearest, inkDistances(doc, linesDrawn(doc, p)));
    }
    return nearest;
}

// The margins the printout keeps: on each side the page margin it was given, or, where its
// words (with `lines`, also its lines) come nearer the edge than that, how near they come.
inline Edges keptMargins(const pastimo::PrintDocument &doc, bool lines = false)
{
    return nearer({ doc.marginLeft(), doc.marginTop(), doc.marginRight(), doc.marginBottom() },
        inkDistances(doc, lines));
}

// The text of a page whose ink comes nearest the given edge (0 left, 1 top, 2 right, 3 bottom).
inline QString textNearest(const pastimo::PrintDocument &doc, int page, int edge)
{
    QString nearest;
    double best = 0;
    for (const pastimo::PrintTextRun &run : doc.page(page).texts) {
        if (run.text.trimmed().isEmpty())
            continue;
        const QRectF ink = inkRect(run);
        const double d = edge == 0 ? ink.left()
            : edge == 1            ? ink.top()
            : edge == 2            ? doc.pageWidth() - ink.right()
                                   : doc.pageHeight() - ink.bottom();
        if (nearest.isEmpty() || d < best) {
            nearest = run.text.trimmed();
            best = d;
        }
    }
    return nearest;
}

// The pages on which a word comes nearer an edge of the paper than the margin kept there,
// less `slack` twips (the side bearings of letters differ), naming the edge, how near the
// words come, the margin and the text nearest the edge.
inline QStringList wordsPastTheMargins(
    const pastimo::PrintDocument &doc, const Edges &kept, double slack)
{
    static const char *const names[] = { "left", "top", "right", "bottom" };
    QStringList found;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const Edges e = wordDistances(doc, p);
        const double near[] = { e.left, e.top, e.right, e.bottom };
        const double margin[] = { kept.left, kept.top, kept.right, kept.bottom };
        for (int edge = 0; edge < 4; ++edge)
            if (near[edge] < margin[edge] - slack)
                found << QStringLiteral("page %1: \"%2\" %3 twips from the %4 edge, kept %5")
                             .arg(p + 1)
                             .arg(textNearest(doc, p, edge))
                             .arg(near[edge], 0, 'f', 0)
                             .arg(QLatin1String(names[edge]))
                             .arg(margin[edge], 0, 'f', 0);
    }
    return found;
}

} // namespace printed
