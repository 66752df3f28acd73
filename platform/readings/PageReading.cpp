/*
 * Makes a marked widget standing as a window read with the Window role, and a marked text browser
 * read as a document with a text interface. readAsWindow and readAsDocument mark the control
 * through readOwnWay, which installs each factory once and drops any reading Qt already made. Each
 * factory here answers only for objects carrying its property and returns null for the rest, so
 * other factories and Qt's defaults still apply. DocumentReading reads and moves the page's own
 * text cursor, so a screen reader's selection and reading point are the ones the user sees.
 */
#include "PageReading.h"

#include "OwnReading.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace pastimo {

namespace {

// The property names that readOwnWay sets and the factories test; a factory makes its reading only
// for an object with its property set to true.
const char *const windowReadingProperty = "pastimoWindowReading";
const char *const documentReadingProperty = "pastimoDocumentReading";

class WindowReading : public QAccessibleWidget
{
public:
    explicit WindowReading(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

// Besides the mark, the object must be a window when it is asked for; a marked widget that has
// been placed inside another gets no WindowReading from here.
QAccessibleInterface *windowReading(const QString &, QObject *object)
{
    auto *window = qobject_cast<QWidget *>(object);
    if (window && window->isWindow() && window->property(windowReadingProperty).toBool())
        return new WindowReading(window);
    return nullptr;
}

// A page to read: its title as its name, its text, the reading point (the text cursor) and the
// selection, and where each character stands on the screen.
class DocumentReading : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentReading(QTextEdit *page)
        : QAccessibleWidget(page, QAccessible::Document)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; only when there is none does the page's title
        // name it.
        if (t == QAccessible::Name && page()->accessibleName().isEmpty())
            return page()->documentTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = page()->isReadOnly();
        s.multiLine = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- The text -------------------------------------------------------------------------
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        // Only one selection exists, the text cursor's; any other index, or no selection, gives 0
        // and 0.
        const QTextCursor cursor = page()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        // A fresh cursor: the anchor goes to the start, then the position goes to the end while
        // keeping the anchor, so a start after the end selects backwards. With 10 characters, (-3,
        // 42) selects 0 to 10. addSelection goes through here, so it replaces any selection
        // already there.
        QTextCursor cursor(page()->document());
        cursor.setPosition(bounded(startOffset));
        cursor.setPosition(bounded(endOffset), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = page()->textCursor();
        cursor.setPosition(bounded(position));
        page()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = page()->document()->toPlainText();
        // The end is held at or after the start: for "hello", (3, 1) gives an empty text and (-2,
        // 2) gives "he".
        const int start = qBound(0, startOffset, int(all.size()));
        const int end = qBound(start, endOffset, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(page()->document()->toPlainText().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(bounded(offset));
        // cursorRect is a caret in viewport coordinates; its width becomes the character's advance
        // in the font the cursor reports at that place, or 1 at a line break or the end of the
        // text, before the rect is mapped to the screen.
        QRect r = page()->cursorRect(cursor);
        const QString ch = text(offset, offset + 1);
        const QFontMetrics metrics(cursor.charFormat().font());
        r.setWidth(ch.isEmpty() || ch == QLatin1String("\n") ? 1 : metrics.horizontalAdvance(ch));
        return QRect(page()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates; a point outside the shown area of the page gives
        // -1 rather than the nearest offset.
        const QPoint local = page()->viewport()->mapFromGlobal(point);
        if (!page()->viewport()->rect().contains(local))
            return -1;
        return page()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(page()->document());
        cursor.setPosition(bounded(startIndex));
        const QRect first = page()->cursorRect(cursor);
        cursor.setPosition(bounded(endIndex));
        const QRect last = page()->cursorRect(cursor);
        const QRect shown = page()->viewport()->rect();
        QScrollBar *bar = page()->verticalScrollBar();
        // Scrolls only vertically, and only when the start is above the shown area or the end is
        // below it. Then the start's top goes to the top of the viewport: a start 40 pixels above
        // moves the bar back by 40.
        if (first.top() < shown.top() || last.bottom() > shown.bottom())
            bar->setValue(bar->value() + first.top() - shown.top());
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The page tells no text attributes: one run over the whole text.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QTextEdit *page() const { return static_cast<QTextEdit *>(widget()); }
    // Clamps an offset into the text, end included: with 5 characters, 7 becomes 5 and -1 becomes
    // 0.
    int bounded(int offset) const { return qBound(0, offset, characterCount()); }
};

QAccessibleInterface *documentReading(const QString &, QObject *object)
{
    auto *page = qobject_cast<QTextEdit *>(object);
    if (page && page->property(documentReadingProperty).toBool())
        return new DocumentReading(page);
    return nullptr;
}

} // namespace

void readAsWindow(QWidget *window)
{
    readOwnWay<WindowReading>(window, windowReadingProperty, windowReading);
}

void readAsDocument(QTextEdit *page)
{
    // This check keeps a second call from connecting the name update again.
    if (!page || page->property(documentReadingProperty).toBool())
        return;
    readOwnWay<DocumentReading>(page, documentReadingProperty, documentReading);
    // Another page shown is another title: the name follows it.
    QObject::connect(page, &QTextEdit::textChanged, page, [page] {
        QAccessibleEvent changed(page, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

} // namespace pastimo
