// The built-in crossword puzzles of Level 2 (18 x 8 cells), written by
// tools/crossword/construct.py from tools/crossword/puzzles.txt and words.txt.

#include "CrosswordPuzzle.h"

namespace {

// Each entry holds the clue number, the answer, the clue text and the answer's first cell as an
// offset into the 144-character grid, where offset equals row times 18 plus column. For example,
// ERA at offset 16 is row 0, column 16. It runs down rows 0 to 2 because row 3, column 16 is '*'
// in the first grid of Level2PuzzleSet.
constexpr PuzzleClue L2P01Down[] = {
    { 1, "PEACEFUL", "CALM", 0 },
    { 2, "HARVEST", "TO GATHER THE CROPS", 2 },
    { 3, "DAIRY", "WHERE MILK IS PROCESSED", 4 },
    { 4, "CHEESE", "CHEDDAR OR SWISS", 6 },
    { 5, "ITS", "BELONGING TO IT", 8 },
    { 6, "PROBLEM", "A DIFFICULTY", 10 },
    { 7, "HOMEWORK", "SCHOOLWORK DONE AT HOME", 12 },
    { 8, "RIDER", "ONE ON HORSEBACK", 14 },
    { 9, "ERA", "AN AGE", 16 },
    { 15, "NEST", "A BIRD'S HOME", 80 },
    { 16, "ATE", "HAD A MEAL", 106 },
};
// A cell that starts both an across and a down entry shares one number in both tables: HAD and
// HARVEST both use number 2 at offset 2. AIRLINE at offset 36 is row 2, column 0, and its A is the
// third letter of PEACEFUL running down column 0.
constexpr PuzzleClue L2P01Across[] = {
    { 2, "HAD", "OWNED", 2 },
    { 4, "CRISP", "CRUNCHY", 6 },
    { 7, "HORSE", "IT GALLOPS AND NEIGHS", 12 },
    { 10, "AIRLINE", "AN AIR TRAVEL COMPANY", 36 },
    { 11, "STORM", "THUNDER AND LIGHTNING", 44 },
    { 12, "DIAL", "THE FACE OF A CLOCK", 50 },
    { 13, "EVERY", "___ NOW AND THEN", 72 },
    { 14, "SUNFLOWER", "A TALL YELLOW FLOWER", 78 },
    { 17, "TOAD", "A WARTY HOPPER", 110 },
    { 18, "SUM", "THE TOTAL", 116 },
    { 19, "ROAST", "TO COOK IN THE OVEN", 120 },
};

// UP at offset 122 is row 6, column 14. It is only two letters long because it ends at the grid's
// bottom edge, so an answer can end at the edge as well as before a '*'.
constexpr PuzzleClue L2P02Down[] = {
    { 1, "SCISSORS", "A CUTTING TOOL WITH TWO BLADES", 0 },
    { 2, "ECONOMY", "A NATION'S WEALTH AND TRADE", 2 },
    { 3, "PATIENT", "ABLE TO WAIT CALMLY", 4 },
    { 4, "MINSTREL", "A WANDERING SINGER", 6 },
    { 5, "SHOULDER", "WHERE THE ARM JOINS THE BODY", 8 },
    { 6, "CHIRP", "A BIRD'S SOUND", 10 },
    { 7, "SANDWICH", "TWO SLICES OF BREAD WITH A FILLING", 12 },
    { 8, "DREAM", "WHAT YOU SEE WHEN ASLEEP", 14 },
    { 9, "BACON", "STRIPS OF BREAKFAST MEAT", 16 },
    { 19, "UP", "OPPOSITE OF DOWN", 122 },
    { 20, "BY", "___ THE WAY", 124 },
};
// These across answers have to agree with the down table cell by cell. CRUMB at offset 120 fills
// row 6, columns 12 to 16: its U in column 14 is the first letter of UP, and its B in column 16 is
// the first letter of BY.
constexpr PuzzleClue L2P02Across[] = {
    { 1, "SLEEP", "TO REST AT NIGHT", 0 },
    { 4, "MUSIC", "SONGS AND TUNES", 6 },
    { 7, "SAD", "UNHAPPY", 12 },
    { 10, "OFTEN", "MANY TIMES", 38 },
    { 11, "ONION", "IT MAKES YOU CRY WHEN CHOPPED", 44 },
    { 12, "EACH", "EVERY ONE", 50 },
    { 13, "SMOKE", "IT RISES FROM A FIRE", 72 },
    { 14, "TULIP", "A SPRING FLOWER FROM HOLLAND", 78 },
    { 15, "WOMAN", "AN ADULT FEMALE", 84 },
    { 16, "YET", "UP TO NOW", 110 },
    { 17, "EVENT", "SOMETHING THAT HAPPENS", 114 },
    { 18, "CRUMB", "A SMALL BIT OF BREAD", 120 },
};

// ASK at offset 90 is row 5, column 0, right below the '*' at row 4 that ends CROW. So one column
// can hold two down answers, split by a black cell.
constexpr PuzzleClue L2P03Down[] = {
    { 1, "CROW", "A BIG BLACK BIRD", 0 },
    { 2, "FRIENDLY", "KIND AND WELCOMING", 2 },
    { 3, "EVERYONE", "ALL THE PEOPLE", 4 },
    { 4, "HEART", "IT PUMPS BLOOD", 6 },
    { 5, "SPRINKLE", "A LIGHT RAIN", 8 },
    { 6, "NOON", "TWELVE O'CLOCK IN THE DAY", 10 },
    { 7, "SATURDAY", "THE DAY BEFORE SUNDAY", 12 },
    { 8, "APPETITE", "HUNGER", 14 },
    { 9, "EASTERN", "FROM THE EAST", 16 },
    { 16, "ASK", "TO PUT A QUESTION", 90 },
    { 17, "RAW", "NOT COOKED", 100 },
};
// ONLY at offset 73 is row 4, column 1; column 0 of that row is '*', so the entry does not begin
// at the row's start. SILENCE at offset 108 starts with the S that is the middle letter of ASK.
constexpr PuzzleClue L2P03Across[] = {
    { 2, "FRESH", "NEWLY MADE", 2 },
    { 5, "SUN", "OUR NEAREST STAR", 8 },
    { 7, "SKATE", "TO GLIDE ON ICE", 12 },
    { 10, "OLIVE", "A SMALL GREEN OR BLACK FRUIT", 36 },
    { 11, "AIRPORT", "WHERE PLANES LAND", 42 },
    { 12, "PAST", "TIME GONE BY", 50 },
    { 13, "ONLY", "JUST ONE", 73 },
    { 14, "TANK", "A CONTAINER FOR FISH", 78 },
    { 15, "BROTHER", "A MALE SIBLING", 83 },
    { 18, "SILENCE", "TOTAL QUIET", 108 },
    { 19, "LLAMA", "A SOUTH AMERICAN WOOLLY ANIMAL", 116 },
    { 20, "TUNA", "A LARGE OCEAN FISH", 122 },
};

// This grid opens with two '*' cells, so the first entry, SAW, starts at offset 2 and the clue
// numbers still begin at 1. SAW runs down rows 0 to 2 of column 2, and its W is the first letter
// of WRITING at offset 38.
constexpr PuzzleClue L2P04Down[] = {
    { 1, "SAW", "A TOOL FOR CUTTING WOOD", 2 },
    { 2, "PAINTING", "A PICTURE IN OILS", 4 },
    { 3, "RAISE", "TO LIFT UP", 6 },
    { 4, "TIGER", "A STRIPED BIG CAT", 8 },
    { 5, "BACKYARD", "THE GARDEN BEHIND THE HOUSE", 10 },
    { 6, "WAVE", "TO SAY GOODBYE WITH A HAND", 12 },
    { 7, "STRANGE", "ODD", 14 },
    { 8, "OWL", "A WISE BIRD OF THE NIGHT", 16 },
    { 9, "LAWYER", "AN ATTORNEY", 36 },
    { 13, "END", "THE FINISH", 74 },
    { 16, "WET", "SOAKED", 88 },
};
// SNOWY at offset 85 is row 4, column 13. It runs to the right edge with no closing '*'. Its W in
// column 16 is the cell where WET, down number 16, starts.
constexpr PuzzleClue L2P04Across[] = {
    { 1, "SUPER", "EXCELLENT", 2 },
    { 4, "TUB", "A BATH", 8 },
    { 6, "WISDOM", "GOOD SENSE", 12 },
    { 10, "WRITING", "HANDWRITING", 38 },
    { 11, "COVER", "A LID", 46 },
    { 12, "WHEAT", "GRAIN FOR FLOUR", 72 },
    { 14, "EARLY", "BEFORE THE USUAL TIME", 78 },
    { 15, "SNOWY", "COVERED IN WHITE FLAKES", 85 },
    { 17, "DENTIST", "A TOOTH DOCTOR", 110 },
    { 18, "RESPECT", "ESTEEM", 118 },
};

// Number 3 is missing here because offset 5 starts only the across answer SNOWBALL. BLANKET at
// offset 22 is row 1, column 4, with a '*' above it in row 0. It runs seven cells to the bottom
// row.
constexpr PuzzleClue L2P05Down[] = {
    { 1, "OSTRICH", "A LARGE BIRD THAT CANNOT FLY", 0 },
    { 2, "FACTORY", "A PLANT WHERE GOODS ARE MADE", 2 },
    { 4, "NERVE", "COURAGE", 6 },
    { 5, "WITCH", "SHE RIDES A BROOMSTICK", 8 },
    { 6, "ACROBAT", "A CIRCUS TUMBLER", 10 },
    { 7, "LOVEBIRD", "A SMALL AFFECTIONATE PARROT", 12 },
    { 8, "SPICE", "PEPPER OR CINNAMON", 14 },
    { 9, "FIELD", "A MEADOW", 16 },
    { 10, "BLANKET", "A WARM BED COVER", 22 },
    { 20, "OX", "A STRONG FARM ANIMAL", 122 },
    { 21, "NO", "OPPOSITE OF YES", 124 },
};
// HAY at offset 108 starts with the H that is the last letter of OSTRICH in column 0. ELF at
// offset 112 is row 6, column 4, and its E is the sixth letter of BLANKET. Both are three letters
// because a '*' follows each.
constexpr PuzzleClue L2P05Across[] = {
    { 1, "OFF", "NOT ON", 0 },
    { 3, "SNOWBALL", "THROWN IN A WINTER FIGHT", 5 },
    { 8, "SOFA", "A COUCH", 14 },
    { 11, "COLOR", "RED, BLUE OR GREEN", 38 },
    { 12, "TAR", "A BLACK, STICKY ROAD MATERIAL", 44 },
    { 13, "VOICE", "YOU SPEAK WITH IT", 48 },
    { 14, "OUNCE", "A SIXTEENTH OF A POUND", 74 },
    { 15, "HUB", "THE CENTER OF A WHEEL", 80 },
    { 16, "BLEND", "TO MIX", 84 },
    { 17, "HAY", "DRIED GRASS FOR HORSES", 108 },
    { 18, "ELF", "SANTA'S LITTLE HELPER", 112 },
    { 19, "AFTERNOON", "THE TIME AFTER LUNCH", 116 },
};

// TIRE at offset 76 is row 4, column 4. It sits below the '*' at row 3, column 4 and runs four
// cells to the bottom edge.
constexpr PuzzleClue L2P06Down[] = {
    { 1, "PILOT", "HE OR SHE FLIES THE PLANE", 0 },
    { 2, "NOBLE", "HONORABLE", 2 },
    { 3, "ART", "PAINTING AND SCULPTURE", 4 },
    { 4, "CHERRY", "A SMALL RED FRUIT WITH A PIT", 6 },
    { 5, "SHY", "TIMID", 8 },
    { 6, "AWE", "TO AMAZE", 10 },
    { 7, "DRESSER", "A CHEST OF DRAWERS", 12 },
    { 8, "STAMP", "IT GOES ON A LETTER", 14 },
    { 9, "LODGE", "A CABIN IN THE MOUNTAINS", 16 },
    { 13, "TIRE", "A WHEEL'S RUBBER RING", 76 },
    { 15, "AWAY", "NOT AT HOME", 82 },
    { 17, "ALL", "THE WHOLE AMOUNT", 98 },
};
// THEATER at offset 72 fills row 4, columns 0 to 6, and its fifth letter T starts TIRE. OATS at
// offset 81 is row 4, column 9, directly after two '*' cells, and it stops at the '*' in column
// 13.
constexpr PuzzleClue L2P06Across[] = {
    { 1, "PANDA", "A BLACK AND WHITE BEAR", 0 },
    { 4, "CUSTARD", "A SWEET EGG DESSERT", 6 },
    { 8, "SALT", "IT IS SPRINKLED ON FRIES", 14 },
    { 10, "BATTERY", "IT POWERS A FLASHLIGHT", 38 },
    { 11, "EMERALD", "A GREEN GEM", 46 },
    { 12, "THEATER", "WHERE PLAYS ARE STAGED", 72 },
    { 14, "OATS", "A HORSE'S GRAIN", 81 },
    { 16, "PEEL", "THE SKIN OF A FRUIT", 86 },
    { 18, "RULER", "IT MEASURES INCHES", 108 },
    { 19, "FLEA", "A JUMPING PEST ON A DOG", 115 },
    { 20, "RIDDLE", "A PUZZLING QUESTION", 120 },
};

// STEW at offset 88 is row 4, column 16. It runs four cells down to the bottom edge, and each of
// its letters is checked by the across answers in rows 4 and 6.
constexpr PuzzleClue L2P07Down[] = {
    { 1, "OPPOSITE", "THE REVERSE", 0 },
    { 2, "DRAFT", "A ROUGH COPY", 2 },
    { 3, "WHEEL", "A CAR HAS FOUR", 4 },
    { 4, "NATURAL", "NOT ARTIFICIAL", 6 },
    { 5, "EXERCISE", "PHYSICAL ACTIVITY", 8 },
    { 6, "FAT", "PLUMP", 10 },
    { 7, "LAP", "ONCE AROUND THE TRACK", 12 },
    { 8, "ALONE", "BY ONESELF", 14 },
    { 9, "LIE", "AN UNTRUE STATEMENT", 16 },
    { 15, "NOTE", "A SHORT LETTER", 82 },
    { 16, "YOLK", "THE YELLOW OF AN EGG", 84 },
    { 18, "STEW", "A SLOW-COOKED MEAL", 88 },
};
// EAST at offset 86 fills row 4 from column 14 to the edge, and its S in column 16 starts STEW.
// SATELLITE at offset 116 fills row 6, columns 8 to 16, and its last E is the third letter of
// STEW.
constexpr PuzzleClue L2P07Across[] = {
    { 1, "ODD", "STRANGE, OR NOT EVEN", 0 },
    { 3, "WONDERFUL", "MARVELOUS", 4 },
    { 8, "ABLE", "HAVING THE SKILL TO DO IT", 14 },
    { 10, "PLACE", "A SPOT", 36 },
    { 11, "TREETOP", "THE TOP OF A TREE", 42 },
    { 12, "OBEY", "TO DO AS TOLD", 50 },
    { 13, "SETTLER", "A PIONEER", 72 },
    { 14, "CANDY", "A SWEET TREAT", 80 },
    { 17, "EAST", "WHERE THE SUN RISES", 86 },
    { 19, "HOTEL", "A PLACE TO STAY ON A TRIP", 110 },
    { 20, "SATELLITE", "IT ORBITS THE EARTH", 116 },
};

// VOLCANO at offset 32 is row 1, column 14, under the '*' at row 0, column 14. It runs seven cells
// to the bottom row. Numbers 3 and 8 share their start cells with across entries.
constexpr PuzzleClue L2P08Down[] = {
    { 1, "FAMOUS", "WELL KNOWN", 0 },
    { 2, "FIN", "A FISH SWIMS WITH IT", 2 },
    { 3, "FINAL", "LAST", 6 },
    { 4, "SCHEDULE", "A TIMETABLE", 8 },
    { 5, "INN", "A SMALL HOTEL", 10 },
    { 6, "NURSE", "SHE OR HE CARES FOR THE SICK", 12 },
    { 8, "ECLIPSE", "TO OUTSHINE", 16 },
    { 9, "DIRT", "SOIL", 22 },
    { 10, "VOLCANO", "A MOUNTAIN THAT ERUPTS", 32 },
    { 15, "SIR", "A POLITE TITLE FOR A MAN", 74 },
    { 17, "EASY", "NOT HARD", 82 },
};
// No across entry uses numbers 1 or 2 here; the first is FASHION, number 3, at offset 6. KEY at
// offset 15 fills row 0, columns 15 to 17, and its E is the first letter of ECLIPSE, which starts
// at offset 16.
constexpr PuzzleClue L2P08Across[] = {
    { 3, "FASHION", "A STYLE", 6 },
    { 7, "KEY", "IT OPENS A LOCK", 15 },
    { 11, "MANSION", "A VERY LARGE HOUSE", 36 },
    { 12, "HONOR", "GREAT RESPECT", 44 },
    { 13, "OILY", "GREASY", 50 },
    { 14, "UPSET", "TO KNOCK OVER", 72 },
    { 16, "LADLE", "TO SERVE SOUP", 78 },
    { 18, "ESCAPE", "TO GET AWAY", 84 },
    { 19, "RESTFUL", "CALM", 110 },
    { 20, "SEVEN", "DAYS IN A WEEK", 118 },
};

// CLASSIC at offset 34 is row 1, column 16, below a '*' in row 0. It runs seven cells to the
// bottom edge, so it crosses the across answers in rows 2, 4 and 6.
constexpr PuzzleClue L2P09Down[] = {
    { 1, "SICK", "ILL", 0 },
    { 2, "BRACELET", "JEWELRY FOR THE WRIST", 2 },
    { 3, "ELM", "A TALL SHADE TREE", 4 },
    { 4, "TEA", "A HOT DRINK MADE WITH LEAVES", 6 },
    { 5, "DITCH", "A LONG NARROW TRENCH", 8 },
    { 6, "ORNAMENT", "A DECORATION FOR THE TREE", 10 },
    { 7, "GUITAR", "AN INSTRUMENT WITH SIX STRINGS", 12 },
    { 8, "TON", "TWO THOUSAND POUNDS", 14 },
    { 9, "CLASSIC", "A TIMELESS BOOK", 34 },
    { 13, "JUNE", "THE SIXTH MONTH", 76 },
    { 14, "YARD", "THREE FEET", 78 },
    { 17, "RUG", "A FLOOR COVERING", 86 },
    { 18, "ICE", "FROZEN WATER", 90 },
};
constexpr PuzzleClue L2P09Across[] = {
    { 1, "SUBJECT", "A TOPIC", 0 },
    { 5, "DROUGHT", "A LONG DRY SPELL", 8 },
    { 10, "CLAIM", "TO SAY SOMETHING IS TRUE", 36 },
    { 11, "ATTENTION", "CAREFUL NOTICE", 42 },
    { 12, "ENJOY", "TO LIKE VERY MUCH", 74 },
    { 15, "HIM", "THAT MAN", 80 },
    { 16, "ACROSS", "FROM ONE SIDE TO THE OTHER", 84 },
    { 19, "CLEANER", "ONE WHO TIDIES", 108 },
    { 20, "TEN", "ONE MORE THAN NINE", 116 },
    { 21, "AGAIN", "ONCE MORE", 121 },
};

// WEATHER at offset 30 is row 1, column 12. The '*' at row 0, column 12 stops it from starting in
// the top row. The cells below run unbroken to row 7, giving seven letters.
constexpr PuzzleClue L2P10Down[] = {
    { 1, "FARMER", "HE OR SHE GROWS CROPS", 0 },
    { 2, "COMET", "AN ICY SPACE BODY WITH A TAIL", 2 },
    { 3, "SURPRISE", "AN UNEXPECTED PARTY", 4 },
    { 4, "MOB", "AN UNRULY CROWD", 6 },
    { 5, "VAN", "A SMALL TRUCK", 8 },
    { 6, "ELBOW", "THE JOINT IN THE ARM", 10 },
    { 7, "DRAMA", "A PLAY", 14 },
    { 8, "HIS", "BELONGING TO HIM", 16 },
    { 9, "WEATHER", "RAIN OR SHINE", 30 },
    { 14, "TONE", "A MUSICAL SOUND", 78 },
    { 15, "RUSH", "TO HURRY", 80 },
    { 17, "TAP", "A FAUCET", 88 },
};
// The across numbers jump from 4 to 10 because numbers 5 to 9 go to top-row cells that start only
// down answers. LESSON at offset 109 is row 6, column 1, after the '*' at column 0, and it stops
// at the '*' in column 7.
constexpr PuzzleClue L2P10Across[] = {
    { 1, "FOCUS", "TO CONCENTRATE", 0 },
    { 4, "MOVIE", "A FILM", 6 },
    { 10, "RAM", "A MALE SHEEP", 36 },
    { 11, "ROBIN", "A BIRD WITH A RED BREAST", 40 },
    { 12, "ALSO", "AS WELL", 50 },
    { 13, "ENTER", "TO GO IN", 72 },
    { 14, "THROW", "TO TOSS", 78 },
    { 16, "TOAST", "BROWNED BREAD", 84 },
    { 18, "LESSON", "A CLASS", 109 },
    { 19, "SHARE", "TO SPLIT WITH OTHERS", 116 },
    { 20, "TAPE", "IT STICKS PAPER TOGETHER", 122 },
};

// ROPE and TIDY start at offsets 80 and 82, row 4, columns 8 and 10. Both run four cells to the
// bottom edge and are separated by a '*' column in the rows below row 4.
constexpr PuzzleClue L2P11Down[] = {
    { 1, "PROUD", "PLEASED WITH ONESELF", 0 },
    { 2, "NOTHING", "ZERO", 2 },
    { 3, "AIRPLANE", "A FLYING MACHINE", 4 },
    { 4, "PLATFORM", "WHERE YOU WAIT FOR A TRAIN", 6 },
    { 5, "EVE", "THE NIGHT BEFORE A HOLIDAY", 8 },
    { 6, "CAP", "A HAT WITH A PEAK", 10 },
    { 7, "ALLOW", "TO LET", 12 },
    { 8, "MORNING", "THE EARLY PART OF THE DAY", 14 },
    { 9, "MOUSE", "A SMALL RODENT", 16 },
    { 15, "ROPE", "A THICK CORD", 80 },
    { 16, "TIDY", "NEAT", 82 },
};
// PINEAPPLE fills row 0, columns 0 to 8, ending at the '*' in column 9. FIRST at offset 78 is row
// 4, column 6: its R in column 8 starts ROPE and its T in column 10 starts TIDY.
constexpr PuzzleClue L2P11Across[] = {
    { 1, "PINEAPPLE", "A SPIKY TROPICAL FRUIT", 0 },
    { 6, "CHARM", "A LUCKY TRINKET", 10 },
    { 10, "OTTER", "A FURRY SWIMMER", 36 },
    { 11, "ARE", "WE ___ HERE", 42 },
    { 12, "POLAR", "___ BEAR", 46 },
    { 13, "DRILL", "A TOOL THAT MAKES HOLES", 72 },
    { 14, "FIRST", "NUMBER ONE", 78 },
    { 17, "WHITE", "THE COLOR OF SNOW", 84 },
    { 18, "BEGIN", "TO START", 108 },
    { 19, "RIP", "TO TEAR", 114 },
    { 20, "DELIGHT", "GREAT JOY", 118 },
};

// CLUB at offset 62 is row 3, column 8. It is boxed in by a '*' at row 2 above and a '*' at row 7
// below, so it has exactly four cells.
constexpr PuzzleClue L2P12Down[] = {
    { 1, "LOCAL", "NEARBY", 0 },
    { 2, "FREQUENT", "HAPPENING OFTEN", 2 },
    { 3, "NEIGHBOR", "ONE WHO LIVES NEXT DOOR", 4 },
    { 4, "PEA", "A SMALL ROUND GREEN VEGETABLE", 6 },
    { 5, "ELEVEN", "ONE MORE THAN TEN", 10 },
    { 6, "OCTOPUS", "IT HAS EIGHT ARMS", 12 },
    { 7, "DID", "PAST OF DO", 14 },
    { 8, "ROAD", "A STREET", 16 },
    { 13, "CLUB", "A GROUP WITH SHARED INTERESTS", 62 },
    { 15, "VET", "AN ANIMAL DOCTOR", 78 },
    { 17, "SHED", "A SMALL HUT IN THE GARDEN", 86 },
    { 18, "SPY", "A SECRET AGENT", 106 },
};
// EQUAL at offset 24 is an across entry in row 1, columns 6 to 10, so across answers are not
// limited to the even rows. ASLEEP at offset 119 fills row 6, columns 11 to 16.
constexpr PuzzleClue L2P12Across[] = {
    { 2, "FAN", "IT KEEPS YOU COOL", 2 },
    { 4, "PURSE", "A HANDBAG", 6 },
    { 6, "ORDER", "TO ASK FOR FOOD IN A CAFE", 12 },
    { 9, "EQUAL", "WHAT THE SIGN = MEANS", 24 },
    { 10, "CHEMICAL", "A SUBSTANCE IN A LAB", 36 },
    { 11, "BEAT", "TO DEFEAT", 45 },
    { 12, "DEAL", "TO HAND OUT CARDS", 50 },
    { 14, "LAUGH", "HA-HA", 72 },
    { 15, "VALUE", "WORTH", 78 },
    { 16, "PUSH", "OPPOSITE OF PULL", 84 },
    { 19, "MANGO", "A TROPICAL FRUIT", 108 },
    { 20, "TUBA", "A BIG BRASS INSTRUMENT", 114 },
    { 21, "ASLEEP", "NOT AWAKE", 119 },
};

// AGED and SAFE start at offsets 74 and 76, row 4, columns 2 and 4. Each runs four cells to the
// bottom edge.
constexpr PuzzleClue L2P13Down[] = {
    { 1, "TONIGHT", "THIS EVENING", 0 },
    { 2, "PET", "A DOG OR CAT AT HOME", 2 },
    { 3, "WHO", "WHICH PERSON", 4 },
    { 4, "MUSICAL", "A SHOW WITH SONGS", 6 },
    { 5, "SQUIRREL", "IT GATHERS NUTS", 8 },
    { 6, "DRAWER", "PART OF A DESK THAT SLIDES OUT", 10 },
    { 7, "GREET", "TO SAY HELLO", 12 },
    { 8, "LIBERTY", "FREEDOM", 14 },
    { 9, "TRUTH", "WHAT IS REAL", 16 },
    { 14, "AGED", "GROWN OLD", 74 },
    { 15, "SAFE", "OUT OF DANGER", 76 },
};
// GRASS at offset 72 fills row 4, columns 0 to 4. Its G is the fifth letter of TONIGHT, its A
// starts AGED and its last S starts SAFE. That gives three crossings in one five-letter answer.
constexpr PuzzleClue L2P13Across[] = {
    { 1, "TIP", "THE POINTED END", 0 },
    { 6, "DOG", "MAN'S BEST FRIEND", 10 },
    { 8, "LET", "TO ALLOW", 14 },
    { 10, "TOO", "MORE THAN ENOUGH, AS IN ___ HOT", 38 },
    { 11, "SAUSAGE", "A LINK OF MINCED MEAT", 42 },
    { 12, "BLUE", "THE COLOR OF A CLEAR SKY", 50 },
    { 13, "GRASS", "A LAWN IS MADE OF IT", 72 },
    { 16, "CARPENTER", "A WOODWORKER", 78 },
    { 17, "TOE", "PART OF THE FOOT", 108 },
    { 18, "FALSE", "NOT TRUE", 112 },
    { 19, "CRAYON", "A COLORED WAX STICK", 119 },
};

// TEST at offset 78 and EVEN at offset 84 both begin in row 4, at columns 6 and 12. Each runs four
// cells to the bottom edge; the '1' in row 6, column 6 lies inside TEST and starts an across
// entry.
constexpr PuzzleClue L2P14Down[] = {
    { 1, "TROPHY", "A CUP FOR THE WINNER", 0 },
    { 2, "DECEMBER", "THE LAST MONTH", 2 },
    { 3, "AUTUMN", "THE SEASON WHEN LEAVES FALL", 4 },
    { 4, "NOT", "IN NO WAY", 6 },
    { 5, "STAIR", "A STEP", 8 },
    { 6, "ARTWORK", "PAINTINGS AND SCULPTURE", 10 },
    { 7, "FOR", "IN FAVOR OF", 12 },
    { 8, "MINERAL", "A SUBSTANCE FOUND IN ROCK", 14 },
    { 9, "CHILDREN", "BOYS AND GIRLS", 16 },
    { 15, "TEST", "AN EXAM", 78 },
    { 17, "EVEN", "DIVISIBLE BY TWO", 84 },
};
// MOTOR at offset 76 fills row 4, columns 4 to 8, and its T starts TEST. ONE at offset 82 fills
// columns 10 to 12 of the same row, and its E starts EVEN.
constexpr PuzzleClue L2P14Across[] = {
    { 2, "DRAIN", "A PIPE FOR WASTE WATER", 2 },
    { 5, "SCARF", "WORN AROUND THE NECK", 8 },
    { 8, "MICE", "MORE THAN ONE MOUSE", 14 },
    { 10, "COT", "A SMALL FOLDING BED", 38 },
    { 11, "TOASTER", "IT BROWNS BREAD", 42 },
    { 12, "NAIL", "HIT IT WITH A HAMMER", 50 },
    { 13, "HAM", "MEAT FROM A PIG", 72 },
    { 14, "MOTOR", "AN ENGINE", 76 },
    { 16, "ONE", "A SINGLE UNIT", 82 },
    { 18, "RED", "THE COLOR OF A RUBY", 86 },
    { 19, "BEE", "A BUZZING HONEY MAKER", 109 },
    { 20, "STORK", "A TALL BIRD SAID TO BRING BABIES", 114 },
    { 21, "EEL", "A SNAKE-LIKE FISH", 120 },
};

// BAD at offset 104 is row 5, column 14, under the '*' at row 4, column 14. It runs three cells to
// the bottom edge.
constexpr PuzzleClue L2P15Down[] = {
    { 1, "HIDE", "TO KEEP OUT OF SIGHT", 0 },
    { 2, "SUITCASE", "A TRAVEL BAG", 2 },
    { 3, "LAYER", "ONE THICKNESS OF A CAKE", 4 },
    { 4, "DISCOVER", "TO FIND", 6 },
    { 5, "BLAZE", "A BIG FIRE", 8 },
    { 6, "BRIEF", "SHORT", 10 },
    { 7, "GYM", "A ROOM FOR EXERCISE", 12 },
    { 8, "ACRE", "A MEASURE OF LAND", 14 },
    { 9, "SIDEWALK", "A PATH BESIDE THE STREET", 16 },
    { 14, "RARE", "NOT COMMON", 84 },
    { 16, "PAD", "A SOFT CUSHION", 90 },
    { 17, "BAD", "NOT GOOD", 104 },
};
// OWE at offset 87 fills row 4 from column 15 to the edge. WATERFALL at offset 116 fills row 6,
// columns 8 to 16, and its A in column 14 is the middle letter of BAD.
constexpr PuzzleClue L2P15Across[] = {
    { 2, "SOLID", "NOT LIQUID", 2 },
    { 5, "BOB", "TO MOVE UP AND DOWN IN WATER", 8 },
    { 7, "GLASS", "A WINDOWPANE IS MADE OF IT", 12 },
    { 10, "DAISY", "A WHITE FLOWER WITH A YELLOW CENTER", 36 },
    { 11, "STADIUM", "A SPORTS ARENA", 42 },
    { 12, "CARGO", "GOODS CARRIED BY A SHIP", 74 },
    { 13, "EFFORT", "HARD WORK", 80 },
    { 15, "OWE", "TO BE IN DEBT", 87 },
    { 18, "ABSENCE", "BEING AWAY", 108 },
    { 19, "WATERFALL", "NIAGARA, FOR ONE", 116 },
};

// This grid is much denser than the others, with many three-letter downs. Row 0 starts with '*',
// so DOE begins at offset 1 and runs down rows 0 to 2. RATE at offset 89 is row 4, column 17, and
// runs to the grid's last cell.
constexpr PuzzleClue L2P16Down[] = {
    { 1, "DOE", "A FEMALE DEER", 1 },
    { 2, "YES", "OPPOSITE OF NO", 3 },
    { 3, "WAS", "EXISTED", 5 },
    { 4, "BID", "AN OFFER AT AN AUCTION", 7 },
    { 5, "OIL", "IT KEEPS A MOTOR RUNNING", 9 },
    { 6, "CRAWL", "TO MOVE ON HANDS AND KNEES", 12 },
    { 7, "CAR", "AN AUTOMOBILE", 14 },
    { 8, "BRIDE", "A WOMAN ON HER WEDDING DAY", 16 },
    { 9, "LAW", "A RULE OF THE LAND", 36 },
    { 10, "NOD", "TO SAY YES WITH THE HEAD", 38 },
    { 12, "AGO", "LONG ___, IN A FAR-OFF LAND", 42 },
    { 13, "DAY", "TWENTY-FOUR HOURS", 44 },
    { 14, "ECHO", "A SOUND THAT COMES BACK", 46 },
    { 18, "AND", "BREAD ___ BUTTER", 73 },
    { 19, "ELSE", "OTHER", 75 },
    { 20, "CUE", "A STICK USED IN POOL", 77 },
    { 21, "PATH", "A TRAIL", 79 },
    { 23, "ARMY", "SOLDIERS ON LAND", 85 },
    { 24, "DEW", "MORNING DROPS ON THE GRASS", 87 },
    { 25, "RATE", "SPEED", 89 },
    { 26, "RIM", "THE EDGE OF A CUP", 99 },
    { 27, "WAR", "A FIGHT BETWEEN NATIONS", 101 },
};
// HUMOR at offset 133 is row 7, column 7, the only across entry here in the bottom row, and its H
// is the last letter of PATH. AFRAID at offset 48 runs from row 2, column 12 to the edge. COW at
// offset 64 is an across entry in row 3.
constexpr PuzzleClue L2P16Across[] = {
    { 1, "DRY", "NOT WET", 1 },
    { 3, "WEB", "A SPIDER SPINS IT", 5 },
    { 7, "CUBE", "A SHAPE WITH SIX SQUARE FACES", 14 },
    { 9, "LENS", "THE GLASS OF A CAMERA", 36 },
    { 11, "SADDLE", "A SEAT FOR A HORSE RIDER", 41 },
    { 15, "AFRAID", "SCARED", 48 },
    { 16, "COW", "A FARM ANIMAL THAT GIVES MILK", 64 },
    { 17, "WADE", "TO WALK IN SHALLOW WATER", 72 },
    { 20, "COPY", "TO IMITATE", 77 },
    { 22, "LADDER", "IT HAS RUNGS TO CLIMB", 84 },
    { 26, "ROW", "A LINE OF SEATS", 99 },
    { 28, "DESSERT", "THE SWEET COURSE OF A MEAL", 109 },
    { 29, "ARM", "LIMB FROM SHOULDER TO HAND", 119 },
    { 30, "WIT", "CLEVER HUMOR", 123 },
    { 31, "HUMOR", "THE ABILITY TO BE FUNNY", 133 },
};

// The down numbers start at 2 because number 1 is SECOND, which starts at offset 1 and runs only
// across. HAWK at offset 36 is row 2, column 0, below two '*' cells. It stops at the '*' in row 6.
constexpr PuzzleClue L2P17Down[] = {
    { 2, "EARRING", "JEWELRY FOR THE EAR", 2 },
    { 3, "ORBIT", "THE PATH AROUND A PLANET", 4 },
    { 4, "DOORSTEP", "THE STEP AT A HOUSE'S ENTRANCE", 6 },
    { 5, "CAT", "A PET THAT PURRS", 8 },
    { 6, "DAILY", "EVERY DAY", 10 },
    { 7, "STEAM", "HOT WATER VAPOR", 12 },
    { 8, "AIM", "TO POINT AT A TARGET", 14 },
    { 9, "TIN", "A SILVERY METAL", 16 },
    { 10, "HAWK", "A BIRD OF PREY", 36 },
    { 16, "OVER", "ABOVE", 80 },
    { 18, "PLAN", "A SCHEME", 86 },
    { 19, "JOKE", "A FUNNY STORY", 88 },
};
// SECOND fills row 0, columns 1 to 6, between the '*' cells at columns 0 and 7. WAIST at offset 72
// starts with the W that is the third letter of HAWK.
constexpr PuzzleClue L2P17Across[] = {
    { 1, "SECOND", "AFTER FIRST", 1 },
    { 5, "COD", "A FISH OFTEN FRIED", 8 },
    { 7, "SMART", "CLEVER", 12 },
    { 11, "ROB", "TO STEAL FROM", 38 },
    { 12, "OUTSIDE", "NOT INDOORS", 42 },
    { 13, "MENU", "A LIST OF DISHES", 50 },
    { 14, "WAIST", "WHERE A BELT GOES", 72 },
    { 15, "STORY", "A TALE", 78 },
    { 17, "MAP", "A CHART OF AN AREA", 84 },
    { 20, "UGLY", "NOT PRETTY", 109 },
    { 21, "EVENING", "THE END OF THE DAY", 114 },
    { 22, "ARK", "NOAH'S BIG BOAT", 122 },
};

// AN and DO start at offsets 116 and 118, row 6, columns 8 and 10, each under a '*' in row 5. Each
// is two cells long, ending at the bottom edge.
constexpr PuzzleClue L2P18Down[] = {
    { 1, "FOOTBALL", "A GAME WITH A TOUCHDOWN", 0 },
    { 2, "RESEARCH", "STUDY", 2 },
    { 3, "TREASURE", "A PIRATE'S CHEST OF GOLD", 4 },
    { 4, "MELON", "A LARGE JUICY FRUIT", 6 },
    { 5, "POWER", "STRENGTH", 8 },
    { 6, "PURSE", "A PRIZE OF MONEY", 10 },
    { 7, "LOYALTY", "FAITHFULNESS", 12 },
    { 8, "SWIMMER", "ONE IN THE POOL", 14 },
    { 9, "CREATE", "TO MAKE", 16 },
    { 17, "AN", "___ APPLE A DAY", 116 },
    { 18, "DO", "TO CARRY OUT A TASK", 118 },
};
// CARDBOARD at offset 110 fills row 6, columns 2 to 10. Its seventh letter A starts AN and its
// last letter D starts DO, so both two-letter downs are checked by this one answer.
constexpr PuzzleClue L2P18Across[] = {
    { 1, "FIRST", "AT THE START", 0 },
    { 4, "MOP", "USED TO CLEAN THE FLOOR", 6 },
    { 6, "PAL", "A FRIEND", 10 },
    { 8, "SOCK", "WORN ON THE FOOT", 14 },
    { 10, "SPELL", "A MAGIC CHARM", 38 },
    { 11, "WORRY", "TO FRET", 44 },
    { 12, "ICE", "IT KEEPS A DRINK COLD", 50 },
    { 13, "BRASS", "TRUMPETS AND TROMBONES", 72 },
    { 14, "NERVE", "A FIBER THAT CARRIES SIGNALS", 78 },
    { 15, "LIMIT", "THE FARTHEST POINT", 84 },
    { 16, "CARDBOARD", "STIFF PAPER FOR BOXES", 110 },
    { 19, "YARN", "WOOL FOR KNITTING", 120 },
};

// GRADE at offset 50 is row 2, column 14. It runs five cells down and stops at the '*' in row 7,
// column 14.
constexpr PuzzleClue L2P19Down[] = {
    { 1, "PASSPORT", "A TRAVEL DOCUMENT", 0 },
    { 2, "STAIR", "ONE OF A FLIGHT", 2 },
    { 3, "AWESOME", "WONDERFUL", 4 },
    { 4, "HER", "THAT WOMAN, AS IN 'I SAW ___'", 6 },
    { 5, "TOWER", "A TALL BUILDING", 8 },
    { 6, "ITEM", "AN ARTICLE", 10 },
    { 7, "JAR", "A GLASS CONTAINER WITH A LID", 12 },
    { 8, "YOUNG", "YOUTHFUL", 16 },
    { 11, "GRADE", "A MARK ON A TEST", 50 },
    { 13, "MOTH", "A NIGHT-FLYING INSECT", 78 },
    { 15, "RIDE", "TO TRAVEL ON A HORSE", 84 },
    { 16, "HOP", "TO JUMP ON ONE FOOT", 100 },
};
// SCARECROW, EAR and GLUE share row 2 at offsets 36, 46 and 50, separated by the '*' cells at
// columns 9 and 13. GLUE runs to the edge, and its G starts GRADE.
constexpr PuzzleClue L2P19Across[] = {
    { 2, "SPAGHETTI", "LONG THIN PASTA", 2 },
    { 7, "JELLY", "A FRUIT SPREAD", 12 },
    { 9, "SCARECROW", "A STRAW FIGURE IN A FIELD", 36 },
    { 10, "EAR", "AN ___ OF CORN", 46 },
    { 11, "GLUE", "IT MAKES THINGS STICK", 50 },
    { 12, "PERFORMER", "AN ENTERTAINER", 72 },
    { 14, "ARRANGE", "TO PUT IN ORDER", 83 },
    { 17, "RESPECT", "TO LOOK UP TO", 108 },
    { 18, "CLOUD", "A WHITE PUFF IN THE SKY", 116 },
    { 19, "EVER", "AT ANY TIME", 122 },
};

// SLY at offset 102 is row 5, column 12, below the '*' at row 4, column 12. It runs three cells to
// the bottom edge.
constexpr PuzzleClue L2P20Down[] = {
    { 1, "FROST", "ICE ON A COLD MORNING", 0 },
    { 2, "UMBRELLA", "IT KEEPS THE RAIN OFF", 2 },
    { 3, "DAD", "FATHER", 4 },
    { 4, "SHELL", "A TURTLE'S HARD COVER", 6 },
    { 5, "PLATTER", "A LARGE SERVING DISH", 8 },
    { 6, "MAINLAND", "THE CONTINENT, NOT THE ISLAND", 10 },
    { 7, "DEEP", "GOING FAR DOWN", 12 },
    { 8, "YOUTH", "THE TIME OF BEING YOUNG", 14 },
    { 9, "THE", "MOST COMMON WORD IN ENGLISH", 16 },
    { 14, "TRAP", "A SNARE", 76 },
    { 17, "SILK", "A SMOOTH FABRIC FROM WORMS", 88 },
    { 18, "SLY", "CUNNING", 102 },
};
// LABEL at offset 120 fills row 6, columns 12 to 16, and its L is the middle letter of SLY. THIS
// at offset 85 fills row 4, columns 13 to 16, ending at the '*' in column 17.
constexpr PuzzleClue L2P20Across[] = {
    { 1, "FOUND", "DISCOVERED", 0 },
    { 4, "SIP", "A SMALL DRINK", 6 },
    { 6, "MUDDY", "COVERED IN WET DIRT", 10 },
    { 10, "BADGE", "A PIN WORN BY A POLICE OFFICER", 38 },
    { 11, "ASIDE", "TO ONE SIDE", 44 },
    { 12, "USED", "SECONDHAND", 50 },
    { 13, "TREAT", "A SPECIAL GIFT", 72 },
    { 15, "LITTLE", "SMALL", 78 },
    { 16, "THIS", "NOT THAT", 85 },
    { 19, "VILLAGE", "A SMALL COUNTRY TOWN", 108 },
    { 20, "RAN", "MOVED QUICKLY", 116 },
    { 21, "LABEL", "A TAG", 120 },
};

} // namespace

