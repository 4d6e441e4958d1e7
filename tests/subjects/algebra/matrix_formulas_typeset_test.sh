#!/usr/bin/env bash
# matrix_formulas_typeset_test.sh CATALOGUE ROOT OUTDIR
# Algebra rows 7 and 10 print "A = [..], B = [..]" in a narrow box. Typesets 40 variants of
# each and reads the words back off the PDF: every "B" must stand with its "=" on its own
# line, next to it, as one formula (a line break inside the formula leaves "B" in mid-line,
# "=" at the right edge and the matrix on the line below). Exit 77 (skipped) without TeX.
set -uo pipefail
catalogue=$1 root=$2 out=$3
for program in latex dvips ps2pdf pdftotext; do
  if ! command -v "$program" >/dev/null; then
    echo "$program not found: skipped"
    exit 77
  fi
done
rm -rf "$out"
mkdir -p "$out"
status=0
for row in 7 10; do
  dir="$out/row$row"
  "$catalogue" "$dir" --subject g --row "$row" --levels 1 --variants 40 --answers off >/dev/null ||
    { echo "row $row: catalogue failed"; status=1; continue; }
  "$root/scripts/typeset" "$dir" >/dev/null || { echo "row $row: latex failed"; status=1; continue; }
  for dvi in "$dir"/*.dvi; do
    dvips -q -t a4 "$dvi" -o "${dvi%.dvi}.ps" 2>/dev/null && ps2pdf "${dvi%.dvi}.ps" "${dvi%.dvi}.pdf" ||
      { echo "row $row: no PDF"; status=1; continue; }
    # One word a line: "xMin yMin xMax yMax text".
    pdftotext -bbox "${dvi%.dvi}.pdf" - |
      sed -n 's/.*<word xMin="\([^"]*\)" yMin="\([^"]*\)" xMax="\([^"]*\)" yMax="\([^"]*\)">\(.*\)<\/word>.*/\1 \2 \3 \4 \5/p' |
      awk -v row="$row" '
        { x0[NR] = $1; y0[NR] = $2; x1[NR] = $3; y1[NR] = $4; w[NR] = $5 }
        END {
          bad = 0; seen = 0
          for (i = 1; i <= NR; ++i) {
            if (w[i] != "B") continue
            ++seen
            j = i + 1
            gap = x0[j] - x1[i]
            drop = (y0[j] + y1[j]) / 2 - (y0[i] + y1[i]) / 2
            # "B" of the inverse B^-1, its exponent raised next to it.
            if (w[j] ~ /^−1/ && gap >= 0 && gap < 3) { --seen; continue }
            if (w[j] != "=" || gap < 0 || gap > 8 || drop > 3 || drop < -3) {
              printf "row %s: \"B\" at (%.1f, %.1f) is followed by \"%s\" at (%.1f, %.1f)\n", row, x0[i], y0[i], w[j], x0[j], y0[j]
              ++bad
            }
          }
          if (seen < 40) { printf "row %s: only %d formulas of B found\n", row, seen; bad = 1 }
          exit bad > 0
        }' || status=1
  done
done
[[ $status -eq 0 ]] && echo "every B stands with its = and its matrix"
exit $status
