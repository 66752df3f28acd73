/*
 * A panel that covers its window while a print preview is shown. It holds the preview, a
 * right-hand column of frames, caption panels and five command buttons, and the Enlarge and Auto
 * Size buttons over the preview. OpenPrintPreview seeds the print font, disables the configured
 * menus, shows the panel and renders through the Config's render callback. Each later font,
 * page-setup or auto-size change renders again the same way. While it shows, the panel disables
 * the window's other controls, and ClosePrintPreview gives control back to the opener. Controls
 * are laid out again on every show and resize, within the part of the panel its containers leave
 * in sight.
 */
#include "PrintPreviewPanel.h"

#include "AutoSize.h"
#include "Colors.h"
#include "ControlEvents.h"
#include "Cordane1.h"
#include "Host.h"
#include "PrintFont.h"
#include "PrintJob.h"
#include "PrintPreview.h"
#include "Twips.h"
#include "WindowChrome.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace pastimo;

namespace {

// The order is the index PreviewCommandClick switches on: 0 font, 1 page setup, 2 cancel, 3 copy,
// 4 print. m_commands[2] is the one that takes focus after several actions.
const char *const commandCaptions[5]
    = { "Printer &Font", "&Page Setup", "&Cancel", "C&opy Current Page", "&Print" };
const char *const frameCaptions[4]
    = { "Sample", "Print Range", "Print Options", "Display Options" };
const char *const labelCaptions[3] = { "Printer Font:", "Font Size:", "Orientation:" };
// Width in pixels of the right-hand column. shownArea lays out within the visible part only when
// that part is at least twice this wide.
constexpr int columnWidth = 205;

QString plain(const char *caption)
{
    // Drops the mnemonic ampersands, so "&Print" gives the accessible name "Print".
    return QString::fromLatin1(caption).remove(QLatin1Char('&'));
}

} // namespace

PrintPreviewPanel::PrintPreviewPanel(QWidget *parent, Config config)
    : Panel3D(QStringLiteral("SSPanel80"), parent)
    , m_config(std::move(config))
{
    setAccessibleName(QStringLiteral("Print preview"));
    // threeDNames chooses between two object-name schemes for the frames and option buttons; the
    // widgets are the same in both.
    const QString framePrefix
        = m_config.threeDNames ? QStringLiteral("SSFrame80") : QStringLiteral("Frame80");
    m_preview = new PrintPreview(QStringLiteral("VSPrinter1"), this);
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = new QGroupBox(QString::fromLatin1(frameCaptions[i]), this);
        m_frames[i]->setObjectName(framePrefix + QStringLiteral("_%1").arg(i));
    }
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), m_frames[0]);
    m_sample->setObjectName(QStringLiteral("Panel3d82"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);
    m_sample->setGeometry(8, 18, columnWidth - 16, 46);
    m_range = new QRadioButton(m_config.printRangeCaption, m_frames[1]);
    m_range->setObjectName(
        m_config.threeDNames ? QStringLiteral("SSOption81") : QStringLiteral("Option81"));
    m_range->setChecked(true);
    m_range->setGeometry(8, 18, columnWidth - 16, 22);
    const QString guidePrefix
        = m_config.threeDNames ? QStringLiteral("SSOption82") : QStringLiteral("Option82");
    const QString guideCaptions[2]
        = { QStringLiteral("Do Not Display Guide Lines"), QStringLiteral("Display Guide Lines") };
    for (int i = 0; i < 2; ++i) {
        m_guide[i] = new QRadioButton(guideCaptions[i], m_frames[3]);
        m_guide[i]->setObjectName(guidePrefix + QStringLiteral("_%1").arg(i));
        m_guide[i]->setGeometry(8, 18 + i * 22, columnWidth - 16, 22);
        // Only the button being turned on acts, so switching between the two calls SetGuideLines
        // once.
        connect(m_guide[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetGuideLines(i);
        });
    }
    for (int i = 0; i < 3; ++i) {
        m_labels[i] = new QLabel(QString::fromLatin1(labelCaptions[i]), this);
        m_labels[i]->setObjectName(QStringLiteral("Label80_%1").arg(i));
        m_captions[i] = new Panel3D(QStringLiteral("Panel3D80_%1").arg(i), this);
        m_captions[i]->setBevelOuter(Panel3D::Bevel::Inset);
        m_captions[i]->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_captions[i]->setWordWrap(false);
    }
    // Starts as Portrait; ShowPageSetup and LoadGuideLinesSetting rewrite it.
    m_captions[2]->setCaption(QStringLiteral(" Portrait"));
    for (int i = 0; i < 5; ++i) {
        m_commands[i] = new QPushButton(QString::fromLatin1(commandCaptions[i]), this);
        m_commands[i]->setObjectName(QStringLiteral("SSCommand80_%1").arg(i));
        m_commands[i]->setAccessibleName(plain(commandCaptions[i]));
        connect(m_commands[i], &QPushButton::clicked, this, [this, i] { PreviewCommandClick(i); });
    }
    m_enlarge = new QPushButton(QStringLiteral("Enlarge"), this);
    m_enlarge->setObjectName(QStringLiteral("SSCommand1"));
    m_enlarge->setAccessibleName(QStringLiteral("Enlarge"));
    connect(m_enlarge, &QPushButton::clicked, this, &PrintPreviewPanel::TogglePreviewSize);
    m_autoSize = new QPushButton(QStringLiteral("Auto Size"), this);
    m_autoSize->setObjectName(QStringLiteral("SSCommand2"));
    m_autoSize->setAccessibleName(QStringLiteral("Auto Size"));
    connect(m_autoSize, &QPushButton::clicked, this, &PrintPreviewPanel::AutoSizePrintFont);
    resize(760, 540);
    layoutControls();
    hide();
}

