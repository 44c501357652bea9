#!/usr/bin/python3
"""Builds the transcription font "PhoneticTM" and everything that shares its byte table.

Transcriptions "[...]" in card texts are single bytes drawn with this font under character set 0,
so each byte is decoded as Windows-1252 and the font carries, at the code point of that decoding,
the glyph of the IPA symbol given to the byte in PHONETIC_TABLE below. ASCII stays itself.

PHONETIC_TABLE is the one definition of the mapping. This script writes from it:
  data/Phonetic.ttf                      the font (committed; regenerate after editing the table)
  data/Phonetic.txt                      the table for people
  data/Phonetic.LICENSE                  the licence of the glyphs (DejaVu / Bitstream Vera / Arev)
  src/model/language/phonetic_table.h    the table for the program and its tests

The glyphs come from DejaVu Sans, whose licence allows a modified copy under another name.
Needs FontForge's Python module (Debian: python3-fontforge, for the system python3):
    /usr/bin/python3 scripts/make_phonetic_font.py
"""
import os
import pathlib
import sys

# Fixed timestamps in the font's head table, so an unchanged table gives an unchanged file.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1767225600")  # 2026-01-01

fontforge = None  # imported by main(), so that other scripts can import the table without it

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_FONT = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
FAMILY = "PhoneticTM"
VERSION = "1.0"

# (byte, IPA code point, name). All bytes lie in the upper half of the code page and are neither
# Cyrillic letters, nor cased, nor blanks in Windows-1251, so case mapping, trimming and the
# Latin/Cyrillic count leave a transcription alone; none of them is a markup or separator
# character, and the numero sign (0xB9), which the card editor turns into "#", is not used.
# The first 16 entries are the ones worth a button on a theme's special-letter panel, most
# useful first; the first 20 fill the sample themes' special-letter block.
PHONETIC_TABLE = [
    (0xA4, 0x0259, "schwa"),
    (0xA6, 0x00E6, "ash, open front vowel (cat)"),
    (0xAC, 0x0251, "open back unrounded vowel (father)"),
    (0xAE, 0x0252, "open back rounded vowel (hot, British)"),
    (0xA9, 0x0254, "open-mid back rounded vowel (law)"),
    (0xAB, 0x028C, "open-mid back unrounded vowel (cup)"),
    (0xB1, 0x026A, "near-close front vowel (sit)"),
    (0xB5, 0x028A, "near-close back vowel (put)"),
    (0xB0, 0x025C, "open-mid central vowel (bird)"),
    (0xB6, 0x03B8, "theta, voiceless th (thin)"),
    (0xBB, 0x00F0, "eth, voiced th (this)"),
    (0xA7, 0x0283, "esh (ship)"),
    (0x87, 0x0292, "ezh (measure)"),
    (0x86, 0x014B, "eng (sing)"),
    (0xB7, 0x02D0, "length mark"),
    (0x92, 0x02C8, "primary stress"),
    (0x82, 0x02CC, "secondary stress"),
    (0x88, 0x025B, "open-mid front vowel (bed)"),
    (0x93, 0x02A7, "tesh ligature (church)"),
    (0x94, 0x02A4, "dezh ligature (judge)"),
    (0x95, 0x0279, "turned r, English r (red)"),
    (0x96, 0x0250, "near-open central vowel (American cut)"),
    (0x89, 0x025A, "r-coloured schwa (American butter)"),
    (0x8B, 0x025D, "r-coloured central vowel (American bird)"),
    (0x97, 0x027E, "flap (American water)"),
    (0x91, 0x0294, "glottal stop"),
    (0x99, 0x0303, "nasal tilde over the previous symbol"),
    (0x9B, 0x0329, "syllabic mark under the previous symbol"),
]

# Bytes a transcription must never use: markup, separators and characters with a meaning of
# their own in card texts, plus the numero sign.
RESERVED = set(b"[]#|`\\@^:~") | {0xB9}


def encodable_1251(text):
    try:
        text.encode("cp1251")
        return True
    except UnicodeEncodeError:
        return False


COMBINING = (0x0303, 0x0329)  # drawn over or under the symbol before them


