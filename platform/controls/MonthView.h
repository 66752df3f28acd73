#pragma once

// The month calendar control: one month, or two one above the other, on QCalendarWidget, with
// week numbers, the first day of the week, and today's date marked and shown in a footer that
// selects it when clicked. Places and sizes are in twips, as the windows give them.
//
//     auto *view = new MonthView(QStringLiteral("MonthView1"), panel);
//     view->setSelectedDate(QDate(2007, 6, 18));
//     view->setMonthRows(2);            // two months
//     view->setStartOfWeek(2);          // 1 Sunday .. 7 Saturday
//     view->setShowToday(true);
//     connect(view, &MonthView::dateClicked, window, &Planner::MonthView1_DateClick);

#include <QDate>
#include <QList>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QTableView;

namespace pastimo {

// A calendar's day grid (the table of its weekday names and weeks); null when it has none.
QTableView *dayGrid(const QCalendarWidget *calendar);

// Names a calendar's parts for a screen reader: the calendar itself "Month calendar" (unless
// it has a name), its arrows "Previous month" and "Next month", the box in which a year is
// typed "Year", and its day grid the month and year it shows, kept current, described by the
// calendar's name. One part reads as focused at a time: never the calendar, which hands the
// focus on to its day grid; the current day while the day grid has the focus
// (readFocusOnlyWhileFocused, TableGrid.h). Every month of a MonthView is named so.
void nameCalendarParts(QCalendarWidget *calendar);

// A right-button release over a calendar's days reaches the calendar itself, as one over its
// header does: the day grid would keep it, so the calendar's mouse-up (its window's popup menu)
// would not run there.
void passRightClicksToCalendar(QCalendarWidget *calendar);

class MonthView : public QWidget
{
    Q_OBJECT
public:
    MonthView(const QString &objectName, QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate &date);
    int month() const { return m_selected.month(); }

    // 1 or 2 months; the control takes the height they need.
    void setMonthRows(int months);
    void setShowWeekNumbers(bool show);
    // 1 Sunday .. 7 Saturday.
    void setStartOfWeek(int day);
    void setShowToday(bool show);
    // The background around the months.
    void setBackColor(const QColor &color);
    // The background of the months' day grids (an invalid colour: the style's own).
    void setMonthBackColor(const QColor &color);
    // The control's size as a multiple of its natural size (its text grows with it), for a
    // window whose controls are stretched; 1 is the natural size.
    double scale() const { return m_scale; }
    void setScale(double scale);

    // Place and size in twips.
    int heightTwips() const;
    void setLeftTwips(int twips);
    void setTopTwips(int twips);

    // The calendars shown (one a month); today's date is the label "<name>_Today" below them.
    QList<QCalendarWidget *> calendars() const { return m_calendars; }

signals:
    // A day was clicked (also the day that is already selected).
    void dateClicked(const QDate &date);
    // The selected date changed, by a click, the keyboard or code.
    void selectionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncPages(int fromIndex);
    void showSelectionInItsMonth();
    void markToday();
    void fitSize();
    QCalendarWidget *makeCalendar(int index);
    void applyMonthBackColor(QCalendarWidget *calendar) const;

    QList<QCalendarWidget *> m_calendars;
    QLabel *m_today = nullptr;
    QDate m_selected;
    QDate m_changedByCalendar; // the date a calendar's own selection change last chose
    QDate m_marked;
    bool m_weekNumbers = true;
    int m_startOfWeek = 1;
    bool m_showToday = false;
    bool m_syncing = false;
    QColor m_back;
    QColor m_monthBack;
    double m_scale = 1.0;
    qreal m_naturalPoints = 0; // the font size at scale 1
};

} // namespace pastimo
