#!/usr/bin/env python3
"""Constructor for Pastimo's built-in crossword puzzles.

The puzzles are kept as solution grids in puzzles.txt; the clues are kept in words.txt
(one "ANSWER|CLUE" per line, an answer may have several clues). From these the tool

  generate  prints random block patterns of a level that meet the set's counts,
  anneal    searches a pattern with given counts by flipping cells (for puzzles whose counts
            the window's behaviour is described with),
  fill      fills the open cells ('.') of the grids in puzzles.txt with words of words.txt,
            preferring answers that no other puzzle uses,
  check     checks every puzzle against the rules of the set and prints its counts,
  show      prints the puzzles with their clues, for proofreading,
  emit      writes the two table sources of games/crossword/ (after a clean check),
  compare   fails when a committed table source is not what emit writes (CI runs it).

A new or changed puzzle: paste a pattern from generate or anneal into puzzles.txt, run fill,
proofread with show, then emit and run the crossword tests.

Grid characters: '#' a block, '.' an open letter cell, 'A'-'Z' a placed letter. Every run of
two or more letter cells in a row is an Across word; every such run in a column is a Down
word, except the runs whose top cell a "nodown" line names (their letters are covered by
Across words only). Numbers follow from the start cells in row-major order.

Only the Python 3 standard library is used. The program does not run this tool: its output,
the two table files, is committed.
"""

import argparse
import os
import random
import re
import sys

ROWS = 8
COLUMNS = {1: 13, 2: 18}
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
WORDS_FILE = os.path.join(HERE, "words.txt")
PUZZLES_FILE = os.path.join(HERE, "puzzles.txt")
CLUE_RE = re.compile(r"^[A-Z0-9 %&'(),\-./:=_]{3,36}$")
ANSWER_RE = re.compile(r"^[A-Z]{2,10}$")

# Guide ranges of the set, per level: (low, high).
GUIDE = {
    1: dict(numbered=(14, 26), blocks=(30, 41), letters=(63, 74), down=(7, 14), across=(8, 15),
            words=(16, 29), both=(0, 4)),
    2: dict(numbered=(19, 31), blocks=(42, 61), letters=(83, 102), down=(10, 22), across=(10, 15),
            words=(20, 37), both=(0, 6)),
}


class Puzzle:
    def __init__(self, level, number):
        self.level = level
        self.number = number
        self.rows = []
        self.nodown = set()
        self.twice = None
        self.line = 0

    @property
    def cols(self):
        return COLUMNS[self.level]

    @property
    def grid(self):
        return list("".join(self.rows))

    def name(self):
        return "Level %d puzzle %d" % (self.level, self.number)


def read_puzzles(path=PUZZLES_FILE):
    puzzles = []
    current = None
    with open(path, encoding="ascii") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith(";"):
                continue
            if line.startswith("puzzle "):
                _, level, number = line.split()
                current = Puzzle(int(level), int(number))
                current.line = lineno
                puzzles.append(current)
            elif line.startswith("nodown "):
                current.nodown.update(int(x) for x in line.split()[1:])
            elif line.startswith("twice "):
                current.twice = line.split()[1]
            else:
                current.rows.append(line.strip())
    return puzzles


def write_puzzles(puzzles, path=PUZZLES_FILE):
    with open(path, encoding="ascii") as f:
        header = []
        for line in f:
            if line.startswith("puzzle "):
                break
            header.append(line)
    with open(path, "w", encoding="ascii") as f:
        f.writelines(header)
        for p in puzzles:
            f.write("puzzle %d %d\n" % (p.level, p.number))
            if p.nodown:
                f.write("nodown %s\n" % " ".join(str(x) for x in sorted(p.nodown)))
            if p.twice:
                f.write("twice %s\n" % p.twice)
            for row in p.rows:
                f.write(row + "\n")
            f.write("\n")


def read_words(path=WORDS_FILE):
    """Returns {answer: [clue, ...]} in file order."""
    words = {}
    with open(path, encoding="ascii") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            answer, _, clue = line.partition("|")
            answer, clue = answer.strip(), clue.strip()
            words.setdefault(answer, []).append(clue)
    return words


def word_list_problems(words):
    problems = []
    for answer, clues in words.items():
        if not ANSWER_RE.match(answer):
            problems.append("bad answer %r" % answer)
        for clue in clues:
            if not CLUE_RE.match(clue):
                problems.append("bad clue for %s: %r" % (answer, clue))
            if answer in re.findall(r"[A-Z]+", clue):
                problems.append("clue of %s holds the answer: %r" % (answer, clue))
    return problems


