#!/usr/bin/env python3
"""Writes the English-Russian look-up dictionary data/DICT/dict1.txt (and the copy the dictionary
window reads, data/DICT/dict1.txts) from our own word lists in scripts/dictionary/*.txt.

    python3 scripts/make_dictionary.py

Word list lines (UTF-8; "#" starts a comment line):

    headword|transcription|article

- transcription: ASCII shorthand, turned into IPA and then into the bytes of the PhoneticTM font
  (the table is in scripts/make_phonetic_font.py):  @ ə  { æ  A ɑ  Q ɒ  O ɔ  V ʌ  I ɪ  U ʊ  3 ɜ
  T θ  D ð  S ʃ  Z ʒ  N ŋ  : ː  ' ˈ (primary stress)  % ˌ (secondary stress); other letters
  stand for themselves. Empty: no transcription.
- article: one or more groups joined by " & ", each a part-of-speech code (n v a adv prep conj art
  pron int num pl) and its senses separated by " / "; several senses are numbered "1) 2) ...".
  "{...}" marks a note (shown in italics).

Output: one entry per line, "headword  [transcription] _n. 1) ... 2) ...", Windows-1251, CR LF,
sorted by the program's search key (lower case, "-" and "'" left out, byte order).
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_phonetic_font import PHONETIC_TABLE  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "scripts" / "dictionary"
OUTPUT = ROOT / "data" / "DICT" / "dict1.txt"

SHORTHAND = {
    "@": "ə", "{": "æ", "A": "ɑ", "Q": "ɒ", "O": "ɔ", "V": "ʌ", "I": "ɪ", "U": "ʊ", "3": "ɜ",
    "T": "θ", "D": "ð", "S": "ʃ", "Z": "ʒ", "N": "ŋ", ":": "ː", "'": "ˈ", "%": "ˌ",
}
IPA_TO_BYTE = {chr(ipa): byte for byte, ipa, _ in PHONETIC_TABLE}
LABELS = {
    "n": "n.", "v": "v.", "a": "a.", "adv": "adv.", "prep": "prep.", "conj": "conj.",
    "pron": "pron.", "int": "int.", "num": "num.", "pl": "pl.", "art": "art.",
}


def transcription_bytes(shorthand, where):
    out = bytearray()
    for ch in shorthand:
        ipa = SHORTHAND.get(ch, ch)
        if ipa in IPA_TO_BYTE:
            out.append(IPA_TO_BYTE[ipa])
        elif ipa.isascii() and (ipa.isalpha() or ipa in " -."):
            out += ipa.encode("ascii")
        else:
            sys.exit(f"{where}: no byte for {ch!r} in the transcription")
    return bytes(out)


def article_text(article, where):
    parts = []
    for group in article.split(" & "):
        code, _, senses_text = group.strip().partition(" ")
        if code not in LABELS:
            sys.exit(f"{where}: unknown part of speech {code!r}")
        senses = [s.strip() for s in senses_text.split(" / ") if s.strip()]
        if not senses:
            sys.exit(f"{where}: no sense after {code!r}")
        text = "_" + LABELS[code] + " "
        if len(senses) == 1:
            text += senses[0]
        else:
            text += " ".join(f"{n}) {s}" for n, s in enumerate(senses, 1))
        parts.append(text)
    return " ".join(parts)


def search_key(headword_bytes):
    lower = headword_bytes.decode("cp1251").strip().lower().encode("cp1251")
    return lower.replace(b"-", b"").replace(b"'", b"")


def main():
    entries = {}
    for source in sorted(SOURCES.glob("*.txt")):
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{source.name}:{number}"
            fields = line.split("|")
            if len(fields) != 3:
                sys.exit(f"{where}: expected headword|transcription|article")
            headword, shorthand, article = (f.strip() for f in fields)
            if headword in entries:
                sys.exit(f"{where}: {headword!r} is there already")
            line_bytes = headword.encode("cp1251") + b"  "
            if shorthand:
                line_bytes += b"[" + transcription_bytes(shorthand, where) + b"] "
            line_bytes += article_text(article, where).encode("cp1251")
            entries[headword] = line_bytes
    lines = sorted(entries.values(), key=lambda b: (search_key(b.split(b"  ", 1)[0]), b))
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    content = b"".join(line + b"\r\n" for line in lines)
    OUTPUT.write_bytes(content)
    OUTPUT.with_name(OUTPUT.name + "s").write_bytes(content)
    print(f"{OUTPUT.relative_to(ROOT)}: {len(lines)} entries")


if __name__ == "__main__":
    main()
