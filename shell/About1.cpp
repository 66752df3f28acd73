/*
 * The About dialog, built from controls whose places are designed in twips. createControls makes
 * the controls and records each one's designed rectangle in m_designed. applyLayout turns these
 * into pixels, scaled with the window when the elastic layout is on, and keepWebSiteApart then
 * settles the caption and the link. Form_Load, which pastimo::showModal runs, sizes the window
 * from the main window, fills in the texts, picture and address and lays the controls out;
 * Form_Activate sizes and lays them out again. OK, the menu item, Esc and the close box all end in
 * unloadWindow, which closes the dialog as Accepted.
 */
#include "About1.h"

#include "AppSettings.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Controls.h"
#include "Cordane1.h"
#include "DialogFace.h"
#include "Host.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "Startfrm.h"
#include "TextConversion.h"
#include "Twips.h"
#include "WindowChrome.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

using namespace pastimo;
using namespace Cordane1;

namespace {

// The designed inside of the window, in twips.
constexpr int AboutClientWidth = 4935;
constexpr int AboutClientHeight = 3705;
// The point size every control's font is scaled from in applyLayout, whether it was made bold or
// not.
constexpr double BasePoints = 8.25;

// Only the one role changes; the widget's other palette colours stay as they were.
void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(role, color);
    widget->setPalette(pal);
}

// The start page's address as the label shows it: without the scheme and a lone "/".
QString shownAddress(const QString &address)
{
    // A host h with path "/" shows as just h, and with path "/x" as "h/x"; scheme, port and query
    // drop out, and a string without a host is shown as given.
    const QUrl url(address);
    if (url.host().isEmpty())
        return address;
    const QString path = url.path() == QLatin1String("/") ? QString() : url.path();
    return url.host() + path;
}

// The button of a MouseUp as Qt names it, and the place on the screen of a MouseUp in twips.
Qt::MouseButton qtButton(int button)
{
    // 1 is the left button and 2 the right; any other number counts as the middle one.
    return button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::MiddleButton;
}

QPoint globalAt(const QWidget *control, int x, int y)
{
    // The MouseUp's x and y are twips inside the control, made pixels before mapping them to the
    // screen.
    return control->mapToGlobal(QPoint(twipsToPixels(x), twipsToPixels(y)));
}

} // namespace

void About1::showModal()
{
    pastimo::showModal<About1>();
}

About1::About1()
    : QDialog(nullptr, DialogWindowFlags)
{
    setObjectName(QStringLiteral("About1"));
    setWindowTitle(QStringLiteral("About Pastimo"));
    setModal(true);
    setFont(msSansSerifFont(BasePoints, true));
    createControls();
    // The designed size holds only until Form_Load, where fitToMainWindow replaces it.
    setFixedSize(twipsToPixels(AboutClientWidth), twipsToPixels(AboutClientHeight));
    // m_elastic is still false here, so every control lands at its designed place unscaled.
    applyLayout();
}

