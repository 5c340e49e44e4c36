#!/usr/bin/env python3
"""Checks the include rules between the program's folders.

- base/ includes nothing of ours but base/.
- A logic file (a source of tabrix_logic, or its header) includes only base/, the working state,
  the console document (and its parts), platform interfaces and logic of its own folder.
- The console document and its commands include no window header, directly or through the
  headers of ours they include.
- A window file reaches another subsystem's windows only through core/ (the registry and
  navigation) or app/: it includes no window header of another subsystem folder.
- core/ is the application state: it includes nothing of the window kit (widgets/) or of the
  subsystems. The kit (widgets/) includes only base/, core/, platform/ and itself.
- No folders include each other, directly or round a circle; nor do two files of core/ or widgets/
  (a header with its source counting as one) include each other.
- Every source of the program is in namespace tabrix (a program's main says `using namespace
  tabrix` instead).

Usage: check_includes.py SOURCE_DIR. Prints every breach and the include counts between folders.
"""
import pathlib
import re
import sys

FOLDERS = ["app", "base", "core", "widgets", "startup", "files", "console", "query", "tools", "help", "platform"]
# What logic may include of core/: the working state and the console document with its parts.
DOCUMENT_HEADERS = {
    "core/WorkingState.h",
    "core/ConsoleState.h",
    "core/ConsoleDocument.h",
    "core/DocumentLoad.h",
    "core/NameListModel.h",
    "core/UndoHistory.h",
}
SUBSYSTEMS = {"startup", "files", "console", "query", "tools", "help"}
# What the window kit may include.
KIT_REACHES = {"base", "core", "platform", "widgets"}
NAMESPACE = re.compile(r"^namespace tabrix(::\w+)* \{", re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = re.compile(r"target_sources\(\s*(tabrix_logic|tabrix_forms)\s+PRIVATE([^)]*)\)", re.S)


def library_of(root):
    """Maps 'folder/Stem' to the library its source is built into."""
    lib = {}
    for folder in FOLDERS:
        cmake = root / folder / "CMakeLists.txt"
        if not cmake.exists():
            continue
        for target, body in SOURCES.findall(cmake.read_text()):
            for name in body.split():
                if name.endswith(".cpp"):
                    lib[f"{folder}/{name[:-4]}"] = target
    return lib


def is_logic(path, lib):
    stem = path[: path.rfind(".")]
    if stem in lib:
        return lib[stem] == "tabrix_logic"
    if path.endswith(".cpp"):
        return False  # a program's own main, in neither library
    # A header without a source is logic unless it declares a window.
    return not is_window(ROOT, path)


ROOT = pathlib.Path(".")


def in_namespace(text):
    return NAMESPACE.search(text) is not None or "using namespace tabrix;" in text


def is_platform_interface(path):
    return path.startswith("platform/") and not path.split("/")[-1].startswith("Qt")


WINDOW_CLASS = re.compile(r"class\s+\w+\s*:\s*public\s+Q\w*(Widget|Window|Dialog)\b")


def is_window(root, path):
    """A header that declares a window class."""
    f = root / path
    return path.endswith(".h") and f.exists() and WINDOW_CLASS.search(f.read_text(errors="replace")) is not None


# The console document and its commands: the matrix store, its recorded changes and the history.
DOCUMENT_FILES = [
    "base/Matrix.h",
    "base/Matrix.cpp",
    "base/MatrixChange.h",
    "core/ConsoleDocument.h",
    "core/ConsoleDocument.cpp",
    "core/ConsoleState.h",
    "core/DocumentLoad.h",
    "core/UndoHistory.h",
    "core/UndoHistory.cpp",
]
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^>"]+)[>"]')
WIDGET_HEADER = re.compile(
    r"^(QtWidgets/.*|ui_.*|QApplication|Q\w*(Widget|View|Dialog|Window|Button|Box|Edit|Bar|Menu|Label|Action))$"
)


def document_breaches(root):
    """No window header (ours or Qt's widgets) reaches the document or its commands."""
    breaches = []
    for start in DOCUMENT_FILES:
        seen = set()
        todo = [start]
        while todo:
            path = todo.pop()
            f = root / path
            if path in seen or not f.exists():
                continue
            seen.add(path)
            for line in f.read_text(errors="replace").splitlines():
                m = ANY_INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if WIDGET_HEADER.match(target) or (target.split("/")[0] in FOLDERS and is_window(root, target)):
                    breaches.append(f"{start}: the document reaches the window header {target} (through {path})")
                elif target.split("/")[0] in FOLDERS:
                    todo.append(target)
    return breaches


def main():
    global ROOT
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    ROOT = root
    lib = library_of(root)
    breaches = []
    counts = {}
    units = {}  # 'folder/Stem' -> the units it includes
    for folder in FOLDERS:
        for f in sorted((root / folder).rglob("*")):
            if f.suffix not in (".h", ".cpp"):
                continue
            path = f.relative_to(root).as_posix()
            text = f.read_text(errors="replace")
            if not in_namespace(text):
                breaches.append(f"{path}: outside namespace tabrix")
            for line in text.splitlines():
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                to = target.split("/")[0]
                if to not in FOLDERS:
                    continue  # generated ui_ headers and the like
                if to != folder:
                    counts[(folder, to)] = counts.get((folder, to), 0) + 1
                unit = path[: path.rfind(".")]
                units.setdefault(unit, set()).add(target[: target.rfind(".")])
                if folder == "core" and (to == "widgets" or to in SUBSYSTEMS):
                    breaches.append(f"{path}: the application state includes {target}")
                if folder == "widgets" and to not in KIT_REACHES:
                    breaches.append(f"{path}: the window kit includes {target}")
                if folder == "base" and to != "base":
                    breaches.append(f"{path}: base/ includes {target}")
                elif is_logic(path, lib) and folder != "base":
                    allowed = (
                        to == "base"
                        or target in DOCUMENT_HEADERS
                        or is_platform_interface(target)
                        or (to == folder and is_logic(target, lib))
                    )
                    if not allowed:
                        breaches.append(f"{path}: logic includes {target}")
                elif folder != "app" and to in SUBSYSTEMS and to != folder and is_window(root, target):
                    breaches.append(f"{path}: window includes another subsystem's window {target}")
    for f in sorted((root / "install").rglob("*")):
        if f.suffix in (".h", ".cpp") and not in_namespace(f.read_text(errors="replace")):
            breaches.append(f"{f.relative_to(root).as_posix()}: outside namespace tabrix")
    breaches += document_breaches(root)
    # Circles between folders.
    graph = {}
    for a, b in counts:
        graph.setdefault(a, set()).add(b)

    def reaches(start, goal, seen):
        for nxt in graph.get(start, ()):
            if nxt == goal:
                return True
            if nxt not in seen:
                seen.add(nxt)
                if reaches(nxt, goal, seen):
                    return True
        return False

    for a in FOLDERS:
        for b in graph.get(a, ()):
            if reaches(b, a, {b}):
                breaches.append(f"folder circle: {a} -> {b} -> ... -> {a}")
    for a in sorted(units):
        for b in sorted(units[a]):
            if a < b and a.split("/")[0] in ("core", "widgets") and a in units.get(b, ()):
                breaches.append(f"file circle: {a} <-> {b}")
    for (a, b), n in sorted(counts.items()):
        print(f"{a} -> {b}: {n}")
    for b in breaches:
        print("BREACH", b)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
