#!/usr/bin/env bash
# Checks the source tree's layers from its #include "..." lines: no include
# goes up a layer, and no folder's modules (x.h and x.cpp count as one)
# include each other in a circle. Prints each fault and exits 1 on any.
# Usage: check_layers.sh [ROOT]   (ROOT: the tree to check, the repository by default)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# Folders from the top layer down. An include may go to its own folder or to
# any folder of a lower rank. The two backends share a rank, so neither
# includes the other; they include the host's contracts, which reach them only
# through the backend linked in.
folders=(game toolkit/objects toolkit/pictures toolkit/platform host/sdl host/headless host)
ranks=(5 4 3 2 1 1 0)

edges=$(for f in "${folders[@]}"; do
  [ -d "$f" ] || continue
  for file in "$f"/*.h "$f"/*.cpp; do
    [ -e "$file" ] || continue
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
      while read -r target; do printf '%s %s\n' "$file" "$target"; done
  done
done)

faults=0

# Includes that go up a layer or sideways into another folder of the same rank.
upward=$(printf '%s\n' "$edges" | awk -v names="${folders[*]}" -v levels="${ranks[*]}" '
  function folder(path,   d) { d = path; sub(/\/[^\/]*$/, "", d); return d }
  BEGIN { n = split(names, f, " "); split(levels, r, " "); for (i = 1; i <= n; i++) rank[f[i]] = r[i] }
  NF == 2 {
    from = folder($1); to = folder($2)
    if (from == to || !(to in rank)) next
    if (rank[to] >= rank[from]) print "Include against the layers: " $1 " includes " $2 " (" from " may not include " to ")"
  }')
if [ -n "$upward" ]; then
  echo "$upward"
  faults=1
fi

# Circles within each folder: tsort names the modules of every loop it finds.
for f in "${folders[@]}"; do
  pairs=$(printf '%s\n' "$edges" | awk -v dir="$f" '
    function module(path) { sub(/\.(h|cpp)$/, "", path); return path }
    function folder(path,   d) { d = path; sub(/\/[^\/]*$/, "", d); return d }
    NF == 2 && folder($1) == dir && folder($2) == dir {
      from = module($1); to = module($2)
      print from, from
      if (from != to) print to, from
    }')
  [ -n "$pairs" ] || continue
  loops=$(printf '%s\n' "$pairs" | { tsort 2>&1 >/dev/null || true; } | sed -n 's/^tsort: \([^ :]*\)$/\1/p' | sort -u)
  if [ -n "$loops" ]; then
    echo "Include circle in $f/ through:" $loops
    faults=1
  fi
done

exit "$faults"
