// The built-in crossword puzzles of Level 1 (13 x 8 cells), written by
// tools/crossword/construct.py from tools/crossword/puzzles.txt and words.txt.

#include "CrosswordPuzzle.h"

namespace {

// Down clues of puzzle 1, written in this order into Down slots 1 onward, with "End" after the
// last. Each StartCell is row × 13 + column. HABIT at 0 fills cells 0, 13, 26, 39 and 52 and stops
// at the '*' in cell 65. Its B, in cell 26, is where BEG across begins.
constexpr PuzzleClue L1P01Down[] = {
    { 1, "HABIT", "A TENDENCY, A FIXATION", 0 },
    { 2, "MAGNOLIA", "A TREE WITH LARGE WHITE FLOWERS", 2 },
    { 3, "ALTHOUGH", "EVEN THOUGH", 6 },
    { 4, "ERROR", "A MISTAKE", 8 },
    { 5, "RECORDER", "A SCHOOL WOODWIND", 12 },
    { 6, "PARKING", "LEAVING A CAR IN A SPACE", 17 },
    { 9, "AWAKE", "NOT ASLEEP", 36 },
    { 13, "SO", "I THINK ___, TOO", 78 },
    { 15, "TO", "FROM HERE ___ THERE", 86 },
};
// Across 4 EAGER fills cells 8 to 12 and ends at the grid's right edge. Its first letter is shared
// with ERROR down. A number used in both lists names the same start cell: clue 9 is ARC across and
// AWAKE down, both at 36.
constexpr PuzzleClue L1P01Across[] = {
    { 1, "HOME", "WHERE THE HEART IS", 0 },
    { 4, "EAGER", "KEEN", 8 },
    { 7, "BEG", "TO ASK HUMBLY", 26 },
    { 8, "AFTER", "LATER THAN", 30 },
    { 9, "ARC", "PART OF A CIRCLE", 36 },
    { 10, "OAK", "A TREE THAT GROWS ACORNS", 54 },
    { 11, "OUR", "BELONGING TO US", 58 },
    { 12, "AIR", "WHAT WE BREATHE", 62 },
    { 13, "SKI", "TO GLIDE DOWN A SNOWY SLOPE", 78 },
    { 14, "NIGHT", "WHEN IT IS DARK", 82 },
    { 16, "EYE", "YOU SEE WITH IT", 88 },
};

// ORCHESTRA across occupies cells 0 to 8, and its 1st, 3rd, 5th, 7th and 9th letters begin Down 1
// to 5. For example, cell 4 holds its E, where EXCITED starts. HEAL at 60 starts on the final H of
// TEETH, which runs across cells 56 to 60.
constexpr PuzzleClue L1P02Down[] = {
    { 1, "OVERALL", "ALL IN ALL", 0 },
    { 2, "CRANE", "A TALL WADING BIRD", 2 },
    { 3, "EXCITED", "THRILLED", 4 },
    { 4, "TRAVELER", "ONE ON A JOURNEY", 6 },
    { 5, "AGE", "NUMBER OF YEARS LIVED", 8 },
    { 6, "BLIZZARD", "A HEAVY SNOWSTORM", 10 },
    { 7, "TULIP", "A FLOWER FROM A BULB", 12 },
    { 13, "HEAL", "TO MAKE WELL", 60 },
};
// CRANE is both Down 2 and Across 9, each with its own clue text. The two entries are separate
// records with separate start cells (2 and 30). Numbers 2 to 5 and 7 appear only in the Down list
// because no Across word starts at those cells.
constexpr PuzzleClue L1P02Across[] = {
    { 1, "ORCHESTRA", "A LARGE GROUP OF MUSICIANS", 0 },
    { 6, "BUT", "HOWEVER", 10 },
    { 8, "ERA", "A PERIOD OF HISTORY", 26 },
    { 9, "CRANE", "A MACHINE THAT LIFTS LOADS", 30 },
    { 10, "ILL", "SICK", 36 },
    { 11, "ACE", "A CARD THAT CAN BE HIGH OR LOW", 52 },
    { 12, "TEETH", "YOU BRUSH THEM", 56 },
    { 14, "ZIP", "TO FASTEN A JACKET", 62 },
    { 15, "FUDGE", "A SOFT CHOCOLATE CANDY", 80 },
    { 16, "ARROW", "SHOT FROM A BOW", 86 },
};

// Row 0 of this pattern has '1' at cells 0, 2, 6, 8 and 10, matching Down 1 to 5. HARBOR at 2
// begins on the last letter of ASH, and TOGETHER at 8 on the last letter of HAT.
constexpr PuzzleClue L1P03Down[] = {
    { 1, "AUNT", "YOUR MOTHER'S SISTER", 0 },
    { 2, "HARBOR", "A SAFE PLACE FOR SHIPS", 2 },
    { 3, "HORSEMAN", "A RIDER", 6 },
    { 4, "TOGETHER", "WITH EACH OTHER", 8 },
    { 5, "EDGE", "THE BORDER OR RIM", 10 },
    { 11, "MANY", "A LARGE NUMBER", 38 },
    { 12, "ACE", "A SERVE THAT CANNOT BE RETURNED", 43 },
    { 14, "FEW", "NOT MANY", 65 },
    { 15, "FLY", "TO TRAVEL BY AIR", 75 },
};
// This list holds thirteen Across entries, and each one takes an Across slot before the "End" is
// written. ROYAL at 99 is the last: row 7 begins at cell 91, so 99 is column 8.
constexpr PuzzleClue L1P03Across[] = {
    { 1, "ASH", "WHAT IS LEFT AFTER A FIRE", 0 },
    { 3, "HAT", "WORN ON THE HEAD", 6 },
    { 6, "AID", "HELP OR ASSISTANCE", 15 },
    { 7, "OLD", "NOT NEW", 21 },
    { 8, "NOR", "NEITHER HERE ___ THERE", 26 },
    { 9, "FROG", "A GREEN HOPPER", 31 },
    { 10, "GUM", "YOU CHEW IT", 36 },
    { 13, "CHEST", "A BIG BOX FOR TREASURE", 56 },
    { 14, "FORGE", "A BLACKSMITH'S WORKSHOP", 65 },
    { 15, "FRY", "TO COOK IN HOT OIL", 75 },
    { 16, "AXE", "A TOOL FOR CHOPPING WOOD", 84 },
    { 17, "WAGON", "A CART WITH FOUR WHEELS", 93 },
    { 18, "ROYAL", "OF A KING OR QUEEN", 99 },
};

// CHOCOLATE across supplies the first letters of Down 1 to 5 at cells 0, 2, 4, 6 and 8: C, O, O, A
// and E. PROTECT and NEED start on the first and last letters of PIN, cells 10 and 12.
constexpr PuzzleClue L1P04Down[] = {
    { 1, "CUP", "A MUG FOR TEA", 0 },
    { 2, "OWN", "TO POSSESS", 2 },
    { 3, "OAT", "A CEREAL GRAIN", 4 },
    { 4, "ALLOWED", "PERMITTED", 6 },
    { 5, "EXPLORER", "ONE WHO SEARCHES NEW LANDS", 8 },
    { 6, "PROTECT", "TO GUARD", 10 },
    { 7, "NEED", "TO REQUIRE", 12 },
    { 10, "SELL", "OPPOSITE OF BUY", 52 },
    { 11, "LESS", "NOT AS MUCH", 54 },
    { 12, "DUE", "OWED OR EXPECTED", 56 },
    { 14, "RAG", "AN OLD CLOTH", 77 },
};
// TELEPHONE starts at 30, row 2 column 4, and runs nine cells to the right edge, ending at 38.
// Clue numbers skip 2 to 5 and 7, which are Down-only starts.
constexpr PuzzleClue L1P04Across[] = {
    { 1, "CHOCOLATE", "A SWEET MADE FROM COCOA", 0 },
    { 6, "PIN", "A SMALL POINTED FASTENER", 10 },
    { 8, "PEN", "YOU WRITE WITH IT", 26 },
    { 9, "TELEPHONE", "IT RINGS WHEN SOMEONE CALLS", 30 },
    { 10, "SALAD", "LETTUCE AND TOMATOES", 52 },
    { 13, "WHOLE", "ENTIRE", 58 },
    { 15, "SPEED", "HOW FAST", 80 },
    { 16, "EXTRA", "MORE THAN NEEDED", 86 },
};

// NOSE at 32 begins on the final N of OPINION, which runs across cells 26 to 32 and stops at the
// '*' in column 7. Cell 10 starts both PRAIRIE down and PIE across, so both carry number 5.
constexpr PuzzleClue L1P05Down[] = {
    { 1, "STOCKING", "A LONG SOCK HUNG AT CHRISTMAS", 0 },
    { 2, "TRIANGLE", "A SHAPE WITH THREE SIDES", 2 },
    { 3, "RAINBOW", "AN ARC OF COLORS", 4 },
    { 4, "EAGLE", "A LARGE BIRD OF PREY", 8 },
    { 5, "PRAIRIE", "A WIDE GRASSLAND", 10 },
    { 6, "ELEPHANT", "IT HAS A TRUNK AND TUSKS", 12 },
    { 8, "NOSE", "YOU SMELL WITH IT", 32 },
};
// ROUTE fills cells 4 to 8 and stops at the '*' in cell 9. Its last letter, E, is the start of
// EAGLE down. LAWN at 80 stops at the '*' in column 6 of row 6.
constexpr PuzzleClue L1P05Across[] = {
    { 1, "SET", "TO PUT IN PLACE", 0 },
    { 3, "ROUTE", "A WAY TO GO", 4 },
    { 5, "PIE", "APPLE ___", 10 },
    { 7, "OPINION", "A VIEW", 26 },
    { 9, "GRAPE", "A FRUIT THAT GROWS IN BUNCHES", 34 },
    { 10, "KIN", "RELATIVES", 52 },
    { 11, "BUS", "A LARGE VEHICLE FOR PASSENGERS", 56 },
    { 12, "EARTH", "OUR PLANET", 60 },
    { 13, "LAWN", "A GRASSY YARD", 80 },
    { 14, "GREEN", "THE COLOR OF GRASS", 86 },
};

constexpr PuzzleClue L1P06Down[] = {
    { 1, "SWEATER", "A KNITTED TOP", 0 },
    { 2, "OTHER", "DIFFERENT", 2 },
    { 3, "PASTA", "SPAGHETTI OR MACARONI", 4 },
    { 4, "RACCOON", "A MASKED ANIMAL", 6 },
    { 5, "PRESSURE", "FORCE ON A SURFACE", 8 },
    { 6, "INK", "A PEN IS FILLED WITH IT", 10 },
    { 7, "EARN", "TO GET PAID FOR WORK", 12 },
    { 12, "GULF", "A LARGE BAY", 62 },
    { 13, "EGG", "LAID BY A HEN", 77 },
};
// HAS begins at 28, row 2 column 2. The blank cells before it belong to Down words, not to this
// Across word, which stops at the '*' in column 5.
constexpr PuzzleClue L1P06Across[] = {
    { 1, "SHOPPER", "A CUSTOMER", 0 },
    { 5, "PRIZE", "A REWARD", 8 },
    { 8, "HAS", "OWNS", 28 },
    { 9, "CHECKER", "A PIECE IN A BOARD GAME", 32 },
    { 10, "TORNADO", "A TWISTER", 52 },
    { 11, "SIGN", "A SIGNAL OR NOTICE", 60 },
    { 14, "TRAINER", "A COACH", 80 },
    { 15, "LOG", "A PIECE OF A TREE TRUNK", 88 },
};

// BIG at 0 has no Across partner because cell 1 is '*'. ME at 90 shares its M with the end of
// FREEDOM, which runs across cells 84 to 90.
constexpr PuzzleClue L1P07Down[] = {
    { 1, "BIG", "LARGE", 0 },
    { 2, "EXAMPLE", "A SAMPLE", 2 },
    { 3, "LADLE", "A SPOON FOR SOUP", 4 },
    { 4, "PLANE", "A TOOL FOR SMOOTHING WOOD", 6 },
    { 5, "EXPLORER", "ONE WHO TRAVELS TO UNKNOWN PLACES", 8 },
    { 6, "SEAFOOD", "FISH AND SHELLFISH", 10 },
    { 7, "EVERY", "EACH", 12 },
    { 14, "ME", "NOT YOU, BUT ___", 90 },
};
// The list begins at clue 2 because cell 0 starts a Down word only. PLANE appears here and as Down
// 4, each with its own clue text.
constexpr PuzzleClue L1P07Across[] = {
    { 2, "ECLIPSE", "THE MOON HIDES THE SUN", 2 },
    { 6, "SHE", "THAT WOMAN OR GIRL", 10 },
    { 8, "GRANDMA", "A GRANDMOTHER", 26 },
    { 9, "PLANE", "AN AIRCRAFT", 34 },
    { 10, "MAPLE", "A TREE WHOSE SAP MAKES SYRUP", 52 },
    { 11, "ECONOMY", "THRIFT", 58 },
    { 12, "CHEER", "TO SHOUT FOR JOY", 78 },
    { 13, "FREEDOM", "LIBERTY", 84 },
};

// UNLESS starts at 21, row 1 column 8. Its second cell, 34, is the final N of DANDELION. BRIGADE
// at 6 begins on the third letter of BABY.
constexpr PuzzleClue L1P08Down[] = {
    { 1, "BEDROOM", "WHERE YOU SLEEP", 0 },
    { 2, "MINOR", "A CHILD UNDER THE LAW", 2 },
    { 3, "BLESS", "TO ASK GOD'S FAVOR ON", 4 },
    { 4, "BRIGADE", "A FIRE-FIGHTING TEAM", 6 },
    { 5, "PILGRIM", "A TRAVELER TO A HOLY PLACE", 10 },
    { 6, "NUT", "AN ACORN OR A PECAN", 12 },
    { 7, "UNLESS", "EXCEPT IF", 21 },
    { 12, "WITH", "IN THE COMPANY OF", 64 },
};
// DANDELION at 26 covers cells 26 to 34 and stops at the '*' in column 9. SCARECROW at 56 runs
// nine cells to the right edge, ending at 64.
constexpr PuzzleClue L1P08Across[] = {
    { 3, "BABY", "A NEWBORN CHILD", 4 },
    { 5, "PAN", "A FRYING ___", 10 },
    { 8, "DANDELION", "A YELLOW LAWN WEED", 26 },
    { 9, "LIT", "SET ON FIRE", 36 },
    { 10, "OAR", "USED TO ROW A BOAT", 52 },
    { 11, "SCARECROW", "IT KEEPS BIRDS FROM CROPS", 56 },
    { 13, "MIX", "TO STIR TOGETHER", 78 },
    { 14, "DRESS", "A GIRL'S FROCK", 82 },
    { 15, "MET", "CAME TOGETHER", 88 },
};

// HUMAN and MATCH across give the first letters of Down 1 to 6: H, M, N, M, T and H. RAKE at 25
// begins in the last column of row 1.
constexpr PuzzleClue L1P09Down[] = {
    { 1, "HEADACHE", "A PAIN IN THE HEAD", 0 },
    { 2, "MATCH", "A GAME OF TENNIS", 2 },
    { 3, "NICE", "PLEASANT", 4 },
    { 4, "MOM", "MOTHER", 6 },
    { 5, "TRAINING", "PRACTICE", 8 },
    { 6, "HUSBAND", "A MARRIED MAN", 10 },
    { 7, "RAKE", "A GARDEN TOOL FOR LEAVES", 25 },
    { 11, "PUMP", "IT FILLS A TIRE WITH AIR", 58 },
    { 12, "ALL", "EVERY ONE", 69 },
};
// MATCH appears both as Down 2 and as Across 4, with different clue texts. COMPASS starts at 30
// and ends at 36, before the '*' in column 11.
constexpr PuzzleClue L1P09Across[] = {
    { 1, "HUMAN", "A PERSON", 0 },
    { 4, "MATCH", "A SMALL STICK TO LIGHT A FIRE", 6 },
    { 8, "ANT", "A TINY HARD-WORKING INSECT", 26 },
    { 9, "COMPASS", "IT POINTS NORTH", 30 },
    { 10, "ACHE", "A DULL PAIN", 52 },
    { 11, "PANCAKE", "A FLAT BREAKFAST CAKE", 58 },
    { 13, "HOW", "IN WHAT WAY", 78 },
    { 14, "LEMON", "A SOUR YELLOW FRUIT", 82 },
    { 15, "DAB", "A SMALL TOUCH OF PAINT", 88 },
};

// UNDER and PELICAN across supply the first letters of all seven Down words that start in row 0.
// For example, LILAC at 8 begins on PELICAN's L.
constexpr PuzzleClue L1P10Down[] = {
    { 1, "UNDO", "TO UNFASTEN", 0 },
    { 2, "DUMPLING", "A SMALL BALL OF DOUGH", 2 },
    { 3, "RIVER", "THE MISSISSIPPI OR THE NILE", 4 },
    { 4, "PIT", "A DEEP HOLE", 6 },
    { 5, "LILAC", "A PALE PURPLE FLOWER", 8 },
    { 6, "COTTAGE", "A SMALL COUNTRY HOUSE", 10 },
    { 7, "NORTH", "WHERE A COMPASS POINTS", 12 },
    { 12, "EXIT", "THE WAY OUT", 58 },
    { 14, "ADD", "TO FIND THE SUM", 65 },
};
// IT at 102 is the highest start cell in this puzzle: row 7 begins at 91, so 102 is column 11. It
// is a two-cell word ending at 103, the last cell of the 104-cell grid.
constexpr PuzzleClue L1P10Across[] = {
    { 1, "UNDER", "BELOW", 0 },
    { 4, "PELICAN", "A BIRD WITH A POUCHED BILL", 6 },
    { 8, "DAM", "A WALL THAT HOLDS BACK A RIVER", 26 },
    { 9, "VAT", "A LARGE TANK FOR LIQUIDS", 30 },
    { 10, "LATER", "AFTERWARD", 34 },
    { 11, "LARGE", "BIG", 54 },
    { 13, "CRASH", "A LOUD NOISE", 60 },
    { 15, "DANCE", "TO MOVE TO MUSIC", 78 },
    { 16, "ICEBERG", "A FLOATING MOUNTAIN OF ICE", 84 },
    { 17, "IT", "TAG, YOU'RE ___", 102 },
};

// IMAGE and GALLERY across hold the initials of Down 1 to 7. CAMP at 56 starts on the fifth
// letter, C, of RAINCOAT.
constexpr PuzzleClue L1P11Down[] = {
    { 1, "INTEREST", "CURIOSITY", 0 },
    { 2, "AMAZING", "ASTONISHING", 2 },
    { 3, "EAT", "TO HAVE A MEAL", 4 },
    { 4, "GARBAGE", "TRASH", 6 },
    { 5, "LOT", "A GREAT DEAL", 8 },
    { 6, "EMPTY", "WITH NOTHING INSIDE", 10 },
    { 7, "YOU", "NOT ME", 12 },
    { 11, "CAMP", "TO SLEEP IN A TENT", 56 },
    { 13, "MANE", "A HORSE'S NECK HAIR", 64 },
    { 14, "APE", "A GORILLA OR CHIMPANZEE", 73 },
};
// RAINCOAT at 52 covers cells 52 to 59 and stops at the '*' in column 8. Down 11 starts inside it,
// so no Across entry has number 11.
constexpr PuzzleClue L1P11Across[] = {
    { 1, "IMAGE", "A PICTURE", 0 },
    { 4, "GALLERY", "A ROOM FOR SHOWING ART", 6 },
    { 8, "TRACTOR", "A FARM VEHICLE", 26 },
    { 9, "TOP", "THE HIGHEST POINT", 34 },
    { 10, "RAINCOAT", "A WATERPROOF JACKET", 52 },
    { 12, "YAM", "A STARCHY ROOT VEGETABLE", 62 },
    { 15, "GEM", "A PRECIOUS STONE", 80 },
    { 16, "EXPLAIN", "TO MAKE CLEAR", 84 },
};

// There is no Down 5. Cell 10 starts GAP across only, and the numbering continues with PARSLEY as
// Down 6 at 12.
constexpr PuzzleClue L1P12Down[] = {
    { 1, "BOG", "WET, SPONGY GROUND", 0 },
    { 2, "GRANDSON", "YOUR SON'S SON", 2 },
    { 3, "LETTUCE", "A SALAD GREEN", 4 },
    { 4, "SEASHORE", "THE COAST", 6 },
    { 6, "PARSLEY", "A LEAFY GARNISH", 12 },
    { 9, "THUMB", "THE SHORT THICK FINGER", 34 },
    { 10, "RAT", "A LARGE RODENT", 36 },
    { 11, "CAPE", "A SLEEVELESS CLOAK", 52 },
};
// DOUGH starts at 54, one cell past the '*' in cell 53. Because of that '*', CAPE at 52 has no
// Across word.
constexpr PuzzleClue L1P12Across[] = {
    { 1, "BAGEL", "A ROUND ROLL WITH A HOLE", 0 },
    { 4, "SOB", "TO CRY LOUDLY", 6 },
    { 5, "GAP", "AN OPENING OR SPACE", 10 },
    { 7, "GIANT", "A HUGE PERSON IN A FAIRY TALE", 26 },
    { 8, "ACTOR", "A PERFORMER IN A PLAY", 32 },
    { 12, "DOUGH", "UNBAKED BREAD", 54 },
    { 13, "UNTIL", "UP TO THE TIME OF", 60 },
    { 14, "PHONE", "TO CALL", 78 },
    { 15, "RIB", "A BONE OF THE CHEST", 84 },
    { 16, "BAY", "A BODY OF WATER BY THE COAST", 88 },
};

// LIGHT is both Down 5 and Across 5 at cell 8, with separate clue texts. GET and THOUSAND start on
// its third and fifth letters.
constexpr PuzzleClue L1P13Down[] = {
    { 1, "CELLAR", "A ROOM BELOW THE HOUSE", 0 },
    { 2, "MAGNOLIA", "A SOUTHERN FLOWERING TREE", 2 },
    { 3, "OTTER", "A PLAYFUL RIVER ANIMAL", 4 },
    { 4, "THIMBLE", "IT PROTECTS A FINGER WHEN SEWING", 6 },
    { 5, "LIGHT", "THE OPPOSITE OF DARK", 8 },
    { 6, "GET", "TO RECEIVE", 10 },
    { 7, "THOUSAND", "TEN HUNDRED", 12 },
    { 12, "BIRD", "A FEATHERED FLIER", 62 },
};
// FIX starts at 79, column 1 of row 6, because column 0 of that row is '*'.
constexpr PuzzleClue L1P13Across[] = {
    { 1, "COMFORT", "EASE", 0 },
    { 5, "LIGHT", "NOT HEAVY", 8 },
    { 8, "LIGHTNING", "A FLASH IN A STORM", 26 },
    { 9, "TOO", "ALSO", 36 },
    { 10, "AGO", "IN THE PAST", 52 },
    { 11, "ROBOT", "A MECHANICAL MAN", 56 },
    { 12, "BUS", "A SCHOOL ___", 62 },
    { 13, "FIX", "TO REPAIR", 79 },
    { 14, "BEAK", "A BIRD'S BILL", 83 },
    { 15, "RUN", "FASTER THAN A WALK", 88 },
};

// Cells 0 and 1 are '*', so numbering starts at cell 2 with CINNAMON. ACID at 13 is the first cell
// of row 1.
constexpr PuzzleClue L1P14Down[] = {
    { 1, "CINNAMON", "A SPICE FROM TREE BARK", 2 },
    { 2, "AGE", "TO GROW OLDER", 4 },
    { 3, "YOUNG", "NOT OLD", 6 },
    { 4, "MONDAY", "THE FIRST WORKDAY OF THE WEEK", 8 },
    { 5, "NEW", "NOT OLD", 10 },
    { 6, "HOOK", "USED TO CATCH A FISH", 12 },
    { 7, "ACID", "A SOUR CHEMICAL SUBSTANCE", 13 },
    { 12, "HANG", "TO SUSPEND", 62 },
    { 13, "DEN", "A LION'S HOME", 77 },
};
// FRONTIER fills cells 78 to 85 and stops at the '*' in column 8. KNEE fills the last four columns
// of row 6, from 87.
constexpr PuzzleClue L1P14Across[] = {
    { 1, "CRAZY", "WILDLY SILLY", 2 },
    { 4, "MONTH", "ABOUT FOUR WEEKS", 8 },
    { 8, "CANOE", "A LIGHT BOAT MOVED BY PADDLES", 26 },
    { 9, "URN", "A LARGE VASE", 32 },
    { 10, "WOO", "TO COURT", 36 },
    { 11, "AUTOGRAPH", "A FAMOUS PERSON'S SIGNATURE", 54 },
    { 14, "FRONTIER", "THE EDGE OF SETTLED LAND", 78 },
    { 15, "KNEE", "THE JOINT IN THE MIDDLE OF A LEG", 87 },
};

// CHAMBER at 0 has no Across word. SPELLING, RADIO and WIN start on STRAW's S, R and W, and HATCH,
// PROBABLY and YAK start on HAPPY's H, P and Y.
constexpr PuzzleClue L1P15Down[] = {
    { 1, "CHAMBER", "A ROOM", 0 },
    { 2, "SPELLING", "PUTTING LETTERS IN ORDER", 2 },
    { 3, "RADIO", "YOU LISTEN TO IT", 4 },
    { 4, "WIN", "TO COME IN FIRST", 6 },
    { 5, "HATCH", "TO COME OUT OF AN EGG", 8 },
    { 6, "PROBABLY", "MOST LIKELY", 10 },
    { 7, "YAK", "A LONG-HAIRED OX OF TIBET", 12 },
    { 11, "YELL", "TO SHOUT", 58 },
    { 13, "YAWN", "A SIGN OF BEING SLEEPY", 64 },
};
// The list has no clue 1 because cell 0 starts only CHAMBER down. NETWORK runs from 32 to the
// right edge of row 2.
constexpr PuzzleClue L1P15Across[] = {
    { 2, "STRAW", "YOU DRINK THROUGH IT", 2 },
    { 5, "HAPPY", "GLAD", 8 },
    { 8, "AHEAD", "IN FRONT", 26 },
    { 9, "NETWORK", "A SYSTEM OF LINKS", 32 },
    { 10, "BALCONY", "A PLATFORM OUTSIDE A WINDOW", 52 },
    { 12, "HEAVY", "HARD TO LIFT", 60 },
    { 14, "NOVEL", "A LONG STORY BOOK", 80 },
    { 15, "BELOW", "UNDER", 86 },
};

// Each '*' in row 0 at cells 3 and 7 ends a three-letter Across word: SIT and DYE. SEA and TWO
// start on SIT's S and T.
constexpr PuzzleClue L1P16Down[] = {
    { 1, "SEA", "A LARGE BODY OF SALT WATER", 0 },
    { 2, "TWO", "A PAIR", 2 },
    { 3, "DUG", "MADE A HOLE", 4 },
    { 4, "EIGHT", "ONE MORE THAN SEVEN", 6 },
    { 5, "BRASS", "A YELLOW METAL", 8 },
    { 6, "SHINE", "TO GLOW", 10 },
    { 7, "CAREFREE", "WITHOUT WORRIES", 12 },
    { 10, "VERY", "EXTREMELY", 54 },
    { 11, "SEND", "TO MAIL", 56 },
    { 13, "USE", "TO EMPLOY FOR A PURPOSE", 65 },
};
// SPRING at 78 and PEBBLE at 85 share row 6, with the '*' in column 6 between them.
constexpr PuzzleClue L1P16Across[] = {
    { 1, "SIT", "TO TAKE A SEAT", 0 },
    { 3, "DYE", "TO COLOR CLOTH", 4 },
    { 5, "BASIC", "SIMPLE", 8 },
    { 8, "ALONG", "ALL THE WAY DOWN", 26 },
    { 9, "GLACIER", "A RIVER OF ICE", 32 },
    { 10, "VISIT", "TO CALL ON", 54 },
    { 12, "SHELF", "A BOARD FOR BOOKS", 60 },
    { 14, "SPRING", "THE SEASON AFTER WINTER", 78 },
    { 15, "PEBBLE", "A SMALL STONE", 85 },
};

// PAGE ends at 11 because cell 12 is '*'. BE at 90 begins on the final B of CLIMB, which covers 86
// to 90.
constexpr PuzzleClue L1P17Down[] = {
    { 1, "JUGGLER", "A PERFORMER WHO TOSSES BALLS", 0 },
    { 2, "PRESS", "TO PUSH DOWN", 2 },
    { 3, "INSPECT", "TO LOOK OVER CLOSELY", 4 },
    { 4, "TASTE", "FLAVOR", 6 },
    { 5, "PIANO", "AN INSTRUMENT WITH 88 KEYS", 8 },
    { 6, "GARDENIA", "A FRAGRANT WHITE FLOWER", 10 },
    { 7, "TWIN", "ONE OF TWO BORN TOGETHER", 25 },
    { 14, "BE", "TO EXIST", 90 },
};
// The first Across entry is clue 2, because cell 0 starts JUGGLER down only.
constexpr PuzzleClue L1P17Across[] = {
    { 2, "PAINT", "TO COLOR A WALL", 2 },
    { 5, "PAGE", "ONE SHEET OF A BOOK", 8 },
    { 8, "GUESS", "TO TAKE A WILD ___", 26 },
    { 9, "SPARROW", "A SMALL BROWN BIRD", 32 },
    { 10, "SCENE", "A PART OF A PLAY", 54 },
    { 11, "OCEAN", "THE ATLANTIC OR PACIFIC", 60 },
    { 12, "ROOSTER", "A MALE CHICKEN", 78 },
    { 13, "CLIMB", "TO GO UP A LADDER", 86 },
};

// WHISTLE gives the initials of WATCH, IDEA, THUMB and EEL at cells 6, 8, 10 and 12. WATCH also
// appears as Across 16 with another clue text.
constexpr PuzzleClue L1P18Down[] = {
    { 1, "ALBUM", "A BOOK FOR PHOTOS", 0 },
    { 2, "THUNDER", "IT FOLLOWS LIGHTNING", 2 },
    { 3, "GAS", "FUEL FOR A CAR", 4 },
    { 4, "WATCH", "TO LOOK AT A SHOW", 6 },
    { 5, "IDEA", "A THOUGHT", 8 },
    { 6, "THUMB", "TO LEAF THROUGH A BOOK", 10 },
    { 7, "EEL", "A LONG SLIPPERY FISH", 12 },
    { 11, "INCH", "A SMALL MEASURE OF LENGTH", 56 },
    { 13, "ACHE", "TO HURT DULLY", 64 },
    { 14, "AWE", "WONDER MIXED WITH RESPECT", 73 },
};
// GROCER starts at 79, since cell 78 is '*', and stops at the '*' in column 7.
constexpr PuzzleClue L1P18Across[] = {
    { 2, "TAG", "A PRICE LABEL", 2 },
    { 4, "WHISTLE", "A REFEREE BLOWS IT", 6 },
    { 8, "UPSET", "SAD OR WORRIED", 28 },
    { 9, "EQUAL", "THE SAME IN SIZE", 34 },
    { 10, "MIDNIGHT", "TWELVE AT NIGHT", 52 },
    { 12, "BOA", "A LARGE SNAKE", 62 },
    { 15, "GROCER", "A FOOD SELLER", 79 },
    { 16, "WATCH", "A WRIST CLOCK", 86 },
};

// There is no Down 5. FLAG at 9 starts across only. LANGUAGE and GUY begin on FLAG's second and
// fourth letters, at 10 and 12.
constexpr PuzzleClue L1P19Down[] = {
    { 1, "COCOA", "A HOT CHOCOLATE DRINK", 0 },
    { 2, "BOA", "A FEATHERY SCARF", 2 },
    { 3, "ANTENNA", "AN INSECT'S FEELER", 4 },
    { 4, "EAR", "YOU HEAR WITH IT", 6 },
    { 6, "LANGUAGE", "FRENCH OR SPANISH", 10 },
    { 7, "GUY", "A FELLOW", 12 },
    { 8, "SPECIAL", "EXTRAORDINARY", 21 },
    { 12, "RAFT", "A FLAT FLOATING PLATFORM", 54 },
    { 13, "ATOM", "A TINY PARTICLE OF MATTER", 58 },
    { 14, "TILE", "A SQUARE ON A FLOOR", 64 },
};
// FLAG at 9 fills the last four cells of row 0, after the '*' in cells 7 and 8.
constexpr PuzzleClue L1P19Across[] = {
    { 1, "CABBAGE", "A LEAFY GREEN VEGETABLE", 0 },
    { 5, "FLAG", "A BANNER ON A POLE", 9 },
    { 9, "CHAPTER", "A PART OF A BOOK", 26 },
    { 10, "PENNY", "A ONE CENT COIN", 34 },
    { 11, "APRON", "WORN TO KEEP CLOTHES CLEAN", 52 },
    { 13, "ACCOUNT", "A BANK RECORD", 58 },
    { 15, "BUFFALO", "A BISON", 78 },
    { 16, "ANGEL", "A HEAVENLY BEING WITH WINGS", 86 },
};

// OWNER across covers cells 4 to 8 and gives ORGANIST, NET and REAL their first letters O, N and
// R.
constexpr PuzzleClue L1P20Down[] = {
    { 1, "BATCH", "A GROUP MADE AT ONE TIME", 0 },
    { 2, "WOODLAND", "A FOREST", 2 },
    { 3, "ORGANIST", "A CHURCH MUSICIAN", 4 },
    { 4, "NET", "USED TO CATCH FISH", 6 },
    { 5, "REAL", "NOT FAKE", 8 },
    { 6, "DIP", "A QUICK SWIM", 10 },
    { 7, "GREETING", "HELLO OR GOOD MORNING", 12 },
    { 11, "NINE", "ONE LESS THAN TEN", 58 },
    { 13, "OVEN", "WHERE YOU BAKE BREAD", 62 },
    { 14, "FIT", "IN GOOD SHAPE", 73 },
};
// COAT at 61 starts at row 4 column 9. Its second letter, O, is the first of OVEN at 62.
constexpr PuzzleClue L1P20Across[] = {
    { 1, "BOW", "A KNOT WITH TWO LOOPS", 0 },
    { 3, "OWNER", "THE ONE IT BELONGS TO", 4 },
    { 6, "DIG", "TO MAKE A HOLE WITH A SPADE", 10 },
    { 8, "THOUGHT", "AN IDEA", 26 },
    { 9, "APPLE", "A RED OR GREEN FRUIT", 34 },
    { 10, "LINEN", "CLOTH FOR SHEETS", 54 },
    { 12, "COAT", "WORN OVER CLOTHES IN WINTER", 61 },
    { 15, "MINUS", "TAKE AWAY", 78 },
    { 16, "NOISE", "A LOUD SOUND", 84 },
};

} // namespace

