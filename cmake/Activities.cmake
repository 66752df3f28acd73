# The activity and tool windows of the program, one folder each (a shared folder that windows
# build on, such as organizer/common, stands before its users). The program and the smoke test
# link every activity library these folders make, and each folder's tests under tests/<folder>
# are built with them. Adding a window adds one line here.
set(PASTIMO_ACTIVITY_FOLDERS
    organizer/common
    games/crossword
    games/wordgames/scrambler
    games/wordgames/hangman
    games/quiz/matching
    games/quiz/tictactoe
    games/quotes
    organizer/notes/datef
    organizer/notes/birthyear
    organizer/notes/thoughts
    organizer/calendar
    organizer/planner
    organizer/todo
    organizer/backup
)
