// The thoughts files as a user may leave them (edited by hand, damaged, cut short): each reads
// as a bounded list of thoughts with "*" turned into line breaks, a cycle of random picks shows
// every thought once, and a search finds exactly the thoughts that hold its text, in order.
//
// An input is "Thought1.Fil", then (after a line "@@@@") "Thought2.Fil", then (after another)
// the text searched for; a file that is not in the input is missing.
#include "FuzzSupport.h"
#include "ThoughtsViewer.h"
// The thoughts' tests read files from bytes and the thoughts as they stand through the thoughts
// window's one testing seam.
#include "../../tests/organizer/notes/thoughts/Form10TestSeam.h"

// The generator's state is set through the tests' seam, so every input plays fixed draws.
#include "../../tests/support/RandomTestSeam.h"

#include "Ansi.h"
#include "Clock.h"

namespace {

// A clock that always reads one moment: the re-seed that starts a new cycle then moves the
// generator on the same way on every run.
class StillClock : public pastimo::Clock
{
public:
    QDateTime now() override { return QDateTime(QDate(2007, 6, 18), QTime(10, 15), Qt::UTC); }
    void pause(int) override { }
};

void checkLoaded(const ThoughtsViewer &viewer, int mode)
{
    const int count = Form10TestSeam::thoughtCount(viewer);
    fuzz::check(count >= 0 && count <= (mode == ThoughtsViewer::Humorous ? 100 : 215),
        "the thoughts are bounded");
    fuzz::check(Form10TestSeam::thoughtTexts(viewer).size() == count + 1
            && Form10TestSeam::restOfStories(viewer).size() == count + 1
            && Form10TestSeam::shownFlags(viewer).size() == count + 1,
        "there is one text, story and mark for every thought");
    for (int i = 1; i <= count; ++i) {
        const QString &text = Form10TestSeam::thoughtTexts(viewer)[i];
        const QString &rest = Form10TestSeam::restOfStories(viewer)[i];
        fuzz::check(!text.contains(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')),
            "every \"*\" is a line break");
        // (A field of "*" alone is a line break: a thought, though it shows nothing.)
        fuzz::check(!(text + rest).isEmpty(), "an empty record is no thought");
        fuzz::check(mode == ThoughtsViewer::Humorous || rest.isEmpty(),
            "only a humorous thought has a rest of the story");
        fuzz::check(Form10TestSeam::shownFlags(viewer)[i] == 0, "no thought is shown yet");
    }
}

// One cycle shows every thought once, in a random order; the next pick starts a new cycle.
void checkCycle(ThoughtsViewer &viewer, quint32 state)
{
    RandomTestSeam::setState(state);
    const int count = Form10TestSeam::thoughtCount(viewer);
    if (count == 0) {
        fuzz::check(!viewer.PickNextThought(), "there is nothing to pick without thoughts");
        return;
    }
    QList<bool> seen(count + 1, false);
    for (int n = 1; n <= count; ++n) {
        fuzz::check(!viewer.CycleComplete() && viewer.PickNextThought(), "a thought is picked");
        const int current = viewer.currentThought();
        fuzz::check(
            current >= 1 && current <= count && !seen[current], "a cycle picks each thought once");
        seen[current] = true;
        fuzz::check(Form10TestSeam::shownCount(viewer) == n
                && viewer.currentText() == Form10TestSeam::thoughtTexts(viewer)[current],
            "a picked thought is shown");
    }
    fuzz::check(viewer.CycleComplete(), "a cycle ends when every thought was shown");
    fuzz::check(
        viewer.PickNextThought() && Form10TestSeam::shownCount(viewer) == 1, "a new cycle starts");
}

// A search run after run finds the thoughts holding the text, one after the other, then says
// that there are no more.
void checkSearch(ThoughtsViewer &viewer, const QString &text)
{
    viewer.CloseSearch();
    fuzz::check(viewer.SearchThoughts(text) == ThoughtsViewer::SearchResult::NotActive,
        "a closed search finds nothing");
    viewer.OpenSearch();
    const QString wanted = text.toUpper();
    QList<int> matches;
    for (int i = 1; i <= Form10TestSeam::thoughtCount(viewer); ++i)
        if (Form10TestSeam::thoughtTexts(viewer)[i].toUpper().contains(wanted))
            matches << i;
    for (int round = 0; round < 2; ++round) {
        for (const int i : std::as_const(matches)) {
            fuzz::check(viewer.SearchThoughts(text) == ThoughtsViewer::SearchResult::Found
                    && viewer.currentThought() == i && Form10TestSeam::shownFlags(viewer)[i] == 1,
                "a search finds the next thought holding its text");
        }
        QString message;
        fuzz::check(viewer.SearchThoughts(text, &message) == ThoughtsViewer::SearchResult::NoMatch,
            "a search ends after the last match");
        fuzz::check(message
                == QLatin1String(matches.isEmpty() ? "No Matches were Found!"
                                                   : "No Additional Matches were Found!"),
            "the end of a search says whether anything was found");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static StillClock still;
    pastimo::setClock(&still);
    const QList<QByteArray> files = fuzz::files(fuzz::bytesOf(data, size), 3);
    for (const int mode : { ThoughtsViewer::General, ThoughtsViewer::Humorous }) {
        const QString name
            = QLatin1String(mode == ThoughtsViewer::Humorous ? "Thought2.Fil" : "Thought1.Fil");
        const bool present = files.size() > mode;
        if (present)
            fuzz::writeFile(name, files[mode]);
        else
            fuzz::removeFile(name);

        ThoughtsViewer viewer;
        const ThoughtsViewer::LoadResult result = viewer.Load(mode);
        fuzz::check((result == ThoughtsViewer::LoadResult::Missing) == !present,
            "only a missing file is missing");
        fuzz::check((result == ThoughtsViewer::LoadResult::Empty)
                == (present && Form10TestSeam::thoughtCount(viewer) == 0),
            "a file without a thought is empty");
        checkLoaded(viewer, mode);
        if (present) {
            ThoughtsViewer fromBytes;
            Form10TestSeam::loadBytes(fromBytes, files[mode], mode);
            fuzz::check(
                Form10TestSeam::thoughtTexts(fromBytes) == Form10TestSeam::thoughtTexts(viewer)
                    && Form10TestSeam::restOfStories(fromBytes)
                        == Form10TestSeam::restOfStories(viewer),
                "a file reads as its bytes do");
        }

        checkCycle(viewer, quint32(size));
        // The text searched for: the input's own, or a piece of the first thought.
        const QString text = files.size() > 2
            ? pastimo::fromAnsi(files[2])
            : Form10TestSeam::thoughtTexts(viewer).value(1).mid(2, 5);
        checkSearch(viewer, text);
    }
    return 0;
}
