#pragma once

// The titles, column headers and cells of the organizer's printouts, fitted to the paper, so
// that at any font size the user chooses every word stays on the paper, readable, no nearer
// its edges than the printout's words stand at the size its preview starts from, and no two
// texts print over each other.
//
// A title or a row of headers prints at the size its printout gives it when it fits its room,
// and at the largest smaller size at which it does when it would not: whole, on one line. A
// heading that fits stands where its printout places it (centred on its place), moved in only
// as far as its room asks. A cell's text is broken into lines at its blanks; it prints at the
// printout's size when each of its words fits its column, and smaller when one would not; a
// row too tall for its page prints smaller still.
//
//     using namespace PrintFitting;
//     const Room kept = keptRoom(doc, [&](PrintDocument &d) { layOut(d, 10, Anywhere); });
//     layOut(doc, PrintFontSize, kept);   // every room below taken within(room, kept)
//     printTitle(doc, "Appointments/Activities For March 5, 2007", w / 2, titleRoom(doc));
//     printRow(doc, { { "Time", w / 10, { PaperEdge, w / 6 - HeaderGap } },
//                     { "Appointment/Activity", w / 3, { w / 6, w - doc.marginRight() } } });
//     doc.setFontSize(wordSize(doc, text, room));
//     doc.printWrapped(text, room);
//     const QList<double> sizes = rowSizes(doc, { { time, timeRoom }, { text, textRoom } },
//                                          bottom - doc.currentY());

#include <QList>
#include <QString>

#include <functional>
#include <limits>

namespace pastimo {
class PrintDocument;
}

namespace PrintFitting {

// A stretch across the page, twips from the paper's left edge.
struct Room
{
    double left = 0;
    double right = 0;
};

// A room without ends.
inline constexpr Room Anywhere { -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::infinity() };

// The part of a room that lies within another.
Room within(const Room &room, const Room &kept);

// How wide a room is, twips (none when its ends have crossed).
double roomWidth(const Room &room);

// A heading keeps at least this far from the paper's edges, twips (as far in as a table
// printout's frame).
inline constexpr double PaperEdge = 100;
// Kept clear between two headers' rooms, and between a header and a line beside it, twips.
inline constexpr double HeaderGap = 120;

// A title's room: between the page margins, and never nearer an edge of the paper than
// PaperEdge.
Room titleRoom(const pastimo::PrintDocument &document);

// The stretch across the page that a printout keeps its words within at every size: the
// title's room, widened to wherever its words stand when `layOut` lays it out on a copy of the
// document at the size its window starts from (within its own columns alone, Anywhere). Laid
// out within this room, larger print shrinks, wraps or moves in rather than come nearer the
// paper's edges than the printout's words come at that size.
Room keptRoom(const pastimo::PrintDocument &document,
    const std::function<void(pastimo::PrintDocument &)> &layOut);

// Prints a line of text from the current Y, centred on `centre` at the document's font size,
// or at the largest smaller size (in half points) at which it fits its room, and moved in
// when it would pass an end of the room. Y moves below the line; X goes back to the left
// margin and the document's font size stays as it was. Returns the size printed.
double printTitle(
    pastimo::PrintDocument &document, const QString &text, double centre, const Room &room);

// A column header: its text, where it is centred, and the room it keeps to.
struct Header
{
    QString text;
    double centre = 0;
    Room room;
};

// Prints a row of headers, each started at the current Y, centred on its place and kept within
// its own room, all at one size: the document's, or, when a header is wider than its room, the
// largest smaller size at which each one fits its room. Rooms that do not overlap keep the
// headers apart. Y moves below the row; the document's font size stays as it was. Returns the
// size printed.
double printRow(pastimo::PrintDocument &document, const QList<Header> &headers);

// A cell is never made smaller than this to keep its words whole, points (a smaller size the
// user chose stays).
inline constexpr double ReadableSize = 8;

// The size a cell's text prints in when it is broken into lines `room` twips wide: the
// document's when each of its words fits the room, else the largest smaller size (in half
// points) at which the widest does, but not below a quarter of the document's size nor below
// ReadableSize; a word still too wide there is broken between its letters
// (PrintDocument::wrapText), so that a long word beside large print is not made tiny. A text
// kept `whole` (a time, which reads only whole) shrinks as far as its words must, to a point
// at the least. Leaves the document's size as it was.
double wordSize(
    pastimo::PrintDocument &document, const QString &text, double room, bool whole = false);

// Prints a text broken into lines as wide as its room at the document's size, one under the
// other, all centred on `centre`, or, when the widest would pass an end of the room, on a
// centre moved in as far as it must. Y ends below the last line, X at the left margin.
// Returns the number of lines.
int printCentred(
    pastimo::PrintDocument &document, const QString &text, double centre, const Room &room);

// A height no row reaches.
inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

// A cell of a row: its text, the width of its column, twips, and whether its words are kept
// whole (wordSize).
struct Cell
{
    QString text;
    double room = 0;
    bool whole = false;
};

// The sizes the cells of a row print in, side by side from one Y, so that the row reaches no
// further down than `tallest` twips: each cell's wordSize when the row does, else those at the
// largest smaller printout size (in half points) at which it does, however small. `height` is
// set to how far down the row then reaches (its tallest cell, at least one line of the
// document's size). Leaves the document's size as it was.
QList<double> rowSizes(pastimo::PrintDocument &document, const QList<Cell> &cells, double tallest,
    double *height = nullptr);

} // namespace PrintFitting
