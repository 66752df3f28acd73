#include "Controls.h"

#include "Ansi.h"
#include "DialogFace.h"
#include "Host.h"
#include "OwnReading.h"
#include "Panel3D.h"
#include "Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace pastimo {

QFont defaultControlFont()
{
    return msSansSerifFont();
}

QFont controlFont(const QString &family, qreal points, bool bold)
{
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return msSansSerifFont(points, bold);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString plainCaption(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" reads x, "&&" reads &
        text += caption[i];
    }
    return text;
}

QWidget *makeControl(ControlKind kind, const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption, const QFont &font)
{
    QWidget *control = nullptr;
    // Captioned controls are read by their caption as it stands (it may change while the window
    // runs); lists and pictures have no caption and are read by their description.
    QString accessible;
    switch (kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        control = label;
        break;
    }
    case ControlKind::Panel: {
        auto *panel = new Panel3D(parent);
        panel->setCaption(caption);
        control = panel;
        break;
    }
    case ControlKind::List: {
        auto *list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        useListBoxHabits(list);
        control = list;
        accessible = caption;
        break;
    }
    case ControlKind::Option:
        control = new QRadioButton(caption, parent);
        break;
    case ControlKind::Check:
        control = new QCheckBox(caption, parent);
        break;
    case ControlKind::TextBox:
        control = new QLineEdit(caption, parent);
        break;
    case ControlKind::Frame:
        control = new QGroupBox(caption, parent);
        break;
    case ControlKind::Picture: {
        auto *picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignCenter);
        control = picture;
        accessible = caption;
        break;
    }
    }
    control->setObjectName(name);
    control->setFont(font);
    control->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (!accessible.isEmpty())
        control->setAccessibleName(accessible);
    return control;
}

QPushButton *makeButton(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption, const QFont &font)
{
    return static_cast<QPushButton *>(
        makeControl(ControlKind::Button, name, parent, twips, caption, font));
}

QLabel *makeLabel(const QString &name, QWidget *parent, const QRect &twips, const QString &caption,
    const QFont &font)
{
    return static_cast<QLabel *>(
        makeControl(ControlKind::Label, name, parent, twips, caption, font));
}

Panel3D *makePanel(const QString &name, QWidget *parent, const QRect &twips, const QString &caption,
    const QFont &font)
{
    return static_cast<Panel3D *>(
        makeControl(ControlKind::Panel, name, parent, twips, caption, font));
}

QListWidget *makeList(const QString &name, QWidget *parent, const QRect &twips,
    const QString &description, const QFont &font)
{
    return static_cast<QListWidget *>(
        makeControl(ControlKind::List, name, parent, twips, description, font));
}

QRadioButton *makeOption(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption, const QFont &font)
{
    return static_cast<QRadioButton *>(
        makeControl(ControlKind::Option, name, parent, twips, caption, font));
}

QCheckBox *makeCheck(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption, const QFont &font)
{
    return static_cast<QCheckBox *>(
        makeControl(ControlKind::Check, name, parent, twips, caption, font));
}

QLineEdit *makeTextBox(const QString &name, QWidget *parent, const QRect &twips,
    const QString &text, const QFont &font)
{
    return static_cast<QLineEdit *>(
        makeControl(ControlKind::TextBox, name, parent, twips, text, font));
}

QGroupBox *makeFrame(const QString &name, QWidget *parent, const QRect &twips,
    const QString &caption, const QFont &font)
{
    return static_cast<QGroupBox *>(
        makeControl(ControlKind::Frame, name, parent, twips, caption, font));
}

QLabel *makePicture(
    const QString &name, QWidget *parent, const QRect &twips, const QString &description)
{
    return static_cast<QLabel *>(
        makeControl(ControlKind::Picture, name, parent, twips, description, defaultControlFont()));
}

void describeShownText(QWidget *control, const QString &purpose)
{
    if (auto *panel = qobject_cast<Panel3D *>(control))
        panel->setCaption(panel->caption()); // the name is the caption again
    else
        control->setAccessibleName(QString());
    control->setAccessibleDescription(purpose);
}

