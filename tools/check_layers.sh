#!/usr/bin/env bash
# Fails when product code includes from a layer above its own, or from another folder of its own
# layer. The layers are the table under "Where things live" in README.md: its first column names
# the folders (in backticks), its second the layer, lowest 0. A file belongs to the longest folder
# of the table its path starts with, and so does an include's target. tests/ and bench/ may include
# anything; product code may not include them. A folder holding code must be in the table.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A layer=()
while IFS= read -r row; do
  cells=${row#|}
  folders=${cells%%|*}
  rest=${cells#*|}
  number=$(tr -d ' ' <<<"${rest%%|*}")
  [[ $number =~ ^[0-9]+$ ]] || continue
  while IFS= read -r folder; do
    [[ -n $folder ]] && layer[${folder%/}]=$number
  done < <(grep -oE '`[^`]+/`' <<<"$folders" | tr -d '`')
done < <(sed -n '/^## Where things live/,/^## /p' README.md | grep -E '^\|[[:space:]]*`')
if ((${#layer[@]} == 0)); then
  echo "check_layers: no layer table under \"Where things live\" in README.md"
  exit 1
fi
tops=$(for top in */; do printf '%s ' "${top%/}"; done)
table=$(for folder in "${!layer[@]}"; do printf '%s=%s ' "$folder" "${layer[$folder]}"; done)

# Every include line of every code file outside tests/, bench/ and the folders without code, as
# "file:line:text", and every such file as "file:0:" so that a file with no include is still placed.
{
  find . \( -path ./build -o -path ./.git -o -path ./tests -o -path ./bench -o -path ./cmake -o -path ./tools \
    -o -path ./assets \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) \
    -printf '%P:0:\n' -exec grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' {} + || true
} | awk -v table="$table" -v tops="$tops" '
  BEGIN {
    n = split(tops, names, " ")
    for (i = 1; i <= n; ++i) checkout[names[i]] = 1
    n = split(table, pairs, " ")
    for (i = 1; i <= n; ++i) { split(pairs[i], kv, "="); layer[kv[1]] = kv[2] }
  }
  # The folder of the table a path lies in (the longest match), or "".
  function owner(path,   folder, best) {
    best = ""
    for (folder in layer)
      if (index(path, folder "/") == 1 && length(folder) > length(best)) best = folder
    return best
  }
  {
    sub(/^\.\//, "")
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
    if (!(file in dir)) {
      dir[file] = owner(file)
      if (dir[file] == "") {
        print "check_layers: " file " lies in no folder of the layer table; give its folder a row in README.md"
        ++failures
      }
    }
    if (line == 0 || dir[file] == "") next
    target = rest
    sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    top = target; sub(/\/.*/, "", top)
    if (index(target, "/") == 0 || !(top in checkout)) next  # not a path into the checkout
    if (top == "tests" || top == "bench") {
      print file ":" line ": product code includes " target " from " top "/"
      ++failures
      next
    }
    to = owner(target)
    if (to == "") {
      print file ":" line ": includes " target ", which lies in no folder of the layer table"
      ++failures
    } else if (to != dir[file] && layer[to] + 0 >= layer[dir[file]] + 0) {
      print file ":" line ": " dir[file] "/ (layer " layer[dir[file]] ") includes " target " from " to "/ (layer " layer[to] ")"
      ++failures
    }
  }
  END {
    if (failures > 0) { print "check_layers: " failures " include(s) break the layering"; exit 1 }
  }
'
echo "check_layers: every include stays within its folder or goes to a lower layer (${#layer[@]} folders)"