PrintDocument &PrintPreviewPanel::document()
{
    return m_preview->document();
}

void PrintPreviewPanel::refresh()
{
    m_preview->refresh();
}

void PrintPreviewPanel::status(const QString &text)
{
    if (m_config.setStatusText)
        m_config.setStatusText(text);
}

void PrintPreviewPanel::caption()
{
    if (m_config.showCaption)
        m_config.showCaption();
}

void PrintPreviewPanel::setMenusEnabled(bool enabled)
{
    for (QAction *a : m_config.disabledMenus)
        if (a)
            a->setEnabled(enabled);
}

void PrintPreviewPanel::setVisible(bool visible)
{
    // Laid out for where it lies now: its containers may have moved since.
    if (visible)
        layoutControls();
    Panel3D::setVisible(visible);
    // Disables the window's other controls while the panel shows and gives them back when it
    // hides.
    coverWindow(visible);
}

void PrintPreviewPanel::coverWindow(bool cover)
{
    // A repeated show or hide does nothing, so m_covered holds the widgets of a single pass.
    if (cover == m_covering)
        return;
    m_covering = cover;
    if (!cover) {
        for (const QPointer<QWidget> &w : std::as_const(m_covered))
            if (w)
                w->setEnabled(true);
        m_covered.clear();
        return;
    }
    // The window's surface: a chrome window's face, else the window itself.
    const auto *chrome = qobject_cast<const ChromeWindow *>(window());
    const QWidget *surface = chrome ? chrome->face() : window();
    // Walks up from the panel to the window's surface and disables every enabled sibling of each
    // widget on that path. Everything outside the panel's own chain of containers is greyed, while
    // the chain itself and labels stay as they are.
    for (QWidget *node = this; node != surface && node->parentWidget();
         node = node->parentWidget()) {
        for (QObject *o : node->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Only what is enabled now is disabled, and so given back.
            if (!w || w == node || w->isWindow() || qobject_cast<QLabel *>(w)
                || w->testAttribute(Qt::WA_Disabled))
                continue;
            w->setEnabled(false);
            m_covered << w;
        }
    }
}

bool PrintPreviewPanel::isEnlarged() const
{
    // The Enlarge button's text doubles as the enlarged state: TogglePreviewSize sets it to
    // "Normal" while enlarged.
    return m_enlarge->text() == QLatin1String("Normal");
}