def check_table():
    bytes_seen, ipa_seen = set(), set()
    for byte, ipa, name in PHONETIC_TABLE:
        assert 0x80 <= byte <= 0xFF, hex(byte)
        assert byte not in RESERVED, hex(byte)
        assert byte not in bytes_seen and ipa not in ipa_seen, hex(byte)
        bytes_seen.add(byte)
        ipa_seen.add(ipa)
        assert name and '"' not in name and "\\" not in name, name
        decoded = bytes([byte]).decode("cp1252")
        as_1251 = bytes([byte]).decode("cp1251")
        assert not ("\u0400" <= as_1251 <= "\u04FF"), hex(byte)  # no Cyrillic letter
        for case in (as_1251.upper(), as_1251.lower()):  # no case partner in cp1251
            assert case == as_1251 or not encodable_1251(case), hex(byte)
        assert not decoded.isspace(), hex(byte)
    assert len(PHONETIC_TABLE) >= 20


def target_code_point(byte):
    """The code point at which a byte drawn under character set 0 looks for its glyph."""
    return ord(bytes([byte]).decode("cp1252"))


def keep_code_points():
    """ASCII, the whole of cp1252, and the IPA symbols at their own code points."""
    keep = set(range(0x20, 0x7F))
    for b in range(0x80, 0x100):
        try:
            keep.add(ord(bytes([b]).decode("cp1252")))
        except UnicodeDecodeError:
            pass
    keep.update(ipa for _, ipa, _ in PHONETIC_TABLE)
    return keep


def licence_text(source):
    for _lang, key, value in source.sfnt_names:
        if key == "License":
            return value
    raise SystemExit("the source font has no licence text")


def build_font(out_path):
    font = fontforge.open(str(SOURCE_FONT))
    source_licence = licence_text(font)
    source_copyright = font.copyright.strip()
    source_version = font.version

    # Flatten every glyph first: the copies must not lean on glyphs that are removed below.
    for glyph in font.glyphs():
        if glyph.references:
            glyph.unlinkRef()

    for byte, ipa, _name in PHONETIC_TABLE:
        target = target_code_point(byte)
        font.selection.select(("unicode",), ipa)
        font.copy()
        font.selection.select(("unicode",), target)
        font.paste()
        glyph = font[target]
        glyph.glyphname = "phon%02X" % byte
        glyph.glyphclass = "baseglyph"  # drawn as a spacing character, even the zero-width marks

    keep = keep_code_points()
    for glyph in list(font.glyphs()):
        if glyph.unicode not in keep and glyph.glyphname != ".notdef":
            font.removeGlyph(glyph)

    # No substitutions or positioning: every byte is exactly one glyph at its own advance.
    for lookup in font.gsub_lookups + font.gpos_lookups:
        font.removeLookup(lookup)

    note = ("PhoneticTM " + VERSION + ": IPA transcription font of the Tamarel vocabulary trainer, "
            "made from DejaVu Sans glyphs. IPA symbols stand on the code points of chosen "
            "Windows-1252 bytes (see Phonetic.txt).")
    font.fontname = FAMILY
    font.familyname = FAMILY
    font.fullname = FAMILY
    font.weight = "Book"
    font.version = VERSION
    font.uniqueid = 0
    font.copyright = source_copyright + "\n" + note
    font.os2_vendor = "TMRL"
    font.os2_codepages = (1, 0)  # Latin 1: the font is used under character set 0
    font.sfnt_names = (
        ("English (US)", "Copyright", font.copyright),
        ("English (US)", "Family", FAMILY),
        ("English (US)", "SubFamily", "Regular"),
        ("English (US)", "UniqueID", "Tamarel: " + FAMILY + " " + VERSION),
        ("English (US)", "Fullname", FAMILY),
        ("English (US)", "Version", "Version " + VERSION),
        ("English (US)", "PostScriptName", FAMILY),
        ("English (US)", "Manufacturer", "Tamarel project, from DejaVu Sans"),
        ("English (US)", "Descriptor", note),
        ("English (US)", "License", source_licence),
        ("English (US)", "License URL", "http://dejavu.sourceforge.net/wiki/index.php/License"),
        ("English (US)", "Preferred Family", FAMILY),
        ("English (US)", "Preferred Styles", "Regular"),
    )
    font.generate(str(out_path), flags=("omit-instructions",))
    font.close()
    return source_copyright, source_licence, source_version, note


