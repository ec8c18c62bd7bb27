<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>Status</source>
        <translation>Stanje</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznana možnost „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nepričakovan argument „%1“.</translation>
    </message>
    <message>
        <source>--%1 belongs to an --export.</source>
        <translation>--%1 spada k --export.</translation>
    </message>
    <message>
        <source>--export needs a file name.</source>
        <translation>--export potrebuje ime datoteke.</translation>
    </message>
    <message>
        <source>Cannot tell the format of &apos;%1&apos;: the name must end in .png, .bmp, .ppm or .pdf, or be - for standard output.</source>
        <translation>Vrste datoteke „%1“ ni mogoče določiti: ime se mora končati s .png, .bmp, .ppm ali .pdf ali pa biti - za standardni izhod.</translation>
    </message>
    <message>
        <source>Unknown face &apos;%1&apos; (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).</source>
        <translation>Neznana ploskev „%1“ (MRYG, RYGC, YGCB, GCBM, CBMR ali BMRY).</translation>
    </message>
    <message>
        <source>--scale is for pictures; a PDF&apos;s picture is as large as its page allows.</source>
        <translation>--scale je za slike; slika v PDF je tako velika, kot dopušča stran.</translation>
    </message>
    <message>
        <source>--scale takes a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--scale sprejme celo število od 1 do %1, ne „%2“.</translation>
    </message>
    <message>
        <source>--paper is for a PDF: the file name must end in .pdf.</source>
        <translation>--paper je za PDF: ime datoteke se mora končati s .pdf.</translation>
    </message>
    <message>
        <source>Unknown paper &apos;%1&apos; (a4 or letter).</source>
        <translation>Neznana velikost strani „%1“ (a4 ali letter).</translation>
    </message>
    <message>
        <source>--%1 is a view of a solid: it needs --solid.</source>
        <translation>--%1 določa pogled na telo: potrebuje --solid.</translation>
    </message>
    <message>
        <source>--face chooses the side view&apos;s face; a solid has no front face.</source>
        <translation>--face izbere ploskev stranskega risa; telo sprednje ploskve nima.</translation>
    </message>
    <message>
        <source>Unknown solid &apos;%1&apos; (hsv, hls or rgb).</source>
        <translation>Neznano telo „%1“ (hsv, hls ali rgb).</translation>
    </message>
    <message>
        <source>--azimuth takes a number of degrees, not &apos;%1&apos;.</source>
        <translation>--azimuth sprejme število stopinj, ne „%1“.</translation>
    </message>
    <message>
        <source>--elevation takes degrees from -90 to 90, not &apos;%1&apos;.</source>
        <translation>--elevation sprejme stopinje od -90 do 90, ne „%1“.</translation>
    </message>
    <message>
        <source>--cut takes a level above 0 and at most 1, not &apos;%1&apos;.</source>
        <translation>--cut sprejme raven nad 0 in največ 1, ne „%1“.</translation>
    </message>
    <message>
        <source>--hue-section takes a hue in degrees, not &apos;%1&apos;.</source>
        <translation>--hue-section sprejme odtenek v stopinjah, ne „%1“.</translation>
    </message>
    <message>
        <source>--colour: %1</source>
        <translation>--colour: %1</translation>
    </message>
    <message>
        <source>--explain takes only --face beside it, not --%1.</source>
        <translation>--explain sprejme poleg sebe le --face, ne --%1.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;: did you mean &apos;--%2&apos;?</source>
        <translation>Neznana možnost „%1“: ste mislili „--%2“?</translation>
    </message>
    <message>
        <source>--%1 is given twice.</source>
        <translation>--%1 je podana dvakrat.</translation>
    </message>
    <message>
        <source>--%1 needs a value.</source>
        <translation>--%1 potrebuje vrednost.</translation>
    </message>
    <message>
        <source>The file name &apos;%1&apos; is too long: a name takes at most 255 bytes, and a path 4095.</source>
        <translation>Ime datoteke „%1“ je predolgo: ime ima lahko največ 255 bajtov, pot pa 4095.</translation>
    </message>
    <message>
        <source>--cut %1 leaves nothing of this view in sight: the smallest cut that leaves a pixel of it is %2.</source>
        <translation>--cut %1 od tega pogleda ne pusti vidnega ničesar: najmanjši rez, ki pusti vsaj en piksel, je %2.</translation>
    </message>
    <message>
        <source>--worksheet needs a file name.</source>
        <translation>--worksheet potrebuje ime datoteke.</translation>
    </message>
    <message>
        <source>--worksheet takes --seed, --count, --kinds, --in and --paper beside it, not --%1.</source>
        <translation>--worksheet sprejme ob sebi --seed, --count, --kinds, --in in --paper, ne pa --%1.</translation>
    </message>
    <message>
        <source>A worksheet is a PDF: the name must end in .pdf, not &apos;%1&apos;.</source>
        <translation>Delovni list je PDF: ime se mora končati s .pdf, ne pa „%1“.</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--count sprejme celo število od 1 do %1, ne pa „%2“.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--seed sprejme celo število od 0 do 4294967295, ne pa „%1“.</translation>
    </message>
    <message>
        <source>--kinds takes a list of locate, identify and convert, not &apos;%1&apos;.</source>
        <translation>--kinds sprejme seznam vrednosti locate, identify in convert, ne pa „%1“.</translation>
    </message>
    <message>
        <source>--in takes plan, side or plan,side, not &apos;%1&apos;.</source>
        <translation>--in sprejme plan, side ali plan,side, ne pa „%1“.</translation>
    </message>
    <message>
        <source>--%1 belongs to a --worksheet.</source>
        <translation>--%1 spada k možnosti --worksheet.</translation>
    </message>
    <message>
        <source>--cut-below takes a level above 0 and below 1, not &apos;%1&apos;.</source>
        <translation>--cut-below sprejme raven nad 0 in pod 1, ne pa „%1“.</translation>
    </message>
    <message>
        <source>Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]]
       hsv --explain WHAT [--face FACE]
       hsv --worksheet FILE.pdf [--seed S] [--count N] [--kinds KINDS] [--in DIAGRAMS] [--paper PAPER]