namespace {

const char NamedListProperty[] = "pastimoNamedList";

// A drop-down list read by its own name, with the entry it shows as its value. Qt's own reading
// of a combo box gives the shown entry as its name too on Linux.
class NamedListAccessible : public QAccessibleWidget
{
public:
    explicit NamedListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        return QAccessibleWidget::text(t);
    }
    // A list one types in reads its typing box as focused (the box hands its focus on to the
    // list, and reads focused with it), not itself as well: one control at a time reads so.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = list()->isEditable();
        if (s.editable)
            s.focused = false;
        return s;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (list()->isEditable() && list()->hasFocus())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return QAccessibleWidget::focusChild();
    }
    // The open list (its entries) comes first, then the list's own parts (its edit box).
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        return QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child->object() == list()->view())
            return 0;
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + 1;
    }
    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *namedListFactory(const QString &, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    if (list && list->property(NamedListProperty).toBool())
        return new NamedListAccessible(list);
    return nullptr;
}

} // namespace

void nameList(QComboBox *list, const QString &name)
{
    readOwnWay<NamedListAccessible>(list, NamedListProperty, namedListFactory);
    list->setAccessibleName(name);
}

QString plainTextOf(const QPlainTextEdit *box)
{
    // The document's raw text holds paragraph and line separators where the box shows breaks.
    QString text = box->document()->toRawText();
    for (QChar &ch : text)
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            ch = QLatin1Char('\n');
    return text;
}

namespace {

// The platform's style with an option's caption two pixels from its button.
class CompactOptionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void makeCompact(QRadioButton *option)
{
    static QPointer<QStyle> compact;
    if (!compact) {
        compact = new CompactOptionStyle(QStyleFactory::create(option->style()->name()));
        compact->setParent(qApp);
    }
    option->setStyle(compact);
}

void setTabStop(QWidget *control, bool on)
{
    control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

QMenuBar *makeMenuBar(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setNativeMenuBar(false);
    return bar;
}

namespace {

QMenu *addMenu(QWidget *menuOrBar, const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, menuOrBar);
    menu->setObjectName(name);
    menuOrBar->addAction(menu->menuAction());
    return menu;
}

QAction *addMenuItem(
    QWidget *menuOrBar, const QString &name, const QString &caption, bool checkable)
{
    auto *item = new QAction(caption, menuOrBar);
    item->setObjectName(name);
    item->setCheckable(checkable);
    menuOrBar->addAction(item);
    return item;
}

} // namespace

QMenu *makeMenu(QMenuBar *bar, const QString &name, const QString &caption)
{
    return addMenu(bar, name, caption);
}

QMenu *makeMenu(QMenu *menu, const QString &name, const QString &caption)
{
    return addMenu(menu, name, caption);
}

QAction *makeMenuItem(QMenuBar *bar, const QString &name, const QString &caption, bool checkable)
{
    return addMenuItem(bar, name, caption, checkable);
}

QAction *makeMenuItem(QMenu *menu, const QString &name, const QString &caption, bool checkable)
{
    return addMenuItem(menu, name, caption, checkable);
}

QAction *makeMenuSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

namespace {

bool fitsCodePage(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return fitsAnsi(ch); });
}

// While the platform keeps a one-line box's limit, the box's own limit is lifted to this.
constexpr int LiftedLength = std::numeric_limits<int>::max();

// Takes `excess` characters out of a text at the end of an insertion, which ends at `cursor`
// (a character beyond the first 65536, two halves, goes whole). When the cursor stands too near
// the start for that, no insertion ends there: the text's end goes instead.
void cutInsertion(QString &text, int &cursor, qsizetype excess)
{
    qsizetype from = cursor - excess;
    if (from < 0) {
        qsizetype keep = text.size() - excess;
        if (keep > 0 && text.at(keep - 1).isHighSurrogate())
            --keep;
        text.truncate(keep);
        cursor = int(std::min<qsizetype>(cursor, keep));
        return;
    }
    if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
        --from;
    text.remove(from, cursor - from);
    cursor = int(from);
}