def write_header(path):
    entries = ['{0x%02X, 0x%04X, "%s"},' % (byte, ipa, name) for byte, ipa, name in PHONETIC_TABLE]
    width = max(len(e) for e in entries)
    rows = []
    for entry, (_byte, ipa, _name) in zip(entries, PHONETIC_TABLE):
        shown = "combining" if ipa in COMBINING else chr(ipa)
        rows.append("    " + entry.ljust(width) + "  // " + shown)
    text = f"""// Generated by scripts/make_phonetic_font.py from its table; edit the table there and run it.
// The bytes of a transcription "[...]" and the IPA symbols the {FAMILY} font (data/Phonetic.ttf)
// draws for them under character set 0. Bytes not listed (ASCII letters, digits, blanks,
// brackets, punctuation) stand for themselves.
#pragma once

#include <array>
#include <string_view>

namespace tamarel {{

struct PhoneticSymbol {{
    unsigned char byte;     // the byte stored in the cp1251 text
    char32_t ipa;           // the IPA code point whose glyph the font draws for it
    std::string_view name;  // English description, ASCII
}};

inline constexpr std::string_view kPhoneticFontFamily = "{FAMILY}";

// The first 16 entries are the ones worth offering on a special-letter panel.
inline constexpr std::array<PhoneticSymbol, {len(PHONETIC_TABLE)}> kPhoneticSymbols{{{{
{chr(10).join(rows)}
}}}};

}}  // namespace tamarel
"""
    path.write_text(text, encoding="utf-8")


def write_listing(path):
    lines = [
        f"{FAMILY}: the transcription symbols of data/Phonetic.ttf",
        "Generated by scripts/make_phonetic_font.py; edit the table there.",
        "",
        "Write a transcription between square brackets. Inside the brackets ASCII letters,",
        "digits and punctuation stand for themselves; the bytes below draw the IPA symbols.",
        "Shown as Windows-1252 is how other fonts show the byte; as Windows-1251, how it reads",
        "in the database file.",
        "",
        "byte  IPA  U+code  as 1252  as 1251  symbol",
    ]
    for byte, ipa, name in PHONETIC_TABLE:
        shown = "\u25CC" + chr(ipa) if ipa in COMBINING else chr(ipa)
        lines.append("0x%02X  %-3s  U+%04X  %-7s  %-7s  %s" % (
            byte, shown, ipa, bytes([byte]).decode("cp1252"), bytes([byte]).decode("cp1251"), name))
    lines += ["", "Example: cat [k\u00e6t] is written with the bytes  c a t [ k 0xA6 t ]", ""]
    path.write_text("\n".join(lines), encoding="utf-8")


def write_licence(path, source_copyright, source_licence, source_version, note):
    text = (note + "\n\n"
            "The glyph outlines are taken unchanged from DejaVu Sans " + source_version + ",\n"
            "placed on other code points and renamed as the licence below requires. The font's\n"
            "name does not contain \"Bitstream\", \"Vera\", \"Arev\" or \"Tavmjong Bah\".\n\n"
            + source_copyright + "\n\n" + source_licence.strip() + "\n")
    path.write_text(text, encoding="utf-8")


def main():
    global fontforge
    try:
        import fontforge
    except ImportError:
        sys.exit("make_phonetic_font.py: FontForge's Python module is missing "
                 "(apt-get install python3-fontforge, then run it with /usr/bin/python3)")
    check_table()
    data = ROOT / "data"
    data.mkdir(exist_ok=True)
    copyright_text, licence, version, note = build_font(data / "Phonetic.ttf")
    write_listing(data / "Phonetic.txt")
    write_licence(data / "Phonetic.LICENSE", copyright_text, licence, version, note)
    write_header(ROOT / "src" / "model" / "language" / "phonetic_table.h")
    print("wrote data/Phonetic.ttf, data/Phonetic.txt, data/Phonetic.LICENSE, "
          "src/model/language/phonetic_table.h")


if __name__ == "__main__":
    main()