Draws the HSV hexcone seen from above and the HLS double hexcone seen
from beside it. Without options, opens the window.

Options:
  --export FILE  write the picture, captions and both diagrams, to FILE
                 and exit; needs no display. The name&apos;s suffix gives
                 the format: .png, .bmp or .ppm, or .pdf for a page to
                 print; - writes PNG to standard output
  --face FACE    the side view&apos;s front face for --export: MRYG (the
                 default), RYGC, YGCB, GCBM, CBMR or BMRY
  --scale N      the picture N times larger (1 to %1), each of its
                 pixels an N x N block: for slides
  --paper PAPER  the page of a .pdf: a4 (the default) or letter
  --colour C     mark where colour C lies, as Find a colour does (#RRGGBB,
                 R G B, a name, rgb(), hsl() or hwb()), and say so on a
                 handout
  --solid SOLID  export a colour model&apos;s own solid instead: hsv (the
                 hexcone), hls (the double hexcone) or rgb (the cube)
  --explain WHAT print how WHAT is computed, step by step, and exit:
                 &quot;hsv H S V&quot; or &quot;hls H L S&quot; (a conversion), &quot;pixel X Y&quot;
                 (a pixel of the picture, with --face for the side
                 view), or a colour as --colour takes it
  --worksheet FILE.pdf
                 write a worksheet of exercises with its answer key and
                 exit: --count of them (1 to 40, default 5), drawn from
                 --seed (a whole number; the page&apos;s ?exercises=N&amp;seed=S
                 gives the same), of --kinds (locate, identify, convert,
                 comma-separated) on the diagrams --in (plan, side)
  -h, --help     print this help and exit
  -v, --version  print the version and exit

The view of a solid (VIEW):
  --azimuth A    the hue in degrees that faces the viewer (default %2)
  --elevation E  degrees above the horizon, -90 to 90: 90 from straight
                 above, below 0 from underneath (default %3)
  --cut LEVEL    take away all above LEVEL (above 0, at most 1): V, L,
                 or the cube&apos;s grey level (R + G + B) / 3
  --cut-below LEVEL
                 take away all below LEVEL (above 0, below 1): with
                 --cut, a slab between the two levels
  --hue-section H
                 take away the half between hues H + 180 and H + 360,
                 showing hues H and H + 180 on the cut face
  --labels       draw the edges, the grey axis with its levels, the hues
                 at the hexagon&apos;s corners and the cube&apos;s corners&apos; names
                 over the picture, in the language of the environment
