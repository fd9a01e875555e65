#!/usr/bin/python3
"""Makes highlight.js 11 (the cdn-assets highlight.min.js) run in Qt's JavaScript engine.

Usage: fix_highlightjs.py [--without NAME] IN OUT

Each fix is found by its exact text and count, so that a highlight.js release
that changes the code fails the build instead of running unfixed. --without
leaves one fix out; the tests use it to show that each fix is needed.

proto           `__proto__:null` members of object literals. Qt's engine makes
                that an ordinary key, so the table of built-in grammars gains
                an entry "__proto__" whose value is null and loading the
                library stops with a TypeError. The member is dropped (those
                frozen objects are only read by key).
unicode-classes Qt's engine has no `\\p{...}` classes. The Python grammar's
                identifier pattern `[\\p{XID_Start}_]\\p{XID_Continue}*` and the
                XML grammar's `\\p{L}` (tag and attribute names) become explicit
                classes: ASCII letters (plus digits and underscore where the
                original allows them) and every character from U+00C0 up.
stable-sort     highlightAuto() sorts an array right after `unshift`ing the
                plain-text candidate into it; Qt's engine keeps the unshifted
                element first, so detection always answered plain text. A fresh
                copy is sorted instead, stably (ties keep their order, as in
                browsers), so the same language wins as elsewhere.
unicode-flag    The `u` flag on grammar expressions (Python and XML ask for it).
                Under that flag Qt's engine misreads ordinary escapes (`\\)`,
                `\\w+`), so Python parameter lists ran to the end of the code and
                XML tags never closed. With unicode-classes no grammar needs it.
regexp-source   Qt's engine writes `RegExp.prototype.source` with a backslash
                added before every `/`, also before one that is already
                escaped: `/<\\/>/.source` reads `<\\\\/>`. highlight.js builds its
                matchers from `.source`, so every grammar pattern with `\\/`
                broke (JavaScript regex literals, closing tags, shebangs).
                The added backslashes are taken out again where .source is read.
"""

import os
import sys

LETTER = "A-Za-z\\u00C0-\\uFFFF"
STABLE_SORT = ("((a,f)=>a.map(((e,n)=>[e,n])).sort(((e,n)=>f(e[0],n[0])||e[1]-n[1]))"
               ".map((e=>e[0])))(i,")

# name, [(old, new, expected count)]
FIXES = [
    ("proto", [("__proto__:null,", "", 2)]),
    ("unicode-classes", [
        ("t=/[\\p{XID_Start}_]\\p{XID_Continue}*/u", "t=/[" + LETTER + "_][" + LETTER + "0-9_]*/", 1),
        ("\\p{L}", LETTER, 4),
    ]),
    ("stable-sort", [("i.unshift(t);const r=i.sort(", "i.unshift(t);const r=" + STABLE_SORT, 1)]),
    ("unicode-flag", [('(e.unicodeRegex?"u":"")', '""', 1)]),
    ("regexp-source", [('return e?"string"==typeof e?e:e.source:null}',
                        'return e?"string"==typeof e?e:e.source.replace(/\\\\\\//g,"/"):null}', 1)]),
]


def apply_fixes(text, without=None):
    for name, edits in FIXES:
        if name == without:
            continue
        for old, new, count in edits:
            found = text.count(old)
            if found != count:
                raise SystemExit(
                    "fix_highlightjs: fix %s expected %d occurrence(s) of %r, found %d; "
                    "review the fixes for this highlight.js version" % (name, count, old, found))
            text = text.replace(old, new)
    if without is None and "\\p{" in text:
        raise SystemExit("fix_highlightjs: a \\p{...} class is left; Qt's engine cannot run it")
    return text


def main(argv):
    args = argv[1:]
    without = None
    if len(args) == 4 and args[0] == "--without":
        without = args[1]
        if without not in [name for name, _ in FIXES]:
            raise SystemExit("fix_highlightjs: no fix named %r" % without)
        args = args[2:]
    if len(args) != 2:
        raise SystemExit(__doc__)
    with open(args[0], encoding="utf-8") as f:
        text = f.read()
    fixed = apply_fixes(text, without)
    tmp = args[1] + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(fixed)
    os.replace(tmp, args[1])


if __name__ == "__main__":
    main(sys.argv)
