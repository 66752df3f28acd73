// The parameters of the twelve windows that carry the window chrome, in one table.
#include "Compat.h"
#include "ToolbarButtons.h"
#include "WindowChrome.h"

using namespace SettingsFiles;

namespace {

const QString PanelColorQuestion = QStringLiteral("Save changes made to Panel Color?");
const QString PanelColorsQuestion = QStringLiteral("Save changes made to Panel Colors?");
const QString PanelTextColorQuestion
    = QStringLiteral("Save changes made to Panel and or Text Color?");

QList<ChromeWindowParams> buildTable()
{
    using namespace ToolbarButtons;
    const qint64 darkCyan = pastimo::QBColor(3);
    const qint64 lightCyan = pastimo::QBColor(11);
    const qint64 brightWhite = pastimo::QBColor(15);
    const qint64 silver = 0xC0C0C0;
    QList<ChromeWindowParams> table;

    ChromeWindowParams p;

    p = {};
    p.id = ChromeWindowId::Form25;
    p.windowName = QStringLiteral("Form25");
    p.ownButton = CrosswordPuzzles;
    p.helpContextId = 2002;
    p.restoreLayoutOnResize = p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image1");
    p.sideButtons = { { 1, QStringLiteral("Check"), SidePicture::Check },
        { 2, QStringLiteral("Word Help"), SidePicture::Bulb },
        { 3, QStringLiteral("View Puzzle Words"), SidePicture::Eye },
        { 4, QStringLiteral("Help"), SidePicture::Help },
        { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Form6;
    p.windowName = QStringLiteral("Form6");
    p.ownButton = WordScrambler;
    p.handlesSoundInformation = true;
    p.helpContextId = 2010;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image4");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label1");
    p.colorSets = { { { { WordScramblerPanelColor, QStringLiteral("Panel3D4"),
                          { QStringLiteral("SSPanel1") }, darkCyan, true } },
        PanelColorQuestion } };
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Check"), SidePicture::Check },
        { 3, QStringLiteral("Help Display"), SidePicture::Bulb },
        { 4, QStringLiteral("View Panels"), SidePicture::Eye },
        { 5, QStringLiteral("Sound"), SidePicture::Sound },
        { 6, QStringLiteral("Help"), SidePicture::Help },
        { 7, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Hangman;
    p.windowName = QStringLiteral("Hangman");
    p.ownButton = Hangman;
    p.handlesSoundInformation = true;
    p.helpContextId = 2005;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel19");
    p.backgroundImage = QStringLiteral("Image1");
    p.panelClickOffset = -45;
    p.systemColorLabel = QStringLiteral("Label1");
    p.colorSets = { { { { HangmanPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
        PanelColorQuestion } };
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Sound"), SidePicture::Sound },
        { 3, QStringLiteral("Help"), SidePicture::Help },
        { 4, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Form44;
    p.windowName = QStringLiteral("Form44");
    p.ownButton = FamousQuotes;
    p.handlesSoundInformation = true;
    p.helpContextId = 2020;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image5");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label3");
    p.colorSets = { { { { QuotesUpperPanelColor, QStringLiteral("Panel3D1"), {}, 0x8000 },
                          { QuotesLowerPanelColor, QStringLiteral("Panel3D2"), {}, 0x808000 } },
        PanelColorsQuestion } };
    p.colorQuestionIcon = true;
    p.colorShowsStatus = false;
    // Button 3's tool-tip is set by the window; screen readers read it as what it does.
    p.sideButtons = { { 1, QStringLiteral("Display Option"), SidePicture::Eye },
        { 2, QStringLiteral("Check"), SidePicture::Check },
        { 3, QString(), SidePicture::Dot, QStringLiteral("Show Errors") },
        { 4, QStringLiteral("Sound"), SidePicture::Sound },
        { 5, QStringLiteral("Help"), SidePicture::Help },
        { 6, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Form9;
    p.windowName = QStringLiteral("Form9");
    p.ownButton = KnowledgeTicTacToe;
    p.handlesSoundInformation = true;
    p.helpContextId = 2008;
    p.restoreLayoutOnResize = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel5");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Frame1");
    p.colorSets = { { { { TicTacToePanelColor, QStringLiteral("Panel3D1"),
                          { QStringLiteral("SSPanel5") }, 0x808000 } },
        PanelTextColorQuestion } };
    p.soundShowsStatus = false;
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Sound"), SidePicture::Sound },
        { 3, QStringLiteral("Help"), SidePicture::Help },
        { 4, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Form3;
    p.windowName = QStringLiteral("Form3");
    p.ownButtonRule = OwnButtonRule::ByMatchLevel;
    p.handlesFamilyNames = true;
    p.handlesSoundInformation = true;
    p.helpContextId = 2006;
    p.restoreLayoutOnResize = true;
    p.clearsNextActivityAtLoad = true;
    p.gameWindow = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image3");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label1");
    p.colorSets = { { { { MatchingGamePanelColor, QStringLiteral("Panel3D1"),
                          { QStringLiteral("SSPanel1"), QStringLiteral("Panel3D10"),
                              QStringLiteral("Panel3D18") },
                          darkCyan } },
        PanelColorQuestion } };
    p.colorQuestionIcon = true;
    p.sideButtons = { { 1, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 2, QStringLiteral("Family Names Entry"), SidePicture::FamilyNames },
        { 3, QStringLiteral("Sound"), SidePicture::Sound },
        { 4, QStringLiteral("Help"), SidePicture::Help },
        { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Zcalandar1;
    p.windowName = QStringLiteral("Zcalandar1");
    p.optionsPopup = false;
    p.ownButton = DailyPlanner;
    p.helpContextId = 2003;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Label2");
    p.colorSets = { { { { PlannerPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
        PanelTextColorQuestion } };
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 3, QStringLiteral("Text Color"), SidePicture::TextColor },
        { 4, QStringLiteral("View Entire Month"), SidePicture::Eye },
        { 5, QStringLiteral("Clear Entries"), SidePicture::Eraser },
        { 6, QStringLiteral("Copy"), SidePicture::Copy },
        { 7, QStringLiteral("Print"), SidePicture::Printer },
        { 8, QStringLiteral("Calendar Display Options"), SidePicture::Calendar },
        { 9, QStringLiteral("Help"), SidePicture::Help },
        { 10, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Calendar;
    p.windowName = QStringLiteral("Calendar");
    p.optionsPopup = false;
    p.ownButton = CalendarMaker;
    p.helpContextId = 3080;
    p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.leftOffset = 60;
    p.panelClickOffset = -15;
    p.sideButtons
        = { { 1, QStringLiteral("Delete this Month's Entries and File"), SidePicture::Eraser },
              { 2, QStringLiteral("Copy"), SidePicture::Copy },
              { 3, QStringLiteral("Print"), SidePicture::Printer },
              { 4, QStringLiteral("Help"), SidePicture::Help },
              { 5, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::ToDo1;
    p.windowName = QStringLiteral("ToDo1");
    p.optionsPopup = false;
    p.ownButton = ToDoList;
    p.helpContextId = 2009;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.systemColorLabel = QStringLiteral("Label2");
    p.colorSets = { { { { ToDoPanelColor, QStringLiteral("Panel3D1"), {}, darkCyan } },
        PanelTextColorQuestion } };
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Grid Text Color"), SidePicture::TextColor },
        { 3, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 4, QStringLiteral("Insert New Row"), SidePicture::InsertRow },
        { 5, QStringLiteral("Copy"), SidePicture::Copy },
        { 6, QStringLiteral("Print To Do Worksheet"), SidePicture::Worksheet },
        { 7, QStringLiteral("Print"), SidePicture::Printer },
        { 8, QStringLiteral("Help"), SidePicture::Help },
        { 9, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Form10;
    p.windowName = QStringLiteral("Form10");
    p.optionsPopup = false;
    p.ownButtonRule = OwnButtonRule::ByThoughtMode;
    p.helpContextId = 2007;
    p.printPreviewHelpContextId = 1014;
    p.restoreLayoutOnResize = p.restoreLayoutOnActivation = true;
    p.clearsNextActivityAtLoad = true;
    p.infoPanel = QStringLiteral("SSPanel1");
    p.backgroundImage = QStringLiteral("Image2");
    p.pictureAlwaysShown = true;
    p.systemColorLabel = QStringLiteral("Label2");
    // Set 0: general thoughts; set 1: humorous thoughts (upper and lower panel).
    p.colorSets = {
        { { { GeneralThoughtsPanelColor, QStringLiteral("Panel3D2"), {}, brightWhite } },
            QStringLiteral("Save changes made to Panel and or Display Font or Color?") },
        { { { HumorousThoughtsUpperPanelColor, QStringLiteral("Panel3D2"), {}, brightWhite },
              { HumorousThoughtsLowerPanelColor, QStringLiteral("Panel3D4"), {}, brightWhite } },
            PanelColorsQuestion }
    };
    p.sideButtons = { { 1, QStringLiteral("Display Font"), SidePicture::Font },
        { 2, QStringLiteral("Display Area Color"), SidePicture::Palette },
        { 3, QStringLiteral("Search"), SidePicture::Magnifier },
        { 4, QStringLiteral("Copy"), SidePicture::Copy },
        { 5, QStringLiteral("Print"), SidePicture::Printer },
        { 6, QStringLiteral("Help"), SidePicture::Help },
        { 7, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    p = {};
    p.id = ChromeWindowId::DateF;
    p.windowName = QStringLiteral("DateF");
    p.ownButton = DateFunction;
    p.helpContextId = 2004;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.panelClickOffset = 0;
    p.systemColorLabel = QStringLiteral("Label3");
    p.colorSets = { { { { DateFunctionPanelColor, QStringLiteral("Label2"), {}, lightCyan } },
        PanelTextColorQuestion } };
    // A single button without a tool-tip; screen readers still need a name for it.
    p.sideButtons = { { 1, QString(), SidePicture::Palette, QStringLiteral("Panel Color") } };
    table << p;

    p = {};
    p.id = ChromeWindowId::Bday;
    p.windowName = QStringLiteral("Bday");
    p.ownButton = BirthyearInformation;
    p.helpContextId = 2001;
    p.restoreLayoutOnActivation = true;
    p.infoPanel = QStringLiteral("Panel3D1");
    p.backgroundImage = QStringLiteral("Image1");
    p.activationOffset = 160;
    p.panelClickOffset = 160;
    p.systemColorLabel = QStringLiteral("Label9");
    p.colorSets = { { { { BirthyearPanelColor, QStringLiteral("Panel3D1"), {}, silver } },
        PanelTextColorQuestion } };
    p.sideButtons = { { 1, QStringLiteral("Grid Background Selector"), SidePicture::Grid },
        { 2, QStringLiteral("Panel Color"), SidePicture::Palette },
        { 3, QStringLiteral("Text Color"), SidePicture::TextColor },
        { 4, QStringLiteral("Copy"), SidePicture::Copy },
        { 5, QStringLiteral("Help"), SidePicture::Help },
        { 6, QStringLiteral("Exit"), SidePicture::Exit } };
    table << p;

    return table;
}

} // namespace

const QList<ChromeWindowParams> &allChromeWindowParams()
{
    static const QList<ChromeWindowParams> table = buildTable();
    return table;
}

const ChromeWindowParams &chromeWindowParams(ChromeWindowId id)
{
    return allChromeWindowParams().at(int(id));
}
