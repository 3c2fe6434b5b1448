#!/usr/bin/env bash
# Fails when product code includes from a layer above its own. Layers, lowest first:
#   0 platform
#   1 Runtime api
#   2 app game save screens online integration
#   3 apps
# A folder may include from its own layer and below. tests/ and bench/ may include anything;
# product code may not include them. A new top folder must be given a layer here.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A layer=(
  [platform]=0
  [Runtime]=1 [api]=1
  [app]=2 [game]=2 [save]=2 [screens]=2 [online]=2 [integration]=2
  [apps]=3
)
unrestricted=" tests bench "
# Folders of the checkout that hold no code.
ignored=" build cmake tools assets "

failures=0
for dir in */; do
  dir=${dir%/}
  [[ $unrestricted == *" $dir "* || $ignored == *" $dir "* ]] && continue
  if [[ -z ${layer[$dir]+set} ]]; then
    if [[ -n $(find "$dir" -name '*.h' -o -name '*.cpp' | head -1) ]]; then
      echo "check_layers: folder $dir/ has no layer; give it one in tools/check_layers.sh"
      failures=$((failures + 1))
    fi
    continue
  fi
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/^[^"]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"${rest#*:}")
    top=${target%%/*}
    [[ $target == */* && -d $top ]] || continue  # not a path into the checkout
    if [[ $unrestricted == *" $top "* ]]; then
      echo "$file:$line: product code includes $target from $top/"
      failures=$((failures + 1))
    elif [[ -z ${layer[$top]+set} ]]; then
      echo "$file:$line: includes $target from $top/, which has no layer"
      failures=$((failures + 1))
    elif ((layer[$top] > layer[$dir])); then
      echo "$file:$line: $dir/ (layer ${layer[$dir]}) includes $target from a higher layer ($top/, layer ${layer[$top]})"
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inc' "$dir" || true)
done

if ((failures > 0)); then
  echo "check_layers: $failures include(s) break the layering"
  exit 1
fi
echo "check_layers: every include stays within its layer or below"