QRect PrintPreviewPanel::shownArea() const
{
    // The part of the panel that its containers leave in sight: a panel that reaches past the
    // window's surface (the smaller display) lays its controls out within what shows.
    QRect area = rect();
    QPoint origin; // the container's origin, in the panel's coordinates
    const QWidget *child = this;
    // Each step moves the origin back by the child's position, so every container's rectangle is
    // intersected in panel coordinates. For example, a panel at y -100 in a 600-high container
    // keeps y 100 to 699. The walk stops at the first window.
    for (const QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        origin -= child->pos();
        area &= QRect(origin, p->size());
        if (p->isWindow())
            break;
        child = p;
    }
    // Too little in sight to lay out (a panel not placed yet): the whole panel.
    if (area.width() < columnWidth * 2 || area.height() < 200)
        return rect();
    return area;
}

void PrintPreviewPanel::layoutControls()
{
    const QRect area = shownArea();
    // The column ends 10 pixels inside the visible right edge; with the area's right at 759, x is
    // 760 - 205 - 10 = 545.
    const int x = area.right() + 1 - columnWidth - 10;
    int y = area.top() + 6;
    m_frames[0]->setGeometry(x, y, columnWidth, 70);
    y += 76;
    for (int i = 0; i < 3; ++i) {
        m_labels[i]->setGeometry(x, y + i * 24, 74, 20);
        m_captions[i]->setGeometry(x + 74, y + i * 24, columnWidth - 74, 20);
    }
    y += 74;
    m_frames[1]->setGeometry(x, y, columnWidth, 46);
    y += 50;
    m_frames[2]->setGeometry(x, y, columnWidth, 92);
    y += 96;
    m_frames[3]->setGeometry(x, y, columnWidth, 66);
    y += 72;
    // The five buttons stand under the frames where there is room for them, else in a row
    // along the bottom, under the preview.
    constexpr int buttonHeight = 26;
    constexpr int buttonPitch = 30;
    const int bottom = area.bottom() + 1 - 6;
    int previewBottom = bottom;
    // The frames end 374 pixels below the area's top, and stacked buttons need 146 more plus the
    // 6-pixel bottom gap. Stacking therefore needs a visible height of at least 526 pixels;
    // anything less puts the buttons in a row.
    if (y + 4 * buttonPitch + buttonHeight <= bottom) {
        for (int i = 0; i < 5; ++i)
            m_commands[i]->setGeometry(x, y + i * buttonPitch, columnWidth, buttonHeight);
    } else {
        constexpr int gap = 6;
        const int room = area.width() - 16 - 4 * gap;
        QList<int> widths;
        int total = 0;
        for (QPushButton *b : m_commands) {
            widths << std::max(b->sizeHint().width(), 60);
            total += widths.last();
        }
        // Places the row so that it ends 10 pixels from the visible right edge.
        int left = area.right() + 1 - 10 - std::min(total, room) - 4 * gap;
        const int top = bottom - buttonHeight;
        for (int i = 0; i < 5; ++i) {
            // When the hinted widths exceed the room, each button is scaled in proportion; integer
            // division can leave the row a few pixels short.
            const int width = total > room ? widths[i] * room / total : widths[i];
            m_commands[i]->setGeometry(left, top, width, buttonHeight);
            left += width + gap;
        }
        previewBottom = top - 6;
    }
    const int previewTop = area.top() + 6;
    if (isEnlarged())
        m_preview->setGeometry(area.left() + twipsToPixels(m_config.enlargedLeft), previewTop,
            area.width() - twipsToPixels(m_config.enlargedMargin), previewBottom - previewTop);
    else
        m_preview->setGeometry(
            area.left() + 8, previewTop, x - 18 - area.left(), previewBottom - previewTop);
    // Top offset of the two buttons over the preview: 30 twips in full-screen display, else 115,
    // converted to pixels.
    const int top = twipsToPixels(Cordane1::DisplayMode == Cordane1::FullScreenDisplay ? 30 : 115);
    const int right = m_preview->geometry().right();
    m_autoSize->setGeometry(right - 100, area.top() + top + 4, 88, 24);
    // The two buttons stand side by side at the preview's top right, Enlarge 6 pixels left of Auto
    // Size.
    m_enlarge->setGeometry(right - 194, area.top() + top + 4, 88, 24);
}

