#pragma once

#include <QColor>
#include <QFrame>

struct Panel3DTestSeam;

namespace pastimo {

// A 3-D panel: a bevelled surface with a caption that can also show a flood bar, a percentage
// drawn as a bar filling the panel (from the bottom by default) with its figure in the middle.
class Panel3D : public QFrame
{
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Inset };
    // Where the flood bar starts; None shows the caption instead of a bar.
    enum class Flood { None, BottomToTop, LeftToRight };

    explicit Panel3D(QWidget *parent = nullptr);
    Panel3D(const QString &objectName, QWidget *parent);

    QString caption() const { return m_caption; }
    // Sets the caption; the accessible name follows it.
    void setCaption(const QString &caption);
    // Qt::AlignCenter centres the caption in the middle; Qt::AlignHCenter | Qt::AlignBottom
    // centres it at the bottom edge.
    void setCaptionAlignment(Qt::Alignment alignment);
    // Whether a long caption wraps onto several lines (lone carriage returns always break).
    void setWordWrap(bool wrap);

    QColor backColor() const;
    void setBackColor(const QColor &color);
    QColor foreColor() const;
    void setForeColor(const QColor &color);

    Bevel bevelOuter() const { return m_bevel; }
    void setBevelOuter(Bevel bevel);
    void setBevelWidth(int pixels);

    void setFloodType(Flood flood);
    // 0 to 100; values outside are clamped.
    void setFloodPercent(int percent);
    void setFloodColor(const QColor &color);
    // Whether the figure ("42%") is drawn over the bar.
    void setFloodShowPercent(bool show);
    // The text the panel shows: the caption, or the figure while a flood type is set.
    QString shownText() const;
    // Where that text is drawn, in the panel's own coordinates; empty while it shows none.
    QRect shownTextArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The rectangle the shown text is laid out in, and how.
    QRect textFrame() const;
    int textFlags() const;

    // The tests read how a caption is set and how far a bar without a figure is filled.
    friend struct ::Panel3DTestSeam;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_wordWrap = true;
    Bevel m_bevel = Bevel::Raised;
    int m_bevelWidth = 1;
    Flood m_flood = Flood::None;
    int m_percent = 0;
    QColor m_floodColor = QColor(0, 0, 128);
    bool m_showPercent = true;
};

} // namespace pastimo
