#!/usr/bin/env python3
"""Checks that every language of the language pack says all that German says.

For every file languages/de/<name>.txt there must be languages/<lang>/<name>.txt and the
reverse. Within each pair of files:

- program texts (programtexts*.txt): the same numbers, and for each number the same
  placeholders in the same order (the formatter fills them in argument order);
- GUI translations (guitrans*.txt): the same paths (the part before the first "="), compared
  without regard to case as the translator does.

Every difference is printed with its file and number or path; the exit code is 1 when there is one.

    python3 tools/check_languages.py [--languages DIR] [--language en]
"""

import argparse
import os
import re
import sys

# The formatter's placeholders: %[index:][-][width][.precision]type; "%%" is a percent sign.
PLACEHOLDER_RE = re.compile(r"%(?:%|(?:(?:\d+|\*):)?-?(?:\d+|\*)?(?:\.(?:\d+|\*))?[duxefgnmsp])", re.I)
NUMBER_RE = re.compile(r"^([+-]?\d+) (.*)$")


def lines(path):
    with open(path, encoding="utf-8-sig") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line and not line.startswith("//"):
                yield number, line


def program_texts(path, problems):
    texts = {}
    for line_no, line in lines(path):
        match = NUMBER_RE.match(line)
        if not match:
            continue
        number = int(match.group(1))
        if number in texts:
            problems.append(f"{path}:{line_no}: text {number} appears twice")
            continue
        texts[number] = match.group(2)
    return texts


def gui_paths(path):
    paths = {}
    for line_no, line in lines(path):
        if "=" in line:
            paths.setdefault(line.split("=", 1)[0].lower(), (line_no, line.split("=", 1)[0]))
    return paths


def placeholders(text):
    return [p for p in PLACEHOLDER_RE.findall(text) if p != "%%"]


def compare(german_file, other_file, problems):
    name = os.path.basename(german_file)
    if name.startswith("programtexts"):
        german = program_texts(german_file, problems)
        other = program_texts(other_file, problems)
        for number in sorted(set(german) - set(other)):
            problems.append(f"{other_file}: text {number} is missing (German: {german[number]})")
        for number in sorted(set(other) - set(german)):
            problems.append(f"{german_file}: text {number} is missing (in {other_file}: {other[number]})")
        for number in sorted(set(german) & set(other)):
            want, got = placeholders(german[number]), placeholders(other[number])
            if want != got:
                problems.append(f"{other_file}: text {number} has the placeholders {' '.join(got) or '(none)'}"
                                f" where German has {' '.join(want) or '(none)'}")
    elif name.startswith("guitrans"):
        german = gui_paths(german_file)
        other = gui_paths(other_file)
        for key in sorted(set(german) - set(other)):
            problems.append(f"{other_file}: path {german[key][1]} is missing")
        for key in sorted(set(other) - set(german)):
            problems.append(f"{german_file}: path {other[key][1]} is missing (in {other_file})")


def check(folder, language):
    problems = []
    german_dir = os.path.join(folder, "de")
    other_dir = os.path.join(folder, language)
    def texts_in(d):
        return {f for f in os.listdir(d) if f.endswith(".txt")} if os.path.isdir(d) else set()
    german_files, other_files = texts_in(german_dir), texts_in(other_dir)
    for name in sorted(german_files - other_files):
        problems.append(f"{os.path.join(other_dir, name)}: missing (German has {os.path.join(german_dir, name)})")
    for name in sorted(other_files - german_files):
        problems.append(f"{os.path.join(german_dir, name)}: missing (there is {os.path.join(other_dir, name)})")
    for name in sorted(german_files & other_files):
        compare(os.path.join(german_dir, name), os.path.join(other_dir, name), problems)
    return problems


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", default=os.path.join(top, "languages"))
    parser.add_argument("--language", default="en")
    args = parser.parse_args()
    problems = check(args.languages, args.language)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} difference(s) between German and {args.language}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
