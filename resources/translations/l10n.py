#!/usr/bin/python3
"""String tables of the app.

strings.json is the one source table: English key -> {code: text}. From it
this script writes the Qt Linguist files ploq_<code>.ts, and it checks that
every key used in the sources has a finished translation in all of them.

  l10n.py extract [--root DIR]            print the keys found in the sources
  l10n.py noop-cpp OUT [--root DIR]       write the keys as QT_TRANSLATE_NOOP lines (for lupdate)
  l10n.py generate                        rewrite the .ts files from strings.json
  l10n.py check [--root DIR] [--lrelease PATH] [--lupdate PATH]
                                          fail on a key without a finished translation,
                                          on .ts files out of step with strings.json,
                                          on lrelease reporting unfinished entries, or on
                                          lupdate finding a key that the tables lack

Keys are found in QML as Tr.t("...") and in C++ as QT_TRANSLATE_NOOP("Ploq", "...")
and ploq::localized(QStringLiteral("..."), ...).
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(HERE, "strings.json")
CONTEXT = "Ploq"

# The 32 codes, in the app's list order.
LANGUAGES = ["en", "ar", "zh-Hans", "zh-HK", "de", "fr", "it", "id", "pt-PT", "vi", "ca", "cs",
             "da", "nl", "fi", "el", "he", "hi", "hu", "ja", "ko", "ms", "pl", "pt-BR", "ro",
             "ru", "sk", "es", "sv", "th", "tr", "uk"]

# One string literal: "..." (C++ or QML) or '...' (QML), with escapes.
_LIT = r'(?:u8?|u|U|L)?"(?:[^"\\\n]|\\.)*"'
_LIT_SQ = r"'(?:[^'\\\n]|\\.)*'"
_LITS = r'(?:%s)(?:\s*%s)*' % (_LIT, _LIT)  # adjacent C++ literals concatenate

PATTERNS = {
    ".qml": [re.compile(r'\bTr\.t\(\s*(%s|%s)\s*\)' % (_LIT, _LIT_SQ))],
    ".js": [re.compile(r'\bTr\.t\(\s*(%s|%s)\s*\)' % (_LIT, _LIT_SQ))],
    ".cpp": [re.compile(r'\bQT_TRANSLATE_NOOP\(\s*"Ploq"\s*,\s*(%s)\s*\)' % _LITS),
             re.compile(r'\blocalized\(\s*(?:QStringLiteral|QString::fromUtf8|QLatin1String|u)?\(?\s*(%s)\s*\)?\s*,' % _LITS)],
}
PATTERNS[".h"] = PATTERNS[".cpp"]

_ESC = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}


def _unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            n = body[i + 1]
            if n in _ESC:
                out.append(_ESC[n]); i += 2; continue
            if n == "u" and i + 5 < len(body) + 0:
                out.append(chr(int(body[i + 2:i + 6], 16))); i += 6; continue
            if n == "U":
                out.append(chr(int(body[i + 2:i + 10], 16))); i += 10; continue
            out.append(n); i += 2; continue
        out.append(c); i += 1
    return "".join(out)


def _literal_text(src):
    parts = re.findall(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'', src)
    return "".join(_unescape(a or b) for a, b in parts)


def _blank_comments(text):
    """The text with // and /* */ comments blanked; string literals are kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1]); i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i)); i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        else:
            out.append(c); i += 1
    return "".join(out)


def source_files(root):
    for top in ("src", "tools"):
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
            for name in sorted(filenames):
                ext = os.path.splitext(name)[1]
                if ext in PATTERNS:
                    yield os.path.join(dirpath, name), ext


def extract(root):
    """key -> list of 'file:line' where it is used."""
    keys = {}
    for path, ext in source_files(root):
        with open(path, encoding="utf-8") as f:
            text = _blank_comments(f.read())
        for pattern in PATTERNS[ext]:
            for m in pattern.finditer(text):
                key = _literal_text(m.group(1))
                if key:
                    line = text.count("\n", 0, m.start()) + 1
                    keys.setdefault(key, []).append("%s:%d" % (os.path.relpath(path, root), line))
    return keys


def load_table():
    """strings.json plus every strings.d/*.json: a subsystem keeps its own
    keys in a file of its own, so that parallel work does not touch one file."""
    with open(TABLE, encoding="utf-8") as f:
        table = json.load(f)
    extra_dir = os.path.join(HERE, "strings.d")
    if os.path.isdir(extra_dir):
        for name in sorted(os.listdir(extra_dir)):
            if not name.endswith(".json"):
                continue
            with open(os.path.join(extra_dir, name), encoding="utf-8") as f:
                for key, entry in json.load(f).items():
                    if key in table and table[key] != entry:
                        raise SystemExit("l10n: %r is listed twice with different texts (strings.d/%s)" % (key, name))
                    table[key] = entry
    return table


def ts_path(code):
    return os.path.join(HERE, "ploq_%s.ts" % code)


def ts_language(code):
    return code.replace("-", "_")


def render_ts(code, table):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="en">' % ts_language(code),
             "<context>", "    <name>%s</name>" % CONTEXT]
    for key in sorted(k for k in table if not k.startswith("_")):
        entry = table[key]
        text = key if code == "en" else entry.get(code, "")
        lines.append("    <message>")
        lines.append("        <source>%s</source>" % escape(key))
        if text:
            lines.append("        <translation>%s</translation>" % escape(text))
        else:
            lines.append('        <translation type="unfinished"></translation>')
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def read_ts(path):
    """source -> (translation, finished)"""
    out = {}
    root = ET.parse(path).getroot()
    for msg in root.iter("message"):
        src = msg.findtext("source") or ""
        tr = msg.find("translation")
        text = (tr.text or "") if tr is not None else ""
        kind = tr.get("type") if tr is not None else "unfinished"
        out[src] = (text, kind not in ("unfinished", "vanished", "obsolete") and bool(text))
    return out


