#pragma once

// The spelling check dialog: shows the questioned word in its text with the suggestions, and
// returns the user's answer (ignore, ignore all, change, change all, add to the dictionary,
// add as an autocorrect entry, cancel). Help asks the caller through helpRequested. The words
// checked are saved in Windows-1252 files, so "Change to" and the suggestions hold only what
// that code page holds.
//
//     SpellCheckDialog dialog(window);
//     const SpellAnswer answer = dialog.ask(question, engine);

#include "SpellChecker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pastimo {

class SpellCheckDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SpellCheckDialog(QWidget *parent = nullptr);

    // Shows the dialog for one word and returns the answer (Cancel when closed).
    SpellAnswer ask(const SpellQuestion &question, SpellingEngine &engine);

signals:
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void answer(SpellAnswer::Action action);

    QLabel *m_context = nullptr;
    QLineEdit *m_changeTo = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_changeAll = nullptr;
    QPushButton *m_autoCorrect = nullptr;
    SpellAnswer m_answer;
    QString m_word;
};

} // namespace pastimo
