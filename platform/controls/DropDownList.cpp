/*
 * Runs onDropDown before the entries open and finds the style's arrow edge.
 */
#include "DropDownList.h"

#include <QStyle>
#include <QStyleOptionComboBox>

namespace pastimo {

void DropDownList::showPopup()
{
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

int DropDownList::arrowLeft() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Adding x() moves the style's arrow edge from the list's coordinates to its container's.
    return x()
        + style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
              .left();
}

} // namespace pastimo
