#!/usr/bin/env bash
# Runs the level tool as a designer would and checks its exit codes and messages.
set -u
tool=$1
data=$(cd "$(dirname "$0")/data" && pwd)
assets=$2
# "one-thread-long-skipped": the race checker's build, where the long checks below that run on
# one thread take minutes and can find nothing.
skip_long=${3:-}
passed=0
failed=0

# expect NAME EXIT PATTERN -- COMMAND...: the command exits with EXIT and its combined
# output matches the extended regular expression PATTERN.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 4
  local out code
  out=$("$@" 2>&1)
  code=$?
  if [[ $code -eq $want ]] && grep -Eq -- "$pattern" <<<"$out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $name (exit $code, wanted $want; output must match: $pattern)"
    echo "$out" | sed 's/^/    /'
  fi
}

expect "solve shows the solution" 0 "Solutions: 1" -- \
  "$tool" solve "$data/solve/Bridges5/5-1"
expect "solve draws the crossing" 0 "^ +4 +c +\+ +C" -- \
  "$tool" solve "$data/solve/Bridges5/5-1"
expect "solve lists each path's cells for a script" 0 "^  a +[0-9]+ from ([0-9]-[0-9]) to ([0-9]-[0-9]):  cells \\1( [0-9]-[0-9])* \\2$" -- \
  "$tool" solve "$data/solve/Bridges5/5-1"
expect "solve --json" 0 '"solutions": 1,' -- \
  "$tool" solve "$data/solve/Greedy5/9-1" --json
expect "solve reads another difficulty" 0 "\(Classic5, 5x5\)" -- \
  "$tool" solve "$data/solve/Greedy5/9-1" --diff Classic5
expect "solve names the broken cell" 1 "Classic5/1-1:4:3: unreadable cell \"x\"" -- \
  "$tool" solve "$data/broken/Classic5/1-1"
expect "solve of a missing file" 1 "no such level file" -- \
  "$tool" solve "$data/broken/Classic5/9-9"
expect "solve without a difficulty" 2 "cannot tell the difficulty" -- \
  "$tool" solve "$0"
expect "solve with a bad difficulty" 2 "unknown difficulty 'Classic9'" -- \
  "$tool" solve "$data/solve/Greedy5/9-1" --diff Classic9
# The game's bounds hold in the tool, and the timeout covers the candidates too: a 23 on
# an open 8x8 passes the candidate bound, a checkerboard the solutions' memory, a 63 the
# ways to try (and under --unbounded, the timeout).
expect "solve keeps to the game's candidate bound" 0 "more than 50000 candidate paths" -- \
  "$tool" solve "$data/bounds/Classic8/4-1"
if [[ $skip_long != one-thread-long-skipped ]]; then
  expect "solve keeps to the game's memory bound" 0 "fill the 128 MB they may take" -- \
    "$tool" solve "$data/bounds/Classic8/4-2"
  expect "solve keeps to the game's bound on ways to try" 0 "more than 50000000 ways to try" -- \
    "$tool" solve "$data/bounds/Classic8/4-3"
fi
expect "the timeout covers the candidates" 0 "Solutions: 0 \(stopped by the timeout\)" -- \
  "$tool" solve "$data/bounds/Classic8/4-3" --unbounded --timeout 1
expect "check fails a level past the game's bounds" 1 "past the game's bounds" -- \
  "$tool" check "$data/bounds/Classic8/4-1"
expect "check of the shipped levels" 0 "failed to read" -- \
  "$tool" check "$assets/Levels" --unique
expect "check reports the broken file and goes on" 1 \
  "checked 2 files: 1 read, 1 failed to read" -- "$tool" check "$data/broken"
expect "check finds the gap in the numbering" 1 "no level 5-2, so the game never shows 5-3" -- \
  "$tool" check "$data/gap"
expect "check finds a misnamed file" 1 "the game looks for Greedy5 levels named 9-<number>" -- \
  "$tool" check "$data/misnamed"
expect "check --unique fails a level without a solution" 1 "0 solutions.*not unique" -- \
  "$tool" check "$data/misnamed" --diff Classic5 --unique
expect "check of nothing" 1 "no such file or folder" -- "$tool" check "$data/none"
expect "grade names the deepest rule" 0 "2-1: solved, grade [0-9.]+, deepest rule 5 \(one trial\)" -- \
  "$tool" grade "$data/grade/Classic6/2-1"
expect "grade with the shallower rules only" 0 "2-1: needs guessing" -- \
  "$tool" grade "$data/grade/Classic6/2-1" --rules 4
expect "grade --json says a level needs guessing" 0 '"needsGuessing": true' -- \
  "$tool" grade "$data/grade/Classic5/1-1" --json
expect "grade --fair fails a level that needs guessing" 1 "1-1: needs guessing" -- \
  "$tool" grade "$data/grade/Classic5/1-1" --fair
expect "grade --fair passes every shipped level" 0 "Greedy8/12-50: solved" -- \
  "$tool" grade --fair "$assets"/Levels/*/*
expect "grade names the broken cell" 1 "Classic5/1-1:4:3: unreadable cell \"x\"" -- \
  "$tool" grade "$data/broken/Classic5/1-1"
expect "grade with too deep a rule" 2 "--rules takes a whole number from 1 to 5" -- \
  "$tool" grade "$data/grade/Classic5/1-1" --rules 6
expect "unknown option" 2 "unknown option --fast" -- "$tool" check "$data" --fast
expect "unknown command" 2 "unknown command 'fix'" -- "$tool" fix
expect "help" 0 "usage: corvela-levels check" -- "$tool" check --help

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
