#!/usr/bin/env bash
# `tamarel --import FILE... --into DATABASE` without a window: its exit codes, the lines it
# prints, a database that `tamarel --check` finds clean, and no program folder made.
# Usage: import_command.sh PROGRAM WORK_DIR
set -uo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
export TAMAREL_HOME=$work/home

fail() { echo "FAIL: $*"; exit 1; }
# Lines in UTF-8 here, written as the exchange format holds them: cp1251 with CR LF.
lines() { printf '%s\r\n' "$@" | iconv -f utf-8 -t cp1251; }
header() { lines "L:$1" "I:" "T:0" "F:Verdana" "S:8" "C:204" "M:20" "R:0" "A:0" "D:0" "P:" "Y:0"; }
run() {
  local expected=$1; shift
  "$program" "$@" >out.txt 2>err.txt
  local code=$?
  [ "$code" = "$expected" ] || fail "$* exited $code, expected $expected: $(cat out.txt err.txt)"
}

{ header Verbs; lines "И:go" "Д:26.11.30" "П:12" "О:" "go" "идти" "И:run" "Д:" "П:0" "О:" "run" "бежать"; } >verbs.tls
{ header Broken; lines "И:x" "x"; header Nouns; lines "И:cat" "Д:" "П:" "О:" "cat" "кот"; } >damaged.tls
{ header Verbs; lines "И:go" "Д:26.12.01" "П:3" "О:1" "go" "уходить"; } >update.tls

run 0 --import verbs.tls --into new.tl
grep -q "verbs.tls: Verbs (new theme): 2 added, 0 updated" out.txt || fail "printed: $(cat out.txt)"
run 0 --check new.tl
grep -q "No problems found" out.txt || fail "check: $(cat out.txt)"

run 1 --import damaged.tls --into new.tl
grep -q "damaged.tls: line 14: " err.txt || fail "damaged file reported as: $(cat err.txt)"
grep -q "damaged.tls: Nouns (new theme): 1 added" out.txt || fail "printed: $(cat out.txt)"
run 0 --check new.tl
grep -q "2 themes, 3 cards" out.txt || fail "check: $(cat out.txt)"

run 0 --import update.tls --into new.tl
grep -q "Verbs: 0 added, 0 updated" out.txt || fail "without --update: $(cat out.txt)"
run 0 --import --update update.tls --into new.tl
grep -q "Verbs: 0 added, 1 updated" out.txt || fail "with --update: $(cat out.txt)"
iconv -f cp1251 -t utf-8 new.tl | grep -q "уходить" || fail "--update did not take the content"

# A plain-text list from a flash-card program: one theme named after the file, one card an entry.
printf '#separator:tab\ngo\tидти\nWörter\tслова\n' >deck.txt
printf '"to be, or not",быть\ndom,дом\n' >words.csv
run 0 --import deck.txt words.csv --into lists.tl
grep -q "deck.txt: deck (new theme): 2 added, 0 updated" out.txt || fail "list: $(cat out.txt)"
grep -q "words.csv: words (new theme): 2 added, 0 updated" out.txt || fail "csv: $(cat out.txt)"
run 0 --check lists.tl
grep -q "2 themes, 4 cards" out.txt || fail "check of the lists: $(cat out.txt)"
grep -q "No problems found" out.txt || fail "check of the lists: $(cat out.txt)"
printf 'tea\t茶\nwater\tвода\n' >chinese.txt
run 1 --import chinese.txt --into lists.tl
grep -q "chinese.txt: line 1: " err.txt || fail "unstorable character reported as: $(cat err.txt)"

# A KVTML file with lessons, a nested one and an entry in none: one theme a lesson, one card an
# entry, the grade kept as the card's learning state.
cat >mine.kvtml <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
 <identifiers>
  <identifier id="0"><name>English</name><locale>en</locale></identifier>
  <identifier id="1"><name>Russian</name><locale>ru</locale></identifier>
 </identifiers>
 <entries>
  <entry id="0"><translation id="0"><text>house</text></translation>
   <translation id="1"><text>дом</text><grade fromid="0"><currentgrade>2</currentgrade>
    <count>4</count><date>2026-11-02T09:00:00</date></grade></translation></entry>
  <entry id="1"><translation id="0"><text>cat</text></translation>
   <translation id="1"><text>кошка</text></translation></entry>
  <entry id="2"><translation id="0"><text>sun</text></translation>
   <translation id="1"><text>солнце</text></translation></entry>
 </entries>
 <lessons>
  <container><name>Home</name><entry id="0"/>
   <container><name>Pets</name><entry id="1"/></container>
  </container>
 </lessons>
</kvtml>
XML
run 0 --import mine.kvtml --into kvtml.tl
grep -q "mine.kvtml: Home (new theme): 1 added, 0 updated" out.txt || fail "kvtml: $(cat out.txt)"
grep -q "mine.kvtml: Pets (new theme): 1 added" out.txt || fail "kvtml lesson: $(cat out.txt)"
grep -q "mine.kvtml: mine (new theme): 1 added" out.txt || fail "kvtml rest: $(cat out.txt)"
run 0 --check kvtml.tl
grep -q "3 themes, 3 cards" out.txt || fail "check of the kvtml import: $(cat out.txt)"
grep -q "No problems found" out.txt || fail "check of the kvtml import: $(cat out.txt)"
iconv -f cp1251 -t utf-8 kvtml.tl | tr -d '\r' | grep -A2 "^И:house" | grep -q "^П:2" ||
  fail "the grade was not kept"
head -c 600 mine.kvtml >cut.kvtml
run 1 --import cut.kvtml --into kvtml.tl
grep -q "cut.kvtml: line [0-9]*: the file breaks off inside <entry>" err.txt ||
  fail "truncated kvtml reported as: $(cat err.txt)"

run 2 --import missing.tls --into new.tl
run 2 --import verbs.tls --into "$work"
run 2 --import verbs.tls
[ ! -e home ] || fail "a program folder was made"
[ -n "$(ls backups 2>/dev/null)" ] || fail "no dated copy was kept before the import"
echo "import command: all cases passed"
