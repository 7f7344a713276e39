#!/usr/bin/env python3
"""Checks that the program's layers run one way.

Every source file under src/ belongs to the library its folder's CMakeLists.txt lists it in, and
every library to a layer:

    core < texts < db < settings < ui < subsystem data < subsystem _ui < app

A file may include headers of its own layer or below, never above. A data library (core, texts,
db, settings, and each subsystem's library without "_ui") neither includes a Qt Widgets header
nor links Qt6::Widgets. Each offending include is printed; the exit code is 1 when there is one.

    python3 tools/check_layers.py [--src DIR] [--qt-include DIR]
"""

import argparse
import glob
import os
import re
import sys

LAYERS = ["core", "texts", "db", "settings", "ui", "subsystem data", "subsystem ui", "app"]
FIXED = {"fy_core": 0, "fy_texts": 1, "fy_db": 2, "fy_settings": 3, "fy_ui": 4, "fy_app": 7,
         "finnory": 7}

TARGET_RE = re.compile(r"add_(library|executable)\s*\(\s*([A-Za-z0-9_]+)([^)]*)\)", re.S)
LINK_RE = re.compile(r"target_link_libraries\s*\(\s*([A-Za-z0-9_]+)([^)]*)\)", re.S)
QUOTED_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED_RE = re.compile(r"^\s*#\s*include\s*<([^>]+)>")


def layer_of(target):
    if target in FIXED:
        return FIXED[target]
    return 6 if target.endswith("_ui") else 5


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def read_targets(src):
    """Maps each source file (relative to src) to its target, and each target to its links."""
    owner, links = {}, {}
    for cml in sorted(glob.glob(os.path.join(src, "*", "CMakeLists.txt"))):
        folder = os.path.basename(os.path.dirname(cml))
        with open(cml, encoding="utf-8") as f:
            text = strip_comments(f.read())
        for m in TARGET_RE.finditer(text):
            target = m.group(2)
            for word in m.group(3).split():
                if word.endswith((".cpp", ".h")):
                    owner[f"{folder}/{word}"] = target
        for m in LINK_RE.finditer(text):
            links.setdefault(m.group(1), set()).update(m.group(2).split())
    return owner, links


def widget_headers(qt_include):
    """Names of Qt Widgets headers, without the compatibility ones that forward to Qt Gui."""
    widgets = os.path.join(qt_include, "QtWidgets")
    gui = os.path.join(qt_include, "QtGui")
    if not os.path.isdir(widgets):
        sys.exit(f"check_layers: no Qt Widgets headers in {qt_include}")
    gui_names = {n.lower() for n in os.listdir(gui)} if os.path.isdir(gui) else set()
    return {n for n in os.listdir(widgets) if n.lower() not in gui_names and n != "QtWidgets"}


def find_qt_include():
    for d in sorted(glob.glob("/usr/include/*/qt6")) + ["/usr/include/qt6"]:
        if os.path.isdir(os.path.join(d, "QtWidgets")):
            return d
    sys.exit("check_layers: Qt 6 headers not found (use --qt-include)")


def check(src, qt_include):
    owner, links = read_targets(src)
    widgets = widget_headers(qt_include)
    problems = []
    for target, linked in sorted(links.items()):
        if layer_of(target) in (0, 1, 2, 3, 5) and "Qt6::Widgets" in linked:
            problems.append(f"{target}: a data library links Qt6::Widgets")
    for path in sorted(glob.glob(os.path.join(src, "*", "*"))):
        if not path.endswith((".cpp", ".h")):
            continue
        rel = os.path.relpath(path, src).replace(os.sep, "/")
        folder = rel.split("/", 1)[0]
        target = owner.get(rel)
        if target is None:
            problems.append(f"{rel}: belongs to no library of {folder}/CMakeLists.txt")
            continue
        layer = layer_of(target)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = QUOTED_RE.match(line)
                if m:
                    header = m.group(1)
                    if "/" not in header:
                        header = f"{folder}/{header}"
                    header_owner = owner.get(header)
                    if header_owner is None:
                        if not header.endswith(".moc"):
                            problems.append(f"{rel}:{number}: #include \"{m.group(1)}\" names no "
                                            "header of a library")
                    elif layer_of(header_owner) > layer:
                        problems.append(
                            f"{rel}:{number}: #include \"{m.group(1)}\": {target} "
                            f"({LAYERS[layer]}) includes {header_owner} "
                            f"({LAYERS[layer_of(header_owner)]}), a layer above its own")
                    continue
                m = ANGLED_RE.match(line)
                if m and layer in (0, 1, 2, 3, 5):
                    name = m.group(1)
                    if name.startswith("QtWidgets") or name.split("/")[-1] in widgets:
                        problems.append(f"{rel}:{number}: #include <{name}>: the data library "
                                        f"{target} includes Qt Widgets")
    return problems


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(top, "src"))
    parser.add_argument("--qt-include")
    args = parser.parse_args()
    problems = check(args.src, args.qt_include or find_qt_include())
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layers")
        return 1
    print("check_layers: every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
