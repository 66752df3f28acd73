#pragma once

// The background of an organizer window's grid, as its settings record keeps it: "WP" and a
// picture number 1 to 16 (the picture "WP<n>.jpg" laid under the cells), "Default" (the
// window's default background colour), or a colour number in decimal.

#include <QString>
#include <optional>

namespace GridBackground {

inline constexpr int PictureCount = 16;
inline constexpr const char *DefaultText = "Default";

// The picture number of a setting "WP1" .. "WP16" (letters in any case); none for anything
// else, so no other text is ever used as a file name.
std::optional<int> pictureNumber(const QString &setting);
// "WP<n>" and "WP<n>.jpg".
QString pictureSetting(int number);
QString pictureFile(int number);

// What a stored record asks for.
struct Decoded
{
    enum Kind { Picture, DefaultColor, Color } kind = DefaultColor;
    int picture = 0; // Picture
    qint64 color = 0; // Color
};
// A record's text (trailing blanks dropped): a valid picture setting, "Default", a colour
// number; anything else (empty, not a number) gives the default colour.
Decoded decode(const QString &recordText);

// The kind of the last choice still to be saved.
enum Change : qint16 { None = 0, ColorChosen = 1, DefaultChosen = 2, PictureChosen = 3 };

} // namespace GridBackground
