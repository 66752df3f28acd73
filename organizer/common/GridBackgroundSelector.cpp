#include "GridBackgroundSelector.h"

#include "Colors.h"
#include "Cordane1.h"
#include "Host.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "TextConversion.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

using namespace pastimo;

namespace {

const char *const buttonCaptions[4]
    = { "&Select Color Background", "Use &Default Background", "Use &Above Background", "&Cancel" };
constexpr int thumbWidth = 85;
constexpr int thumbHeight = 64;
constexpr int markerOffset = twipsToPixels(30);
const char *const backColorProperty = "pastimoGridBackColor";
const char *const wallpaperProperty = "pastimoGridWallpaper";

QPixmap loadPicture(const QString &bareFile)
{
    return readPicture(ProgramFolder::resolve(bareFile));
}

} // namespace

GridThumbnail::GridThumbnail(const QString &objectName, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setScaledContents(true);
    setRaised(true);
}

void GridThumbnail::setRaised(bool raised)
{
    setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    setLineWidth(raised ? 2 : 0);
}

void GridThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void GridThumbnail::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

GridBackgroundSelector::GridBackgroundSelector(QWidget *parent, Config config)
    : Panel3D(config.panelName, parent)
    , m_config(std::move(config))
{
    setCaption(QStringLiteral("Grid Background Selector"));
    setCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAccessibleName(QStringLiteral("Grid Background Selector"));
    resize(413, 406);

    m_marker = new QFrame(this);
    m_marker->setObjectName(m_config.markerName);
    static_cast<QFrame *>(m_marker)->setFrameStyle(QFrame::Box | QFrame::Plain);
    static_cast<QFrame *>(m_marker)->setLineWidth(2);
    m_marker->resize(thumbWidth + 2 * markerOffset, thumbHeight + 2 * markerOffset);
    m_marker->hide();

    for (int i = 0; i < GridBackground::PictureCount; ++i) {
        auto *t = new GridThumbnail(m_config.thumbnailName + QStringLiteral("_%1").arg(i), this);
        t->setGeometry(15 + (i % 4) * 99, 28 + (i / 4) * 76, thumbWidth, thumbHeight);
        t->setAccessibleName(QStringLiteral("Background picture %1").arg(i + 1));
        t->setToolTip(GridBackground::pictureSetting(i + 1));
        connect(t, &GridThumbnail::clicked, this, [this, i] { MarkGridThumbnail(i); });
        m_thumbs[i] = t;
    }
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromLatin1(buttonCaptions[i]), this);
        b->setObjectName(m_config.buttonName + QStringLiteral("_%1").arg(i));
        b->setAccessibleName(QString::fromLatin1(buttonCaptions[i]).remove(QLatin1Char('&')));
        b->setGeometry(15 + (i % 2) * 195, 332 + (i / 2) * 34, 188, 28);
        connect(b, &QPushButton::clicked, this, [this, i] { ApplyGridBackgroundChoice(i); });
        m_buttons[i] = b;
    }
    m_buttons[UseAbove]->setEnabled(false);
    hide();
}

void GridBackgroundSelector::status(const QString &text)
{
    if (m_config.setStatusText)
        m_config.setStatusText(text);
}

void GridBackgroundSelector::caption()
{
    if (m_config.showCaption)
        m_config.showCaption();
}

void GridBackgroundSelector::loadThumbnails()
{
    for (int i = 0; i < GridBackground::PictureCount; ++i) {
        m_thumbs[i]->setPixmap(loadPicture(GridBackground::pictureFile(i + 1)));
        m_thumbs[i]->setRaised(true);
    }
}

void GridBackgroundSelector::markThumbnail(int index)
{
    GridThumbnail *t = m_thumbs[index];
    m_marker->move(t->x() - markerOffset, t->y() - markerOffset);
    m_marker->stackUnder(t);
    t->setRaised(false);
}

