#pragma once

#include <QRectF>

#include <array>

// Where the matching game window puts its board, control panel and cards, in twips, from the
// size of its info panel. Level 1 puts 20 cards in 4 rows of 5 above the control panel; Level 2
// rings 36 cards round the control panel.
namespace MatchingLayout {

inline constexpr double CardHeight = 692;
inline constexpr double LevelOneFirstLeft = 275; // left of each row's first card
inline constexpr double LevelOneFirstTop = 275; // top of the first row

// The sizes and places the controls have before the activation places them (their design).
struct Design
{
    double boardLeft = 230; // Panel3D1
    // A card's height: the designed one, or as the elastic layout stretched it. Cards keep it,
    // and the rows stand that far apart.
    double cardHeight = CardHeight;
    double boardHeight = 7140;
    QSizeF turnMessage { 2895, 1706 }; // Panel3D4
    QSizeF players { 2895, 790 }; // Panel3D5
    QSizeF status { 2895, 741 }; // Panel3D2
    QRectF notice { 15, 17, 1365, 1143 }; // Panel3D19
    QSizeF noticePicture { 1200, 900 }; // Image1
};

struct LevelOne
{
    QRectF board; // Panel3D1
    QRectF controlPanel; // Panel3D10
    QRectF turnMessage; // Panel3D4
    QRectF players; // Panel3D5
    QRectF status; // Panel3D2
    QRectF exchange; // Panel3D7
    QSizeF optionFrames; // Frame3D1(1) and (2)
    QRectF source; // Panel3D8
    QRectF exit; // Command1
    QRectF start; // Command2
    QRectF report; // Command4
    QRectF notice; // Panel3D19
    QPointF noticePicture; // Image1
    std::array<QRectF, 20> cards; // Panel3D6(0..19)
};

// The Level 1 layout for an info panel of width w and height h.
LevelOne levelOne(double w, double h, const Design &design = {});

// Level 2: the control panel's top left in the middle of the card ring, on a board of the
// given width and height.
QPointF levelTwoControlPanel(double boardWidth, double boardHeight);
// The design places of the 36 Level 2 cards.
std::array<QRectF, 36> levelTwoCards();

// The match notice inside the side panel of the given size, and its picture centred in it.
QRectF matchNotice(const QSizeF &sidePanel);

} // namespace MatchingLayout
