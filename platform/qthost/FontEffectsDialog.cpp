/*
 * Builds a font dialog from an initial FontChoice and reads the user's edits back as a new one.
 * The constructor fills the face, style, size and colour controls from the initial choice. Every
 * later control change reruns updateSample, which rebuilds the font through choice(), the same
 * routine a caller reads after the dialog is accepted. choice() repairs a blank face or an
 * unreadable size, so both the sample and the result always get a usable font.
 */
#include "FontEffectsDialog.h"

#include "Colors.h"
#include "Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace pastimo {

namespace {

// The sixteen standard colours by the names the font dialog shows, in palette order.
const char *const colorNames[16] = { "Black", "Navy", "Green", "Teal", "Maroon", "Purple", "Olive",
    "Silver", "Gray", "Blue", "Lime", "Aqua", "Red", "Fuchsia", "Yellow", "White" };

// A 24 by 12 pixel block of the colour, used as each colour entry's icon.
QIcon swatch(const QColor &color)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

FontEffectsDialog::FontEffectsDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Font"));
    setObjectName(QStringLiteral("FontEffectsDialog"));

    m_face = new QFontComboBox(this);
    m_face->setObjectName(QStringLiteral("FontFace"));
    // Each box is read by its label's words ("Font"), what it shows being its value.
    nameList(m_face, QStringLiteral("Font"));
    m_face->setCurrentFont(initial.font);
    // The edit text is set back to the initial family after the selection, so a family the list
    // lacks still shows, and choice() then keeps it.
    m_face->setEditText(initial.font.family());

    m_style = new QComboBox(this);
    m_style->setObjectName(QStringLiteral("FontStyle"));
    nameList(m_style, QStringLiteral("Font style"));
    m_style->addItems({ QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
        QStringLiteral("Bold Italic") });
    // Bold adds 2 and italic adds 1, so a bold italic font gives 3, "Bold Italic"; choice()
    // decodes the index with % 2 and >= 2.
    m_style->setCurrentIndex((initial.font.bold() ? 2 : 0) + (initial.font.italic() ? 1 : 0));

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("FontSize"));
    nameList(m_size, QStringLiteral("Size"));
    m_size->setEditable(true);
    for (int s : { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 })
        m_size->addItem(QString::number(s));
    // The listed sizes are only offers: any value from MinSize to MaxSize with one decimal may be
    // typed.
    m_size->lineEdit()->setValidator(new QDoubleValidator(MinSize, MaxSize, 1, m_size));
    // A font with no point size (a pixel-sized one reports a negative value) starts at 10 points.
    const double points = initial.font.pointSizeF() > 0 ? initial.font.pointSizeF() : 10;
    m_size->setEditText(QString::number(points));

    auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
    m_strikeout = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    m_strikeout->setObjectName(QStringLiteral("FontStrikeout"));
    m_strikeout->setChecked(initial.font.strikeOut());
    m_underline = new QCheckBox(QStringLiteral("&Underline"), effects);
    m_underline->setObjectName(QStringLiteral("FontUnderline"));
    m_underline->setChecked(initial.font.underline());
    m_color = new QComboBox(effects);
    m_color->setObjectName(QStringLiteral("FontColor"));
    nameList(m_color, QStringLiteral("Color"));
    int colorIndex = -1;
    for (int i = 0; i < 16; ++i) {
        const QColor c = colorFromNumber(QBColor(i));
        m_color->addItem(swatch(c), QString::fromLatin1(colorNames[i]), c);
        // Colours are compared by opaque RGB value, so alpha is ignored; with several matches the
        // last one is selected.
        if (c.rgb() == initial.color.rgb())
            colorIndex = i;
    }
    // A valid colour outside the sixteen is added as an extra "Custom" entry and selected; an
    // invalid one falls to index 0, Black.
    if (colorIndex < 0 && initial.color.isValid()) {
        m_color->addItem(swatch(initial.color), QStringLiteral("Custom"), initial.color);
        colorIndex = m_color->count() - 1;
    }
    m_color->setCurrentIndex(std::max(0, colorIndex));
    auto *effectsLayout = new QFormLayout(effects);
    effectsLayout->addRow(m_strikeout);
    effectsLayout->addRow(m_underline);
    effectsLayout->addRow(QStringLiteral("&Color:"), m_color);

    auto *sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(220, 70);
    (new QVBoxLayout(sampleBox))->addWidget(m_sample);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Font:"), m_face);
    form->addRow(QStringLiteral("Font st&yle:"), m_style);
    form->addRow(QStringLiteral("&Size:"), m_size);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(effects);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    // The connections are made only after the controls are filled, so setting them up triggers no
    // updates, and the single call below draws the first sample.
    connect(m_face, &QFontComboBox::currentFontChanged, this, [this] { updateSample(); });
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(m_size, &QComboBox::currentTextChanged, this, [this] { updateSample(); });
    connect(m_strikeout, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(m_underline, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(m_color, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    updateSample();
    setDialogFrame(this);
}

FontChoice FontEffectsDialog::choice() const
{
    // A face box that is blank or holds only spaces falls back to the selected font's family;
    // other typed text is used as the family even when it is not listed.
    QFont font(m_face->currentText().trimmed().isEmpty() ? m_face->currentFont().family()
                                                         : m_face->currentText().trimmed());
    bool ok = false;
    // Text that is not a number, such as an empty box, becomes 10. Numbers are clamped: "200"
    // gives 96 and "2" gives 4.
    double points = m_size->currentText().toDouble(&ok);
    if (!ok)
        points = 10;
    font.setPointSizeF(std::clamp(points, double(MinSize), double(MaxSize)));
    font.setItalic(m_style->currentIndex() % 2 == 1);
    font.setBold(m_style->currentIndex() >= 2);
    font.setStrikeOut(m_strikeout->isChecked());
    font.setUnderline(m_underline->isChecked());
    // Each colour entry stores its QColor as item data, the "Custom" entry included.
    return { font, m_color->currentData().value<QColor>() };
}

void FontEffectsDialog::updateSample()
{
    const FontChoice c = choice();
    QFont shown = c.font;
    // The sample shows at most 28 points: a 72-point choice is drawn at 28, while choice() still
    // returns 72.
    shown.setPointSizeF(std::min(c.font.pointSizeF(), 28.0));
    m_sample->setFont(shown);
    QPalette p = m_sample->palette();
    // The sample text takes its colour from the label's WindowText palette role.
    p.setColor(QPalette::WindowText, c.color);
    m_sample->setPalette(p);
}

} // namespace pastimo