def cmd_extract(args):
    for key in sorted(extract(args.root)):
        print(json.dumps(key, ensure_ascii=False))


def cmd_noop_cpp(args):
    body = ["// Generated by resources/translations/l10n.py: the keys of the QML sources,",
            "// so that lupdate sees them.", "#include <QtGlobal>", "",
            "static const char *const ploqQmlKeys[] = {"]
    for key in sorted(extract(args.root)):
        body.append('    QT_TRANSLATE_NOOP("Ploq", %s),' % json.dumps(key, ensure_ascii=False))
    body += ["};", ""]
    text = "\n".join(body)
    if not os.path.exists(args.out) or open(args.out, encoding="utf-8").read() != text:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)


def validate_table(table):
    """Problems in strings.json itself."""
    problems = []
    for key, entry in table.items():
        if key.startswith("_"):
            continue
        same = set(entry.get("_same", []))
        for code in LANGUAGES[1:]:
            text = entry.get(code, "")
            if text and text == key and code not in same:
                problems.append("%r: the %s text is the English key (list %s in \"_same\" if meant)" % (key, code, code))
        for code in entry:
            if not code.startswith("_") and code not in LANGUAGES:
                problems.append("%r: unknown language code %s" % (key, code))
    return problems


def cmd_generate(args):
    table = load_table()
    problems = validate_table(table)
    for code in LANGUAGES:
        with open(ts_path(code), "w", encoding="utf-8") as f:
            f.write(render_ts(code, table))
    for p in problems:
        print("warning: " + p, file=sys.stderr)
    missing = [(k, c) for k in table if not k.startswith("_") for c in LANGUAGES[1:] if not table[k].get(c)]
    for k, c in missing:
        print("unfinished: %s %r" % (c, k), file=sys.stderr)
    return 0


def lupdate_keys(lupdate, root):
    """The keys lupdate itself finds: the C++ sources plus the QML keys as
    QT_TRANSLATE_NOOP lines (lupdate does not know Tr.t)."""
    with tempfile.TemporaryDirectory() as tmp:
        noop = os.path.join(tmp, "qml_keys.cpp")
        cmd_noop_cpp(argparse.Namespace(out=noop, root=root))
        sources = [p for p, ext in source_files(root) if ext in (".cpp", ".h")] + [noop]
        listing = os.path.join(tmp, "sources.lst")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(sources))
        ts = os.path.join(tmp, "found.ts")
        out = subprocess.run([lupdate, "-silent", "-locations", "none", "@" + listing, "-ts", ts],
                             capture_output=True, text=True)
        if out.returncode != 0 or not os.path.exists(ts):
            raise RuntimeError("lupdate failed: " + (out.stdout + out.stderr).strip())
        root_el = ET.parse(ts).getroot()
        return {m.findtext("source") or "" for c in root_el.iter("context")
                if c.findtext("name") == CONTEXT for m in c.iter("message")}


def cmd_check(args):
    failures = []
    table = load_table()
    failures += validate_table(table)
    used = extract(args.root)
    if args.lupdate:
        try:
            known = {k for k in table if not k.startswith("_")}
            for key in sorted(lupdate_keys(args.lupdate, args.root) - known):
                failures.append("lupdate finds %r, which no table has" % key)
        except RuntimeError as e:
            failures.append(str(e))
    for code in LANGUAGES:
        path = ts_path(code)
        if not os.path.exists(path):
            failures.append("missing %s" % os.path.relpath(path, args.root))
            continue
        with open(path, encoding="utf-8") as f:
            if f.read() != render_ts(code, table):
                failures.append("%s is out of step with strings.json (run l10n.py generate)" % os.path.basename(path))
        ts = read_ts(path)
        for key, where in sorted(used.items()):
            if key not in ts:
                failures.append("%s: no entry for %r (used at %s)" % (code, key, where[0]))
            elif not ts[key][1]:
                failures.append("%s: unfinished %r (used at %s)" % (code, key, where[0]))
        if args.lrelease:
            with tempfile.TemporaryDirectory() as tmp:
                out = subprocess.run([args.lrelease, path, "-qm", os.path.join(tmp, "t.qm")],
                                     capture_output=True, text=True)
                report = out.stdout + out.stderr
                if out.returncode != 0:
                    failures.append("%s: lrelease failed: %s" % (code, report.strip()))
                m = re.search(r"(\d+) unfinished", report)
                if m and int(m.group(1)) != 0:
                    failures.append("%s: lrelease reports %s unfinished" % (code, m.group(1)))
                if "ignored" in report:
                    failures.append("%s: lrelease ignored entries: %s" % (code, report.strip()))
    for f in failures:
        print(f)
    if failures:
        print("%d problem(s) in the string tables" % len(failures))
        return 1
    print("%d keys in use, all translated in %d languages" % (len(used), len(LANGUAGES)))
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    e = sub.add_parser("extract"); e.add_argument("--root", default=DEFAULT_ROOT)
    n = sub.add_parser("noop-cpp"); n.add_argument("out"); n.add_argument("--root", default=DEFAULT_ROOT)
    sub.add_parser("generate")
    c = sub.add_parser("check"); c.add_argument("--root", default=DEFAULT_ROOT); c.add_argument("--lrelease"); c.add_argument("--lupdate")
    args = p.parse_args()
    return {"extract": cmd_extract, "noop-cpp": cmd_noop_cpp, "generate": cmd_generate,
            "check": cmd_check}[args.cmd](args) or 0


if __name__ == "__main__":
    sys.exit(main())
