#pragma once

#include "Cordane1.h"
#include "Form44TestSeam.h"
#include "QuotesGame.h"
#include "QuotesMessages.h"

#include <QtTest>

// The window's side of the famous quotes game for the logic's tests: messages, questions and
// sounds as the program gives them (through the fake host); no pointer, no events, no shared
// values.
struct QuotesTestWindow : QuotesWindow
{
    pastimo::MsgAnswer tell(QuotesMessage message) override
    {
        return QuotesMessages::tell(message);
    }
    QString ask(QuotesQuestion question, const QString &offered) override
    {
        return QuotesMessages::ask(question, offered);
    }
    void beep() override { QuotesMessages::beep(); }
    void play(QuotesSound sound) override { QuotesMessages::play(sound); }
    void showBusy(bool) override { }
    void pumpEvents() override { }
    void showState() override { }
    void quoteStateReset() override { }
};

// Holds the test window before the game that is given it is made.
struct QuotesTestWindowHolder
{
    QuotesTestWindow window;
};

// A game as the window opens it (One Panel, three words a box, quotes in order, the timer off,
// the boards measured), with the steps of play the tests share. Positions are reached through
// the game's own operations; only a quote of the test's own words comes through the seam.
struct Game : QuotesTestWindowHolder, QuotesGame
{
    Game()
        : QuotesGame(window, Cordane1::ActivityMode)
    {
        Load();
        LayoutBoards();
    }

    // A quote of the given words, installed as quote 1.
    void useWords(const QStringList &words) { Form44TestSeam::useQuote(*this, 1, words); }
    // Quote n chosen in Select order with the Increase button.
    void selectQuote(int n)
    {
        SetQuoteOrder(2);
        for (int i = 0; i < QuoteCount && Form44TestSeam::quoteNumber(*this) != n; ++i)
            Command7_Click();
        QCOMPARE(Form44TestSeam::quoteNumber(*this), qint16(n));
    }
    // Starts quote n (in Select order) in the current mode.
    void startQuote(int n)
    {
        selectQuote(n);
        Command1_Click();
    }
    // Plays a quote of the given words, installed as quote 1.
    void play(const QStringList &words)
    {
        useWords(words);
        startQuote(1);
    }
    // The words of the quote's boxes in order.
    QStringList boxes() const
    {
        QStringList list;
        for (int i = 0; i < Form44TestSeam::boxCount(*this); ++i)
            list << Form44TestSeam::boxText(*this)[i];
        return list;
    }
    int findLower(const QString &text) const
    {
        for (int i = 0; i < Form44TestSeam::boxCount(*this); ++i)
            if (label2()[i].visible && label2()[i].caption == text)
                return i;
        return -1;
    }
    int findUpper(const QString &text, int from = 0) const
    {
        for (int i = from; i < Form44TestSeam::boxCount(*this); ++i)
            if (label1()[i].caption == text)
                return i;
        return -1;
    }
    // Types a word on the on-screen keys.
    void type(const QString &word)
    {
        for (QChar c : word) {
            const int index = c.isLetter() ? c.toUpper().unicode() - 'A' : -1;
            QVERIFY(index >= 0);
            Command13_Click(index);
        }
    }
    // Drag: a loose word onto an upper box (Two Panels).
    void dragWord(const QString &text, int box)
    {
        const int word = findLower(text);
        QVERIFY2(word >= 0, qPrintable(text));
        QVERIFY(Label2_MouseDown(word));
        Label1_DragDrop(box);
    }
    // Drag: an upper box onto another.
    void dragBox(int from, int to)
    {
        QVERIFY(Label1_MouseDown(from));
        Label1_DragDrop(to);
    }
    // Two Panels, Drag: every loose word dragged into its box, one move each; the first
    // `detours` words go to the next box first and are then dragged on to their own, one move
    // more each.
    void placeWords(int detours = 0)
    {
        for (int i = 0; i < Form44TestSeam::boxCount(*this); ++i) {
            if (i < detours && i + 1 < Form44TestSeam::boxCount(*this)) {
                dragWord(Form44TestSeam::boxText(*this)[i], i + 1);
                dragBox(i + 1, i);
            } else {
                dragWord(Form44TestSeam::boxText(*this)[i], i);
            }
        }
    }
    // One Panel, Drag: each box the next one in order is dragged onto, from the left: every
    // drop right.
    void sortBoxes()
    {
        for (int i = 0; i < Form44TestSeam::boxCount(*this); ++i)
            if (label1()[i].caption != Form44TestSeam::boxText(*this)[i])
                dragBox(findUpper(Form44TestSeam::boxText(*this)[i], i + 1), i);
    }
};

// Words "w1" .. "wn".
inline QStringList numbered(int n)
{
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words;
}
