#!/usr/bin/python3
"""Writes console-random-history.scn: a seeded random run of 2,000 user actions on the console
(typing, the mark, every structure and clipboard operation, the selection, Undo and Redo), each
checked as the driver can.

Every forward action is made so that it is exactly one step of the undo history (a typed text
that no cell holds yet, a mark on a cell the mark is not on, an operation on a marked line of a
grid large enough for it), so the script knows the size of the grid and the mark at every point
of the history and clicks only cells that exist. After each step the driver records the
document ("record"); after each Undo and Redo it checks the document against what it recorded
at that point ("expect recorded") and the size against the script's own count. At the end every
step is taken back (the first grid comes back) and taken again.

Run it again only to change the run: python3 tests/scenarios/make-random-history.py
"""
import os
import random

SEED = 20261213
ACTIONS = 2000
START_ROWS, START_COLS = 25, 10
MIN_ROWS, MAX_ROWS = 14, 34
MIN_COLS, MAX_COLS = 6, 14


class State:
    """What the script knows at one point of the history."""

    def __init__(self, rows, cols, mark=None, sel_shown=False, sel_held=False, sel_rect=None, typed=None):
        self.rows, self.cols = rows, cols
        self.mark = mark  # (row, col) of the mark, or None before the first
        self.sel_shown, self.sel_held = sel_shown, sel_held
        self.sel_rect = sel_rect
        self.typed = typed  # the cell the last step typed into, which a new typing there would join

    def but(self, **changes):
        s = State(self.rows, self.cols, self.mark, self.sel_shown, self.sel_held, self.sel_rect, None)
        for k, v in changes.items():
            setattr(s, k, v)
        return s


