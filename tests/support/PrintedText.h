#pragma once

// Reading a printout back: the words it prints, where the ink of each text stands, texts whose
// ink overlaps and texts that pass an edge of the paper. The document is the one the printer
// (FakeHost::printedDocuments) or the preview was given; the same document is written as PDF.

#include "Found.h"
#include "PrintDocument.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <source_location>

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
    const QString &text, int page = 0,
    const std::source_location &at = std::source_location::current())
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

} // namespace printed