void PrintPreviewPanel::resizeEvent(QResizeEvent *event)
{
    Panel3D::resizeEvent(event);
    layoutControls();
}

void PrintPreviewPanel::bringButtonsToFront()
{
    // Raising the preview first, then the buttons, keeps the buttons above the preview they
    // overlap.
    m_preview->raise();
    m_enlarge->raise();
    m_autoSize->raise();
}

void PrintPreviewPanel::updateFontCaptions()
{
    m_captions[0]->setCaption(PrintFont::nameCaption());
    m_captions[1]->setCaption(PrintFont::sizeCaption());
    const FontChoice choice = PrintFont::choice();
    QFont shown = choice.font;
    // The sample shows no larger than 28 points, whatever size prints.
    shown.setPointSizeF(std::min(shown.pointSizeF(), 28.0));
    m_sample->setFont(shown);
    QPalette p = m_sample->palette();
    p.setColor(QPalette::WindowText, choice.color);
    m_sample->setPalette(p);
}

bool PrintPreviewPanel::OpenPrintPreview(
    const QFont &reference, double defaultSize, bool somethingToPrint)
{
    if (!somethingToPrint) {
        // The menus are never taken away for a preview that does not open.
        host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Print"),
                              QString::fromLatin1(NothingToPrint) },
            window());
        return false;
    }
    setMenusEnabled(false);
    status(QStringLiteral("Print"));
    PrintFont::SeedPrintFont(reference, defaultSize);
    // SeedPrintFont sets the size only for the two dialog faces, so a size still unset is filled
    // in here.
    if (Cordane1::PrintFontSize <= 0)
        Cordane1::PrintFontSize = defaultSize;
    updateFontCaptions();
    show();
    raise();
    bringButtonsToFront();
    m_commands[2]->setFocus();
    // Lets the shown panel paint before the document is cleared and rendered.
    QApplication::processEvents();
    document().clear();
    RenderPreview();
    return true;
}

void PrintPreviewPanel::PreviewCommandClick(int index)
{
    switch (index) {
    case 0:
        ChoosePrintFont();
        break;
    case 1:
        ShowPageSetup();
        break;
    case 2:
        ClosePrintPreview();
        break;
    case 3:
        CopyPreviewPage();
        break;
    case 4:
        PrintPreviewDocument();
        break;
    default:
        break;
    }
}

void PrintPreviewPanel::ChoosePrintFont()
{
    const std::optional<FontChoice> chosen = host().chooseFont(PrintFont::choice(), window());
    if (!chosen)
        return;
    PrintFont::takeForPrinter(*chosen);
    updateFontCaptions();
    RenderPreview();
}

void PrintPreviewPanel::ShowPageSetup()
{
    m_preview->pageSetupAction();
    // Orientation 1 is shown as Landscape; any other value as Portrait.
    m_captions[2]->setCaption(
        m_preview->orientation() == 1 ? QStringLiteral(" Landscape") : QStringLiteral(" Portrait"));
    QApplication::processEvents();
    RenderPreview();
}

void PrintPreviewPanel::ClosePrintPreview()
{
    // Without an opener callback the panel is closed with no widget to return to.
    closePanel(this, m_config.opener ? m_config.opener() : nullptr);
    QApplication::processEvents();
    caption();
    setMenusEnabled(true);
}

void PrintPreviewPanel::CopyPreviewPage()
{
    m_preview->copyPageAction();
    host().messageBox({ MsgIcon::Information, MsgButtons::OKOnly, 1, QStringLiteral("Copy Option"),
                          QString::fromLatin1(PageCopied) },
        window());
    m_commands[2]->setFocus();
}

void PrintPreviewPanel::PrintPreviewDocument()
{
    tellPrintFailure(m_preview->printAction(), window());
}

