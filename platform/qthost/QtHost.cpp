#include "QtHost.h"

#include "Controls.h"
#include "FontEffectsDialog.h"
#include "HelpViewer.h"
#include "PrintDocument.h"
#include "PrintPreview.h"
#include "SingleInstance.h"
#include "SoundPlayer.h"
#include "TextConversion.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QThread>
#include <QUrl>

namespace pastimo {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonDef
{
    const char *caption;
    MsgAnswer answer;
    QMessageBox::ButtonRole role;
};

QList<ButtonDef> buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKOnly:
        return { { "OK", MsgAnswer::OK, QMessageBox::AcceptRole } };
    case MsgButtons::OKCancel:
        return { { "OK", MsgAnswer::OK, QMessageBox::AcceptRole },
            { "Cancel", MsgAnswer::Cancel, QMessageBox::RejectRole } };
    case MsgButtons::AbortRetryIgnore:
        return { { "&Abort", MsgAnswer::Abort, QMessageBox::RejectRole },
            { "&Retry", MsgAnswer::Retry, QMessageBox::AcceptRole },
            { "&Ignore", MsgAnswer::Ignore, QMessageBox::AcceptRole } };
    case MsgButtons::YesNoCancel:
        return { { "&Yes", MsgAnswer::Yes, QMessageBox::YesRole },
            { "&No", MsgAnswer::No, QMessageBox::NoRole },
            { "Cancel", MsgAnswer::Cancel, QMessageBox::RejectRole } };
    case MsgButtons::YesNo:
        return { { "&Yes", MsgAnswer::Yes, QMessageBox::YesRole },
            { "&No", MsgAnswer::No, QMessageBox::NoRole } };
    case MsgButtons::RetryCancel:
        return { { "&Retry", MsgAnswer::Retry, QMessageBox::AcceptRole },
            { "Cancel", MsgAnswer::Cancel, QMessageBox::RejectRole } };
    }
    return {};
}

// Room the window manager's title bar takes besides the title: the window's icon, its
// buttons and the padding around them.
constexpr int TitleBarRoom = 140;
// An input box's width, as far as the screen allows: its prompt wraps to it.
constexpr int InputBoxWidth = 440;
// What an input box leaves free on either side of it on a narrow screen.
constexpr int ScreenMargin = 24;

// The width a box needs for its whole title to show in the title bar. Title bars draw in a bold
// face, a little larger than the text of the box.
int titleWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarRoom;
}