class Layout:
    """The words, numbers and pattern that a grid defines."""

    def __init__(self, grid, cols, nodown=()):
        self.cols = cols
        self.grid = grid
        n = len(grid)
        letter = [c != "#" for c in grid]
        self.across = []  # (start, length)
        self.down = []
        self.exceptions = []  # (top, length) of column runs that are no word
        for r in range(ROWS):
            c = 0
            while c < cols:
                if letter[r * cols + c]:
                    s = c
                    while c < cols and letter[r * cols + c]:
                        c += 1
                    if c - s >= 2:
                        self.across.append((r * cols + s, c - s))
                else:
                    c += 1
        for c in range(cols):
            r = 0
            while r < ROWS:
                if letter[r * cols + c]:
                    s = r
                    while r < ROWS and letter[r * cols + c]:
                        r += 1
                    if r - s >= 2:
                        top = s * cols + c
                        if top in nodown:
                            self.exceptions.append((top, r - s))
                        else:
                            self.down.append((top, r - s))
                else:
                    r += 1
        self.down.sort()
        starts = sorted({s for s, _ in self.across} | {s for s, _ in self.down})
        self.number = {s: k + 1 for k, s in enumerate(starts)}
        self.pattern = "".join("*" if not letter[i] else ("1" if i in self.number else " ")
                               for i in range(n))
        covered = set()
        for s, ln in self.across:
            covered.update(range(s, s + ln))
        for s, ln in self.down:
            covered.update(range(s, s + ln * cols, cols))
        self.uncovered = [i for i in range(n) if letter[i] and i not in covered]
        self.bad_nodown = [t for t in nodown if t not in {e for e, _ in self.exceptions}
                           or t in self.number]
        self.both = len({s for s, _ in self.across} & {s for s, _ in self.down})

    def slots(self):
        out = [("A", s, [s + k for k in range(ln)]) for s, ln in self.across]
        out += [("D", s, [s + k * self.cols for k in range(ln)]) for s, ln in self.down]
        return out

    def stats(self):
        return dict(numbered=len(self.number), blocks=self.pattern.count("*"),
                    letters=len(self.pattern) - self.pattern.count("*"), down=len(self.down),
                    across=len(self.across), words=len(self.down) + len(self.across),
                    both=self.both, maxlen=max([ln for _, ln in self.across + self.down] or [0]),
                    exceptions=len(self.exceptions))

    def position(self, direction, number):
        """1-based position of a clue number in its list, or 0."""
        lst = self.across if direction == "A" else self.down
        for k, (s, _) in enumerate(lst, 1):
            if self.number[s] == number:
                return k
        return 0


def layout_of(p):
    return Layout(p.grid, p.cols, p.nodown)


# ---------------------------------------------------------------- generate

def random_pattern(level, rng, params):
    """A pattern in the style of the set: Across words in the even rows, Down words mostly in
    the even columns, crossing every other letter."""
    cols = COLUMNS[level]
    grid = ["#"] * (cols * ROWS)
    for r in range(0, ROWS, 2):
        c = rng.randrange(0, 3)
        while c < cols - 2:
            length = rng.randint(3, params["maxacross"])
            if c + length > cols:
                length = cols - c
            if length >= 3 and rng.random() < params["across"]:
                for k in range(length):
                    grid[r * cols + c + k] = "."
            c += length + rng.randint(1, 2)
    for c in range(0, cols, 2):
        r = 0
        while r < ROWS - 1:
            if rng.random() < params["down"] and ROWS - r >= 2:
                length = rng.choice((3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 8))
                if rng.random() < params["short"]:
                    length = 2
                length = min(length, ROWS - r)
                for k in range(length):
                    grid[(r + k) * cols + c] = "."
                r += length + 1
            else:
                r += 1
    return grid


def connected(grid, cols):
    cells = [i for i, ch in enumerate(grid) if ch != "#"]
    if not cells:
        return False
    seen = {cells[0]}
    todo = [cells[0]]
    while todo:
        i = todo.pop()
        r, c = divmod(i, cols)
        for rr, cc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            j = rr * cols + cc
            if 0 <= rr < ROWS and 0 <= cc < cols and grid[j] != "#" and j not in seen:
                seen.add(j)
                todo.append(j)
    return len(seen) == len(cells)


