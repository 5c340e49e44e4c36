#pragma once

class QListView;

namespace tabrix {

// Makes a list view show every entry whole: each entry is as wide as its text (measured from a
// table of character widths, so a list of a million entries is laid out in batches without
// stopping the window), each column of a list of several columns as wide as its widest entry, and
// a one-column list's entries as wide as the list; an entry wider than the list scrolls sideways.
void showEntriesWhole(QListView* view);

} // namespace tabrix