void About1::createControls()
{
    // Controls are placed by applyLayout; until then they have a label's usual size.
    const QRect unplaced(0, 0, 1500, 450);
    const QFont face = msSansSerifFont(BasePoints, true);

    // Hidden; it holds the system's control colour.
    Label2 = makeLabel(QStringLiteral("Label2"), this, unplaced, {}, face);
    Label2->hide();

    // Behind everything: catches right-clicks on the free area.
    Label3 = makeLabel(QStringLiteral("Label3"), this, unplaced, {}, face);
    // The handler's second value is not used.
    onMouseUp(Label3, [this](int button, int, int x, int y) {
        Label3_MouseUp(qtButton(button), globalAt(Label3, x, y));
    });

    SSPanel1 = makePanel(QStringLiteral("SSPanel1"), this, unplaced, {}, face);
    SSPanel1->setBevelWidth(1);
    SSPanel1->setBackColor(colorFromNumber(0xE0E0E0));

    Image2 = makePicture(QStringLiteral("Image2"), SSPanel1, unplaced);
    Image2->setScaledContents(true);

    Image1 = makePicture(QStringLiteral("Image1"), SSPanel1, unplaced, QStringLiteral("Pastimo"));
    Image1->setScaledContents(true);
    Image1->setPixmap(readPicture(ProgramFolder::resolve(QStringLiteral("Pastimo.png"))));

    Label1 = makeLabel(
        QStringLiteral("Label1"), SSPanel1, unplaced, {}, msSansSerifFont(BasePoints, false));
    Label1->setTextFormat(Qt::AutoText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Command1
        = makeButton(QStringLiteral("Command1"), SSPanel1, unplaced, QStringLiteral("OK"), face);
    Command1->setDefault(true);
    onClick(Command1, [this] { Command1_Click(); });
    onMouseUp(Command1, [this](int button, int, int x, int y) {
        Command1_MouseUp(qtButton(button), globalAt(Command1, x, y));
    });

    // The hidden Label2 lends its Button colour, so the caption and the link fill their
    // backgrounds with the same colour the window takes in Form_Load.
    const QColor control = Label2->palette().color(QPalette::Button);
    Label4 = makeLabel(
        QStringLiteral("Label4"), SSPanel1, unplaced, QStringLiteral("Web Site:"), face);
    Label4->setAutoFillBackground(true);
    setColor(Label4, QPalette::Window, control);

    Label5 = makeLabel(QStringLiteral("Label5"), SSPanel1, unplaced, {}, face);
    Label5->setAutoFillBackground(true);
    setColor(Label5, QPalette::Window, control);
    setColor(Label5, QPalette::WindowText, colorFromNumber(0xFF0000));
    QFont link = msSansSerifFont(BasePoints, true);
    link.setUnderline(true);
    Label5->setFont(link);
    Label5->setCursor(Qt::PointingHandCursor);
    onClick(Label5, [this] { Label5_Click(); });

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    mO = new QMenu(QStringLiteral("Opt"), this);
    mO->setObjectName(QStringLiteral("mO"));
    mOOK = makeMenuItem(mO, QStringLiteral("mOOK"), QStringLiteral("OK"));
    onClick(mOOK, [this] { mOOK_Click(); });

    onHelpKey(this, [this] { host().showHelp(HelpContextId, this); });

    // Label1's zero size is never used: applyLayout moves it and sizes it to its text.
    m_designed = { { Label3, { 15, -45, 5190, 3705 } }, { SSPanel1, { 105, 105, 4700, 2400 } },
        { Image2, { 30, 30, 4635, 2340 } }, { Image1, { 195, 165, 480, 480 } },
        { Label1, { 960, 130, 0, 0 } }, { Command1, { 3730, 1830, 855, 375 } },
        { Label4, { 960, 2130, 825, 225 } }, { Label5, { 1710, 2130, 1815, 270 } },
        { Line1, { 120, 2590 - 15, 4710, 30 } } };
    Label3->lower();
}

// Places every control at its designed place, scaled with the window while the elastic
// layout is on; fonts scale with the smaller of the two factors.
void About1::applyLayout()
{
    // A window twice as wide as designed gives sx 2; with the elastic layout off both factors stay
    // 1, whatever size the window has.
    const double sx = m_elastic ? width() / double(twipsToPixels(AboutClientWidth)) : 1.0;
    const double sy = m_elastic ? height() / double(twipsToPixels(AboutClientHeight)) : 1.0;
    // With sx 1.2 and sy 0.9, every font takes 8.25 × 0.9 ≈ 7.4 points.
    const double fontScale = qMin(sx, sy);
    for (const Designed &d : m_designed) {
        QFont font = d.widget->font();
        font.setPointSizeF(BasePoints * fontScale);
        d.widget->setFont(font);
        // At 15 twips a pixel, Command1's left of 3730 twips at sx 1 gives 249 pixels.
        const QRect r(qRound(d.twips.left() * sx / twipsPerPixel),
            qRound(d.twips.top() * sy / twipsPerPixel),
            qRound(d.twips.width() * sx / twipsPerPixel),
            qRound(d.twips.height() * sy / twipsPerPixel));
        if (d.widget == Label1) {
            Label1->move(r.topLeft());
            Label1->adjustSize(); // sized to its text
        } else {
            // A rectangle rounded to nothing in both directions becomes one pixel at the same
            // place.
            d.widget->setGeometry(r.width() || r.height() ? r : QRect(r.topLeft(), QSize(1, 1)));
        }
    }
    // Runs after every font is set, since it measures the fonts just given.
    keepWebSiteApart();
}

// "Web Site:" is shown whole and the address follows it a space apart, whatever size the
// caption's font takes; the address keeps its right edge unless its own text needs more room.
void About1::keepWebSiteApart()
{
    const QFontMetrics caption(Label4->font());
    const int captionWidth = caption.horizontalAdvance(Label4->text());
    // The caption only grows; it never shrinks below its designed width.
    if (Label4->width() < captionWidth)
        Label4->resize(captionWidth, Label4->height());
    const int addressLeft
        = Label4->x() + captionWidth + caption.horizontalAdvance(QLatin1Char(' '));
    // right() is x + width − 1, hence the + 1 below.
    const int right = Label5->geometry().right();
    // The width the text is laid out in (its advance can be a pixel less).
    const int addressWidth
        = QFontMetrics(Label5->font()).boundingRect(QRect(), Qt::AlignLeft, Label5->text()).width();
    const int left = std::max(Label5->x(), addressLeft);
    // With the caption at x 64, 50 pixels of text and a 3-pixel space, the link starts at 117; if
    // it was at 114 with right edge 234, its width becomes max(118, its text's width).
    Label5->setGeometry(
        left, Label5->y(), std::max(right + 1 - left, addressWidth), Label5->height());
}

// The window's size follows the main window: 42 % of its width and 47 % of its height.
void About1::fitToMainWindow()
{
    // At 15 twips a pixel, a main window of 800 × 600 gives 12000 × 0.42 = 5040 twips, so 336
    // pixels wide, and 9000 × 0.47 = 4230 twips, so 282 pixels high.
    const QSize main = Startfrm::instance()->shownGeometry().size();
    const double height = pixelsToTwips(main.height()) * 0.47;
    const double width = pixelsToTwips(main.width()) * 0.42;
    setFixedSize(qRound(width / twipsPerPixel), qRound(height / twipsPerPixel));
}

void About1::Form_Load()
{
    // On the smaller display the window still takes the main window's size, but the controls keep
    // their designed places.
    m_elastic = DisplayMode != SmallerDisplay;
    fitToMainWindow();

    move(centredBelowMainMiddle(size(), 100));

    Label1->setText(
        displayText(QStringLiteral("Pastimo") + QLatin1Char('\r') + QStringLiteral("Version 5.0")));
    setColor(this, QPalette::Window, Label2->palette().color(QPalette::Button));

    m_pictureFile = backgroundPictureName(BackgroundSetting);
    Image2->setPixmap(readPicture(ProgramFolder::resolve(m_pictureFile)));

    const QString address = AppSettings::webSiteAddress();
    Label5->setText(shownAddress(address));
    describeShownText(Label5, address);
    Label5->setToolTip(address);
    // Laid out again because the texts changed: Label1 is sized to its text and the link's room
    // depends on its address.
    applyLayout();
    Command1->setFocus();
}

void About1::Form_Activate()
{
    // The main window may have changed size since the load, so the window follows it again.
    fitToMainWindow();
    applyLayout();
    RestorePointer();
}

QString About1::backgroundPictureName(const QVariant &setting)
{
    const QString file = backgroundPictureFile(setting, Qt::CaseSensitive);
    // An empty name from the setting falls back to WP14.jpg.
    return file.isEmpty() ? QStringLiteral("WP14.jpg") : file;
}

QString About1::credits()
{
    const QStringList lines = {
        QStringLiteral("Pastimo  Version 5.0"),
        QString(),
        QStringLiteral("Program design, programming, puzzles and texts:"),
        QStringLiteral("the Pastimo team"),
        QString(),
        QStringLiteral("Pictures and sounds made for Pastimo."),
        QStringLiteral("Built with Qt, libsndfile, ALSA and Hunspell;"),
        QStringLiteral("text set in the Liberation and DejaVu fonts."),
        QString(),
        QStringLiteral("Thank you for playing!"),
    };
    // Each empty entry becomes an empty line between the carriage returns.
    return lines.join(QLatin1Char('\r'));
}

void About1::unloadWindow()
{
    // An open menu is closed first; the dialog always ends as Accepted, never rejected.
    mO->hide();
    resetActivation();
    done(QDialog::Accepted);
}

void About1::Command1_Click()
{
    unloadWindow();
}

void About1::mOOK_Click()
{
    Command1_Click();
}

// Esc and the close box go through OK, so they too end as Accepted.
void About1::reject()
{
    Command1_Click();
}

// F9 opens the code box; the code word, in any letter case, shows the credits.
void About1::Command1_KeyDown(int keyCode)
{
    if (keyCode != KeyF9)
        return;
    QString answer = host().inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"),
        QString(), QPoint(2800, 1800), this);
    // The answer is upper-cased before comparing; an empty answer skips the comparison.
    if (!answer.isEmpty() && answer.toUpper() == AppSettings::aboutCodeWord())
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1,
                              QStringLiteral("Software Information"), credits() },
            this);
    answer.clear();
}

void About1::Command1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    // The menu opens where the button was released.
    if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void About1::Label3_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void About1::Label5_Click()
{
    // The full address is opened, not the shortened text the label shows.
    OpenWebPage(AppSettings::webSiteAddress(), plainCaption(AppSettings::webItemCaption()), this);
}

void About1::keyPressEvent(QKeyEvent *event)
{
    // F9 is caught at the window, so the code box opens whichever control has the focus; every
    // other key goes to QDialog, where Esc runs reject.
    if (event->key() == Qt::Key_F9) {
        Command1_KeyDown(KeyF9);
        return;
    }
    QDialog::keyPressEvent(event);
}