void PrintPreviewPanel::TogglePreviewSize()
{
    if (!isEnlarged()) {
        m_enlarge->setText(QStringLiteral("Normal"));
        m_enlarge->setAccessibleName(QStringLiteral("Normal"));
        // Sized against the whole panel width; the layoutControls at the end then places it again
        // for the enlarged state.
        m_preview->setGeometry(twipsToPixels(m_config.enlargedLeft), m_preview->y(),
            width() - twipsToPixels(m_config.enlargedMargin), m_preview->height());
        m_preview->setZoom(PrintPreview::ZoomEnlarged);
        bringButtonsToFront();
    } else {
        m_enlarge->setText(QStringLiteral("Enlarge"));
        m_enlarge->setAccessibleName(QStringLiteral("Enlarge"));
        // A width above zero means CapturePreviewSize recorded the normal geometry, in twips.
        if (PreviewNormalWidth > 0)
            m_preview->setGeometry(twipsToPixels(PreviewNormalLeft), m_preview->y(),
                twipsToPixels(PreviewNormalWidth), m_preview->height());
        else
            layoutControls();
        m_preview->setZoom(PrintPreview::ZoomNormal);
        bringButtonsToFront();
        m_commands[2]->setFocus();
    }
    // Runs in both branches, so the final geometry is the one layoutControls computes for the new
    // state.
    layoutControls();
    QApplication::processEvents();
}

void PrintPreviewPanel::AutoSizePrintFont()
{
    // 76 letters when the Config gives no callback.
    const int letters = m_config.autoSizeLetters ? m_config.autoSizeLetters() : 76;
    // AutoSize::fit measures the current document; its result becomes the shared print size, then
    // the preview renders again.
    Cordane1::PrintFontSize
        = AutoSize::fit(document(), letters, [] { QApplication::processEvents(); });
    updateFontCaptions();
    bringButtonsToFront();
    m_commands[2]->setFocus();
    RenderPreview();
}

void PrintPreviewPanel::RenderPreview()
{
    if (m_config.render)
        m_config.render();
    refresh();
}

void PrintPreviewPanel::SetGuideLines(int index)
{
    m_preview->setGuideLines(index == 0 ? 0 : 1);
    // While a stored setting loads, it is applied but not written back.
    if (m_loadingGuideLines)
        return;
    if (!SettingsFiles::writeText(m_config.guideLinesRecord, QString::number(index)))
        Cordane1::ShowSettingsNotSaved(m_config.guideLinesRecord.file, this);
}

void PrintPreviewPanel::LoadGuideLinesSetting()
{
    m_loadingGuideLines = true;
    const int stored = SettingsFiles::readText(m_config.guideLinesRecord).trimmed().toInt();
    // An empty or non-numeric record reads as 0 and selects no guide lines; any other number
    // leaves the buttons as they are.
    if (stored == 0 || stored == 1) {
        m_guide[stored]->setChecked(true);
        SetGuideLines(stored);
    }
    m_loadingGuideLines = false;
    // Loading also resets the preview to portrait.
    m_preview->setOrientation(0);
    m_captions[2]->setCaption(QStringLiteral(" Portrait"));
}

void PrintPreviewPanel::CapturePreviewSize()
{
    layoutControls();
    if (!isEnlarged()) {
        // Only the normal-size geometry is recorded, in twips, for TogglePreviewSize to restore.
        PreviewNormalWidth = pixelsToTwips(m_preview->width());
        PreviewNormalLeft = pixelsToTwips(m_preview->x());
    }
}

bool PrintPreviewPanel::EscapeKey()
{
    if (!isVisible())
        return false;
    // Escape first shrinks an enlarged preview and closes it on a second press. A hidden panel
    // returns false, leaving the key to the caller.
    if (isEnlarged())
        TogglePreviewSize();
    else
        ClosePrintPreview();
    return true;
}

QList<QWidget *> PrintPreviewPanel::panelColorTargets() const
{
    // The list holds non-const pointers, so the panel's own pointer drops its const.
    QList<QWidget *> targets { const_cast<PrintPreviewPanel *>(this), m_preview };
    for (QRadioButton *o : m_guide)
        targets << o;
    for (Panel3D *c : m_captions)
        targets << c;
    for (QGroupBox *f : m_frames)
        targets << f;
    targets << m_sample << m_range;
    return targets;
}

void PrintPreviewPanel::applyPanelColor(const QColor &color)
{
    // Buttons and labels are not in the target list, so they keep their own background.
    for (QWidget *w : panelColorTargets())
        pastimo::setBackColor(w, color);
}
