#include "MonthView.h"

#include "Colors.h"
#include "Host.h"
#include "OwnReading.h"
#include "TableGrid.h"
#include "Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace pastimo {

QTableView *dayGrid(const QCalendarWidget *calendar)
{
    return calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
}

namespace {

Qt::DayOfWeek qtDay(int day)
{
    // 1 Sunday, 2 Monday .. 7 Saturday.
    return day == 1 ? Qt::Sunday : Qt::DayOfWeek(day - 1);
}

// The header's month and year buttons in the calendar's own font, bold. The calendar sets
// their font once, when it is made, and does not follow a later change of its font, so a month
// made before the control was scaled would keep a smaller header than one made after.
void fitHeader(QCalendarWidget *calendar)
{
    QFont bold = calendar->font();
    bold.setBold(true);
    for (const char *name : { "qt_calendar_monthbutton", "qt_calendar_yearbutton" })
        if (auto *button = calendar->findChild<QToolButton *>(QLatin1String(name)))
            button->setFont(bold);
}

// The day grid is read as the month and year its header shows.
void nameDayGrid(QCalendarWidget *calendar)
{
    if (auto *grid = dayGrid(calendar))
        grid->setAccessibleName(calendar->locale().standaloneMonthName(calendar->monthShown())
            + u' ' + QString::number(calendar->yearShown()));
}

// Hands a right-button release over a calendar's day grid on to the calendar, at the same
// place; the grid takes no action on it.
class RightClickPasser : public QObject
{
public:
    RightClickPasser(QCalendarWidget *calendar, QWidget *days)
        : QObject(calendar)
        , m_calendar(calendar)
    {
        days->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        const QPointF at = static_cast<QWidget *>(watched)->mapTo(m_calendar, mouse->position());
        QMouseEvent passed(QEvent::MouseButtonRelease, at, mouse->globalPosition(), mouse->button(),
            mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(m_calendar, &passed);
        return true;
    }

private:
    QCalendarWidget *m_calendar;
};

const char *const calendarReadingProperty = "pastimoCalendarReading";

// A calendar as a screen reader reads it: its header (when shown) and its day grid, as Qt reads
// it, but never as focused itself: it hands the focus on to its day grid, which reads it (or its
// current day does).
class CalendarReading : public QAccessibleWidget
{
public:
    explicit CalendarReading(QCalendarWidget *calendar)
        : QAccessibleWidget(calendar, QAccessible::Table)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = parts();
        return index >= 0 && index < shown.size()
            ? QAccessible::queryAccessibleInterface(shown[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(parts().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    // The header above the days, while it is shown, and the day grid.
    QList<QWidget *> parts() const
    {
        QList<QWidget *> shown;
        if (!isValid())
            return shown;
        const auto *calendar = static_cast<const QCalendarWidget *>(widget());
        if (calendar->isNavigationBarVisible())
            if (auto *header
                = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar")))
                shown << header;
        if (QTableView *days = dayGrid(calendar))
            shown << days;
        return shown;
    }
};

QAccessibleInterface *calendarReading(const QString &, QObject *object)
{
    auto *calendar = qobject_cast<QCalendarWidget *>(object);
    if (calendar && calendar->property(calendarReadingProperty).toBool())
        return new CalendarReading(calendar);
    return nullptr;
}

// The calendar reads as CalendarReading, also where a screen reader asked for it before.
void readCalendarOwnWay(QCalendarWidget *calendar)
{
    readOwnWay<CalendarReading>(calendar, calendarReadingProperty, calendarReading);
}

} // namespace

void passRightClicksToCalendar(QCalendarWidget *calendar)
{
    if (auto *grid = dayGrid(calendar))
        new RightClickPasser(calendar, grid->viewport());
}

void nameCalendarParts(QCalendarWidget *calendar)
{
    readCalendarOwnWay(calendar);
    if (auto *grid = dayGrid(calendar))
        readFocusOnlyWhileFocused(grid);
    if (calendar->accessibleName().isEmpty())
        calendar->setAccessibleName(QStringLiteral("Month calendar"));
    const std::pair<const char *, QString> parts[] = {
        { "qt_calendar_prevmonth", QStringLiteral("Previous month") },
        { "qt_calendar_nextmonth", QStringLiteral("Next month") },
        { "qt_calendar_yearedit", QStringLiteral("Year") },
    };
    for (const auto &[name, text] : parts)
        if (auto *part = calendar->findChild<QWidget *>(QLatin1String(name)))
            part->setAccessibleName(text);
    if (auto *grid = dayGrid(calendar))
        grid->setAccessibleDescription(calendar->accessibleName());
    nameDayGrid(calendar);
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar,
        [calendar](int, int) { nameDayGrid(calendar); });
}

MonthView::MonthView(const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_selected(host().now().date())
{
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("Month calendar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_today = new QLabel(this);
    m_today->setObjectName(objectName + QStringLiteral("_Today"));
    m_today->setAlignment(Qt::AlignCenter);
    m_today->setCursor(Qt::PointingHandCursor);
    m_today->installEventFilter(this);
    m_today->hide();
    m_calendars << makeCalendar(0);
    layout->addWidget(m_calendars[0]);
    layout->addWidget(m_today);
    markToday();
    fitSize();
}

QCalendarWidget *MonthView::makeCalendar(int index)
{
    auto *c = new QCalendarWidget(this);
    c->setObjectName(objectName() + QStringLiteral("_Month%1").arg(index + 1));
    c->setGridVisible(false);
    c->setVerticalHeaderFormat(
        m_weekNumbers ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    c->setFirstDayOfWeek(qtDay(m_startOfWeek));
    c->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    nameCalendarParts(c);
    passRightClicksToCalendar(c);
    // Its header follows the control's font, as the rest of the month does.
    c->installEventFilter(this);
    if (index == 0) {
        c->setSelectedDate(m_selected);
    } else {
        const QDate first = QDate(m_selected.year(), m_selected.month(), 1).addMonths(index);
        c->setCurrentPage(first.year(), first.month());
    }
    connect(c, &QCalendarWidget::clicked, this, [this](const QDate &date) {
        // The click has changed the selection already (and the window may have put the former
        // date back, refusing the change); it does not select the date a second time.
        if (date != std::exchange(m_changedByCalendar, QDate()))
            setSelectedDate(date);
        emit dateClicked(date);
    });
    connect(c, &QCalendarWidget::selectionChanged, this, [this, c] {
        if (m_syncing)
            return;
        const QDate d = c->selectedDate();
        if (d.isValid() && d != m_selected) {
            m_changedByCalendar = d;
            setSelectedDate(d);
        }
    });
    connect(c, &QCalendarWidget::currentPageChanged, this, [this, index](int, int) {
        if (!m_syncing)
            syncPages(index);
    });
    if (m_back.isValid())
        pastimo::setBackColor(c, m_back);
    applyMonthBackColor(c);
    return c;
}

void MonthView::applyMonthBackColor(QCalendarWidget *calendar) const
{
    if (!m_monthBack.isValid())
        return;
    // The day grid is drawn on the base colour.
    QPalette pal = calendar->palette();
    pal.setColor(QPalette::Base, m_monthBack);
    calendar->setPalette(pal);
}

void MonthView::setMonthBackColor(const QColor &color)
{
    m_monthBack = color;
    for (QCalendarWidget *c : m_calendars)
        applyMonthBackColor(c);
}

void MonthView::setScale(double scale)
{
    if (m_naturalPoints <= 0)
        m_naturalPoints = font().pointSizeF();
    m_scale = qMax(scale, 0.5);
    QFont scaled = font();
    scaled.setPointSizeF(m_naturalPoints * m_scale);
    setFont(scaled);
    fitSize();
}

void MonthView::syncPages(int fromIndex)
{
    m_syncing = true;
    const QCalendarWidget *from = m_calendars[fromIndex];
    const QDate first = QDate(from->yearShown(), from->monthShown(), 1).addMonths(-fromIndex);
    for (int i = 0; i < m_calendars.size(); ++i) {
        const QDate page = first.addMonths(i);
        m_calendars[i]->setCurrentPage(page.year(), page.month());
    }
    showSelectionInItsMonth();
    m_syncing = false;
}

void MonthView::showSelectionInItsMonth()
{
    // A month's calendar always keeps a day selected; in the months that do not hold the
    // selected date that day is left over from before, so it is not shown selected there.
    for (QCalendarWidget *c : std::as_const(m_calendars)) {
        if (c->yearShown() == m_selected.year() && c->monthShown() == m_selected.month())
            continue;
        if (auto *grid = dayGrid(c))
            grid->selectionModel()->clearSelection();
    }
}

void MonthView::setSelectedDate(const QDate &date)
{
    if (!date.isValid())
        return;
    const bool changed = date != m_selected;
    m_selected = date;
    m_syncing = true;
    // The date is shown in the month that holds it; a date of the second month stays there.
    int shownIn = -1;
    for (int i = 0; i < m_calendars.size(); ++i) {
        QCalendarWidget *c = m_calendars[i];
        if (c->yearShown() == date.year() && c->monthShown() == date.month())
            shownIn = i;
    }
    if (shownIn < 0) {
        shownIn = 0;
        for (int i = 0; i < m_calendars.size(); ++i) {
            const QDate page = QDate(date.year(), date.month(), 1).addMonths(i);
            m_calendars[i]->setCurrentPage(page.year(), page.month());
        }
    }
    // The month that holds the date selects it and keeps its page; the others show none.
    QCalendarWidget *holder = m_calendars[shownIn];
    const int y = holder->yearShown();
    const int m = holder->monthShown();
    holder->setSelectedDate(date);
    holder->setCurrentPage(y, m);
    showSelectionInItsMonth();
    m_syncing = false;
    if (changed)
        emit selectionChanged();
}

void MonthView::setMonthRows(int months)
{
    months = std::clamp(months, 1, 2);
    while (m_calendars.size() < months) {
        QCalendarWidget *c = makeCalendar(int(m_calendars.size()));
        static_cast<QVBoxLayout *>(layout())->insertWidget(int(m_calendars.size()), c);
        // A month added to a control on show would appear only after the current step, so the
        // control would measure one month and squeeze two into its height: it shows at once.
        c->show();
        m_calendars << c;
    }
    while (m_calendars.size() > months)
        delete m_calendars.takeLast();
    syncPages(0);
    setSelectedDate(m_selected);
    markToday();
    fitSize();
}

void MonthView::setShowWeekNumbers(bool show)
{
    m_weekNumbers = show;
    for (QCalendarWidget *c : m_calendars)
        c->setVerticalHeaderFormat(
            show ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    fitSize();
}

void MonthView::setStartOfWeek(int day)
{
    if (day < 1 || day > 7)
        return;
    m_startOfWeek = day;
    for (QCalendarWidget *c : m_calendars)
        c->setFirstDayOfWeek(qtDay(day));
}

void MonthView::setShowToday(bool show)
{
    m_showToday = show;
    markToday();
    fitSize();
}

void MonthView::markToday()
{
    const QDate today = host().now().date();
    for (QCalendarWidget *c : m_calendars) {
        if (m_marked.isValid())
            c->setDateTextFormat(m_marked, QTextCharFormat());
        if (m_showToday) {
            QTextCharFormat f;
            f.setFontWeight(QFont::Bold);
            f.setForeground(QColor(128, 0, 0));
            f.setFontUnderline(true);
            c->setDateTextFormat(today, f);
        }
    }
    m_marked = m_showToday ? today : QDate();
    m_today->setText(QStringLiteral("Today: ") + today.toString(QStringLiteral("M/d/yyyy")));
    m_today->setAccessibleName(m_today->text());
    m_today->setVisible(m_showToday);
}

void MonthView::setBackColor(const QColor &color)
{
    m_back = color;
    pastimo::setBackColor(this, color);
    for (QCalendarWidget *c : m_calendars)
        pastimo::setBackColor(c, color);
}

void MonthView::fitSize()
{
    layout()->activate();
    // Each month keeps its whole height and width (title, weekday row, six weeks), also where
    // a stretched window would place the control smaller.
    setMinimumSize(sizeHint());
    resize(sizeHint());
}

int MonthView::heightTwips() const
{
    return pixelsToTwips(height());
}

void MonthView::setLeftTwips(int twips)
{
    move(twipsToPixels(twips), y());
}

void MonthView::setTopTwips(int twips)
{
    move(x(), twipsToPixels(twips));
}

bool MonthView::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar's own handling of the change, after this, measures it again.
    if (event->type() == QEvent::FontChange)
        if (auto *calendar = qobject_cast<QCalendarWidget *>(watched))
            fitHeader(calendar);
    if (watched == m_today && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QDate today = host().now().date();
        setSelectedDate(today);
        emit dateClicked(today);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pastimo