def acceptable(layout, level, where):
    st = layout.stats()
    if layout.uncovered or st["maxlen"] > 10:
        return False
    if not connected(layout.grid, layout.cols):
        return False
    for key, (lo, hi) in GUIDE[level].items():
        if not lo <= st[key] <= hi:
            return False
    if where and not eval(where, {}, dict(st=st, L=layout)):
        return False
    return True


def cmd_generate(args):
    rng = random.Random(args.seed)
    found = 0
    for _ in range(args.tries):
        params = dict(across=rng.uniform(0.6, 1.0), down=rng.uniform(0.3, 0.9),
                      maxacross=rng.randint(5, 10), short=args.short)
        grid = random_pattern(args.level, rng, params)
        if args.template:
            template = "".join(args.template.split("/"))
            grid = [t if t != "?" else g for g, t in zip(grid, template)]
        lay = Layout(grid, COLUMNS[args.level])
        if not acceptable(lay, args.level, args.where):
            continue
        found += 1
        print("; %s" % lay.stats())
        cols = COLUMNS[args.level]
        for r in range(ROWS):
            print("".join(grid[r * cols:(r + 1) * cols]))
        print()
        if found >= args.count:
            break


def base_cost(layout, level):
    """How far a pattern is from being usable: 0 when it meets the rules and the guide."""
    st = layout.stats()
    cost = 10 * len(layout.uncovered)
    cost += 10 * sum(max(0, ln - 10) for _, ln in layout.across)
    cost += 2 * sum(1 for _, ln in layout.across + layout.down if ln == 2)
    if not connected(layout.grid, layout.cols):
        cost += 20
    g, cols = layout.grid, layout.cols
    cost += 3 * sum(1 for r in range(ROWS - 1) for c in range(cols - 1)
                    if "#" not in (g[r * cols + c], g[r * cols + c + 1], g[(r + 1) * cols + c],
                                   g[(r + 1) * cols + c + 1]))
    for key, (lo, hi) in GUIDE[level].items():
        cost += max(0, lo - st[key]) + max(0, st[key] - hi)
    return cost


def cmd_anneal(args):
    """Searches a pattern by flipping cells until base_cost plus the --cost expression is 0."""
    rng = random.Random(args.seed)
    cols = COLUMNS[args.level]
    template = "".join(args.template.split("/")) if args.template else "?" * (cols * ROWS)
    free = [i for i, t in enumerate(template) if t == "?"]

    def cost_of(grid):
        lay = Layout(grid, cols)
        extra = eval(args.cost, {"abs": abs}, dict(st=lay.stats(), L=lay)) if args.cost else 0
        return base_cost(lay, args.level) + extra

    found = 0
    for restart in range(args.restarts):
        params = dict(across=0.9, down=0.7, maxacross=7, short=args.short)
        grid = random_pattern(args.level, rng, params)
        grid = [t if t != "?" else g for g, t in zip(grid, template)]
        cost = cost_of(grid)
        temp = 2.0
        for step in range(args.steps):
            if cost == 0:
                break
            i = rng.choice(free)
            old = grid[i]
            grid[i] = "." if old == "#" else "#"
            new = cost_of(grid)
            if new <= cost or rng.random() < pow(2.718, (cost - new) / temp):
                cost = new
            else:
                grid[i] = old
            temp = max(0.05, temp * 0.9995)
        if cost == 0:
            found += 1
            print("; %s" % Layout(grid, cols).stats())
            for r in range(ROWS):
                print("".join(grid[r * cols:(r + 1) * cols]))
            print()
            if found >= args.count:
                return


# ---------------------------------------------------------------- fill

