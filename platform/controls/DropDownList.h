#pragma once

#include <QComboBox>

#include <functional>

namespace pastimo {

// A drop-down list that runs its window's step (onDropDown) just before its entries open, so the
// window can choose the entry they open at or fill the list anew.
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override;
    // Where the list's drop-down arrow begins, in the coordinates of the list's container: a box
    // laid over the list stops short of it (the style's arrow may be wider than the one a window's
    // widths were designed around).
    int arrowLeft() const;
};

} // namespace pastimo