// Each puzzle pairs a grid with its down and across clue tables. The eight adjacent 18-character
// string literals join at compile time into one 144-character grid, read row by row. In the grid,
// '*' is a black cell, a space is an open cell, and '1' marks a cell where an entry starts. Clue
// offsets index into this string, and each answer fills cells until a '*' or the grid edge. The
// inner braces initialize the array that std::array wraps, and the 20 entries match its declared
// size.
const std::array<CrosswordPuzzle, 20> Level2PuzzleSet = { {
    { "1*1 1*1 1 1*1 1 1*"
      " * * * * * * * * *"
      "1      *1    *1   "
      " * * * *** * * ***"
      "1    *1 1      ***"
      " * *** * * * ***1*"
      " *1   **1  *1    *"
      " ******* *** *** *",
        L2P01Down, L2P01Across },
    { "1 1 1*1 1 1*1 1*1*"
      " * * * * * * * * *"
      " *1    *1    *1   "
      " * * * * * * * * *"
      "1    *1    *1    *"
      " * * * * *** *****"
      " *1  *1    *1 1 1*"
      " ***** * *** * * *",
        L2P02Down, L2P02Across },
    { "1*1 1 1*1 1*1 1 1*"
      " * * * * * * * * *"
      "1    *1      *1   "
      " * * * * * * * * *"
      "*1   *1   *1      "
      "1* * *** *1* * * *"
      "1      *1    *1   "
      " * * *** * * * ***",
        L2P03Down, L2P03Across },
    { "**1 1 1*1 1*1 1 1 "
      "** * * * * * * * *"
      "1*1      *1    * *"
      " *** * * * * * ***"
      "1 1  *1    **1  1 "
      " * * ***** *** * *"
      " *1      *1      *"
      " *** ***** *******",
        L2P04Down, L2P04Across },
    { "1 1**11 1 1 1*1 1 "
      " * *1* * * * * * *"
      " *1    *1  *1    *"
      " * * * * * * * * *"
      " *1    *1  *1    *"
      " * * ***** * *****"
      "1  *1  *1     1 1*"
      "**** ******* * * *",
        L2P05Down, L2P05Across },
    { "1 1 1*1 1 1 1*1 1 "
      " * * * * * * * * *"
      " *1      *1      *"
      " * *** ***** * * *"
      "1   1  **11  *1   "
      "**** * *1* * *****"
      "1    **1   *1     "
      "**** *** * *******",
        L2P06Down, L2P06Across },
    { "1 1*1 1 1 1 1*1 1 "
      " * * * * * * * * *"
      "1    *1      *1   "
      " * * * * ***** ***"
      "1      *1 1 1*1 1 "
      " ***** * * * *** *"
      " *1    *1        *"
      " ******* * * *** *",
        L2P07Down, L2P07Across },
    { "1*1***1 1 1 1**11 "
      " * *1* * * * *1* *"
      "1      *1    *1   "
      " *** * * *** * * *"
      "1 1  *1   1*1     "
      " * ***** * *** * *"
      "**1      *1    * *"
      "******** * *** ***",
        L2P08Down, L2P08Across },
    { "1 1 1 1*1 1 1 1***"
      " * * * * * * * *1*"
      "1    *1        * *"
      " * ***** * * *** *"
      "**1 1 1*1  *1 1   "
      "1* * * *** * * * *"
      "1      *1  **1    "
      " * * * *** ***** *",
        L2P09Down, L2P09Across },
    { "1 1 1*1 1 1***1*1*"
      " * * * * * *1* * *"
      "1  *1    * * *1   "
      " * * ***** * * ***"
      "1    *1 1  *1   1*"
      " *** * * *** *** *"
      "*1     *1    *1   "
      "**** * * *** *****",
        L2P10Down, L2P10Across },
    { "1 1 1 1 1*1 1 1*1*"
      " * * * * * * * * *"
      "1    *1  *1    * *"
      " * * * ***** * * *"
      "1    *1 1 1*1    *"
      "** * * * * *** ***"
      "1    *1  *1      *"
      "**** * * * *******",
        L2P11Down, L2P11Across },
    { "1*1 1*1   1*1 1 1*"
      " * * *1    * * * *"
      "1       *1   *1   "
      " * * ***1* * *** *"
      "1    *1    *1 1 **"
      "** * * * * * * *1*"
      "1    *1   *1     *"
      "** * ********* * *",
        L2P12Down, L2P12Across },
    { "1 1*1*1*1*1 1*1 1*"
      " * * * * * * * * *"
      " *1  *1      *1   "
      " ***** * * * * * *"
      "1 1 1*1        * *"
      " * * * * * *** ***"
      "1  *1    **1     *"
      "** * *** *********",
        L2P13Down, L2P13Across },
    { "1*1 1 1*1 1 1*1 1 "
      " * * * * * * * * *"
      " *1  *1      *1   "
      " * * *** * *** * *"
      "1  *1 1  *1 1*1  *"
      " * * * *** * * * *"
      "*1  **1    *1  * *"
      "** *** ***** *** *",
        L2P14Down, L2P14Across },
    { "1*1 1 1*1 1*1 1 1*"
      " * * * * * * * * *"
      "1    *1      * * *"
      " * * * * * *** * *"
      "**1    *1   1 *1  "
      "1* *** ***** *1* *"
      "1      *1        *"
      " * *** ***** * * *",
        L2P15Down, L2P15Across },
    { "*1 1*1 1*1**1*1 1 "
      "* * * * * ** * * *"
      "1 1 *11 1 1*1     "
      " * *** * *1  *** *"
      "11 1*1 1 * *11 1 1"
      "* * * * *1 1* * * "
      "*1      * *1  *1  "
      "*** ***1    * *** ",
        L2P16Down, L2P16Across },
    { "*11 1 1*1 1*1 1 1*"
      "** * * * * * * * *"
      "1*1  *1      *1   "
      " * * * *** * *****"
      "1    *1 1  *1 1*1*"
      " * *** * ***** * *"
      "*1   *1      *1  *"
      "****** * ***** * *",
        L2P17Down, L2P17Across },
    { "1 1 1*1 1*1 1*1 1 "
      " * * * * * * * * *"
      " *1    *1    *1  *"
      " * * * * * * * * *"
      "1    *1    *1    *"
      " * * ******* * * *"
      " *1     1 1*1   **"
      " * * *** * *******",
        L2P18Down, L2P18Across },
    { "1*1 1 1 1 1*1   1*"
      " * * * * * * *** *"
      "1        *1  *1   "
      " * * *** * *** * *"
      "1     1  **11     "
      " *** * ***1* * ***"
      "1      *1    *1   "
      " ***** *** * *****",
        L2P19Down, L2P19Across },
    { "1 1 1*1 1*1 1 1*1*"
      " * * * * * * * * *"
      " *1    *1    *1   "
      " * *** * * * * ***"
      "1   1*1     *1  1*"
      "** * *** * *1*** *"
      "1      *1  *1    *"
      "** * ***** * *** *",
        L2P20Down, L2P20Across },
} };
