// Word Entry in the famous quotes game: the on-screen keys and the real keyboard typing into the
// highlighted box, BackSpace, Clear Word and moving between the boxes to type.
#include "QuotesGame.h"

#include "QuotesHelpers.h"

using namespace QuotePalette;
using QuotesHelpers::ansiLength;

QString QuotesGame::keyCaption(int index)
{
    // Indices 26 to 33 map onto this table in order, so index 29 gives ":" and index 33 gives ")";
    // any other index gives an empty caption, which typeKey ignores.
    static const char *const punctuation[8] = { ",", ";", ".", ":", "'", "-", "(", ")" };
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    if (index >= 26 && index < 34)
        return QString::fromLatin1(punctuation[index - 26]);
    return {};
}

void QuotesGame::ChooseEntryBox(int index)
{
    // A flag of 0 marks a given word, which can't be chosen; positive flags (1, or 2 once typed
    // wrong) can.
    if (EntryBoxFlag[index] == 0)
        return;
    CurrentEntryBox = qint16(index);
    // Any earlier light cyan highlight goes back to white first, so only the chosen box stays
    // highlighted.
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
        if (Label1[i].back == LightCyan)
            Label1[i].back = White;
    Label1[CurrentEntryBox].back = LightCyan;
}

void QuotesGame::Command13_Click(int index)
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    // The value 99 comes from Command13_KeyDown on a space, so the click that a space fires on a
    // focused key is swallowed exactly once; a finished quote (Start showing Next) takes no keys.
    if (ui.Command1 == StartStep::Next || SkipNextKeyClick == 99) {
        SkipNextKeyClick = 0;
        return;
    }
    typeKey(index);
}

void QuotesGame::typeKey(int index)
{
    // A quote that left nothing to type, or a box that is a given word, takes no key.
    if (EntryBoxCount <= 0 || CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount
        || EntryBoxFlag[CurrentEntryBox] == 0)
        return;
    const QString key = keyCaption(index);
    if (key.isEmpty())
        return;
    focusRequest = QuoteFocus::None;
    WordBox &box = Label1[CurrentEntryBox];
    // A box with no marker left is fully typed; Clear Word turns it back into markers, so typing
    // restarts the word.
    if (!box.caption.contains(WordBoxMarker))
        Command15_Click();
    QString b = box.caption;
    const int L = int(b.size());
    bool full = false;
    // A one-character box just takes the key and counts as full.
    if (L == 1) {
        b = key;
        full = true;
    } else {
        const int p = int(b.indexOf(WordBoxMarker));
        if (p < 0)
            return;
        // The key replaces the first marker, so a 4-character box "AB" plus two markers, with p =
        // 2, becomes "ABC" plus one marker and is not full; a key at p = 3 fills it.
        b = b.left(p) + key + b.mid(p + 1);
        full = p == L - 1;
    }
    box.caption = b;
    box.fore = Blue;
    // A filled box hands the highlight on to the next entry box.
    if (full)
        HighlightNextEntryBox();
}

// The on-screen key of a key of the real keyboard (its key code and Shift, as KeyDown gets them),
// -1 none: the letters, and the punctuation keys of a US layout.
int QuotesGame::keyIndex(int keyCode, int shift)
{
    // With Shift (value 1), only three keys count: 48 gives ")" (33), 57 gives "(" (32) and 186
    // gives ":" (29). Any other shift value gives nothing.
    if (shift == 1) {
        switch (keyCode) {
        case 48: // ")"
            return 33;
        case 57: // "("
            return 32;
        case 186: // ":"
            return 29;
        default:
            return -1;
        }
    }
    if (shift > 0)
        return -1;
    // Letter codes 65 to 90 map straight onto keys 0 to 25, so 67 ("C") gives key 2.
    if (keyCode >= 65 && keyCode <= 90)
        return keyCode - 65;
    switch (keyCode) {
    case 188:
        return 26;
    case 186:
        return 27;
    case 190:
        return 28;
    case 222:
        return 30;
    case 189:
        return 31;
    default:
        return -1;
    }
}

