#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace pastimo {

// A status bar of numbered panels (1, 2, ...), each with a text, a tool-tip and a visibility
// of its own; a click on a panel is reported with the panel's number.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(const QString &objectName, QWidget *parent = nullptr);

    // Adds a panel; its objectName is `name`. A stretching panel takes the spare width.
    int addPanel(const QString &name, const QString &text = {}, const QString &toolTip = {},
        bool stretch = false);
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    void setPanelVisible(int index, bool visible);
    // Marks a panel whose click does something: while it is shown, a screen reader reads it as
    // a button and can press it, which reports the click as the mouse does.
    void setPanelActsOnClick(int index);

signals:
    void panelClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel's label (1-based), or nullptr.
    QLabel *panel(int index) const;

    QList<QLabel *> m_panels;
};

} // namespace pastimo
