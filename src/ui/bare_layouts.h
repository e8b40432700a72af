#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace morrowick {

// Box layouts with no margins of their own and the given spacing: the cards and sections that hold
// them bring their own padding. With no host the layout is left for a parent layout to take.
[[nodiscard]] QHBoxLayout *bareRow(QWidget *host, int spacing);
[[nodiscard]] QVBoxLayout *bareColumn(QWidget *host, int spacing);

// A column of at most maximumWidth, centred across host (which it fills while host is narrower).
[[nodiscard]] QWidget *centredColumn(QWidget *host, int maximumWidth);

} // namespace morrowick