// Each entry pairs a 104-character grid pattern with its Down and Across clue arrays. The pattern
// is eight adjacent 13-character literals joined into rows 0 to 7. loadBuiltInPuzzle reads entry
// PuzzleNumber − 1 when its level is not 1 and writes the pattern into Down slot 0. In puzzle 1,
// the '1' marks, read row by row, fall at exactly the listed start cells, and they number the
// clues 1 to 16 in that order.
const std::array<CrosswordPuzzle, 20> Level1PuzzleSet = { {
    { "1 1 **1*1   1"
      " * *1* * *** "
      "1  *1    *1  "
      " * * * * * * "
      " *1  *1  *1  "
      "** * * *** * "
      "1  *1   1*1  "
      " * * * * *** ",
        L1P01Down, L1P01Across },
    { "1 1 1 1 1*1 1"
      " * * * * * * "
      "1  *1    *1  "
      " * * * *** * "
      "1  *1   1*1  "
      " *** * * * **"
      " *1    *1    "
      "****** * * **",
        L1P02Down, L1P02Across },
    { "1 1***1 1*1**"
      " *1  * *1  **"
      "1  **1   *1 1"
      " * *1* * * * "
      "** *1    *** "
      "1    * * *1  "
      " *****1  * **"
      " *1    *1    ",
        L1P03Down, L1P03Across },
    { "1 1 1 1 1*1 1"
      " * * * * * * "
      "1  *1        "
      "****** * * * "
      "1 1 1*1    **"
      " * * * * * *1"
      " *1    *1    "
      " * ***** *** ",
        L1P04Down, L1P04Across },
    { "1 1*1   1*1 1"
      " * * *** * * "
      "1     1*1    "
      " * * * * * * "
      "1  *1  *1    "
      " * * * *** * "
      " *1   **1    "
      " * ********* ",
        L1P05Down, L1P05Across },
    { "1 1 1 1*1 1 1"
      " * * * * * * "
      " *1  *1      "
      " * * * * *** "
      "1      *1 1 *"
      " ***** * * *1"
      " *1      *1  "
      "******** * * ",
        L1P06Down, L1P06Across },
    { "1*1 1 1 1*1 1"
      " * * * * * * "
      "1      *1    "
      "** * * * * * "
      "1    *1      "
      "** ***** * **"
      "1    *1     1"
      "******** *** ",
        L1P07Down, L1P07Across },
    { "1*1*1 1 **1 1"
      " * * * *1* * "
      "1        *1  "
      " * * * * * **"
      "1  *1       1"
      " ***** * * * "
      "1  *1    *1  "
      "************ ",
        L1P08Down, L1P08Across },
    { "1 1 1*1 1 1**"
      " * * * * * *1"
      "1  *1      * "
      " * * *** * * "
      "1   **1      "
      " ***1* * * **"
      "1  *1    *1  "
      " *** * * ****",
        L1P09Down, L1P09Across },
    { "1 1 1*1 1 1 1"
      " * * * * * * "
      "1  *1  *1    "
      " * * *** * * "
      "**1   1*1    "
      "1* *** *** **"
      "1    *1      "
      " * *** ****1 ",
        L1P10Down, L1P10Across },
    { "1 1 1*1 1 1 1"
      " * * * * * * "
      "1      *1  * "
      " * *** *** **"
      "1   1   **1 1"
      " * * * *1*** "
      " *1  *1      "
      " *** *** *** ",
        L1P11Down, L1P11Across },
    { "1 1 1*1  *1 1"
      " * * * ***** "
      "1    *1 1 1* "
      "** * * * * * "
      "1*1    *1    "
      " * * * * *** "
      "1    *1  *1  "
      " * *** ******",
        L1P12Down, L1P12Across },
    { "1 1 1 1*1 1 1"
      " * * * * * * "
      "1        *1  "
      " * * * * *** "
      "1  *1    *1  "
      " * *** *** * "
      "*1  *1   *1  "
      "** ******* * ",
        L1P13Down, L1P13Across },
    { "**1 1 1*1 1 1"
      "1* * * * * * "
      "1    *1  *1  "
      " * *** * *** "
      " *1       1**"
      "** ***** * *1"
      "1       *1   "
      "** ******* * ",
        L1P14Down, L1P14Across },
    { "1*1 1 1*1 1 1"
      " * * * * * * "
      "1    *1      "
      " * * *** * **"
      "1     1*1   1"
      " * *** *** * "
      " *1    *1    "
      "** *** *** * ",
        L1P15Down, L1P15Across },
    { "1 1*1 1*1 1 1"
      " * * * * * * "
      "1    *1      "
      "****** * * * "
      "**1 1  *1    "
      "1* * ******* "
      "1     *1     "
      " * * ******* ",
        L1P16Down, L1P16Across },
    { "1*1 1 1*1 1 *"
      " * * * * * *1"
      "1    *1      "
      " * * * * * * "
      " *1    *1    "
      " *** ***** **"
      "1      *1   1"
      "********** * ",
        L1P17Down, L1P17Across },
    { "1*1 1*1 1 1 1"
      " * * * * * * "
      " *1    *1    "
      " * *** * * **"
      "1   1   **1 1"
      "** * ***1*** "
      "*1     *1    "
      "**** *** *** ",
        L1P18Down, L1P18Across },
    { "1 1 1 1**11 1"
      " * * * *1* * "
      "1      *1    "
      " *** *** * **"
      "1 1  *1     1"
      "** * * * * * "
      "1      *1    "
      "** *** * * * ",
        L1P19Down, L1P19Across },
    { "1 1*1 1 1*1 1"
      " * * * * * * "
      "1      *1    "
      " * * *** *** "
      " *1   1**11  "
      "** * * *1* * "
      "1    *1    * "
      "** * * * * * ",
        L1P20Down, L1P20Across },
} };
