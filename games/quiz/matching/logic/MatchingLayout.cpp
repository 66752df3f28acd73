/*
 * Works out control places in twips for the matching game window: Level 1 from fractions of the
 * info panel's size plus design sizes, Level 2 from fixed tables, and the match notice as an inset
 * of the side panel.
 */
#include "MatchingLayout.h"

namespace MatchingLayout {

LevelOne levelOne(double w, double h, const Design &design)
{
    LevelOne l;
    const double b = 0.953 * w;
    l.board = QRectF(design.boardLeft, 0.04 * h, b, 0.52 * h);
    // The control panel starts 15 twips above the board's bottom edge, overlapping it.
    l.controlPanel = QRectF(l.board.left(), l.board.top() + l.board.height() - 15, b, 0.4 * h);
    const double c = l.controlPanel.height();
    l.turnMessage = QRectF(QPointF(0.02 * b, 0.38 * c), design.turnMessage);
    l.players = QRectF(QPointF(0.655 * b, 0.08 * c), design.players);
    l.status = QRectF(QPointF(l.turnMessage.left(), l.players.top()), design.status);
    l.exchange = QRectF(0.36 * b, l.players.top(), 0.27 * b, 0.42 * c);
    l.optionFrames = QSizeF(l.exchange.width() - 160, l.exchange.height() - 160);
    l.source = QRectF(QPointF(l.exchange.left(), 0.54 * c), l.exchange.size());
    l.exit = QRectF(0.82 * b, 0.65 * c, 0.15 * b, 790);
    l.start = QRectF(0.65 * b, l.exit.top(), l.exit.width(), 790);
    l.report = QRectF(0.673 * b, 0.4 * c, 0.28 * b, 600);
    l.notice = QRectF(design.notice.topLeft(), QSizeF(2330, 960));
    l.noticePicture = QPointF(l.notice.width() / 2 - design.noticePicture.width() / 2, 115);

    const double cardWidth = 0.17 * b;
    // After the first card at 275, each card sits at the previous card's left plus its width and a
    // gap of 0.025 * b, and each row a card height plus 0.05 * c lower. Example: b = 9530 gives
    // cards 1620.1 wide, the second at 2133.35.
    for (int i = 0; i < 20; ++i) {
        double left = LevelOneFirstLeft;
        if (i % 5 != 0)
            left = l.cards[i - 1].left() + cardWidth + 0.025 * b;
        double top = LevelOneFirstTop;
        if (i >= 5)
            top = l.cards[i - 5].top() + design.cardHeight + 0.05 * c;
        l.cards[i] = QRectF(left, top, cardWidth, design.cardHeight);
    }
    return l;
}

QPointF levelTwoControlPanel(double boardWidth, double boardHeight)
{
    return { 0.361 * boardWidth, 0.311 * boardHeight };
}

std::array<QRectF, 36> levelTwoCards()
{
    const double rowTops[9] = { 96, 773, 1450, 2126, 2802, 3478, 4251, 4928, 5604 };
    const double fullLefts[6] = { 90, 1605, 3150, 4680, 6300, 7815 };
    const double fullWidths[6] = { 1470, 1470, 1545, 1545, 1470, 1470 };
    std::array<QRectF, 36> cards;
    int i = 0;
    for (int row = 0; row < 9; ++row) {
        // Rows 0 to 2 hold six cards, rows 3 to 5 the two outer columns on each side around the
        // control panel, and rows 6 to 8 two cards 2985 wide spanning two columns: 18 + 12 + 6 =
        // 36.
        if (row < 3) {
            for (int k = 0; k < 6; ++k)
                cards[i++] = QRectF(fullLefts[k], rowTops[row], fullWidths[k], CardHeight);
        } else if (row < 6) {
            for (double left : { 90.0, 1605.0, 6300.0, 7815.0 })
                cards[i++] = QRectF(left, rowTops[row], 1470, CardHeight);
        } else {
            for (double left : { 90.0, 6300.0 })
                cards[i++] = QRectF(left, rowTops[row], 2985, CardHeight);
        }
    }
    return cards;
}

QRectF matchNotice(const QSizeF &side)
{
    const double height = side.height() - 130;
    const double width = side.width() - 160;
    // The notice is inset 80 twips on each side across and 65 above and below, then shifted 15 to
    // the left.
    return { side.width() / 2 - width / 2 - 15, side.height() / 2 - height / 2, width, height };
}

} // namespace MatchingLayout