// The characters of `before` that an edit which made `after` of it left where they were: the
// longest start and the longest end the two texts share, not overlapping. What the user put in
// is the rest of `after`.
struct SharedEnds
{
    qsizetype start = 0;
    qsizetype end = 0;
};
SharedEnds sharedEnds(const QString &before, const QString &after)
{
    const qsizetype most = std::min(before.size(), after.size());
    SharedEnds shared;
    while (shared.start < most && before.at(shared.start) == after.at(shared.start))
        ++shared.start;
    while (shared.end < most - shared.start
        && before.at(before.size() - 1 - shared.end) == after.at(after.size() - 1 - shared.end))
        ++shared.end;
    return shared;
}

// Everything that reaches a one-line box (typed, pasted, dropped, composed, set from code)
// passes here, in this order: the characters the code page lacks are taken out, when the box
// is held to it, and then the box's limit is counted, so all that fits of an insertion is kept.
// Qt's box would cut an insertion at its own limit before its validator sees it: the box's own
// limit is lifted and kept here, and a limit given to the box later is taken over in the same
// way before the user can act on the box.
class LineBoxInput : public QValidator
{
public:
    static LineBoxInput *of(QLineEdit *box)
    {
        if (const LineBoxInput *held = find(box))
            return const_cast<LineBoxInput *>(held);
        return new LineBoxInput(box);
    }
    static const LineBoxInput *find(const QLineEdit *box)
    {
        return dynamic_cast<const LineBoxInput *>(box->validator());
    }

    void holdToCodePage() { m_codePage = true; }
    void setTypingLimit(int limit) { m_typingLimit = limit; }
    void setLimit(int limit)
    {
        m_limit = limit;
        if (m_box->maxLength() != LiftedLength)
            m_box->setMaxLength(LiftedLength);
        // A lower limit cuts the text the box holds, as the box's own limit would.
        QString text = m_box->text();
        if (text.size() > limit) {
            int end = int(text.size());
            cutInsertion(text, end, text.size() - limit);
            m_box->setText(text);
        }
    }
    // A limit given to the box itself since counts already: the box has cut at it.
    int limit() const
    {
        const int own = m_box->maxLength();
        return own != LiftedLength ? own : m_limit;
    }

    State validate(QString &input, int &pos) const override
    {
        const QString given = input;
        if (m_codePage && !fitsCodePage(input)) {
            const QString before = input.left(pos);
            pos -= int(before.size() - withinAnsi(before).size());
            input = withinAnsi(input);
            host().beep();
        }
        // A text set from code clears the box's undo history; an edit of the user's is the
        // last step in it. What an edit puts in never takes the text past the typing limit,
        // whether it is typed, pasted or dropped, in place of a selection or not; a longer text
        // from code keeps the characters the edit leaves. A text from code takes up to the
        // box's whole limit.
        const bool edit = m_box->isUndoAvailable();
        qsizetype allowed = limit();
        if (edit)
            allowed = std::min(allowed, std::max<qsizetype>(typingLimit(), untouched(input)));
        if (input.size() > allowed)
            cutInsertion(input, pos, input.size() - allowed);
        // Nothing of what the edit put in is left: the box refuses it and stays as it was, a
        // selection it would have replaced included (no change is reported). An edit that only
        // takes characters out is kept.
        if (edit && input.size() == untouched(input) && given.size() > untouched(given))
            return Invalid;
        m_before = input;
        return Acceptable;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FocusIn:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            takeOverOwnLimit();
            break;
        default:
            break;
        }
        return event->type() == QEvent::KeyPress && refusesKey(static_cast<QKeyEvent *>(event));
    }