class Run:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.history = [State(START_ROWS, START_COLS)]
        self.at = 0
        self.counter = 100000
        self.row_clip = self.col_clip = False

    @property
    def now(self):
        return self.history[self.at]

    def emit(self, *lines):
        self.lines.extend(lines)

    def step(self, state):
        """The action just emitted took one step to `state`."""
        del self.history[self.at + 1:]
        self.history.append(state)
        self.at += 1
        self.emit("record")

    def cell(self, avoid=None):
        while True:
            r = self.rng.randrange(1, self.now.rows)
            c = self.rng.randrange(1, self.now.cols)
            if (r, c) != avoid:
                return r, c

    def unique(self):
        self.counter += 1
        return str(self.counter)

    # One step each.
    def type_into(self, r=None, c=None):
        if r is None:
            r, c = self.cell(avoid=self.now.typed)
        elif (r, c) == self.now.typed:
            return False
        # Arriving from another cell, the first key replaces the text.
        other = self.cell(avoid=(r, c))
        text = self.unique()
        self.emit(f"clickcell {other[0]} {other[1]}", f"clickcell {r} {c}", f'type "{text}"',
                  f'expect cell {r} {c} "{text}"')
        self.step(self.now.but(typed=(r, c)))
        return True

    def set_mark(self, row=None, col=None):
        """A mark on a cell it is not on, in the row or column given if one is."""
        while True:
            r = row if row is not None else self.rng.randrange(1, self.now.rows)
            c = col if col is not None else self.rng.randrange(1, self.now.cols)
            if (r, c) != self.now.mark:
                break
        self.emit(f"clickcell {r} {c} right", f"clickcell {r} {c}")
        self.step(self.now.but(mark=(r, c)))
        self.emit(f'expect state MarkRow "{r}"', f'expect state MarkCol "{c}"')

    def option(self, name, **changes):
        self.emit(f"click Form1.{name}")
        self.step(self.now.but(**changes))
        self.emit(f"expect size {self.now.rows} {self.now.cols}")

    # The actions.
    def structure(self):
        s = self.now
        grow_rows = s.rows < MAX_ROWS and (s.rows <= MIN_ROWS or self.rng.random() < 0.5)
        grow_cols = s.cols < MAX_COLS and (s.cols <= MIN_COLS or self.rng.random() < 0.5)
        kinds = [("rows", grow_rows), ("cols", grow_cols)]
        what, grow = self.rng.choice(kinds)
        self.set_mark()
        if what == "rows":
            if grow:
                self.option(self.rng.choice(["optAddRowAfterMark", "optAddRowBeforeMark"]), rows=s.rows + 1)
            elif self.rng.random() < 0.5:
                self.option("optDeleteMarkedRow", rows=s.rows - 1)
            else:
                self.option("optCut_Row", rows=s.rows - 1)
                self.row_clip = True
        else:
            if grow:
                self.option(self.rng.choice(["optAddColumnLeftMark", "optAddColumnRightMark"]), cols=s.cols + 1)
            elif self.rng.random() < 0.5:
                self.option("optDeleteMarkedColumn", cols=s.cols - 1)
            else:
                self.option("optCutMarkedColumn", cols=s.cols - 1)
                self.col_clip = True

    def copy_line(self):
        # Copying takes no step: nothing of the matrix or the mark changes.
        self.set_mark()
        if self.rng.random() < 0.5:
            self.emit("click Form1.optCopyMarkedRow")
            self.row_clip = True
        else:
            self.emit("click Form1.optCopyMarkedColumn")
            self.col_clip = True

    def paste_line(self):
        # A new text where the paste writes first, so that the paste changes it.
        if self.row_clip and (not self.col_clip or self.rng.random() < 0.5):
            r = self.rng.randrange(1, self.now.rows)
            if not self.type_into(r, 1):
                return
            self.set_mark(row=r)
            self.option("optPasteMarkedRow")
        elif self.col_clip:
            c = self.rng.randrange(1, self.now.cols)
            if not self.type_into(1, c):
                return
            self.set_mark(col=c)
            self.option("optPasteMarkedColumn")

    def clear(self):
        kind = self.rng.random()
        if kind < 0.5:
            if self.type_into():
                self.option("optClearCell")
        elif kind < 0.75:
            r = self.rng.randrange(1, self.now.rows)
            if self.type_into(r, self.rng.randrange(1, self.now.cols)):
                self.set_mark(row=r)
                self.option("optClearRow")
        else:
            c = self.rng.randrange(1, self.now.cols)
            if self.type_into(self.rng.randrange(1, self.now.rows), c):
                self.set_mark(col=c)
                self.option("optClearColumn")

    def selection(self):
        s = self.now
        if not s.sel_held:
            r = self.rng.randrange(1, s.rows - 2)
            c = self.rng.randrange(1, s.cols - 2)
            rect = (r, c, r + 1 + self.rng.randrange(2), c + 1 + self.rng.randrange(2))
            self.emit(f"drag {rect[0]} {rect[1]} {rect[2]} {rect[3]}")
            self.step(s.but(sel_shown=True, sel_held=True, sel_rect=rect))
            self.emit('expect state SelShown "True"')
        elif s.sel_shown and s.sel_rect[2] < s.rows and s.sel_rect[3] < s.cols:
            name = "optCopySel" if self.rng.random() < 0.5 else "optCutSel"
            self.option(name, sel_shown=False)
        elif s.sel_shown:
            # A selection that lost its last record or field to a delete is not copied (nothing
            # happens, so no step): it is taken away.
            self.option("optUnsel", sel_shown=False, sel_held=False)
        elif self.rng.random() < 0.6:
            # Paste at a mark on a new text, so the first cell written changes.
            r, c = self.cell(avoid=self.now.mark)
            if self.type_into(r, c):
                self.set_mark(r, c)
                self.emit("click Form1.optPasteSel")
                self.step(self.now.but())
        else:
            self.option("optUnsel", sel_shown=False, sel_held=False)

    def undo(self):
        if self.at == 0:
            return False
        self.emit("key Ctrl+Z")
        self.at -= 1
        self.check()
        return True

    def redo(self):
        if self.at + 1 >= len(self.history):
            return False
        self.emit(self.rng.choice(["key Ctrl+Y", "key Shift+Ctrl+Z"]))
        self.at += 1
        self.check()
        return True

    def check(self):
        self.emit("expect recorded", f"expect size {self.now.rows} {self.now.cols}")

    def action(self):
        x = self.rng.random()
        if x < 0.28:
            self.type_into()
        elif x < 0.34:
            self.set_mark()
        elif x < 0.52:
            self.structure()
        elif x < 0.55:
            self.copy_line()
        elif x < 0.60:
            self.paste_line()
        elif x < 0.66:
            self.clear()
        elif x < 0.74:
            self.selection()
        elif x < 0.88:
            # Now and then several steps back in a row.
            for _ in range(1 + (self.rng.randrange(6) if self.rng.random() < 0.2 else 0)):
                self.undo()
        else:
            for _ in range(1 + (self.rng.randrange(4) if self.rng.random() < 0.2 else 0)):
                self.redo()


def main():
    run = Run(random.Random(SEED))
    run.emit(
        "# Written by make-random-history.py (seed %d): %d random user actions on the console, each"
        % (SEED, ACTIONS),
        "# step recorded, each Undo and Redo checked against what was recorded at that point of the",
        "# history; at the end every step is taken back to the first grid and taken again.",
        'file c:\\vorn\\Unit53\\UNit53.txt "\\"pw\\"\\r\\n"',
        "start",
        'set frmLogin.txtPassword "pw"',
        "click frmLogin.cmdOK",
        "click frmStartup.cmdImmediate",
        "expect visible Form1",
        f"expect size {START_ROWS} {START_COLS}",
        "# Character entry, where the first key typed into a cell just entered replaces its text.",
        "click Form1.cmdASCII",
        'expect state AnsiKeys "False"',
        "# Reports (no mark, a paste beyond the grid) take their first button.",
        "answer default",
        "record",
    )
    for n in range(ACTIONS):
        run.emit(f"# action {n + 1}")
        run.action()
    run.emit("# Every step back to the first grid.")
    while run.undo():
        pass
    run.emit(f"expect size {START_ROWS} {START_COLS}", "expect disabled Form1.mnuUndo",
             "# And every step again.")
    while run.redo():
        pass
    run.emit("expect disabled Form1.mnuRedo")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "console-random-history.scn")
    with open(out, "w") as f:
        f.write("\n".join(run.lines) + "\n")


if __name__ == "__main__":
    main()