class Filler:
    def __init__(self, words, used, rng):
        self.rng = rng
        self.used = used  # answers used by puzzles filled before
        self.bylen = {}
        for w in words:
            self.bylen.setdefault(len(w), []).append(w)
        self.index = {}
        for ln, lst in self.bylen.items():
            idx = [dict() for _ in range(ln)]
            for w in lst:
                for k, ch in enumerate(w):
                    idx[k].setdefault(ch, set()).add(w)
            self.index[ln] = idx

    def candidates(self, pattern, taken, allow_reuse):
        ln = len(pattern)
        pool = None
        for k, ch in enumerate(pattern):
            if ch != ".":
                s = self.index.get(ln, [{}] * ln)[k].get(ch, set())
                pool = s if pool is None else pool & s
                if not pool:
                    return []
        if pool is None:
            pool = set(self.bylen.get(ln, []))
        out = [w for w in pool if w not in taken and (allow_reuse or w not in self.used)]
        # Answers of other puzzles only when nothing new fits.
        out.sort(key=lambda w: w in self.used)
        return out

    def fill(self, grid, slots, allow_reuse, budget):
        grid = list(grid)
        taken = {"".join(grid[i] for i in cells) for _, _, cells in slots}
        open_slots = [s for s in slots if any(grid[i] == "." for i in s[2])]
        self.steps = 0

        def pattern(cells):
            return "".join(grid[i] for i in cells)

        def solve():
            self.steps += 1
            if self.steps > budget:
                return False
            best = None
            for s in open_slots:
                pat = pattern(s[2])
                if "." not in pat:
                    continue
                cands = self.candidates(pat, taken, allow_reuse)
                if best is None or len(cands) < len(best[1]):
                    best = (s, cands)
                    if not cands:
                        return False
            if best is None:
                return True
            slot, cands = best
            fresh = sorted(w for w in cands if w not in self.used)
            self.rng.shuffle(fresh)
            cands = fresh + sorted(w for w in cands if w in self.used)
            cells = slot[2]
            for w in cands[:40]:
                saved = [grid[i] for i in cells]
                for i, ch in zip(cells, w):
                    grid[i] = ch
                taken.add(w)
                if solve():
                    return True
                taken.discard(w)
                for i, ch in zip(cells, saved):
                    grid[i] = ch
            return False

        return grid if solve() else None


def starts_with_twice(p, lay, rng):
    """The grids to start a fill from: the puzzle's own, or with its "twice" answer placed in
    an Across and a Down slot, pair by pair."""
    word = p.twice
    if not word:
        yield p.grid
        return
    slots = [s for s in lay.slots() if len(s[2]) == len(word)]
    pairs = [(a, d) for a in slots if a[0] == "A" for d in slots if d[0] == "D"]
    rng.shuffle(pairs)
    for a, d in pairs[:12]:
        grid = p.grid
        fits = True
        for cells in (a[2], d[2]):
            for i, ch in zip(cells, word):
                if grid[i] not in (".", ch):
                    fits = False
                grid[i] = ch
        if fits:
            yield grid


def cmd_fill(args):
    words = read_words()
    puzzles = read_puzzles()
    used = set()
    for p in puzzles:
        lay = layout_of(p)
        for _, _, cells in lay.slots():
            w = "".join(p.grid[i] for i in cells)
            if "." not in w:
                used.add(w)
    for p in puzzles:
        if "." not in "".join(p.rows):
            continue
        if args.only and "%d.%d" % (p.level, p.number) not in args.only:
            continue
        lay = layout_of(p)
        result = None
        for attempt in range(args.attempts):
            rng = random.Random("%d-%d-%d-%d" % (args.seed, p.level, p.number, attempt))
            filler = Filler(words, used, rng)
            for start in starts_with_twice(p, lay, rng):
                result = filler.fill(start, lay.slots(), args.reuse, args.budget)
                if result:
                    break
            if result:
                break
        if not result:
            print("%s: no fill found" % p.name(), file=sys.stderr)
            continue
        cols = p.cols
        p.rows = ["".join(result[r * cols:(r + 1) * cols]) for r in range(ROWS)]
        for _, _, cells in lay.slots():
            used.add("".join(result[i] for i in cells))
        print("%s: filled" % p.name(), file=sys.stderr)
        write_puzzles(puzzles)


# ---------------------------------------------------------------- check and emit

def entries(p, lay, words, clue_use):
    """(down, across) lists of (number, answer, clue, start)."""
    grid = p.grid
    out = {"A": [], "D": []}
    for d, s, cells in lay.slots():
        answer = "".join(grid[i] for i in cells)
        clues = words.get(answer, [])
        k = clue_use.get(answer, 0)
        clue_use[answer] = k + 1
        clue = clues[k % len(clues)] if clues else None
        out[d].append((lay.number[s], answer, clue, s))
    return out["D"], out["A"]