private:
    explicit LineBoxInput(QLineEdit *box)
        : QValidator(box)
        , m_box(box)
        , m_limit(box->maxLength())
        , m_before(box->text())
    {
        box->setMaxLength(LiftedLength);
        box->setValidator(this);
        box->installEventFilter(this);
    }

    // How many characters of the text before an edit the edit left.
    qsizetype untouched(const QString &input) const
    {
        const SharedEnds shared = sharedEnds(m_before, input);
        return shared.start + shared.end;
    }

    int typingLimit() const
    {
        return m_typingLimit < 0 ? limit() : std::min(m_typingLimit, limit());
    }

    void takeOverOwnLimit()
    {
        if (const int own = m_box->maxLength(); own != LiftedLength) {
            m_limit = own;
            m_box->setMaxLength(LiftedLength);
        }
    }

    // A typed character the code page lacks is refused with a beep before the box sees it; one
    // that would take the text past the typing limit (in place of a selection or not),
    // silently, as the box's own limit refuses it.
    // A key with Ctrl (and Shift) is a command of the box's (select all, paste), not typing,
    // whatever text it carries.
    bool refusesKey(const QKeyEvent *key) const
    {
        const QString typed = key->text();
        const Qt::KeyboardModifiers held = key->modifiers();
        if (typed.isEmpty() || held == Qt::ControlModifier
            || held == (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        if (m_codePage && !fitsCodePage(typed)) {
            host().beep();
            return true;
        }
        if (!typed.at(0).isPrint())
            return false;
        const qsizetype length = m_box->text().size();
        const qsizetype after = length - m_box->selectedText().size() + typed.size();
        return after > typingLimit();
    }

    QLineEdit *m_box;
    bool m_codePage = false;
    int m_limit;
    int m_typingLimit = -1; // none: the limit
    // The text as the box last took it: the text before an edit.
    mutable QString m_before;
};

bool isLineBreak(QChar ch)
{
    return ch == QLatin1Char('\n');
}

// The length of a multi-line box's text: a line break counts as two characters, the carriage
// return and line feed the text is saved with. Characters marked as taken out do not count.
qsizetype savedLength(const QString &text, const QList<bool> &out = {})
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (out.isEmpty() || !out.at(i))
            length += isLineBreak(text.at(i)) ? 2 : 1;
    return length;
}

// After every change of a multi-line box, in this order: the characters the code page lacks
// are taken out, when the box is held to it, and then an edit of the user's is held to the
// box's limit. Both are taken out in one step, so the box's own change handling sees the text
// as it stays.
class PlainBoxInput : public QObject
{
public:
    static PlainBoxInput *of(QPlainTextEdit *box)
    {
        for (QObject *child : box->children())
            if (auto *held = dynamic_cast<PlainBoxInput *>(child))
                return held;
        return new PlainBoxInput(box);
    }

    void holdToCodePage() { m_codePage = true; }
    void setLimit(int limit) { m_limit = limit; }

protected:
    // A typed character the code page lacks is refused with a beep before the box sees it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_codePage || event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || fitsCodePage(typed))
            return false;
        host().beep();
        return true;
    }

