#!/usr/bin/env bash
# Uses hsv from the command line as a script would, with no display at all:
# --help, --version, the mistakes, and --export for every face, whose file
# must hold exactly the in-memory rendering: 1:1, enlarged for slides, and
# on a page to print.
#
#   command_line_test.sh HSV SCREEN_CHECK [LOWER_X87_PRECISION]
#
# LOWER_X87_PRECISION, a library that lowers the x87 precision as it is
# loaded, adds the check that the program then refuses to draw.
set -euo pipefail

hsv=$1
check=$2
lowered=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=command_line_harness.sh
. "$here/command_line_harness.sh"

run --help
if [[ $status -eq 0 && -z $err ]] && grep -q -- '--export FILE' <<<"$out" && grep -q -- '--face' <<<"$out" \
    && grep -q -- '--scale N' <<<"$out" && grep -q -- '--paper' <<<"$out"; then
    pass "--help prints the usage on stdout"
else
    fail "--help: status $status, stdout: $out, stderr: $err"
fi

run --version
if [[ $status -eq 0 && -z $err && $out =~ ^hsv\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    pass "--version prints \"$out\""
else
    fail "--version: status $status, stdout: $out, stderr: $err"
fi

# Mistakes: status 2, a short message and the hint, nothing written.
mistakes=(
    "--frobnicate|an unknown option"
    "--export|a missing FILE"
    "--export picture.png --face XYZW|an unknown face"
    "--face RYGC|a face without an export"
    "picture.png|an argument that is no option"
    "--scale 2|a scale without an export"
    "--export picture.png --scale 0|scale 0"
    "--export picture.png --scale 17|scale 17, above the largest"
    "--export picture.png --scale x|a scale that is no number"
    "--export picture.png --scale 2.5|a scale that is no whole number"
    "--export picture.png --scale -2|a negative scale"
    "--export picture.pdf --scale 2|a scale for a PDF, whose page sets the size"
    "--paper letter|a paper without an export"
    "--export picture.png --paper letter|a paper for a picture"
    "--export picture.pdf --paper a3|a paper the program does not know"
    "--export picture.png --solid cmyk|a solid the program does not know"
    "--export picture.png --solid hsv --elevation 91|an elevation above straight up"
    "--export picture.png --solid hsv --elevation -90.5|an elevation below straight down"
    "--export picture.png --solid hls --cut 0|a cut at 0, which leaves nothing"
    "--export picture.png --solid hls --cut 1.5|a cut above the top"
    "--export picture.png --solid rgb --cut x|a cut that is no number"
    "--export picture.png --solid hsv --azimuth x|an azimuth that is no number"
    "--export picture.png --solid hsv --azimuth inf|an azimuth that is infinite"
    "--export picture.png --solid hsv --hue-section nan|a hue section that is no number"
    "--export picture.png --azimuth 30|a view of a solid without --solid"
    "--export picture.png --cut 0.5|a cut without --solid"
    "--export picture.png --labels|labels without --solid"
    "--export picture.png --solid hsv --face RYGC|a front face for a solid"
    "--solid hsv|a solid without an export"
    "--export picture.png --colour blurple|a colour that is none"
    "--colour orange|a colour without an export"
    "--export a.png --export b.png|--export given twice"
    "--export picture.png --solid hsv --azimuth 1e400 --azimuth 10|--azimuth given twice, the first infinite"
)
for mistake in "${mistakes[@]}"; do
    IFS='|' read -r arguments why <<<"$mistake"
    read -ra words <<<"$arguments"
    run "${words[@]}"
    if [[ $status -eq 2 && -z $out ]] && grep -q "^hsv: " <<<"$err" && grep -q -- "--help" <<<"$err" \
        && [[ -z $(ls -A "$work/cwd") ]]; then
        pass "$why: status 2, \"$(head -n 1 <<<"$err")\""
    else
        fail "$why ($arguments): status $status, stdout: $out, stderr: $err, files: $(ls -A "$work/cwd")"
    fi
done

# Mistakes said in words that name them: the option as typed, a long
# option written with one dash, a value missing before another option, a
# name too long for the system.
said_mistakes=(
    "-export a.png|Unknown option '-export': did you mean '--export'?"
    "--bogus|Unknown option '--bogus'."
    "--export --solid hsv|--export needs a file name."
    "--export a.png --solid hsv --elevation|--elevation needs a value."
    "--export a.png --export b.png|--export is given twice."
)
for entry in "${said_mistakes[@]}"; do
    IFS='|' read -r arguments sentence <<<"$entry"
    read -ra words <<<"$arguments"
    run "${words[@]}"
    if [[ $status -eq 2 && -z $out && $(head -n 1 <<<"$err") == "hsv: $sentence" && -z $(ls -A "$work/cwd") ]]; then
        pass "$arguments: \"$sentence\""
    else
        fail "$arguments: status $status, stderr: $err"
    fi
done
run --export "$(printf 'a%.0s' $(seq 1 33000)).png"
if [[ $status -eq 2 && $err == *"is too long: a name takes at most 255 bytes, and a path 4095."* && ${#err} -lt 400 ]]; then
    pass "a 33,000-character name: too long, said in a short line"
else
    fail "a 33,000-character name: status $status, stderr: ${err:0:300}"
fi
# A value said back is said safely: a terminal escape and a right-to-left
# override shown as escapes, never sent to the terminal as they are.
run --export picture.png --face $'\e[31mXY\u202eZ'
if [[ $status -eq 2 && $err == *"'\\u{1B}[31mXY\\u{202E}Z'"* && $err != *$'\e'* ]]; then
    pass "an unknown face with an escape in it is said back escaped"
else
    fail "a face with an escape: status $status, stderr: $(od -c <<<"$err" | head -3)"
fi
# Three numbers with one of eleven digits: no colour (read without overflow).
run --export picture.png --colour "99999999999 0 0"
[[ $status -eq 2 && $err == *"--colour: A colour is"* && -z $(ls -A "$work/cwd") ]] \
    && pass "--colour \"99999999999 0 0\" is no colour" || fail "--colour with eleven digits: status $status, stderr: $err"
# A number too small for a double is 0, not "no number".
run --export "$work/tiny.png" --solid hsv --azimuth 1e-400
[[ $status -eq 0 && -z $err ]] && pass "--azimuth 1e-400 is azimuth 0" || fail "--azimuth 1e-400: status $status, stderr: $err"

# A cut so low that nothing of the view is left in sight: refused, naming
# the smallest cut that leaves a pixel. That level must be true: it shows
# a pixel, and a cut a little lower shows none.
for view in "--solid hsv" "--solid hls --elevation 90" "--solid rgb --azimuth 200 --elevation -40"; do
    read -ra options <<<"$view"
    run --export "$work/empty.png" "${options[@]}" --cut 1e-300
    smallest=$(sed -n 's/.*the smallest cut that leaves a pixel of it is \([0-9.]*\)\.$/\1/p' <<<"$err" | head -n 1)
    if [[ $status -ne 2 || -z $smallest ]]; then
        fail "$view --cut 1e-300: status $status, stderr: $err"
        continue
    fi
    lower=$(awk -v s="$smallest" 'BEGIN { printf "%.6g", s * 0.9 }')
    run --export "$work/smallest.png" "${options[@]}" --cut "$smallest"
    shows=$status
    run --export "$work/lower.png" "${options[@]}" --cut "$lower"
    if [[ $shows -eq 0 && $status -eq 2 && $err == *"leaves nothing of this view in sight"* ]] \
        && python3 -c '
import sys, zlib, struct
data = open(sys.argv[1], "rb").read()
# Any pixel of the PNG not white: decode its IDAT rows (8-bit RGB or RGBA, filter bytes aside).
chunks, k = [], 8
while k < len(data):
    length = struct.unpack(">I", data[k:k + 4])[0]
    kind = data[k + 4:k + 8]
    if kind == b"IHDR": width, height, depth, colour = struct.unpack(">IIBB", data[k + 8:k + 18])
    if kind == b"IDAT": chunks.append(data[k + 8:k + 8 + length])
    k += 12 + length
raw = zlib.decompress(b"".join(chunks))
channels = {2: 3, 6: 4}[colour]
stride = 1 + width * channels
previous = bytearray(width * channels)
painted = False
for y in range(height):
    kind, row = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
    for i in range(len(row)):
        a = row[i - channels] if i >= channels else 0
        b = previous[i]
        c = previous[i - channels] if i >= channels else 0
        if kind == 1: row[i] = (row[i] + a) & 255
        elif kind == 2: row[i] = (row[i] + b) & 255
        elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    previous = row
    painted = painted or any(row[i] != 255 for i in range(len(row)) if channels == 3 or i % 4 != 3)
sys.exit(0 if painted else 1)' "$work/smallest.png"; then
        pass "$view --cut 1e-300 is refused, naming $smallest, which shows a pixel where $lower shows none"
    else
        fail "$view: --cut $smallest status $shows, --cut $lower status $status ($err)"
    fi
done

# Files that are not the user's to replace: what is there and no regular
# file is refused with the reason and left as it was; another user's link
# in a shared sticky folder is not followed; a replaced file keeps its mode;
# past a file size limit the old file stays and the reason is said.
mkdir -p "$work/files"
mkfifo "$work/files/pipe.png"
mkdir "$work/files/folder.png"
ln -s pipe.png "$work/files/to-pipe.png"
refused=("$work/files/pipe.png" "$work/files/folder.png" "$work/files/to-pipe.png")
# A device of the test's own (never the system's), through a link to it.
if [[ $(id -u) -eq 0 ]] && mknod "$work/files/device.png" c 1 3; then
    ln -s device.png "$work/files/to-device.png"
    refused+=("$work/files/to-device.png")
else
    [[ -z ${CI:-} ]] || fail "a device node could not be made for the refusal of a device (needs root)"
fi
for target in "${refused[@]}"; do
    before=$(stat -L -c '%F %t %T' "$target")
    run --export "$target"
    if [[ $status -eq 1 && $err == *"it is not a regular file"* && $(stat -L -c '%F %t %T' "$target") == "$before" ]]; then
        pass "--export to $(basename "$target") ($before): refused, \"${err#hsv: }\", left as it was"
    else
        fail "--export to $(basename "$target"): status $status, stderr: $err, now $(stat -L -c '%F' "$target")"
    fi
done
mkdir -m 1777 "$work/files/shared"
echo keep >"$work/files/victim.png"
ln -s ../victim.png "$work/files/shared/planted.png"
if chown -h nobody "$work/files/shared/planted.png" 2>/dev/null; then
    run --export "$work/files/shared/planted.png"
    if [[ $status -eq 1 && $err == *"symbolic link that another user made"* && $(cat "$work/files/victim.png") == keep ]]; then
        pass "another user's link in a shared sticky folder is not followed, and what it points to is left as it was"
    else
        fail "a planted link: status $status, stderr: $err, victim now $(head -c 20 "$work/files/victim.png")"
    fi
    ln -s ../victim.png "$work/files/shared/mine.png"
    run --export "$work/files/shared/mine.png"
    [[ $status -eq 0 && $(head -c 4 "$work/files/victim.png" | od -An -c | tr -d ' ') == '211PNG' ]] \
        && pass "the user's own link in the shared folder is followed" || fail "the user's own link: status $status, stderr: $err"
else
    [[ -z ${CI:-} ]] || fail "a link could not be given to another user for the shared-folder refusal (needs root)"
fi
echo old >"$work/files/kept.png"
chmod 640 "$work/files/kept.png"
run --export "$work/files/kept.png"
[[ $status -eq 0 && $(stat -c '%a' "$work/files/kept.png") == 640 ]] \
    && pass "a replaced file keeps its mode (640)" || fail "the replaced file's mode: $(stat -c '%a' "$work/files/kept.png")"
echo old >"$work/files/limited.png"
status=0
(ulimit -f 20 && cd "$work/cwd" && "$hsv" --export "$work/files/limited.png" --scale 16) >"$work/out" 2>"$work/err" || status=$?
if [[ $status -eq 1 && $(cat "$work/err") == "hsv: cannot write $work/files/limited.png: File too large" && $(cat "$work/files/limited.png") == old ]]; then
    pass "past a file size limit: \"File too large\", status 1, the old file intact"
else
    fail "past a file size limit: status $status, stderr: $(cat "$work/err"), file: $(head -c 10 "$work/files/limited.png")"
fi
# No session note from Qt on a run without XDG_RUNTIME_DIR; a closed
# standard output said plainly.
status=0
(cd "$work/cwd" && env -u XDG_RUNTIME_DIR "$hsv" --export "$work/files/quiet.png") >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 && ! -s $work/err ]] && pass "an export without XDG_RUNTIME_DIR says nothing" || fail "without XDG_RUNTIME_DIR: $(cat "$work/err")"
for what in "--export -" "--explain pixel 1 1"; do
    status=0
    read -ra words <<<"$what"
    if [[ ${words[0]} == --explain ]]; then words=(--explain "pixel 1 1"); fi
    (cd "$work/cwd" && "$hsv" "${words[@]}") >&- 2>"$work/err" || status=$?
    if [[ $status -eq 1 && $(cat "$work/err") == *"standard output"*"closed"* ]]; then
        pass "$what with standard output closed: \"$(cat "$work/err")\""
    else
        fail "$what with standard output closed: status $status, stderr: $(cat "$work/err")"
    fi
done

# An empty file name is a mistake like a missing one (it cannot travel in
# the list above).
run --export ""
if [[ $status -eq 2 && -z $out ]] && grep -q "^hsv: " <<<"$err" && [[ -z $(ls -A "$work/cwd") ]]; then
    pass "an empty file name: status 2, \"$(head -n 1 <<<"$err")\""
else
    fail "an empty file name: status $status, stdout: $out, stderr: $err"
fi

# A suffix the program does not write is a mistake, not a PNG under that
# name; the message says which suffixes it writes.
for name in picture.jpg picture picture.PNG.txt; do
    run --export "$name"
    if [[ $status -eq 2 && -z $out && $err == *".png, .bmp, .ppm or .pdf"* && -z $(ls -A "$work/cwd") ]]; then
        pass "$name: status 2, \"$(head -n 1 <<<"$err")\""
    else
        fail "$name: status $status, stdout: $out, stderr: $err, files: $(ls -A "$work/cwd")"
    fi
done

# Every lossless format holds the same pixels; the suffix's case does not matter.
for name in picture.bmp picture.ppm picture.PNG; do
    file=$work/$name
    run --export "$file" --face GCBM
    if [[ $status -ne 0 || -n $err ]]; then
        fail "export $name: status $status, stderr: $err"
    elif QT_QPA_PLATFORM=offscreen "$check" --file "$file" --face 210; then
        pass "export $name holds exactly the picture for face 210"
    else
        fail "export $name differs from the in-memory rendering"
    fi
done
[[ $(head -c 2 "$work/picture.bmp") == BM && $(head -c 2 "$work/picture.ppm") == P6 ]] \
    && pass "the .bmp and .ppm files are BMP and PPM" || fail "the formats do not follow the suffixes"

# "-" writes the PNG to standard output and nothing else there.
status=0
(cd "$work" && "$hsv" --export - --face CBMR) >"$work/stdout.png" 2>"$work/err" || status=$?
if [[ $status -eq 0 && ! -s $work/err ]] && QT_QPA_PLATFORM=offscreen "$check" --file "$work/stdout.png" --face 270; then
    pass "--export - writes exactly the picture for face 270 to standard output"
else
    fail "--export -: status $status, stderr: $(cat "$work/err")"
fi

# Slides: --scale N in every format, each pixel an exact N x N block.
scaled=("1|png|MRYG|30" "2|bmp|RYGC|90" "4|ppm|YGCB|150" "16|png|GCBM|210" "2|png|CBMR|270" "4|bmp|BMRY|330"
        "16|ppm|MRYG|30" "1|bmp|RYGC|90" "16|bmp|YGCB|150" "2|ppm|GCBM|210" "4|png|CBMR|270" "1|ppm|BMRY|330")
for entry in "${scaled[@]}"; do
    IFS='|' read -r scale suffix face hue <<<"$entry"
    file=$work/slide-$scale.$suffix
    run --export "$file" --face "$face" --scale "$scale"
    if [[ $status -ne 0 || -n $err ]]; then
        fail "export --scale $scale as .$suffix: status $status, stderr: $err"
    elif QT_QPA_PLATFORM=offscreen "$check" --file "$file" --face "$hue" --scale "$scale"; then
        pass "--scale $scale as .$suffix: $((537 * scale)) x $((300 * scale)), every pixel an exact block of face $hue"
    else
        fail "--scale $scale as .$suffix differs from the in-memory rendering enlarged"
    fi
    rm -f "$file"
done

# --explain: the steps, one numbered line each, on standard output. Worked
# by hand: S 1 at hue 30 is sector 0 with f 0.5, so t = 0.5 and G is 127.5,
# truncated to 127.
run --explain "hsv 30 1 1"
explained=(
    "2. h = H / 60 = 0.5, held as a double; sector i = Trunc(h) = 0; f = h − i = 0.5."
    "6. Sector 0 takes R = V, G = t, B = p."
    "8. G: 0.5 × 255 = 127.5, truncated toward zero: 127."
    "10. Result: R 255, G 127, B 0 (#FF7F00)."
)
missing=""
for line in "${explained[@]}"; do grep -qxF -- "$line" <<<"$out" || missing+="[$line] "; done
if [[ $status -eq 0 && -z $err && -z $missing && $(wc -l <<<"$out") -eq 10 ]]; then
    pass "--explain \"hsv 30 1 1\" prints the ten steps, 127.5 truncated to 127"
else
    fail "--explain \"hsv 30 1 1\": status $status, missing $missing, stdout: $out, stderr: $err"
fi
LANG=sl_SI.UTF-8 run --explain "hsv 0 0,4 1"
if [[ $status -eq 0 && $out == *"G: 0,5999999999999999778 × 255 = 152,99999999999999434, odrezano proti ničli: 152."* ]]; then
    pass "--explain in Slovene, with decimal commas: S 0.4 held as a double gives 152"
else
    fail "--explain in Slovene: status $status, stdout: $out, stderr: $err"
fi

# A mistake in what --explain is given: one sentence on stderr, status 2, nothing on stdout.
for what in "hsv 360 1 1" "hls 30 0.5" "pixel 537 0" "pixel 1.5 2" "blurple" ""; do
    run --explain "$what"
    if [[ $status -eq 2 && -z $out && $(wc -l <<<"$err") -eq 1 && $err == "hsv: "* ]]; then
        pass "--explain \"$what\": status 2, \"$err\""
    else
        fail "--explain \"$what\": status $status, stdout: $out, stderr: $err"
    fi
done

# The last step of a pixel's steps names the colour --export writes there,
# on both diagrams and all six faces.
for face in MRYG RYGC YGCB GCBM CBMR BMRY; do
    run --export "$work/explained.ppm" --face "$face"
    disagree=""
    for pixel in "120 152" "177 52" "63 252" "234 152" "166 152" "400 152" "400 153" "457 152" "343 152" "400 141" \
                 "300 150" "500 155" "420 100" "380 205" "330 160" "470 120" "0 0"; do
        read -r x y <<<"$pixel"
        run --explain "pixel $x $y" --face "$face"
        last=$(tail -n 1 <<<"$out")
        written=$(python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
fields = data.split(maxsplit=4)
width = int(fields[1]); x, y = int(sys.argv[2]), int(sys.argv[3])
pixels = fields[4]
k = 3 * (y * width + x)
print("#%02X%02X%02X" % tuple(pixels[k:k + 3]))' "$work/explained.ppm" "$x" "$y")
        if [[ $last == *"is not painted"* ]]; then
            [[ $written == "#FFFFFF" ]] || disagree+="($x, $y): not painted but $written; "
        elif [[ $last != *"($written)." ]]; then
            disagree+="($x, $y): $last against $written; "
        fi
    done
    if [[ -z $disagree ]]; then
        pass "--explain \"pixel X Y\" --face $face ends in the colour --export writes at 17 pixels"
    else
        fail "--explain pixels of $face: $disagree"
    fi
done

# Handouts: one page of the paper asked; a title; the picture in it
# losslessly, not interpolated, in whole blocks of at least 5 dots (4.5
# inches wide) inside 25 mm margins; around it, never in it, the hues at
# the plan view's corners and the side view's levels, where their corners
# and rows are; the face's line, what each diagram shows, and ruled lines
# for notes.
handouts=("a4|595 x 842 pts (A4)|CBMR|270|cyan to blue, blue to magenta, magenta to red"
          "letter|612 x 792 pts (letter)|MRYG|30|magenta to red, red to yellow, yellow to green")
for entry in "${handouts[@]}"; do
    IFS='|' read -r paper size face hue faces <<<"$entry"
    file=$work/handout-$paper.pdf
    arguments=(--export "$file" --face "$face")
    [[ $paper == a4 ]] || arguments+=(--paper "$paper")
    run "${arguments[@]}"
    if [[ $status -ne 0 || -n $err || ! -s $file ]]; then
        fail "export $paper handout: status $status, stderr: $err"
        continue
    fi
    info=$(pdfinfo "$file")
    if grep -q '^Pages: *1$' <<<"$info" && grep -q "^Page size: *$size\$" <<<"$info"; then
        pass "the $paper handout is one page of $size"
    else
        fail "the $paper handout: $(grep -E '^Page' <<<"$info" | tr '\n' ' ')"
    fi
    # page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    read -r -a image <<<"$(pdfimages -list "$file" | tail -n +3)"
    listed=$(pdfimages -list "$file" | tail -n +3 | wc -l)
    width=${image[3]:-0}
    ppi=${image[12]:-1}
    block=$((width / 537))
    # The printable width in dots: the page's width in points less 2 x 25 mm.
    printable=$(awk -v pts="${size%% *}" -v ppi="$ppi" 'BEGIN { printf "%d", (pts / 72 - 50 / 25.4) * ppi }')
    if [[ $listed -eq 1 && ${image[8]:-} == image && ${image[9]:-} == no && $((width % 537)) -eq 0 \
          && $((block * 537)) -le $printable && $block -ge 5 ]]; then
        pass "the $paper handout holds one image, lossless (flate) and not interpolated, $block dots a pixel at $ppi ppi, in $printable dots"
    else
        fail "the $paper handout's image: $(pdfimages -list "$file" | tail -n +3), printable width $printable dots"
    fi
    rm -rf "$work/extracted" && mkdir "$work/extracted"
    pdfimages -png "$file" "$work/extracted/image"
    if QT_QPA_PLATFORM=offscreen "$check" --file "$work/extracted/image-000.png" --face "$hue" --scale "$block"; then
        pass "the $paper handout's image is the picture of face $hue, each pixel an exact $block x $block block"
    else
        fail "the $paper handout's image is not the picture enlarged $block times"
    fi
    # Rendered at the image's own resolution (pdftocairo: pdftoppm's renderer
    # smooths images enlarged less than four times, whatever the PDF asks).
    pdftocairo -r "$ppi" -png -singlefile "$file" "$work/extracted/page"
    found=$(QT_QPA_PLATFORM=offscreen "$check" --rendered "$work/extracted/page.png" --face "$hue" --scale "$block") && shown=yes || shown=no
    if [[ $shown == yes ]]; then
        pass "the $paper page, rendered, shows the picture in exact blocks with words under it"
    else
        fail "the $paper page, rendered, does not show the picture with its words: $found"
    fi
    if [[ $found =~ the\ picture\ at\ \(([0-9]+),\ ([0-9]+)\) ]] \
        && labels=$("$here/handout_labels.py" "$file" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$block" "$ppi"); then
        pass "the $paper handout's labels: each hue beside its corner of the hexagon, each level beside its row, outside the picture"
    else
        fail "the $paper handout's labels: ${labels:-$found}"
    fi
    line="Front face $face: $faces (left to right)."
    text=$(pdftotext "$file" - | tr '\n' ' ' | tr -s ' ')
    if [[ $text == "HSV and HLS, drawn pixel for pixel "* && $text == *"$line"* && $text == *"Tloris, on the left, is the HSV hexcone"* \
          && $text == *"Stranski ris, on the right, is the HLS double hexcone"* && $text == *"Notes"* ]]; then
        pass "the $paper handout: its title, the face's line, what each diagram shows, and Notes"
    else
        fail "the $paper handout's text: $text"
    fi
done

# The models' own solids, for slides and handouts: every format and scale
# holds exactly the core's picture of the view asked (the default view
# when none is), and a handout names the view under it.
solids=("png|1|--solid hsv|hsv 20 30 - -"
        "bmp|2|--solid hls --azimuth 30 --elevation 20 --cut 0.5 --hue-section 30|hls 30 20 0.5 30"
        "ppm|4|--solid rgb --elevation 90 --azimuth 270|rgb 270 90 - -"
        "png|3|--solid HSV --azimuth -725.5 --elevation -35 --cut 1|hsv -725.5 -35 1 -"
        "png|1|--solid rgb --hue-section 400 --cut 0.25 --elevation -90|rgb 20 -90 0.25 400")
for entry in "${solids[@]}"; do
    IFS='|' read -r suffix scale arguments view <<<"$entry"
    read -ra words <<<"$arguments"
    file=$work/solid.$suffix
    run --export "$file" "${words[@]}" --scale "$scale"
    if [[ $status -ne 0 || -n $err ]]; then
        fail "export $arguments: status $status, stderr: $err"
    elif QT_QPA_PLATFORM=offscreen "$check" --file "$file" --solid "$view" --scale "$scale"; then
        pass "$arguments as .$suffix at $scale x: exactly the view \"$view\" in $scale x $scale blocks"
    else
        fail "$arguments as .$suffix differs from the core's picture of \"$view\""
    fi
    rm -f "$file"
done
file=$work/solid.pdf
run --export "$file" --solid hls --azimuth 30 --elevation 20 --cut 0.5 --hue-section 30
read -r -a image <<<"$(pdfimages -list "$file" 2>/dev/null | tail -n +3)"
block=$(( ${image[3]:-0} / 340 ))
rm -rf "$work/extracted" && mkdir "$work/extracted"
pdfimages -png "$file" "$work/extracted/image" 2>/dev/null || true
line="The HLS double hexcone seen from hue 30°, 20° above, cut at L 0.50, cut through the axis along hues 30° and 210°."
if [[ $status -eq 0 && -z $err && $block -gt 1 && ${image[9]:-} == no ]] \
    && QT_QPA_PLATFORM=offscreen "$check" --file "$work/extracted/image-000.png" --solid "hls 30 20 0.5 30" --scale "$block" \
    && text=$(pdftotext "$file" - | tr '\n' ' ' | tr -s ' ' | sed 's/ *\f*$//') \
    && [[ $text == "A colour model's own solid $line The HLS double hexcone: L rises from black at the bottom tip"* \
          && $text == *"where the greys are. Notes" ]]; then
    pass "a solid's handout: its title, its picture in exact $block x $block blocks, the view in words under it, what the solid shows, Notes"
else
    fail "a solid's handout: status $status, stderr: $err, image ${image[*]:-none}, text: $(pdftotext "$file" - 2>&1)"
fi
LANG=sl_SI.UTF-8 run --export "$file" --solid rgb --elevation 90 --cut 0.5
line="Kocka RGB, zasukana za 20°, gledana naravnost od zgoraj, odrezana nad stopnjo sivine 0,50."
text=$(pdftotext "$file" - | tr '\n' ' ' | tr -s ' ' | sed 's/ *\f*$//')
if [[ $status -eq 0 && $text == "Telo barvnega modela $line Kocka RGB: vsak kanal"* && $text == *"dobimo šeststrano piramido."* ]]; then
    pass "in Slovene, a solid's handout names the view in Slovene"
else
    fail "a solid's handout in Slovene: status $status, text: $(pdftotext "$file" - 2>&1)"
fi

# Labels over a solid: drawn into the picture at its size, the solid's
# pixels exact wherever no label stands; on a handout as lines and text over
# the picture, which stays exact.
labelled=("2|en|--solid hsv|hsv 20 30 - -"
          "3|sl|--solid rgb --azimuth 200 --elevation -25 --cut 0.8|rgb 200 -25 0.8 -"
          "1|en|--solid hls --azimuth 0 --elevation 10 --hue-section 90 --cut-below 0.3|hls 0 10 - 90 0.3")
for entry in "${labelled[@]}"; do
    IFS='|' read -r scale language arguments view <<<"$entry"
    read -ra words <<<"$arguments"
    file=$work/labelled.png
    LANGUAGE=$language run --export "$file" "${words[@]}" --labels --scale "$scale"
    if [[ $status -eq 0 && -z $err ]] \
        && QT_QPA_PLATFORM=offscreen "$check" --file "$file" --solid "$view" --labelled --language "$language" --scale "$scale"; then
        pass "$arguments --labels at $scale x ($language): the labels over the exact view, nothing else changed"
    else
        fail "$arguments --labels at $scale x ($language): status $status, stderr: $err"
    fi
done
file=$work/labelled.pdf
run --export "$file" --solid hsv --labels
read -r -a image <<<"$(pdfimages -list "$file" 2>/dev/null | tail -n +3)"
block=$(( ${image[3]:-0} / 340 ))
rm -rf "$work/extracted" && mkdir "$work/extracted"
pdfimages -png "$file" "$work/extracted/image" 2>/dev/null || true
text=$(pdftotext "$file" - 2>/dev/null | tr '\n' ' ')
if [[ $status -eq 0 && $block -gt 1 ]] \
    && QT_QPA_PLATFORM=offscreen "$check" --file "$work/extracted/image-000.png" --solid "hsv 20 30 - -" --scale "$block" \
    && [[ $text == *"white, V 1"* && $text == *"black, V 0"* && $text == *"V 0.5"* && $text == *"120°"* && $text != *"180°"*"180°"* ]]; then
    pass "a labelled solid's handout: the picture exact in $block x $block blocks, the labels as text over it"
    # Rendered at the image's own resolution: the labels over the picture, nothing else changed.
    ppi=${image[12]:-1}
    pdftocairo -r "$ppi" -png -singlefile "$file" "$work/extracted/page"
    if QT_QPA_PLATFORM=offscreen "$check" --file "$work/extracted/page.png" --solid "hsv 20 30 - -" --labelled --scale "$block"; then
        pass "the labelled handout, rendered, shows the labels over the exact picture and nothing else changed"
    else
        fail "the labelled handout, rendered: the labels are not over the exact picture"
    fi
else
    fail "a labelled solid's handout: status $status, image ${image[*]:-none}, text: $text"
fi

# A colour found, for slides and handouts: marked where Find a colour marks
# it, every other pixel exact, at every scale; its words on the handout.
marked=("orange|1|MRYG|30|210,80 416,152" "#4080C0|2|GCBM|210|54,190 400,152" "255 0 0|4|MRYG|30|235,152 343,152")
for entry in "${marked[@]}"; do
    IFS='|' read -r colour scale face hue marks <<<"$entry"
    file=$work/marked.png
    run --export "$file" --face "$face" --colour "$colour" --scale "$scale"
    if [[ $status -eq 0 && -z $err ]] \
        && QT_QPA_PLATFORM=offscreen "$check" --file "$file" --face "$hue" --marks "$marks" --scale "$scale" >/dev/null; then
        pass "--colour $colour on face $face at $scale x: its marks at $marks, every other pixel the picture's"
    else
        fail "--colour $colour on face $face at $scale x: status $status, stderr: $err"
    fi
done
file=$work/marked.pdf
run --export "$file" --colour "#804020"
words=$(pdftotext "$file" - 2>/dev/null | tr '\n' ' ' | tr -s ' ')
if [[ $status -eq 0 && $words == *"The colour found: #804020. Tloris: H 20.00°"* \
      && $words == *"Tloris: H 20.00°, S 0.7500, V 0.5020, at pixel (201, 123): inside the hexcone itself"* \
      && $words == *"front face, where it paints S as the distance from the axis over 115: S 0.5475."* ]]; then
    pass "a handout with --colour names it and says, under the face's line, where the colour lies, in full"
else
    fail "a handout with --colour: status $status, text: $words"
fi
run --export "$work/solid-named.pdf" --solid hsv --colour orange
if [[ $status -eq 0 && $(pdftotext "$work/solid-named.pdf" - 2>/dev/null | tr '\n' ' ') == *"The colour found: orange (#FFA500). On the solid it is in view at pixel"* ]]; then
    pass "a solid's handout names the colour found as typed and as #RRGGBB, and where it is on the solid"
else
    fail "a solid's handout with --colour orange: $(pdftotext "$work/solid-named.pdf" - 2>&1 | head -c 300)"
fi
run --export "$work/named.pdf" --colour " orange "
if [[ $status -eq 0 && $(pdftotext "$work/named.pdf" - 2>/dev/null | tr '\n' ' ') == *"The colour found: orange (#FFA500)."* ]]; then
    pass "a handout names the colour found as typed and as #RRGGBB"
else
    fail "a handout with --colour orange: status $status, text: $(pdftotext "$work/named.pdf" - 2>&1 | head -c 300)"
fi
# And how it is computed, in both models, on the same one page with the
# picture still in whole blocks. #804020 by hand: max 128 (R), min 32,
# spread 96, so H = 60 (64 - 32) / 96 = 20 and S = 96 / 128 = 0.75; L is
# 160 / 510 and, below mid-lightness, S = 96 / 160 = 0.6 (as a double).
read -r -a image <<<"$(pdfimages -list "$file" | tail -n +3)"
worked=("How is it computed?"
        "3. R is the largest, so H = 60 × (G − B) / Δ = 60 × (64 − 32) / 96 = 20."
        "4. HSV: S = Δ / max = 0.75, V = max / 255 = 0.50196078431372548323."
        "max + min ≤ 255, so S = Δ / (max + min) = 0.5999999999999999778."
        "Forwards again, through the side view's conversion:")
missing=""
for part in "${worked[@]}"; do [[ $words == *"$part"* ]] || missing+="[$part] "; done
if [[ -z $missing && $(pdfinfo "$file" | grep -c '^Pages: *1$') -eq 1 && ${image[9]:-} == no \
      && $(( ${image[3]:-0} % 537 )) -eq 0 && $(( ${image[3]:-0} / 537 )) -ge 4 ]]; then
    pass "the handout with --colour works the colour out step by step, on its one page, the picture in ${image[3]}-wide blocks"
else
    fail "the handout's steps: missing $missing, image ${image[*]:-none}, text: $words"
fi

# Every face, and the default, pixel for pixel.
exports=("|30" "MRYG|30" "RYGC|90" "YGCB|150" "GCBM|210" "CBMR|270" "BMRY|330")
for entry in "${exports[@]}"; do
    IFS='|' read -r face hue <<<"$entry"
    file=$work/export-${face:-default}.png
    arguments=(--export "$file")
    [[ -n $face ]] && arguments+=(--face "$face")
    run "${arguments[@]}"
    if [[ $status -ne 0 || -n $err ]]; then
        fail "export ${face:-(default)}: status $status, stderr: $err"
    elif QT_QPA_PLATFORM=offscreen "$check" --file "$file" --face "$hue"; then
        pass "export ${face:-(default face)} holds exactly the captions and both diagrams for face $hue"
    else
        fail "export ${face:-(default)} differs from the in-memory rendering"
    fi
done

# A file that cannot be written: one line naming it, status 1, no file left.
unwritable=("$work/no-such-folder/picture.png|a folder that does not exist"
            "/proc/hsv-export.png|a file system that takes no files")
for entry in "${unwritable[@]}"; do
    IFS='|' read -r file why <<<"$entry"
    run --export "$file"
    if [[ $status -eq 1 && $(wc -l <"$work/err") -eq 1 && $err == "hsv: cannot write $file: "* && ! -e $file ]]; then
        pass "$why: \"$err\""
    else
        fail "$why: status $status, stderr: $err"
    fi
done

# A write cut short by a file size limit names its reason, and leaves no
# file behind (the limit's signal ignored, as a shell with that limit set
# for a script would have it).
file=$work/limited.png
status=0
(ulimit -f 8 && trap '' XFSZ && exec "$hsv" --export "$file") >"$work/out" 2>"$work/err" || status=$?
err=$(cat "$work/err")
if [[ $status -eq 1 && $err == "hsv: cannot write $file: File too large" && ! -e $file ]]; then
    pass "a file size limit: \"$err\""
else
    fail "a file size limit: status $status, stderr: $err"
fi

# A target that cannot be replaced (a mount point here) fails the export
# and keeps the old file; this needs the right to mount.
target=$work/busy.png
echo "the old picture" >"$target"
echo "mounted over it" >"$work/mounted"
if mount --bind "$work/mounted" "$target" 2>/dev/null; then
    run --export "$target"
    content=$(cat "$target")
    umount "$target"
    if [[ $status -eq 1 && $err == "hsv: cannot write $target: "* && $content == "mounted over it" \
          && $(cat "$target") == "the old picture" && -z $(find "$work" -maxdepth 1 -name 'busy.png.*') ]]; then
        pass "a target that cannot be replaced: \"$err\", the old file kept"
    else
        fail "a target that cannot be replaced: status $status, stderr: $err, file: $(cat "$target")"
    fi
elif [[ -n ${CI:-} ]]; then
    fail "a target that cannot be replaced: mounting is not allowed here, and under CI the case must run"
else
    echo "skipped: a target that cannot be replaced (mounting is not allowed here)"
fi

# In the reader's language, as the environment names it: the help and a
# mistake in Slovene or English, exactly; the pictures the same in both.
slovene_mistake=$'hsv: Neznana ploskev \u201eXYZW\u201c (MRYG, RYGC, YGCB, GCBM, CBMR ali BMRY).\nVe\u010d o tem izpi\u0161e \u201ehsv --help\u201c.'
english_mistake=$'hsv: Unknown face \'XYZW\' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).\nTry \'hsv --help\' for more information.'
languages=(
    "LANG=sl_SI.UTF-8;Uporaba: hsv [--export DATOTEKA [--face PLOSKEV | --solid TELO [POGLED]] [--colour BARVA] [--scale N | --paper VELIKOST]];slovene_mistake"
    "LANG=C.UTF-8 LC_MESSAGES=sl_SI.UTF-8;Uporaba: hsv [--export DATOTEKA [--face PLOSKEV | --solid TELO [POGLED]] [--colour BARVA] [--scale N | --paper VELIKOST]];slovene_mistake"
    "LANG=C.UTF-8 LANGUAGE=de:sl;Uporaba: hsv [--export DATOTEKA [--face PLOSKEV | --solid TELO [POGLED]] [--colour BARVA] [--scale N | --paper VELIKOST]];slovene_mistake"
    "LANG=sl_SI.UTF-8 LANGUAGE=en:sl;Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]];english_mistake"
    "LANG=de_DE.UTF-8;Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]];english_mistake"
    "LANG=C;Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]];english_mistake"
)
for language in "${languages[@]}"; do
    IFS=';' read -r environment usage mistake_of <<<"$language"
    mistake=${!mistake_of}
    read -ra variables <<<"$environment"
    help=$(env "${variables[@]}" "$hsv" --help 2>&1 | head -n 1)
    said=$(env "${variables[@]}" "$hsv" --export x.png --face XYZW 2>&1 || true)
    if [[ $help == "$usage" && $said == "$mistake" ]]; then
        pass "$environment: \"$help\" and \"$(head -n 1 <<<"$said")\""
    else
        fail "$environment: --help began \"$help\", the mistake said \"$said\""
    fi
done
(cd "$work" && "$hsv" --export english.png --face GCBM && LANG=sl_SI.UTF-8 "$hsv" --export slovene.png --face GCBM)
if cmp -s "$work/english.png" "$work/slovene.png"; then
    pass "the picture exported in Slovene is the English one, byte for byte"
else
    fail "the picture exported in Slovene differs from the English one"
fi
(cd "$work" && LANG=sl_SI.UTF-8 "$hsv" --export slovene.pdf --face GCBM)
line="Sprednja ploskev GCBM: od zelene do cijana, od cijana do modre, od modre do magente (od leve proti desni)."
# The line as words: the page wraps it where the paper ends.
text=$(pdftotext "$work/slovene.pdf" - | sed '/^\f*$/d' | tr '\n' ' ' | tr -s ' ' | sed 's/ $//')
mkdir -p "$work/slovene" && pdfimages -png "$work/slovene.pdf" "$work/slovene/image"
read -r -a image <<<"$(pdfimages -list "$work/slovene.pdf" | tail -n +3)"
if [[ $text == "HSV in HLS, narisana piksel za pikslom "* && $text == *"$line"* && $text == *"Tloris, levo, je"* \
      && $text == *"Zapiski"* && $text == *"zgornja piramida"* && $text == *"L 0,5"* && $text != *"L 0.5"* && $text != *"Notes"* ]] \
    && QT_QPA_PLATFORM=offscreen "$check" --file "$work/slovene/image-000.png" --face 210 --scale $((${image[3]:-537} / 537)) >/dev/null; then
    pass "the Slovene handout: its title, line, explanations, labels (L 0,5 with a decimal comma) and notes in Slovene, its picture exact"
else
    fail "the Slovene handout: text \"$text\""
fi

if [[ -n $lowered ]]; then
    for language in C.UTF-8 sl_SI.UTF-8; do
        status=0
        (cd "$work" && LANG=$language LD_PRELOAD=$lowered "$hsv" --export lowered.png) >"$work/out" 2>"$work/err" || status=$?
        err=$(cat "$work/err")
        case $language in
            C.UTF-8) said="hsv: cannot draw exactly: the x87 precision control is not set to 64 bits (something in the process lowered it), so extended arithmetic would round too early" ;;
            *) said="hsv: ni mogoče risati natančno: natančnost enote x87 ni nastavljena na 64 bitov (nekaj v procesu jo je znižalo), zato bi razširjena aritmetika zaokrožala prezgodaj" ;;
        esac
        if ((status == 1)) && [[ $err == "$said" && ! -e $work/lowered.png ]]; then
            pass "$language: with the x87 precision lowered the program refuses to draw, saying why in its language"
        else
            fail "$language: with the x87 precision lowered: status $status, said \"$err\""
        fi
    done
fi

if ((failures > 0)); then
    echo "$failures command-line check(s) failed"
    exit 1
fi
echo "all command-line checks passed"
