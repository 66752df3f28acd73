#pragma once

// The grid background selector: a panel inside an organizer window that gives one grid of the
// window a background: a colour from the colour dialog, the window's default colour, or one of
// the sixteen pictures "WP1.jpg" .. "WP16.jpg" laid under the cells, chosen from thumbnails.
// A clicked thumbnail is previewed on the grid at once; the four buttons settle the choice.
// The choice is saved with the window's other colours (OrganizerColors).
//
//     GridBackgroundSelector::Config config;
//     config.grid = VSGd1;                                   // the grid that gets the background
//     config.defaultColor = [=] { return backColor(Text3); };
//     config.setStatusText = [=](const QString &t) { setStatusText(t); };
//     config.showCaption = [=] { showCaptionInStatus(); };
//     config.markColorsDirty = [=] { colors->gridBackgroundChosen(); };
//     selector = new GridBackgroundSelector(face(), config);   // SSPanel7, hidden
//     ...
//     void mOGrid_Click() { selector->OpenGridBackgroundSelector(); }
//     // Esc while it shows: selector->ApplyGridBackgroundChoice(GridBackgroundSelector::Cancel)

#include "GridBackground.h"
#include "Panel3D.h"

#include <QLabel>
#include <array>
#include <functional>

class QAbstractItemView;
class QPushButton;

// A thumbnail picture that can be clicked or activated with Space.
class GridThumbnail : public QLabel
{
    Q_OBJECT
public:
    GridThumbnail(const QString &objectName, QWidget *parent);
    // A raised thumbnail stands out in a bevel; the marked one lies flat.
    void setRaised(bool raised);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class GridBackgroundSelector : public pastimo::Panel3D
{
    Q_OBJECT
public:
    // The buttons Command16(0..3).
    enum Button { SelectColor = 0, UseDefault = 1, UseAbove = 2, Cancel = 3 };

    struct Config
    {
        QAbstractItemView *grid = nullptr;
        std::function<QColor()> defaultColor;
        std::function<void(const QString &)> setStatusText;
        std::function<void()> showCaption;
        std::function<void()> markColorsDirty;
        // Makes the grid's first data cell current after a picture was laid (optional).
        std::function<void()> selectFirstCell;
        // Whether a choice made earlier in this opening stays to be saved when the selector or
        // its colour dialog is cancelled (the grid keeps showing that choice).
        bool keepChoiceOnCancel = false;
        // Control names; the planner's by default.
        QString panelName = QStringLiteral("SSPanel7");
        QString thumbnailName = QStringLiteral("Image3");
        QString markerName = QStringLiteral("Shape2");
        QString buttonName = QStringLiteral("Command16");
    };

    GridBackgroundSelector(QWidget *parent, Config config);

    // Opens the panel, or closes it when it shows.
    void OpenGridBackgroundSelector();
    void ApplyGridBackgroundChoice(int index);
    void CloseGridBackgroundSelector();

    // Applies a stored record at the window's load.
    void loadSetting(const QString &recordText);
    // The text the settings record takes at a save; none while no choice is pending.
    std::optional<QString> settingToSave() const;
    // The colours are saved: a pending choice becomes the grid's setting, and its text (the
    // record's) is returned; none while no choice is pending.
    std::optional<QString> settleChoiceForSaving();
    // The window loads again: no thumbnail waits and no choice is left to save.
    void forgetChoice();

    // The grid's background as the settings record keeps it: "WP<n>", "Default" or a colour
    // number.
    const QString &gridBackgroundSetting() const { return GridBackgroundSetting; }
    // The kind of the last choice still to be saved (GridBackground::Change).
    qint16 gridBackgroundChange() const { return GridBackgroundChange; }
    // "WP<n>" of the thumbnail clicked last; empty until the first click.
    const QString &pendingGridPicture() const { return PendingGridPicture; }

    // The button Command16(index); the window turns "Use Above Background" off at its load.
    QPushButton *button(int index) const { return m_buttons[index]; }

    // The grid's wallpaper and colour (the picture is tiled under the cells).
    static void clearWallpaper(QAbstractItemView *grid);
    static QColor backColor(const QAbstractItemView *grid);
    static void setBackColor(QAbstractItemView *grid, const QColor &color);

private:
    // A clicked thumbnail: its picture lies under the grid at once and waits for "Use Above
    // Background".
    void MarkGridThumbnail(int index);
    static bool hasWallpaper(const QAbstractItemView *grid);
    // Lays a picture of the program folder under the grid's cells; false when it cannot be read.
    static bool setWallpaper(QAbstractItemView *grid, const QString &bareFile);
    void loadThumbnails();
    void markThumbnail(int index);
    void relaySettingPicture();
    void status(const QString &text);
    void caption();

    QString GridBackgroundSetting;
    qint16 GridBackgroundChange = GridBackground::None;
    QString PendingGridPicture;

    Config m_config;
    std::array<GridThumbnail *, GridBackground::PictureCount> m_thumbs {};
    QWidget *m_marker = nullptr;
    std::array<QPushButton *, 4> m_buttons {};
};