void GridBackgroundSelector::OpenGridBackgroundSelector()
{
    Cordane1::ShowHourglass();
    loadThumbnails();
    QApplication::processEvents();
    m_marker->hide();
    if (isVisible()) {
        CloseGridBackgroundSelector();
        Cordane1::RestorePointer();
        return;
    }
    status(QStringLiteral("Grid Background Selector"));
    if (GridBackgroundSetting.startsWith(QLatin1String("WP"))) {
        if (const std::optional<int> n = GridBackground::pictureNumber(GridBackgroundSetting)) {
            markThumbnail(*n - 1);
            m_marker->show();
        }
    }
    QApplication::processEvents();
    const int top = twipsToPixels(Cordane1::MainHeight / 2 - pixelsToTwips(height()) / 2 - 115);
    const int left = twipsToPixels(Cordane1::MainWidth / 2 - pixelsToTwips(width()) / 2);
    move(std::max(0, left), std::max(0, top));
    raise();
    show();
    Cordane1::RestorePointer();
}

void GridBackgroundSelector::MarkGridThumbnail(int index)
{
    if (index < 0 || index >= GridBackground::PictureCount)
        return;
    m_buttons[UseAbove]->setEnabled(true);
    m_marker->hide();
    for (GridThumbnail *t : m_thumbs)
        t->setRaised(true);
    markThumbnail(index);
    setWallpaper(m_config.grid, GridBackground::pictureFile(index + 1));
    PendingGridPicture = GridBackground::pictureSetting(index + 1);
    m_marker->show();
    QApplication::processEvents();
}

void GridBackgroundSelector::relaySettingPicture()
{
    if (const std::optional<int> n = GridBackground::pictureNumber(GridBackgroundSetting))
        setWallpaper(m_config.grid, GridBackground::pictureFile(*n));
}

void GridBackgroundSelector::ApplyGridBackgroundChoice(int index)
{
    CloseGridBackgroundSelector();
    switch (index) {
    case SelectColor: {
        clearWallpaper(m_config.grid);
        const std::optional<QColor> chosen
            = host().chooseColor(backColor(m_config.grid), parentWidget());
        if (!chosen) {
            QApplication::processEvents();
            relaySettingPicture();
            QApplication::processEvents();
            caption();
            if (!m_config.keepChoiceOnCancel)
                GridBackgroundChange = GridBackground::None;
            return;
        }
        setBackColor(m_config.grid, *chosen);
        GridBackgroundSetting = QString::number(numberFromColor(*chosen));
        GridBackgroundChange = GridBackground::ColorChosen;
        if (m_config.markColorsDirty)
            m_config.markColorsDirty();
        break;
    }
    case UseDefault:
        clearWallpaper(m_config.grid);
        if (m_config.defaultColor)
            setBackColor(m_config.grid, m_config.defaultColor());
        GridBackgroundChange = GridBackground::DefaultChosen;
        if (m_config.markColorsDirty)
            m_config.markColorsDirty();
        GridBackgroundSetting = QString::fromLatin1(GridBackground::DefaultText);
        break;
    case UseAbove:
        if (PendingGridPicture.isEmpty())
            break;
        GridBackgroundSetting = PendingGridPicture;
        GridBackgroundChange = GridBackground::PictureChosen;
        if (m_config.markColorsDirty)
            m_config.markColorsDirty();
        // The picture lies under the cells; the grid keeps every text as it is.
        clearWallpaper(m_config.grid);
        relaySettingPicture();
        if (m_config.selectFirstCell)
            m_config.selectFirstCell();
        break;
    case Cancel:
        if (GridBackground::pictureNumber(GridBackgroundSetting))
            relaySettingPicture();
        else
            clearWallpaper(m_config.grid);
        if (!m_config.keepChoiceOnCancel)
            GridBackgroundChange = GridBackground::None;
        QApplication::processEvents();
        break;
    default:
        break;
    }
    caption();
    QApplication::processEvents();
}