</source>
        <translation>Uporaba: hsv [--export DATOTEKA [--face PLOSKEV | --solid TELO [POGLED]] [--colour BARVA] [--scale N | --paper VELIKOST]]
       hsv --explain KAJ [--face PLOSKEV]
       hsv --worksheet DATOTEKA.pdf [--seed S] [--count N] [--kinds VRSTE] [--in DIAGRAMA] [--paper VELIKOST]

Nariše šeststrano piramido HSV od zgoraj in dvojno šeststrano piramido
HLS s strani. Brez možnosti odpre okno.

Možnosti:
  --export DATOTEKA  zapiše sliko, napisa in oba diagrama, v DATOTEKO
                     in konča; zaslona ne potrebuje. Končnica imena
                     pove obliko: .png, .bmp ali .ppm ali .pdf za stran
                     za tisk; - zapiše PNG na standardni izhod
  --face PLOSKEV     sprednja ploskev stranskega risa za --export: MRYG
                     (privzeto), RYGC, YGCB, GCBM, CBMR ali BMRY
  --scale N          slika N-krat večja (1 do %1), vsak njen piksel
                     blok N x N: za prosojnice
  --paper VELIKOST   velikost strani datoteke .pdf: a4 (privzeto) ali
                     letter
  --colour BARVA     označi, kje leži BARVA, kot to stori Poišči barvo
                     (#RRGGBB, R G B, ime, rgb(), hsl() ali hwb()), in to
                     pove na izročku
  --solid TELO       namesto tega zapiše telo barvnega modela: hsv
                     (šeststrana piramida), hls (dvojna šeststrana
                     piramida) ali rgb (kocka)
  --explain KAJ      izpiše, kako je KAJ izračunano, korak za korakom, in
                     konča: &quot;hsv H S V&quot; ali &quot;hls H L S&quot; (pretvorba),
                     &quot;pixel X Y&quot; (piksel slike, z --face za stranski
                     ris) ali barva, kot jo sprejme --colour
  --worksheet DATOTEKA.pdf
                     zapiše delovni list z nalogami in rešitvami ter
                     konča: --count nalog (1 do 40, privzeto 5), izbranih
                     s --seed (celo število; ?exercises=N&amp;seed=S na spletni
                     strani da iste), vrst --kinds (locate, identify,
                     convert, ločene z vejicami) na diagramih --in (plan,
                     side)
  -h, --help         izpiše to pomoč in konča
  -v, --version      izpiše različico in konča

Pogled na telo (POGLED):
  --azimuth A        odtenek v stopinjah, ki je obrnjen proti gledalcu
                     (privzeto %2)
  --elevation E      stopinje nad vodoravnico, od -90 do 90: 90 naravnost
                     od zgoraj, pod 0 od spodaj (privzeto %3)
  --cut RAVEN        odreže vse nad RAVNIJO (nad 0, največ 1): V, L ali
                     pri kocki stopnjo sivine (R + G + B) / 3
  --cut-below RAVEN  odreže vse pod RAVNIJO (nad 0, pod 1): z --cut ostane
                     plošča med ravninama
  --hue-section H    odreže polovico med odtenkoma H + 180 in H + 360,
                     da prerez pokaže odtenka H in H + 180
  --labels           nariše robove, sivo os z ravnmi, odtenke v ogliščih
                     šestkotnika in imena oglišč kocke čez sliko, v jeziku
                     okolja
</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Exercises</source>
        <translation>Vaje</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Koliko</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nov niz</translation>
    </message>
    <message>
        <source>&amp;Seed</source>
        <translation>&amp;Seme</translation>
    </message>
    <message>
        <source>&amp;How many</source>
        <translation>&amp;Koliko</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>Seme je celo število od 0 do 4294967295.</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Barvni vzorec</translation>
    </message>
    <message>
        <source>&amp;Colour at the marked pixel</source>
        <translation>&amp;Barva v označenem pikslu</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Preveri</translation>
    </message>
    <message>
        <source>How is it computed?</source>
        <translation>Kako je izračunano?</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>&amp;H in degrees</source>
        <translation>&amp;H v stopinjah</translation>
    </message>
    <message>
        <source>&amp;S, saturation</source>
        <translation>&amp;S, nasičenost</translation>
    </message>
    <message>
        <source>&amp;L, lightness</source>
        <translation>&amp;L, svetlost</translation>
    </message>
    <message>
        <source>&amp;V, value</source>
        <translation>&amp;V, vrednost</translation>
    </message>
</context>
<context>
    <name>Explain</name>
    <message>
        <source>Cannot write the steps to standard output: %1.</source>
        <translation>Korakov ni mogoče zapisati na standardni izhod: %1.</translation>
    </message>
    <message>
        <source>Cannot write the steps to standard output: it is closed.</source>
        <translation>Korakov ni mogoče zapisati na standardni izhod: ta je zaprt.</translation>
    </message>
</context>
<context>
    <name>ExportPicture</name>
    <message>
        <source>the page could not be made</source>
        <translation>strani ni bilo mogoče narediti</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>na standardni izhod ni mogoče pisati: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: it is closed</source>
        <translation>na standardni izhod ni mogoče pisati: ta je zaprt</translation>
    </message>
</context>
<context>
    <name>FindColourWindow</name>
    <message>
        <source>Find a colour</source>
        <translation>Poišči barvo</translation>
    </message>
    <message>
        <source>#FFA500, 255 165 0 or orange</source>
        <translation>#FFA500, 255 165 0 ali orange</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Izberi …</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Poišči</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Swatch of %1</source>
        <translation>Vzorec barve %1</translation>
    </message>
    <message>
        <source>How is it computed?</source>
        <translation>Kako je izračunano?</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot draw exactly: %1</source>
        <translation>ni mogoče risati natančno: %1</translation>
    </message>
    <message>
        <source>Try &apos;hsv --help&apos; for more information.</source>
        <translation>Več o tem izpiše „hsv --help“.</translation>
    </message>
    <message>
        <source>the x87 precision control is not set to 64 bits (something in the process lowered it), so extended arithmetic would round too early</source>
        <translation>natančnost enote x87 ni nastavljena na 64 bitov (nekaj v procesu jo je znižalo), zato bi razširjena aritmetika zaokrožala prezgodaj</translation>
    </message>
    <message>
        <source>the x87 rounding mode is not round-to-nearest, so every rounding of the colour arithmetic would go the wrong way</source>
        <translation>način zaokroževanja enote x87 ni zaokroževanje k najbližjemu, zato bi vsako zaokroževanje barvne aritmetike šlo v napačno smer</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>slike ni bilo mogoče zapisati kot %1</translation>
    </message>
    <message>
        <source>it is a symbolic link that another user made in a folder everyone may write to; it is not followed</source>
        <translation>to je simbolna povezava, ki jo je naredil drug uporabnik v mapi, v katero lahko piše vsakdo; program ji ne sledi</translation>
    </message>
    <message>
        <source>it is not a regular file (it is a named pipe, a device, a socket or a folder), which is left as it is</source>
        <translation>to ni navadna datoteka (je imenovana cev, naprava, vtičnica ali mapa) in ostane nespremenjena</translation>
    </message>
</context>
<context>
    <name>SolidsWindow</name>
    <message>
        <source>Colour solids</source>
        <translation>Barvna telesa</translation>
    </message>
    <message>
        <source>Colour solid</source>
        <translation>Barvno telo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Shrani kot …</translation>
    </message>
    <message>
        <source>HSV hexcone</source>
        <translation>Šeststrana piramida HSV</translation>
    </message>
    <message>
        <source>HLS double hexcone</source>
        <translation>Dvojna šeststrana piramida HLS</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <translation>Kocka RGB</translation>
    </message>
    <message>
        <source>&amp;Hue section</source>
        <translation>Prerez po &amp;odtenku</translation>
    </message>
    <message>
        <source>From the si&amp;de</source>
        <translation>&amp;S strani</translation>
    </message>
    <message>
        <source>From a&amp;bove</source>
        <translation>Od &amp;zgoraj</translation>
    </message>
    <message>
        <source>Along the &amp;grey diagonal</source>
        <translation>Vzdolž &amp;sive diagonale</translation>
    </message>
    <message>
        <source>Show &amp;it</source>
        <translation>&amp;Pokaži</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>&amp;Turn:</source>
        <translation>&amp;Zasuk:</translation>
    </message>
    <message>
        <source>T&amp;ilt:</source>
        <translation>&amp;Nagib:</translation>
    </message>
    <message>
        <source>&amp;Level cut</source>
        <translation>&amp;Vodoravni rez</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zasuk</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Nagib</translation>
    </message>
    <message>
        <source>Level cut</source>
        <translation>Vodoravni rez</translation>
    </message>
    <message>
        <source>Hue of the section</source>
        <translation>Odtenek prereza</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>no cut</source>
        <translation>brez reza</translation>
    </message>
    <message>
        <source>PNG image, %1x: %2 x %3 (*.png)</source>
        <translation>Slika PNG, %1x: %2 x %3 (*.png)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Slike ni bilo mogoče shraniti kot „%1“.

%2</translation>
    </message>
    <message>
        <source>Cut from belo&amp;w</source>
        <translation>&amp;Rez od spodaj</translation>
    </message>
    <message>
        <source>Cut from below</source>
        <translation>Rez od spodaj</translation>
    </message>
    <message>
        <source>Solid compared</source>
        <translation>Primerjano telo</translation>
    </message>
    <message>
        <source>L&amp;abels</source>
        <translation>Ozn&amp;ake</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>HSV beside HLS</source>
        <translation>HSV ob HLS</translation>
    </message>
    <message>
        <source>Cube beside hexcone</source>
        <translation>Kocka ob piramidi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pr&amp;emor</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Pre&amp;dvajaj znova</translation>
    </message>
    <message>
        <source>&amp;Compare with:</source>
        <translation>Pr&amp;imerjaj z:</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Primerjaj z</translation>
    </message>
    <message>
        <source>Go o&amp;n</source>
        <translation>Nada&amp;ljuj</translation>
    </message>
</context>
<context>
    <name>StepsWindow</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>cannot connect to a display (is DISPLAY set?)</source>
        <translation>ni mogoče vzpostaviti povezave z zaslonom (ali je DISPLAY nastavljen?)</translation>
    </message>
    <message>
        <source>cannot connect to the display &quot;%1&quot;</source>
        <translation>ni mogoče vzpostaviti povezave z zaslonom „%1“</translation>
    </message>
</context>
<context>
    <name>THSV</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Shrani kot …</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Natisni …</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <translation>Poišči barvo …</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>Kaj je to?</translation>
    </message>
    <message>
        <source>PNG image, %1x: %2 x %3 (*.png)</source>
        <translation>Slika PNG, %1x: %2 x %3 (*.png)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Slike ni bilo mogoče shraniti kot „%1“.

%2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>The picture could not be printed: the printer did not take the page.</source>
        <translation>Slike ni bilo mogoče natisniti: tiskalnik strani ni sprejel.</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Konča program.</translation>
    </message>
    <message>
        <source>Paints both diagrams, the side view with the chosen face in front.</source>
        <translation>Nariše oba diagrama, stranski ris z izbrano ploskvijo spredaj.</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Risalna površina</translation>
    </message>
    <message>
        <source>Colour solids…</source>
        <translation>Barvna telesa …</translation>
    </message>
    <message>
        <source>How is it computed?</source>
        <translation>Kako je izračunano?</translation>
    </message>
    <message>
        <source>The pixel at (%1, %2)</source>
        <translation>Piksel (%1, %2)</translation>
    </message>
    <message>
        <source>The colour %1</source>
        <translation>Barva %1</translation>
    </message>
    <message>
        <source>Exercises…</source>
        <translation>Vaje …</translation>
    </message>
    <message>
        <source>Pixel (%1, %2)</source>
        <translation>Piksel (%1, %2)</translation>
    </message>
    <message>
        <source>Right-click, or the menu key, for Copy, Save As, Print, Find a colour (Ctrl+F), Colour solids (Ctrl+T), Exercises (Ctrl+E) and How is it computed? With the picture focused, Home puts a probe on the plan view&apos;s centre and the arrow keys move it (ten pixels with Shift).</source>
        <translation>Desni klik ali tipka za meni ponudi Kopiraj, Shrani kot, Natisni, „Poišči barvo“ (Ctrl+F), „Barvna telesa“ (Ctrl+T), „Vaje“ (Ctrl+E) in „Kako je izračunano?“. Ko je slika izbrana, tipka Home postavi sondo v središče tlorisa, puščice pa jo premikajo (za deset pikslov s tipko Shift).</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>the pages could not be made</source>
        <translation>strani ni bilo mogoče izdelati</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 ni mogoče zapisati: %2</translation>
    </message>
</context>
</TS>