def puzzle_problems(p, lay, down, across):
    probs = []
    cols = p.cols
    if len(p.rows) != ROWS or any(len(r) != cols for r in p.rows):
        probs.append("grid is not %d x %d" % (cols, ROWS))
        return probs
    if any(ch not in "#" and not ("A" <= ch <= "Z") for ch in p.grid):
        probs.append("grid holds open or unknown cells")
    if lay.uncovered:
        probs.append("cells in no word: %s" % lay.uncovered)
    if lay.bad_nodown:
        probs.append("nodown names no unnumbered column run: %s" % lay.bad_nodown)
    for top, ln in lay.exceptions:
        if not 2 <= ln <= 3:
            probs.append("column run at %d has %d cells" % (top, ln))
    if len(down) > 29 or len(across) > 19:
        probs.append("too many words")
    seen = {}
    for lst, d in ((down, "Down"), (across, "Across")):
        for num, answer, clue, start in lst:
            if not ANSWER_RE.match(answer):
                probs.append("%s %d: bad answer %s" % (d, num, answer))
            if clue is None:
                probs.append("%s %d: no clue for %s" % (d, num, answer))
            if answer in seen and seen[answer] == d:
                probs.append("%s used twice as %s" % (answer, d))
            seen[answer] = d
    return probs


def cmd_check(args):
    words = read_words()
    problems = word_list_problems(words)
    for pr in problems:
        print("words.txt: %s" % pr)
    puzzles = read_puzzles()
    clue_use = {}
    usage = {}
    totals = {1: 0, 2: 0}
    exceptions = 0
    twice = {1: 0, 2: 0}
    for p in puzzles:
        lay = layout_of(p)
        down, across = entries(p, lay, words, clue_use)
        probs = puzzle_problems(p, lay, down, across)
        st = lay.stats()
        totals[p.level] += st["words"]
        exceptions += st["exceptions"]
        answers_d = {a for _, a, _, _ in down}
        answers_a = {a for _, a, _, _ in across}
        if answers_d & answers_a:
            twice[p.level] += 1
        notes = ["outside the guide: %s %d" % (key, st[key])
                 for key, (lo, hi) in GUIDE[p.level].items() if not lo <= st[key] <= hi]
        for _, a, _, _ in down + across:
            usage[a] = usage.get(a, 0) + 1
        if args.verbose or probs:
            print("%s: %s%s" % (p.name(), st, " both-ways %s" % sorted(answers_d & answers_a)
                                if answers_d & answers_a else ""))
        for pr in probs:
            print("  %s" % pr)
            problems.append(pr)
        if args.verbose:
            for note in notes:
                print("  (%s)" % note)
    repeated = sorted(a for a, n in usage.items() if n > 1)
    print("words per level: %s; column runs that are no word: %d; Level 1 puzzles with an "
          "answer both ways: %d; answers used more than once: %d %s"
          % (totals, exceptions, twice[1], len(repeated), repeated if args.verbose else ""))
    return 1 if problems else 0


def cpp_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def emit_level(level, puzzles, words, clue_use):
    cols = COLUMNS[level]
    out = ["// The built-in crossword puzzles of Level %d (13 x 8 cells), written by"
           % level if level == 1 else
           "// The built-in crossword puzzles of Level %d (18 x 8 cells), written by" % level,
           "// tools/crossword/construct.py from tools/crossword/puzzles.txt and words.txt.",
           "",
           '#include "CrosswordPuzzle.h"',
           "",
           "namespace {",
           ""]
    refs = []
    for p in puzzles:
        lay = layout_of(p)
        down, across = entries(p, lay, words, clue_use)
        tag = "L%dP%02d" % (level, p.number)
        for name, lst in (("Down", down), ("Across", across)):
            out.append("constexpr PuzzleClue %s%s[] = {" % (tag, name))
            for num, answer, clue, start in lst:
                out.append("    { %d, %s, %s, %d }," % (num, cpp_string(answer), cpp_string(clue),
                                                       start))
            out.append("};")
        out.append("")
        rows = [lay.pattern[r * cols:(r + 1) * cols] for r in range(ROWS)]
        refs.append((rows, tag))
    out.append("} // namespace")
    out.append("")
    out.append("const std::array<CrosswordPuzzle, 20> Level%dPuzzleSet = { {" % level)
    for rows, tag in refs:
        out.append("    { %s" % cpp_string(rows[0]))
        for row in rows[1:]:
            out.append("      %s" % cpp_string(row))
        out[-1] += ","
        out.append("        %sDown, %sAcross }," % (tag, tag))
    out.append("} };")
    return "\n".join(out) + "\n"


