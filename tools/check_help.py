#!/usr/bin/env python3
"""Checks that the help says in every language what the German help says, and leads nowhere.

The help folder holds a folder per language (help/de, help/en, ...). For every other language:

- each German page has its page of the same name and the reverse;
- each page is marked with its language (<html lang="en">) and has a title;
- a style sheet is linked with type="text/css", without which the help window ignores it.

In every language, each link, style sheet and picture of a page leads to a file that exists
inside the help folder, and a link's #anchor to an id or name on the page it leads to. Addresses
of the web (http, https, mailto) are not followed.

Every problem is printed with its file; the exit code is 1 when there is one.

    python3 tools/check_help.py [--help-folder DIR] [--language en]
"""

import argparse
import html.parser
import os
import sys
import urllib.parse


class PageReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.lang = None
        self.title = ""
        self.in_title = False
        self.targets = []  # (attribute, value)
        self.anchors = set()
        self.ignored_styles = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "title":
            self.in_title = True
        # <meta name=...> names no place on the page.
        if tag != "meta":
            self.anchors.update(attrs[name] for name in ("id", "name") if attrs.get(name))
        for name in ("href", "src"):
            if attrs.get(name) is not None:
                self.targets.append((name, attrs[name]))
        # The help window reads a style sheet only when it is said to be CSS.
        if tag == "link" and attrs.get("rel") == "stylesheet" and attrs.get("type") != "text/css":
            self.ignored_styles.append(attrs.get("href"))

    def handle_endtag(self, tag):
        if tag == "title":
            self.in_title = False

    def handle_data(self, data):
        if self.in_title:
            self.title += data


def read(path):
    reader = PageReader()
    with open(path, encoding="utf-8") as f:
        reader.feed(f.read())
    return reader


def pages_in(folder):
    return {f for f in os.listdir(folder) if f.endswith(".html")} if os.path.isdir(folder) else set()


def check_links(top, folder, problems):
    root = os.path.realpath(top)
    cache = {}
    for name in sorted(pages_in(folder)):
        page = os.path.join(folder, name)
        for attribute, value in read(page).targets:
            url = urllib.parse.urlsplit(value)
            if url.scheme in ("http", "https", "mailto"):
                continue
            if url.scheme or url.netloc:
                problems.append(f"{page}: {attribute}=\"{value}\" is no file of the help")
                continue
            target = os.path.realpath(os.path.join(folder, urllib.parse.unquote(url.path))) if url.path else page
            if os.path.commonpath([root, target]) != root:
                problems.append(f"{page}: {attribute}=\"{value}\" leads out of the help folder")
            elif not os.path.isfile(target):
                problems.append(f"{page}: {attribute}=\"{value}\" leads to no file")
            elif url.fragment:
                if target not in cache:
                    cache[target] = read(target).anchors
                if url.fragment not in cache[target]:
                    problems.append(f"{page}: {attribute}=\"{value}\" names no place on its page")


def check(top, language):
    problems = []
    german_dir = os.path.join(top, "de")
    other_dir = os.path.join(top, language)
    german, other = pages_in(german_dir), pages_in(other_dir)
    if not german:
        problems.append(f"{german_dir}: no German pages")
    for name in sorted(german - other):
        problems.append(f"{os.path.join(other_dir, name)}: missing (German has {os.path.join(german_dir, name)})")
    for name in sorted(other - german):
        problems.append(f"{os.path.join(german_dir, name)}: missing (there is {os.path.join(other_dir, name)})")
    for code, folder in (("de", german_dir), (language, other_dir)):
        for name in sorted(pages_in(folder)):
            page = read(os.path.join(folder, name))
            if page.lang != code:
                problems.append(f"{os.path.join(folder, name)}: marked as lang=\"{page.lang}\" in the folder {code}")
            if not page.title.strip():
                problems.append(f"{os.path.join(folder, name)}: no title")
            for href in page.ignored_styles:
                problems.append(f"{os.path.join(folder, name)}: the style sheet {href} lacks type=\"text/css\"")
        check_links(top, folder, problems)
    return problems


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--help-folder", default=os.path.join(top, "help"))
    parser.add_argument("--language", default="en")
    args = parser.parse_args()
    problems = check(args.help_folder, args.language)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in the help")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