QRect availableScreen(const QWidget *box)
{
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

MsgAnswer QtHost::messageBox(const MessageBoxSpec &box, QWidget *parent)
{
    QMessageBox mb(parent ? parent : QApplication::activeWindow());
    mb.setIcon(qtIcon(box.icon));
    mb.setWindowTitle(box.title);
    mb.setText(displayText(box.text));
    const auto defs = buttonsOf(box.buttons);
    QList<QPair<QAbstractButton *, MsgAnswer>> made;
    for (const auto &def : defs)
        made.append({ mb.addButton(QString::fromLatin1(def.caption), def.role), def.answer });
    const int defIndex = qBound(0, box.defaultButton - 1, int(made.size()) - 1);
    mb.setDefaultButton(qobject_cast<QPushButton *>(made[defIndex].first));
    // Escape answers Cancel where there is one, otherwise the only button.
    for (const auto &m : made)
        if (m.second == MsgAnswer::Cancel || made.size() == 1)
            mb.setEscapeButton(m.first);
    // The box is at least as wide as its title, so the title is not cut short.
    if (auto *grid = qobject_cast<QGridLayout *>(mb.layout())) {
        const int width = qMin(titleWidth(box.title), availableScreen(&mb).width());
        grid->addItem(new QSpacerItem(
                          width - grid->contentsMargins().left() - grid->contentsMargins().right(),
                          0, QSizePolicy::Fixed, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The box blocks the pointer override of a busy window: show the normal arrow on it.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    showModal(&mb);
    QApplication::restoreOverrideCursor();
    for (const auto &m : made)
        if (mb.clickedButton() == m.first)
            return m.second;
    return box.buttons == MsgButtons::OKOnly ? MsgAnswer::OK : MsgAnswer::Cancel;
}

QString QtHost::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
    QPoint twips, QWidget *parent)
{
    QInputDialog dlg(parent ? parent : QApplication::activeWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(displayText(prompt));
    dlg.setTextValue(defaultText);
    // The answer goes where the runtime's text went, into the Windows-1252 files: the box holds
    // only what the code page holds.
    if (auto *answer = dlg.findChild<QLineEdit *>())
        holdToCodePage(answer);
    // The prompt wraps to a width that fits the screen (and shows the whole title).
    if (auto *label = dlg.findChild<QLabel *>())
        label->setWordWrap(true);
    const QRect screen = availableScreen(&dlg);
    const int width
        = qMin(qMax(InputBoxWidth, titleWidth(title)), screen.width() - 2 * ScreenMargin);
    // One size: that width, and the height the prompt takes.
    // Asking for its size hint makes Qt's dialog lay out its controls.
    dlg.ensurePolished();
    dlg.sizeHint();
    const QLayout *layout = dlg.layout();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    setDialogFrame(&dlg, DialogSizing::Fixed, { width, height });
    if (twips.x() >= 0 && twips.y() >= 0) {
        // Placed where asked, but kept on the screen.
        const QPoint asked(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
        dlg.move(qBound(screen.left(), asked.x(), qMax(screen.left(), screen.right() - width)),
            qBound(screen.top(), asked.y(), qMax(screen.top(), screen.bottom() - dlg.height())));
    }
    if (showModal(&dlg) != QDialog::Accepted)
        return {};
    return dlg.textValue();
}

std::optional<QColor> QtHost::chooseColor(const QColor &initial, QWidget *parent)
{
    QColorDialog dialog(initial, parent);
    setDialogFrame(&dialog);
    if (showModal(&dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> QtHost::chooseFont(const FontChoice &initial, QWidget *parent)
{
    FontEffectsDialog dialog(initial, parent);
    if (showModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QDateTime QtHost::now()
{
    return QDateTime::currentDateTime();
}

void QtHost::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtHost::playWave(const QString &path)
{
    SoundPlayer::playBlocking(path);
}

// The desktop's bell (QApplication::beep) is silent on most Linux desktops, so the beep is a
// short tone through the same output as the program's sounds.
void QtHost::beep()
{
    SoundPlayer::beep();
}

void QtHost::setPointer(Pointer shape)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (shape == Pointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (shape == Pointer::NoDrop)
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool QtHost::openUrl(const QString &address)
{
    return isWebAddress(address) && QDesktopServices::openUrl(QUrl(address));
}

void QtHost::showHelp(int contextId, QWidget *parent)
{
    HelpViewer::showTopic(contextId, parent);
}

void QtHost::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

void QtHost::setClipboardImage(const QImage &image)
{
    QApplication::clipboard()->setImage(image);
}

bool QtHost::hasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintOutcome QtHost::printOnPrinter(
    const PrintDocument &document, QWidget *parent, PrinterChoice choice)
{
    // A printer made so is the system's default printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(document.paperLayout());
    if (choice == PrinterChoice::InDialog) {
        QPrintDialog dialog(&printer, parent);
        setDialogFrame(&dialog);
        if (showModal(&dialog) != QDialog::Accepted)
            return {};
    }
    PrintOutcome outcome;
    // The dialog may send the pages to a file it named (and asked about replacing).
    if (printer.outputFormat() == QPrinter::PdfFormat)
        outcome.pdfFile = printer.outputFileName();
    outcome.status = paintDocument(printer, document) ? PrintOutcome::Status::Printed
                                                      : PrintOutcome::Status::Failed;
    return outcome;
}

QString QtHost::choosePdfFile(const QString &suggested, QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Print to PDF File"), suggested,
        QStringLiteral("PDF files (*.pdf)"));
    setDialogFrame(&dialog, DialogSizing::Resizable);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The printout asks before it replaces a file, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(suggested);
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QPageLayout> QtHost::pageSetup(const QPageLayout &layout, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog shows the margins in use; a printer that refuses margins below its own least
    // ones still takes the paper and orientation.
    if (!printer.setPageLayout(layout)) {
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        printer.setPageMargins(layout.margins(), layout.units());
    }
    QPageSetupDialog dialog(&printer, parent);
    setDialogFrame(&dialog);
    if (showModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return printer.pageLayout();
}

std::optional<QString> QtHost::printerFontName(const QString &requested)
{
    // The printer takes a face that the font system has, under its own name or through the
    // metric-compatible face it substitutes (Liberation for Times New Roman, Arial, Courier
    // New); it then reports the name it was given.
    const QString name = requested.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    if (QFontDatabase::hasFamily(name))
        return name;
    const QString substitute = QFontInfo(QFont(name)).family();
    static const QStringList aliases = { QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
        QStringLiteral("Courier New"), QStringLiteral("Courier") };
    if (aliases.contains(name, Qt::CaseInsensitive) && !substitute.isEmpty())
        return name;
    return std::nullopt;
}

} // namespace pastimo
