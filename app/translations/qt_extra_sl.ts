<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts that the Slovene catalogue Debian ships leaves English
     (the standard buttons Qt 6 names in QPlatformTheme, the colour
     dialog's newer texts, the print dialog's and the file dialog's), or
     words otherwise than the program says them (the colour dialog's
     saturation), so that no English word is left on a Slovene
     screen. Kept by hand: no source of the program's holds these texts,
     so update_translations leaves this file alone. -->
<TS version="2.1" language="sl_SI">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>V redu</translation></message>
    <message><source>Save</source><translation>Shrani</translation></message>
    <message><source>Save All</source><translation>Shrani vse</translation></message>
    <message><source>Open</source><translation>Odpri</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Da</translation></message>
    <message><source>Yes to &amp;All</source><translation>Da za &amp;vse</translation></message>
    <message><source>&amp;No</source><translation>&amp;Ne</translation></message>
    <message><source>N&amp;o to All</source><translation>N&amp;e za vse</translation></message>
    <message><source>Abort</source><translation>Prekini</translation></message>
    <message><source>Retry</source><translation>Poskusi znova</translation></message>
    <message><source>Ignore</source><translation>Prezri</translation></message>
    <message><source>Close</source><translation>Zapri</translation></message>
    <message><source>Cancel</source><translation>Prekliči</translation></message>
    <message><source>Discard</source><translation>Zavrzi</translation></message>
    <message><source>Help</source><translation>Pomoč</translation></message>
    <message><source>Apply</source><translation>Uporabi</translation></message>
    <message><source>Reset</source><translation>Ponastavi</translation></message>
    <message><source>Restore Defaults</source><translation>Obnovi privzete</translation></message>
</context>
<context>
    <name>QColorDialog</name>
    <message><source>&amp;Sat:</source><translation>&amp;Nasičenost:</translation></message>
    <message><source>&amp;HTML:</source><translation>&amp;HTML:</translation></message>
    <message><source>&amp;Pick Screen Color</source><translation>&amp;Izberi barvo z zaslona</translation></message>
    <message><source>Cursor at %1, %2
Press ESC to cancel</source><translation>Kazalec v točki %1, %2
Za preklic pritisnite Esc</translation></message>
</context>
<context>
    <name>QPrintDialog</name>
    <message><source>Write PDF file</source><translation>Zapiši datoteko PDF</translation></message>
    <message><source>All Pages</source><translation>Vse strani</translation></message>
    <message><source>Odd Pages</source><translation>Lihe strani</translation></message>
    <message><source>Even Pages</source><translation>Sode strani</translation></message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message><source>Page Set:</source><translation>Nabor strani:</translation></message>
    <message><source>Pages</source><translation>Strani</translation></message>
    <message><source>Double Sided Printing</source><translation>Obojestransko tiskanje</translation></message>
    <message><source>Off</source><translation>Izklopljeno</translation></message>
    <message><source>Long side binding</source><translation>Vezava po daljši stranici</translation></message>
    <message><source>Short side binding</source><translation>Vezava po krajši stranici</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>Mapa</translation></message>
</context>
</TS>
