#pragma once

// What a test looks up (a control, a printed text, a window, a toolbar's button) may not be
// there when the program has gone wrong. The case then fails, saying what it looked for, and the
// test program goes on to the next case, instead of crashing on the missing thing.

#include <QString>
#include <QtTest>

// Where a test called a helper: the file and line of the call, taken as a default argument
// (CallSite at = CallSite::current()), as std::source_location gives them; clang 14 has no
// std::source_location with this standard library.
struct CallSite
{
    const char *fileName;
    int lineNumber;
    static constexpr CallSite current(
        const char *file = __builtin_FILE(), int line = __builtin_LINE())
    {
        return { file, line };
    }
    constexpr const char *file_name() const { return fileName; }
    constexpr int line() const { return lineNumber; }
};

// Fails the test case when `found` (a pointer, an optional) holds nothing, saying what was looked
// for, and returns from the test function: VERIFY_FOUND(title, QStringLiteral("March 2007")).
#define VERIFY_FOUND(found, what)                                                                  \
    QVERIFY2(static_cast<bool>(found), qPrintable(QStringLiteral("not found: ") + QString(what)))

// For a finder whose result is used within an expression (and can so not return from the test
// function): fails the test case, saying what was looked for, at the line of the test that
// called the finder. The finder then gives back a stand-in that does nothing, so that the case
// runs to its end.
inline void failNotFound(const QString &what, const CallSite &at)
{
    QTest::qFail(qPrintable(QStringLiteral("not found: ") + what), at.file_name(), int(at.line()));
}
