#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QToolBar>

class QAction;

namespace pastimo {

// A toolbar of numbered buttons (keys "1" to "n") whose order and visibility the user can
// customize; the layout is saved and restored under an application key, a section and a value
// name in the per-user settings. A button with neither picture nor tool-tip nor name is a blank
// that fills a place: a screen reader does not read it, and a toolbar of blanks alone reads as
// filler.
class Toolbar : public QToolBar
{
    Q_OBJECT
public:
    struct ButtonDef
    {
        int key;
        QString toolTip;
        QIcon icon;
        // The button's name for screen readers when it has no tool-tip; a button shows no
        // tool-tip but the one given here or set on its action later.
        QString accessibleName = {};
    };

    explicit Toolbar(const QString &objectName, QWidget *parent = nullptr);

    void setButtons(const QList<ButtonDef> &buttons);
    // The button of a key, or nullptr.
    QAction *button(int key) const;

    // The button of `key` stands for `action`, as a tool button with a default action does: it
    // shows the action's enabled, checked and visible state from now on, and keeps its own
    // picture and tool-tip. A click still raises buttonClicked(key) and nothing else: the owner
    // triggers the action, after rules of its own (a button that only beeps for a while).
    void setDefaultAction(int key, QAction *action);
    // The action the button of `key` stands for, or nullptr.
    QAction *defaultAction(int key) const;
    // Holds the button of `key` disabled whatever its own or its action's state, until it is
    // released; it then shows the state it would have had meanwhile.
    void setButtonHeld(int key, bool held);

    // The current layout: keys in shown order, a hidden button as its negative key.
    QList<int> layout() const;
    QList<int> designedLayout() const;
    static bool isValidLayout(const QList<int> &layout, const QList<int> &designed);

    // Opens the customize dialog (modal); when the user changes the layout there, the toolbar
    // takes it and raises layoutChanged. Returns whether the layout changed.
    bool customize();

    void saveLayout(const QString &appKey, const QString &section, const QString &value) const;
    // A missing or damaged stored layout gives the designed one.
    void restoreLayout(const QString &appKey, const QString &section, const QString &value);

signals:
    void buttonClicked(int key);
    // The user changed the layout in the customize dialog.
    void layoutChanged();

protected:
    // Draws the style's toolbar face from a picture kept for toolbars of the same size, place
    // and colours, so the face is drawn once for every window's side toolbars alike.
    void paintEvent(QPaintEvent *event) override;

private:
    // Applies a layout; one that does not name every button exactly once is ignored and the
    // current layout stays (returns false).
    bool applyLayout(const QList<int> &layout);
    // The stored form of a layout: its keys in order, separated by commas ("1,2,-3,...").
    static QString encodeLayout(const QList<int> &layout);
    static QList<int> decodeLayout(const QString &text);

    void rebuild();
    int position(int key) const;
    // Gives the button the state of its default action.
    void followDefaultAction(int key);
    QList<ButtonDef> m_defs;
    QList<QAction *> m_buttons; // in the order of m_defs
    QList<QPointer<QAction>> m_defaultActions; // in the order of m_defs
    QList<QMetaObject::Connection> m_follows; // in the order of m_defs
    QList<int> m_layout;
};

} // namespace pastimo