void QuotesGame::Command13_KeyDown(int keyCode, int shift)
{
    // A space types nothing; it only arms the skip of the next key click.
    if (keyCode == 32) {
        SkipNextKeyClick = 99;
        return;
    }
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    // Backspace counts only without Shift.
    if (shift == 0 && keyCode == 8) {
        Command14_Click();
        return;
    }
    const int key = keyIndex(keyCode, shift);
    if (key >= 0)
        Command13_Click(key);
}

WordBox *QuotesGame::entryBoxToEdit()
{
    // Every edit is refused while Continue is pending, and the user is reminded of it.
    if (continueState()) {
        MsgResumeContinue();
        return nullptr;
    }
    if (CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount || EntryBoxFlag[CurrentEntryBox] == 0)
        return nullptr;
    return &Label1[CurrentEntryBox];
}

void QuotesGame::Command14_Click()
{
    WordBox *edited = entryBoxToEdit();
    if (!edited)
        return;
    WordBox &box = *edited;
    const int L = ansiLength(box.caption);
    // A one-character box goes back to a single marker. Otherwise the scan runs back from the end
    // and turns the last typed character into a marker, so "ABC" plus one marker becomes "AB" plus
    // two.
    if (L == 1) {
        box.caption = QString(WordBoxMarker);
    } else {
        QString b = box.caption;
        for (int p = int(b.size()) - 1; p >= int(b.size()) - L; --p)
            if (b.at(p) != WordBoxMarker) {
                b[p] = WordBoxMarker;
                break;
            }
        box.caption = b;
    }
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::Command15_Click()
{
    WordBox *edited = entryBoxToEdit();
    if (!edited)
        return;
    WordBox &box = *edited;
    const int L = ansiLength(box.caption);
    // qMax keeps an empty caption from becoming an empty box: it gets one marker.
    box.caption = QString(qMax(1, L), WordBoxMarker);
    if (L > 1)
        focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::HighlightNextEntryBox()
{
    if (BoxCount <= 0 || EntryBoxCount <= 0)
        return;
    Label1[CurrentEntryBox].back = White;
    int tries = 0;
    do {
        if (++CurrentEntryBox > BoxCount - 1)
            CurrentEntryBox = 0;
    } while (EntryBoxFlag[CurrentEntryBox] <= 0 && ++tries <= BoxCount);
    Label1[CurrentEntryBox].back = LightCyan;
}

void QuotesGame::Command16_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    if (BoxCount <= 0 || EntryBoxCount <= 0)
        return;
    Label1[CurrentEntryBox].back = White;
    int tries = 0;
    do {
        // Moving back past box 0 wraps to the last box.
        if (--CurrentEntryBox < 0)
            CurrentEntryBox = qint16(BoxCount - 1);
    } while (EntryBoxFlag[CurrentEntryBox] <= 0 && ++tries <= BoxCount);
    Label1[CurrentEntryBox].back = LightCyan;
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::Command17_Click()
{
    if (continueState()) {
        MsgResumeContinue();
        return;
    }
    HighlightNextEntryBox();
    focusRequest = QuoteFocus::FirstKey;
}

void QuotesGame::SelectFirstEntryBox()
{
    if (ui.Command1 == StartStep::Next)
        return;
    for (int i = 0; i <= BoxCount && i < DirectionsIndex; ++i)
        if (Label1[i].back == LightCyan)
            Label1[i].back = White;
    for (int i = 0; i < BoxCount; ++i)
        if (EntryBoxFlag[i] > 0) {
            CurrentEntryBox = qint16(i);
            Label1[i].back = LightCyan;
            return;
        }
}

void QuotesGame::Command1_GotFocus()
{
    // The report closes as the Display Option closes it.
    ui.ReportPanelVisible = false;
    // After a finished quote with entry errors, the keyboard comes back in Word Entry.
    if (ui.Command1 == StartStep::Next && EntryErrorCount > 0
        && ActivityMode == PanelMode::WordEntry)
        ui.KeyboardVisible = true;
}

bool QuotesGame::typingWaitsForContinue(int shift) const
{
    // A shift value of 4 never waits.
    return !ui.KeyboardVisible && shift != 4 && ActivityMode == PanelMode::WordEntry
        && ui.Command3 == CheckStep::Continue;
}
