#include "SpellCheckDialog.h"

#include "Ansi.h"
#include "Controls.h"
#include "SingleInstance.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastimo {

SpellCheckDialog::SpellCheckDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellCheckDialog"));
    setWindowTitle(QStringLiteral("Spelling Check"));

    auto *notFound = new QLabel(QStringLiteral("Not in dictionary:"), this);
    m_context = new QLabel(this);
    m_context->setObjectName(QStringLiteral("NotInDictionary"));
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_context->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_context->setMinimumHeight(48);
    // Read as what it shows (ask() names the word it marks in red), described by what it is for.
    m_context->setAccessibleDescription(QStringLiteral("Not in dictionary"));
    notFound->setBuddy(m_context);

    auto *changeLabel = new QLabel(QStringLiteral("Change &to:"), this);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("ChangeTo"));
    m_changeTo->setAccessibleName(QStringLiteral("Change to"));
    // The change goes into a text saved in the code page: a character it lacks is refused as it
    // is typed, so the word is never replaced by less than the box shows.
    holdToCodePage(m_changeTo);
    changeLabel->setBuddy(m_changeTo);

    auto *listLabel = new QLabel(QStringLiteral("&Suggestions:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Suggestions"));
    m_list->setAccessibleName(QStringLiteral("Suggestions"));
    listLabel->setBuddy(m_list);
    connect(m_list, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { answer(SpellAnswer::Change); });

    const auto makeButton = [this](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *ignore = makeButton(QStringLiteral("&Ignore"), QStringLiteral("Ignore"));
    QPushButton *ignoreAll = makeButton(QStringLiteral("I&gnore All"), QStringLiteral("IgnoreAll"));
    m_change = makeButton(QStringLiteral("&Change"), QStringLiteral("Change"));
    m_changeAll = makeButton(QStringLiteral("Change A&ll"), QStringLiteral("ChangeAll"));
    QPushButton *add = makeButton(QStringLiteral("&Add"), QStringLiteral("Add"));
    m_autoCorrect = makeButton(QStringLiteral("Auto&Correct"), QStringLiteral("AutoCorrect"));
    QPushButton *cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"));
    QPushButton *help = makeButton(QStringLiteral("&Help"), QStringLiteral("Help"));
    m_change->setDefault(true);
    m_autoCorrect->setToolTip(QStringLiteral("Change the word and correct it from now on"));
    connect(ignore, &QPushButton::clicked, this, [this] { answer(SpellAnswer::Ignore); });
    connect(ignoreAll, &QPushButton::clicked, this, [this] { answer(SpellAnswer::IgnoreAll); });
    connect(m_change, &QPushButton::clicked, this, [this] { answer(SpellAnswer::Change); });
    connect(m_changeAll, &QPushButton::clicked, this, [this] { answer(SpellAnswer::ChangeAll); });
    connect(add, &QPushButton::clicked, this, [this] { answer(SpellAnswer::Add); });
    connect(
        m_autoCorrect, &QPushButton::clicked, this, [this] { answer(SpellAnswer::AutoCorrect); });
    // A word is never changed into nothing: the three changes wait for a word in the box (all
    // that was typed may have been refused).
    connect(m_changeTo, &QLineEdit::textChanged, this, [this](const QString &text) {
        const bool word = !text.trimmed().isEmpty();
        for (QPushButton *b : { m_change, m_changeAll, m_autoCorrect })
            b->setEnabled(word);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { answer(SpellAnswer::Cancel); });
    connect(help, &QPushButton::clicked, this, &SpellCheckDialog::helpRequested);

    auto *grid = new QGridLayout(this);
    grid->addWidget(notFound, 0, 0);
    grid->addWidget(m_context, 1, 0, 1, 2);
    grid->addWidget(changeLabel, 2, 0);
    grid->addWidget(m_changeTo, 3, 0);
    grid->addWidget(listLabel, 4, 0);
    grid->addWidget(m_list, 5, 0, 4, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b :
        { ignore, ignoreAll, m_change, m_changeAll, add, m_autoCorrect, cancel, help })
        buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1, 7, 1);
    setDialogFrame(this, DialogSizing::Fixed, { 460, 340 });
}

void SpellCheckDialog::answer(SpellAnswer::Action action)
{
    m_answer.action = action;
    m_answer.replacement = m_changeTo->text();
    accept();
}

SpellAnswer SpellCheckDialog::ask(const SpellQuestion &question, SpellingEngine &engine)
{
    Q_UNUSED(engine);
    m_word = question.word;
    const QString before = question.text.left(question.start).toHtmlEscaped();
    const QString word = question.word.toHtmlEscaped();
    const QString after = question.text.mid(question.start + question.length).toHtmlEscaped();
    m_context->setText(before + QStringLiteral("<b><font color=\"#c00000\">") + word
        + QStringLiteral("</font></b>") + after);
    // A screen reader hears no colour: the questioned word is named, then the text it stands in.
    m_context->setAccessibleName(
        QStringLiteral("\"%1\" in \"%2\"").arg(question.word, question.text));
    // Only what the code page holds is offered: a suggestion it could not hold would lose
    // letters on its way into the box.
    QStringList offered;
    for (const QString &suggestion : question.suggestions)
        if (withinAnsi(suggestion) == suggestion)
            offered << suggestion;
    m_list->clear();
    m_list->addItems(offered);
    m_changeTo->setText(offered.value(0, question.word));
    if (!offered.isEmpty())
        m_list->setCurrentRow(0);
    m_changeTo->setFocus();
    m_changeTo->selectAll();
    m_answer = { SpellAnswer::Cancel, QString() };
    if (showModal(this) != QDialog::Accepted)
        return { SpellAnswer::Cancel, QString() };
    return m_answer;
}

void SpellCheckDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pastimo
