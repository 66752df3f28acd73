#!/usr/bin/env python3
"""Builds the four question files of Knowledge Tic-Tac-Toe from readable sources.

Each topic is kept in a text file of this folder (bible.txt, showbiz.txt, history.txt,
anything.txt), UTF-8, one question a line:

    == 1                       starts a level section (1 to 4, in order)
    2 | question | correct | wrong | wrong | wrong
    # a comment; blank lines are ignored

The first field is the question type:
    1  a question that only works with its choices in sight (long choices, "Which of these");
       it is not asked when the players answer without choices
    2  a question whose four choices are listed under it when the players answer aloud
    3  a question the players can answer aloud; one of the four choices is shown under it
    4  a number or a year; listed like type 2

The tool checks every line (four answers, no double quote or asterisk, no wrong answer that
ends with the correct answer, no question asked twice in a level, the counts of each level
within what the game holds) and writes the program's files into content/files: Windows-1252,
CR LF line ends, one "question","*a*b*c*d*" pair a line, levels 1 to 3 closed by an "END" pair.

    questions.py check      checks the sources and prints the counts
    questions.py emit       checks, then writes the four files
    questions.py compare    checks, then fails when a shipped file is not what emit writes

The sources are the files' truth: a correction goes into the source, then emit writes the
files. CI runs compare, so a file changed by hand and not in its source fails.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "files"))

# source, file, capacity of levels 1 to 4
TOPICS = [
    ("bible.txt", "NTSCTXT.Fil", (60, 59, 59, 60)),
    ("showbiz.txt", "OTTXT.Fil", (37, 37, 37, 38)),
    ("history.txt", "HISTXT.FIL", (44, 65, 45, 49)),
    ("anything.txt", "DCTXT2.Fil", (51, 51, 54, 52)),
]
MINIMUM = 30


def fail(where, message):
    sys.exit(f"{where}: {message}")


def parse(source, capacity):
    path = os.path.join(HERE, source)
    levels = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{source}:{number}"
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("=="):
                level = int(line[2:])
                if level != len(levels) + 1:
                    fail(where, f"level {level} out of order")
                levels.append([])
                continue
            if not levels:
                fail(where, "question before the first level")
            parts = [p.strip() for p in line.split("|")]
            if len(parts) != 6:
                fail(where, f"{len(parts)} fields, 6 expected")
            kind, question, *answers = parts
            if kind not in ("1", "2", "3", "4"):
                fail(where, f"type {kind!r}")
            for text in [question] + answers:
                if not text:
                    fail(where, "empty field")
                if '"' in text or "*" in text:
                    fail(where, "double quote or asterisk in a field")
                try:
                    text.encode("cp1252")
                except UnicodeEncodeError:
                    fail(where, f"not in Windows-1252: {text!r}")
            if len(question) + 1 >= 255:
                fail(where, "question too long")
            correct = answers[0]
            for wrong in answers[1:]:
                if wrong.lower().endswith(correct.lower()):
                    fail(where, f"wrong answer {wrong!r} ends with {correct!r}")
            if len({a.lower() for a in answers}) != 4:
                fail(where, "answers repeat")
            if question in (q for _, q, _ in levels[-1]):
                fail(where, "question asked twice in the level")
            levels[-1].append((kind, question, answers))
    if len(levels) != 4:
        fail(source, f"{len(levels)} levels, 4 expected")
    for n, (questions, cap) in enumerate(zip(levels, capacity), 1):
        if not MINIMUM <= len(questions) <= cap:
            fail(source, f"level {n} has {len(questions)} questions, {MINIMUM} to {cap} allowed")
        if all(kind == "1" for kind, _, _ in questions):
            fail(source, f"level {n} cannot be played without choices")
    return levels


def render(levels):
    lines = []
    for n, questions in enumerate(levels, 1):
        for kind, question, answers in questions:
            lines.append(f'"{kind}{question}","*' + "*".join(answers) + '*"')
        if n < 4:
            lines.append('"END","END"')
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "check"
    if command not in ("check", "emit", "compare"):
        sys.exit(__doc__)
    total = 0
    differ = []
    for source, name, capacity in TOPICS:
        levels = parse(source, capacity)
        counts = [len(q) for q in levels]
        total += sum(counts)
        kinds = {k: sum(1 for q in levels for x in q if x[0] == k) for k in "1234"}
        print(f"{name:12} levels {counts} of {list(capacity)}  types {kinds}")
        if command == "emit":
            with open(os.path.join(CONTENT, name), "wb") as f:
                f.write(render(levels))
        elif command == "compare":
            with open(os.path.join(CONTENT, name), "rb") as f:
                if f.read() != render(levels):
                    differ.append(name)
    print(f"{total} questions")
    if differ:
        sys.exit("not what the sources make (correct the source, then emit): " + ", ".join(differ))


if __name__ == "__main__":
    main()
