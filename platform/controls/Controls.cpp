#include "Controls.h"

#include "Ansi.h"
#include "Host.h"
#include "OwnReading.h"
#include "Panel3D.h"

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
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>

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

// Refuses a typed key whose character the code page lacks, with a beep, before the box sees it.
class CodePageKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || fitsCodePage(typed))
            return false;
        host().beep();
        return true;
    }
};

// Keeps what reaches a one-line box by other ways (paste, drop, composition, code) within the
// code page.
class CodePageValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        if (fitsCodePage(input))
            return Acceptable;
        pos -= int(input.left(pos).size() - withinAnsi(input.left(pos)).size());
        input = withinAnsi(input);
        host().beep();
        return Acceptable;
    }
};

// Keeps what the user types or inserts into a one-line box within its typing limit, while
// the box's own limit is the wider field width that a text set from code may take.
class TypingLimit : public QObject
{
public:
    TypingLimit(QLineEdit *box, int limit)
        : QObject(box)
        , m_box(box)
        , m_limit(limit)
        , m_before(box->text())
    {
        box->installEventFilter(this);
        // The text as it stood before an edit: read from the box, since a handler of the edit
        // may have set it again before the change is reported.
        connect(box, &QLineEdit::textChanged, this, [this] { m_before = m_box->text(); });
        connect(box, &QLineEdit::textEdited, this, [this] { holdEdit(); });
    }

protected:
    // A typed character that would take the text past the limit is refused before the box sees
    // it, silently, as the box's own limit refuses it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        const qsizetype length = m_box->text().size();
        const qsizetype after = length - m_box->selectedText().size() + typed.size();
        return after > m_limit && after > length;
    }

private:
    // Other ways in (a paste, a drop, a composed text): what goes past the limit is taken out
    // of the end of the insertion, which ends at the cursor.
    void holdEdit()
    {
        const QString text = m_box->text();
        const qsizetype allowed = std::max<qsizetype>(m_limit, m_before.size());
        if (text.size() <= allowed)
            return;
        const qsizetype excess = text.size() - allowed;
        const int cursor = m_box->cursorPosition();
        const qsizetype from = cursor >= excess ? cursor - excess : allowed;
        m_box->setText(text.left(from) + text.mid(from + excess));
        m_box->setCursorPosition(int(from));
    }

    QLineEdit *m_box;
    int m_limit;
    QString m_before;
};

} // namespace

void limitTyping(QLineEdit *box, int typingLimit, int fieldWidth)
{
    box->setMaxLength(fieldWidth);
    new TypingLimit(box, typingLimit);
}

void holdToCodePage(QLineEdit *box)
{
    box->setValidator(new CodePageValidator(box));
    box->installEventFilter(new CodePageKeys(box));
}

void holdToCodePage(QPlainTextEdit *box)
{
    box->installEventFilter(new CodePageKeys(box));
    // Other ways in: the characters the code page lacks are taken out again at once.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        QTextDocument *document = box->document();
        if (fitsCodePage(document->toPlainText()))
            return;
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        for (int at = document->characterCount() - 1; at >= 0; --at) {
            const QChar ch = document->characterAt(at);
            // Line and paragraph ends are the box's own, not characters of the text.
            if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QChar::Null
                || fitsAnsi(ch))
                continue;
            // A character beyond the first 65536 is two halves, taken out together.
            const int from
                = ch.isLowSurrogate() && at > 0 && document->characterAt(at - 1).isHighSurrogate()
                ? at - 1
                : at;
            cursor.setPosition(from);
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            at = from;
            cursor.removeSelectedText();
        }
        cursor.endEditBlock();
        host().beep();
    });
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
