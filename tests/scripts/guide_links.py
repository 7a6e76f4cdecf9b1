#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
"""The teacher's guide, where a teacher opens it: every picture it shows is
a PNG beside it and has words for those who cannot see it, every link
within the page finds its place, and nothing points off the page's folder
or to the network (a school's computer may have none). Run on the source's
page and on each installed copy.

usage: guide_links.py PAGE.html
"""

import html.parser
import os
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.pictures, self.lang = set(), [], [], None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "img":
            self.pictures.append((attrs.get("src", ""), attrs.get("alt", "")))


def main(path):
    with open(path, encoding="utf-8") as f:
        page = Page()
        page.feed(f.read())
    folder = os.path.dirname(os.path.abspath(path))
    failures = []
    if page.lang != "ru":
        failures.append("the page does not say it is Russian (<html lang=\"ru\">)")
    if not page.pictures:
        failures.append("the page shows no picture of the program")
    for src, alt in page.pictures:
        target = os.path.normpath(os.path.join(folder, urllib.parse.unquote(src)))
        if urllib.parse.urlparse(src).scheme or not target.startswith(folder + os.sep):
            failures.append("picture %s is not beside the page" % src)
        elif not os.path.isfile(target):
            failures.append("picture %s is missing" % src)
        else:
            with open(target, "rb") as picture:
                if picture.read(8) != b"\x89PNG\r\n\x1a\n":
                    failures.append("picture %s is not a PNG" % src)
        if not alt.strip():
            failures.append("picture %s has no alt text" % src)
    for href in page.links:
        if href.startswith("#"):
            if href[1:] not in page.ids:
                failures.append("link %s finds no place on the page" % href)
        else:
            failures.append("link %s leaves the page" % href)
    for failure in failures:
        print("FAIL: %s: %s" % (path, failure), file=sys.stderr)
    if failures:
        return 1
    print("guide %s: %d pictures, %d links, all found" % (path, len(page.pictures), len(page.links)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
