#pragma once

class QAbstractButton;

namespace tabrix {

// Sets an option button back to not chosen, so the same option can be chosen again. A chosen
// button of an exclusive group cannot be unchecked while it is exclusive.
void clearOptionButton(QAbstractButton* option);

} // namespace tabrix