private:
    explicit PlainBoxInput(QPlainTextEdit *box)
        : QObject(box)
        , m_box(box)
    {
        m_before = plainTextOf(box);
        box->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this] { hold(); });
    }

    void hold()
    {
        if (m_holding)
            return;
        const QScopedValueRollback holding(m_holding, true);
        const QString text = plainTextOf(m_box);
        QList<bool> out(text.size(), false);
        bool lacking = false;
        if (m_codePage) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (!fitsAnsi(text.at(i))) {
                    out[i] = true;
                    lacking = true;
                }
            }
        }
        // A text set from code clears the box's undo history: it is shown whole. What an edit
        // of the user's puts in never takes the text past the limit, typed, pasted or dropped,
        // in place of a selection or not (a longer text from code keeps the characters the
        // edit leaves): what goes beyond is taken out of the end of the insertion, which ends
        // at the cursor.
        bool cut = false;
        if (m_limit >= 0 && m_box->document()->isUndoAvailable()) {
            const SharedEnds shared = sharedEnds(m_before, text);
            const qsizetype untouched = savedLength(m_before.left(shared.start))
                + savedLength(m_before.right(shared.end));
            qsizetype excess = savedLength(text, out) - std::max<qsizetype>(m_limit, untouched);
            const auto takeOut = [&](qsizetype at) {
                out[at] = true;
                excess -= isLineBreak(text.at(at)) ? 2 : 1;
                cut = true;
                // A character beyond the first 65536 is two halves, taken out together.
                if (at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate()
                    && !out.at(at - 1)) {
                    out[at - 1] = true;
                    --excess;
                }
            };
            for (qsizetype at = m_box->textCursor().position(); excess > 0 && at > 0;)
                if (!out.at(--at))
                    takeOut(at);
            // Still too long, no insertion ending at the cursor: the end goes.
            for (qsizetype at = text.size(); excess > 0 && at > 0;)
                if (!out.at(--at))
                    takeOut(at);
        }
        if (lacking || cut)
            takeOutMarked(text, out);
        m_before = plainTextOf(m_box);
        if (lacking)
            host().beep();
        if (cut)
            host().beep();
    }

    // Takes the marked characters out of the box, as one step; the box's cursor keeps its
    // place among the characters that stay.
    void takeOutMarked(const QString &text, const QList<bool> &out)
    {
        QTextCursor cursor(m_box->document());
        cursor.beginEditBlock();
        for (qsizetype end = text.size(); end > 0;) {
            if (!out.at(end - 1)) {
                --end;
                continue;
            }
            qsizetype from = end - 1;
            while (from > 0 && out.at(from - 1))
                --from;
            cursor.setPosition(int(from));
            cursor.setPosition(int(end), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            end = from;
        }
        cursor.endEditBlock();
    }

    QPlainTextEdit *m_box;
    bool m_codePage = false;
    int m_limit = -1; // none
    QString m_before; // the text before an edit
    bool m_holding = false;
};

} // namespace

void limitTyping(QLineEdit *box, int typingLimit, int fieldWidth)
{
    LineBoxInput *input = LineBoxInput::of(box);
    input->setLimit(fieldWidth);
    input->setTypingLimit(typingLimit);
}

void holdToCodePage(QLineEdit *box)
{
    LineBoxInput::of(box)->holdToCodePage();
}

void holdToCodePage(QPlainTextEdit *box)
{
    PlainBoxInput::of(box)->holdToCodePage();
}

void setInputLimit(QLineEdit *box, int limit)
{
    if (LineBoxInput::find(box))
        LineBoxInput::of(box)->setLimit(limit);
    else
        box->setMaxLength(limit);
}

int inputLimit(const QLineEdit *box)
{
    const LineBoxInput *input = LineBoxInput::find(box);
    return input ? input->limit() : box->maxLength();
}

void setInputLimit(QPlainTextEdit *box, int limit)
{
    PlainBoxInput::of(box)->setLimit(limit);
}

int listIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

void setListIndex(QListWidget *list, int row)
{
    if (row == listIndex(list) || row >= list->count() || row < -1)
        return;
    if (row == -1)
        list->clearSelection();
    else
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void deselectListItem(QListWidget *list, int row)
{
    if (QListWidgetItem *item = list->item(row); item && item->isSelected())
        item->setSelected(false);
}

void clearList(QListWidget *list)
{
    const QSignalBlocker block(list);
    list->clear();
}

void setDialogFrame(QDialog *dialog, DialogSizing sizing, const QSize &size)
{
    dialog->setWindowFlags(DialogWindowFlags);
    if (sizing == DialogSizing::Resizable)
        return;
    QLayout *layout = dialog->layout();
    if (size.isValid()) {
        // The layout keeps the size given (Qt's input dialog would otherwise have it follow
        // its contents' least and greatest sizes).
        if (layout)
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        dialog->setFixedSize(size);
    } else if (layout) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
}

} // namespace pastimo
