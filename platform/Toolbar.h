#pragma once

#include <QIcon>
#include <QList>
#include <QToolBar>

class QAction;

namespace pastimo {

// A toolbar of numbered buttons (keys "1" to "n") whose order and visibility the user can
// customize; the layout is saved and restored under an application key, a section and a value
// name in the per-user settings.
class Toolbar : public QToolBar
{
    Q_OBJECT
public:
    struct ButtonDef
    {
        int key;
        QString toolTip;
        QIcon icon;
    };

    explicit Toolbar(const QString &objectName, QWidget *parent = nullptr);

    void setButtons(const QList<ButtonDef> &buttons);
    const QList<ButtonDef> &buttonDefs() const { return m_defs; }
    // The button of a key, or nullptr.
    QAction *button(int key) const;
    int buttonCount() const { return int(m_buttons.size()); }

    // The current layout: keys in shown order, a hidden button as its negative key.
    QList<int> layout() const;
    // Applies a layout; one that does not name every button exactly once is ignored and the
    // current layout stays (returns false).
    bool applyLayout(const QList<int> &layout);
    QList<int> designedLayout() const;
    static bool isValidLayout(const QList<int> &layout, const QList<int> &designed);

    // Opens the customize dialog (modal); when the user changes the layout there, the toolbar
    // takes it and raises layoutChanged. Returns whether the layout changed.
    bool customize();

    void saveLayout(const QString &appKey, const QString &section, const QString &value) const;
    // A missing or damaged stored layout gives the designed one.
    void restoreLayout(const QString &appKey, const QString &section, const QString &value);

    static QString encodeLayout(const QList<int> &layout);
    static QList<int> decodeLayout(const QString &text);

signals:
    void buttonClicked(int key);
    // The user changed the layout in the customize dialog.
    void layoutChanged();

private:
    void rebuild();
    QList<ButtonDef> m_defs;
    QList<QAction *> m_buttons; // in the order of m_defs
    QList<int> m_layout;
};

} // namespace pastimo