def emitted_tables():
    """The two table sources as emit writes them: (path, text) pairs, or None on a problem."""
    words = read_words()
    puzzles = read_puzzles()
    clue_use = {}
    tables = []
    for level in (1, 2):
        mine = sorted((p for p in puzzles if p.level == level), key=lambda p: p.number)
        if [p.number for p in mine] != list(range(1, 21)):
            print("Level %d does not hold puzzles 1 to 20" % level, file=sys.stderr)
            return None
        path = os.path.join(REPO, "games", "crossword", "PuzzleSetLevel%d.cpp" % level)
        tables.append((path, emit_level(level, mine, words, clue_use)))
    return tables


def cmd_emit(args):
    if cmd_check(argparse.Namespace(verbose=False)):
        print("not emitted: fix the problems first", file=sys.stderr)
        return 1
    tables = emitted_tables()
    if tables is None:
        return 1
    for path, text in tables:
        with open(path, "w", encoding="ascii") as f:
            f.write(text)
        print("wrote %s" % path)
    return 0


def cmd_compare(args):
    if cmd_check(argparse.Namespace(verbose=False)):
        print("the sources do not check", file=sys.stderr)
        return 1
    tables = emitted_tables()
    if tables is None:
        return 1
    differ = []
    for path, text in tables:
        with open(path, encoding="ascii", newline="") as f:
            if f.read() != text:
                differ.append(os.path.relpath(path, REPO))
    if differ:
        print("not what the sources make (correct the source, then emit): " + ", ".join(differ),
              file=sys.stderr)
        return 1
    return 0


def cmd_show(args):
    words = read_words()
    clue_use = {}
    for p in read_puzzles():
        if args.only and "%d.%d" % (p.level, p.number) not in args.only:
            continue
        lay = layout_of(p)
        down, across = entries(p, lay, words, clue_use)
        print("== %s %s" % (p.name(), lay.stats()))
        for r in range(ROWS):
            print("  " + " ".join(p.rows[r]) + "    " + lay.pattern[r * p.cols:(r + 1) * p.cols]
                  .replace(" ", "."))
        for title, lst in (("Down", down), ("Across", across)):
            print("  " + title)
            for num, answer, clue, start in lst:
                print("    %2d %-10s %s" % (num, answer, clue))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = ap.add_subparsers(dest="cmd", required=True)
    g = sub.add_parser("generate", help="print random patterns of a level")
    g.add_argument("--level", type=int, choices=(1, 2), required=True)
    g.add_argument("--seed", type=int, default=1)
    g.add_argument("--count", type=int, default=5)
    g.add_argument("--tries", type=int, default=200000)
    g.add_argument("--where", help="Python condition on st (counts) and L (layout)")
    g.add_argument("--template", help="rows joined by '/': '#' block, '.' letter, '?' free")
    g.add_argument("--short", type=float, default=0.0, help="share of two-letter Down words")
    a = sub.add_parser("anneal", help="search a pattern that meets a cost expression")
    a.add_argument("--level", type=int, choices=(1, 2), required=True)
    a.add_argument("--seed", type=int, default=1)
    a.add_argument("--count", type=int, default=1)
    a.add_argument("--restarts", type=int, default=50)
    a.add_argument("--steps", type=int, default=20000)
    a.add_argument("--cost", help="Python expression on st and L, 0 when met")
    a.add_argument("--template", help="rows joined by '/': '#' block, '.' letter, '?' free")
    a.add_argument("--short", type=float, default=0.0)
    f = sub.add_parser("fill", help="fill the open cells of puzzles.txt")
    f.add_argument("--seed", type=int, default=1)
    f.add_argument("--attempts", type=int, default=20)
    f.add_argument("--budget", type=int, default=20000)
    f.add_argument("--reuse", action="store_true", help="allow answers of other puzzles")
    f.add_argument("--only", nargs="*", help="puzzles as LEVEL.NUMBER")
    c = sub.add_parser("check", help="check every puzzle")
    c.add_argument("--verbose", action="store_true")
    sub.add_parser("emit", help="write the table sources")
    sub.add_parser("compare", help="fail when a table source is not what emit writes")
    s = sub.add_parser("show", help="print puzzles with their clues")
    s.add_argument("--only", nargs="*")
    args = ap.parse_args()
    return {"generate": cmd_generate, "anneal": cmd_anneal, "fill": cmd_fill, "check": cmd_check, "emit": cmd_emit,
            "compare": cmd_compare, "show": cmd_show}[args.cmd](args) or 0


if __name__ == "__main__":
    sys.exit(main())
