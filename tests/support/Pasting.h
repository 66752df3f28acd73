#pragma once

// Text that reaches a box as a user pastes or drops it, and the texts the code-page tests paste.

#include "UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QtTest>

// Twenty Greek letters, none of them in the code page.
inline const QString Greek20
    = QStringLiteral("\u0391\u03B8\u03AE\u03BD\u03B1\u03B9\u03BA\u03B1\u03C1"
                     "\u03C0\u03CC\u03C2\u03BA\u03B1\u03B9\u03BB\u03C5\u03C7"
                     "\u03BD\u03BF");
// "Αθήνα 😀 北京 pasted": Greek, an emoji beyond the first 65536 characters, Chinese, then
// what the code page holds.
inline const QString Mixed
    = QStringLiteral("\u0391\u03B8\u03AE\u03BD\u03B1 \U0001F600 \u5317\u4EAC "
                     "pasted");
inline const QString Omega = QStringLiteral("\u03A9");

// Pastes as the user does, with Ctrl+V on the box; a key that cannot reach the box fails the
// case, saying why.
inline void pasteWithKeys(QWidget *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    VERIFY_STEP(userInput::keyClick(box, Qt::Key_V, Qt::ControlModifier));
}

// Drags a text in from another program and drops it on a point of a control.
inline void dropText(QWidget *target, const QPoint &at, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &dropped);
}
