#!/usr/bin/env bash
# answers_caption_test.sh CATALOGUE ROOT OUTDIR
# A caption above an answers table ("Реакции опор.\\" before the table of a second answers file)
# stays on the table's page. A real document (its frame's preamble) gets an answers file whose
# caption falls on the last lines of a page and whose table does not fit below it; latex names
# the page of each at shipout. Exit 77 (skipped) when latex is not installed.
set -uo pipefail
catalogue=$1 root=$(cd "$2" && pwd) out=$3
command -v latex >/dev/null || { echo "latex not found: skipped"; exit 77; }
rm -rf "$out"
mkdir -p "$out"
line=$("$catalogue" "$out" --subject a --row 1 --levels 1 --variants 1 --answers on) || exit 1
doc=$(awk '{ print $4 }' <<<"$line")
base=${doc%.tex}
rows=""
for i in $(seq 1 30); do rows+="$i\\\\\\hline "; done
cat >"$out/otv/otv$doc" <<TEX
\\newpage\\noindent\\rule{1pt}{\\dimexpr\\textheight-50pt}\\par Caption.\\write16{caption on page \\thepage}\\\\
\\noindent\\begin{center}\\begin{tabular}{|r|}\\hline\\write16{table on page \\thepage}$rows\\end{tabular}\\end{center}
TEX
: >"$out/otv/OT2$doc"
cd "$out" || exit 1
TEXINPUTS="$root/tex:" latex -interaction=nonstopmode -halt-on-error "$doc" >/dev/null 2>&1 </dev/null ||
  { echo "latex rejected $doc"; grep -a -m1 -A2 '^!' "$base.log"; exit 1; }
caption=$(LC_ALL=C grep -ao 'caption on page [0-9]*' "$base.log" | grep -o '[0-9]*$')
table=$(LC_ALL=C grep -ao 'table on page [0-9]*' "$base.log" | grep -o '[0-9]*$')
echo "caption on page ${caption:-?}, table on page ${table:-?}"
[[ -n $caption && $caption == "$table" ]]