void GridBackgroundSelector::CloseGridBackgroundSelector()
{
    hide();
    for (GridThumbnail *t : m_thumbs)
        t->setPixmap(QPixmap());
}

void GridBackgroundSelector::loadSetting(const QString &recordText)
{
    const GridBackground::Decoded d = GridBackground::decode(recordText);
    const QColor fallback = m_config.defaultColor ? m_config.defaultColor() : QColor(Qt::white);
    switch (d.kind) {
    case GridBackground::Decoded::Picture:
        setWallpaper(m_config.grid, GridBackground::pictureFile(d.picture));
        GridBackgroundSetting = GridBackground::pictureSetting(d.picture);
        break;
    case GridBackground::Decoded::DefaultColor:
        setBackColor(m_config.grid, fallback);
        // A stored "Default" stays "Default"; anything unreadable becomes the default colour.
        GridBackgroundSetting = RTrim(recordText) == QLatin1String(GridBackground::DefaultText)
            ? QString::fromLatin1(GridBackground::DefaultText)
            : QString::number(numberFromColor(fallback));
        break;
    case GridBackground::Decoded::Color:
        setBackColor(m_config.grid, colorFromNumber(d.color));
        GridBackgroundSetting = QString::number(d.color);
        break;
    }
}

std::optional<QString> GridBackgroundSelector::settingToSave() const
{
    switch (GridBackgroundChange) {
    case GridBackground::ColorChosen:
        return QString::number(numberFromColor(backColor(m_config.grid)));
    case GridBackground::DefaultChosen:
        return QString::fromLatin1(GridBackground::DefaultText);
    case GridBackground::PictureChosen:
        return GridBackgroundSetting;
    default:
        return std::nullopt;
    }
}

std::optional<QString> GridBackgroundSelector::settleChoiceForSaving()
{
    const std::optional<QString> setting = settingToSave();
    if (setting)
        GridBackgroundSetting = *setting;
    return setting;
}

void GridBackgroundSelector::forgetChoice()
{
    PendingGridPicture.clear();
    GridBackgroundChange = GridBackground::None;
}

bool GridBackgroundSelector::setWallpaper(QAbstractItemView *grid, const QString &bareFile)
{
    if (!grid)
        return false;
    const QPixmap pixmap = loadPicture(bareFile);
    if (pixmap.isNull())
        return false;
    QPalette p = grid->viewport()->palette();
    p.setBrush(QPalette::Base, QBrush(pixmap));
    grid->viewport()->setPalette(p);
    grid->viewport()->setAutoFillBackground(true);
    grid->setProperty(wallpaperProperty, bareFile);
    grid->viewport()->update();
    return true;
}

void GridBackgroundSelector::clearWallpaper(QAbstractItemView *grid)
{
    if (!grid)
        return;
    grid->setProperty(wallpaperProperty, QVariant());
    setBackColor(grid, backColor(grid));
}

bool GridBackgroundSelector::hasWallpaper(const QAbstractItemView *grid)
{
    return grid && grid->property(wallpaperProperty).isValid();
}

QColor GridBackgroundSelector::backColor(const QAbstractItemView *grid)
{
    if (!grid)
        return {};
    const QVariant stored = grid->property(backColorProperty);
    return stored.isValid() ? stored.value<QColor>()
                            : grid->viewport()->palette().color(QPalette::Base);
}

void GridBackgroundSelector::setBackColor(QAbstractItemView *grid, const QColor &color)
{
    if (!grid)
        return;
    grid->setProperty(backColorProperty, color);
    if (hasWallpaper(grid))
        return; // the colour shows again when the picture is taken away
    QPalette p = grid->viewport()->palette();
    p.setBrush(QPalette::Base, color);
    grid->viewport()->setPalette(p);
    grid->viewport()->setAutoFillBackground(true);
    grid->viewport()->update();
}
