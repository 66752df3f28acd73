/*
 * Declares the Qt implementation of the program's Host calls. These cover message and input boxes,
 * colour and font choosers, the clock and pauses, sounds and the beep, the pointer shape, web
 * links and help, the clipboard, printing, page setup and printer font names.
 */
#pragma once

#include "Host.h"

namespace pastimo {

// The host of the real program: Qt dialogs, the system clock, ALSA sound, the desktop browser.
class QtHost : public Host
{
public:
    // Returns the answer of the button clicked; a box closed with no button clicked answers OK for
    // OKOnly and Cancel for every other set of buttons.
    MsgAnswer messageBox(const MessageBoxSpec &box, QWidget *parent = nullptr) override;
    // Returns an empty string when cancelled; a negative x or y in twips leaves the box where Qt
    // puts it, otherwise it is moved there but kept on the screen.
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
        QPoint twips, QWidget *parent = nullptr) override;
    std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent = nullptr) override;
    std::optional<FontChoice> chooseFont(
        const FontChoice &initial, QWidget *parent = nullptr) override;
    QDateTime now() override;
    void pause(int milliseconds) override;
    void playWave(const QString &path) override;
    void beep() override;
    void setPointer(Pointer shape) override;
    // False for anything but an http or https address with a host, without asking the desktop.
    bool openUrl(const QString &address) override;
    void showHelp(int contextId, QWidget *parent = nullptr) override;
    void setClipboardText(const QString &text) override;
    void setClipboardImage(const QImage &image) override;
    bool hasPrinter() override;
    // A cancelled print dialog returns a default-made outcome; pdfFile is set only when the dialog
    // chose PDF output.
    PrintOutcome printOnPrinter(const PrintDocument &document, QWidget *parent = nullptr,
        PrinterChoice choice = PrinterChoice::InDialog) override;
    QString choosePdfFile(const QString &suggested, QWidget *parent = nullptr) override;
    std::optional<QPageLayout> pageSetup(
        const QPageLayout &layout, QWidget *parent = nullptr) override;
    // No value for an empty or blank name, or for a face the font system neither has nor
    // substitutes for one of the four listed aliases.
    std::optional<QString> printerFontName(const QString &requested) override;
};

// Only web addresses (http and https) are handed to the browser.
bool isWebAddress(const QString &address);

} // namespace pastimo
