#!/usr/bin/env bash
# The worksheet from the command line, with no display: its mistakes (one
# sentence, status 2, no file), its text (pdftotext: the tasks numbered,
# the page's link to the same set, the answer key), its pictures
# (pdfimages: whole blocks, losslessly, each the picture --export writes
# for the exercise's face at that scale), the same seed the same sheet,
# and Slovene.
#
#   worksheet_test.sh HSV
set -euo pipefail

hsv=$1
# shellcheck source=command_line_harness.sh
. "$(cd "$(dirname "$0")" && pwd)/command_line_harness.sh"

mistakes=(
    "--worksheet|needs a file name"
    "--worksheet s.pdf --count 0|--count takes a whole number from 1 to 40, not '0'."
    "--worksheet s.pdf --count 41|not '41'"
    "--worksheet s.pdf --seed -1|--seed takes a whole number from 0 to 4294967295, not '-1'."
    "--worksheet s.pdf --seed 1.5|not '1.5'"
    "--worksheet s.pdf --seed 4294967296|not '4294967296'"
    "--worksheet s.pdf --kinds locate,guess|--kinds takes a list of locate, identify and convert"
    "--worksheet s.pdf --in cube|--in takes plan, side or plan,side"
    "--worksheet s.png|A worksheet is a PDF"
    "--worksheet s.pdf --export a.png|--worksheet takes --seed, --count, --kinds, --in and --paper beside it, not --export."
    "--seed 3|--seed belongs to a --worksheet."
)
for mistake in "${mistakes[@]}"; do
    read -ra arguments <<<"${mistake%%|*}"
    said=${mistake#*|}
    run "${arguments[@]}"
    lines=$(wc -l <<<"$err")
    if ((status == 2)) && [[ $err == *"$said"* && $lines -eq 2 && -z $(ls -A "$work/cwd") ]]; then
        pass "${mistake%%|*}: status 2, \"$said\", no file"
    else
        fail "${mistake%%|*}: status $status, stderr: $err, files: $(ls -A "$work/cwd")"
    fi
done

run --worksheet s.pdf --seed 7 --count 6
cp "$work/cwd/s.pdf" "$work/first.pdf" 2>/dev/null || true
text=$(pdftotext "$work/first.pdf" - 2>&1 | tr '\n' ' ' | tr -s ' ')
numbered=yes
for k in 1 2 3 4 5 6; do [[ $text == *" $k. "* ]] || numbered=no; done
key=${text#*Answer key}
if ((status == 0)) && [[ -z $err && $text == "Exercises on two colour models "* && $text == *"?exercises=6&seed=7"* && $numbered == yes \
      && $text == *"Answer key"* && $key == *" 6. "* && $text == *"Answer:"* ]]; then
    pass "a worksheet of six: its title, the page's link to the same set, six tasks numbered with lines for the answers, the key"
else
    fail "the worksheet: status $status, stderr: $err, text: $text"
fi

# Every picture stored losslessly at 4 dots a pixel in the exercises and 2
# in the key, each the one --export writes for its face at that scale.
images=$(pdfimages -list "$work/first.pdf" | tail -n +3)
sizes=$(awk '{print $4 "x" $5 " " $9}' <<<"$images" | sort -u | tr '\n' ' ')
if [[ -n $images && $sizes == "1074x600 image 2148x1200 image " ]]; then
    pass "the pictures are stored as images, not JPEG, at whole blocks: $sizes"
else
    fail "the worksheet's pictures: $sizes"
fi
mkdir "$work/images"
pdfimages "$work/first.pdf" "$work/images/picture"
# The faces the tasks with a picture name, in order (the side view's face
# where the task has one, else the first, MRYG); a conversion has none.
mapfile -t faces < <(pdftotext "$work/first.pdf" - | tr '\n\f' '  ' | tr -s ' ' \
    | grep -o '[0-9]\+\. \(Where does[^?]*?\|Which colour[^?]*?\|Convert [^:]*:\)' | head -n 6 | while read -r task; do
        [[ $task == *Convert* ]] && continue
        face=$(grep -o 'with [A-Z]\{4\} in front' <<<"$task" | cut -d' ' -f2 || true)
        echo "${face:-MRYG}"
    done)
same=0
index=0
for face in "${faces[@]}"; do
    image=$(printf '%s/images/picture-%03d.ppm' "$work" "$index")
    (cd "$work" && "$hsv" --export "face-$face.ppm" --face "$face" --scale 4)
    # The headers may be written differently; the pixels must be the same.
    if cmp -s <(tail -c $((2148 * 1200 * 3)) "$image") <(tail -c $((2148 * 1200 * 3)) "$work/face-$face.ppm"); then same=$((same + 1)); fi
    index=$((index + 1))
done
if ((${#faces[@]} > 0 && same == ${#faces[@]})); then
    pass "each exercise's picture is, pixel for pixel, --export's picture of its face at scale 4 (${faces[*]})"
else
    fail "$same of ${#faces[@]} exercise pictures are --export's (${faces[*]})"
fi

run --worksheet s.pdf --seed 7 --count 6
if [[ $(pdftotext "$work/cwd/s.pdf" - | md5sum) == $(pdftotext "$work/first.pdf" - | md5sum) ]]; then
    pass "the same seed gives the same sheet"
else
    fail "the same seed gave another sheet"
fi
run --worksheet s.pdf --seed 8 --count 6
if [[ $(pdftotext "$work/cwd/s.pdf" - | md5sum) != $(pdftotext "$work/first.pdf" - | md5sum) ]]; then
    pass "another seed, another sheet"
else
    fail "seeds 7 and 8 gave the same sheet"
fi

run --worksheet s.pdf --seed 7 --count 40 --kinds convert --paper letter
pages=$(pdfinfo "$work/cwd/s.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
size=$(pdfinfo "$work/cwd/s.pdf" 2>/dev/null | awk '/^Page size:/ {print $3 "x" $5}')
text=$(pdftotext "$work/cwd/s.pdf" - | tr '\n' ' ' | tr -s ' ')
if ((status == 0)) && [[ $size == 612x792 && $pages -gt 2 && $text == *" 40. Convert "* && $text != *"Where does"* ]]; then
    pass "forty conversions on $pages Letter pages"
else
    fail "forty conversions: status $status, $pages pages of $size"
fi

status=0
(cd "$work" && LANG=sl_SI.UTF-8 "$hsv" --worksheet sl.pdf --seed 7 --count 3) 2>"$work/err" || status=$?
text=$(pdftotext "$work/sl.pdf" - 2>/dev/null | tr '\n' ' ' | tr -s ' ')
if ((status == 0)) && [[ $text == "Vaje iz dveh barvnih modelov "* && $text == *"Odgovor:"* && $text == *"Rešitve"* ]]; then
    pass "in Slovene: Vaje iz dveh barvnih modelov, Odgovor, Rešitve"
else
    fail "in Slovene: status $status, $(cat "$work/err"), text: $text"
fi

if ((failures > 0)); then
    echo "$failures worksheet check(s) failed"
    exit 1
fi
echo "all worksheet checks passed"
