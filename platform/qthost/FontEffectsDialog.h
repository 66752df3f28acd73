#pragma once

// The font dialog with effects: face, style, size, underline, strikeout and a text colour
// from the sixteen standard colours, with a sample. The host's font choice shows it.
//
//     FontEffectsDialog dialog(initialChoice, parent);
//     if (dialog.exec() == QDialog::Accepted) use(dialog.choice());

#include "Host.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace pastimo {

class FontEffectsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontEffectsDialog(const FontChoice &initial, QWidget *parent = nullptr);

    FontChoice choice() const;

    // The sizes offered; other sizes may be typed within the same range.
    static constexpr int MinSize = 4;
    static constexpr int MaxSize = 96;

private:
    void updateSample();

    QFontComboBox *m_face = nullptr;
    QComboBox *m_style = nullptr;
    QComboBox *m_size = nullptr;
    QCheckBox *m_strikeout = nullptr;
    QCheckBox *m_underline = nullptr;
    QComboBox *m_color = nullptr;
    QLabel *m_sample = nullptr;
};

} // namespace pastimo
