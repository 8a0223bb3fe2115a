<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>EVariantError</name>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Ungültige Umwandlung des Variant-Typs</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>QtBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>WWW: </source>
        <translation>WWW: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFailedMoves</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Single page</source>
        <translation>Seite Einzeln</translation>
    </message>
    <message>
        <source>Group page</source>
        <translation>Seite Gruppe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Quorvix - Beta Version</source>
        <translation>Quorvix - Betaversion</translation>
    </message>
    <message>
        <source>Close Now?</source>
        <translation>Jetzt schließen?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>File list edge</source>
        <translation>Rand der Dateiliste</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>Letzte Umbenennung &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|Graph|*.jpg;*.gif;*.bmp|Sound|*.wav;*.voc</source>
        <extracomment>Each name with its masks after it, all joined by &quot;|&quot;: only the names are translated.</extracomment>
        <translation>Alle Dateien (*.*)|*.*|Grafik|*.jpg;*.gif;*.bmp|Ton|*.wav;*.voc</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu lesen</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Nur</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>      File Time</source>
        <extracomment>The six blanks at the start keep the caption clear of the check box.</extracomment>
        <translation>      Dateizeit</translation>
    </message>
    <message>
        <source>File time at every load</source>
        <translation>Dateizeit bei jedem Laden</translation>
    </message>
    <message>
        <source>Touch File</source>
        <translation>Zeit setzen</translation>
    </message>
    <message>
        <source>File Time out of Range! (1980 to 2107)<byte value="xd"/>
File: %1</source>
        <translation>Dateizeit außerhalb des Bereichs! (1980 bis 2107)<byte value="xd"/>
Datei: %1</translation>
    </message>
    <message>
        <source>%1 out of Range! (%2 to %3)</source>
        <translation>%1 außerhalb des Bereichs! (%2 bis %3)</translation>
    </message>
    <message>
        <source>Change FileName</source>
        <translation>Dateiname ändern</translation>
    </message>
    <message>
        <source>Leading 0</source>
        <translation>Führende 0</translation>
    </message>
    <message>
        <source>Change FileExt</source>
        <translation>Endung ändern</translation>
    </message>
    <message>
        <source>New extension</source>
        <translation>Neue Endung</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>Aus&amp;wahl...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>One by One Select</source>
        <translation>Einzeln auswählen</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>Start Seq.</source>
        <translation>Start-</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <source>Seq. Number</source>
        <translation>Nummern-</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>länge</translation>
    </message>
    <message>
        <source>No Change Filename and/or File Extension!</source>
        <translation>Weder Dateiname noch Endung ändern sich!</translation>
    </message>
    <message>
        <source>Please Input Start Seq. Number</source>
        <translation>Bitte die Startnummer eingeben</translation>
    </message>
    <message>
        <source>Seq. Number Length out of Range!</source>
        <translation>Nummernlänge außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Some files could not be renamed:</source>
        <translation>Einige Dateien konnten nicht umbenannt werden:</translation>
    </message>
    <message>
        <source>Auto next</source>
        <translation>Automatisch weiter</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto Next</source>
        <translation>Auto weiter</translation>
    </message>
    <message>
        <source>Dbl Check</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Im Kreis</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>File name editable</source>
        <translation>Dateiname änderbar</translation>
    </message>
    <message>
        <source>Extension editable</source>
        <translation>Endung änderbar</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>File Ext</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>File: %1 -&gt; %2</source>
        <translation>Datei: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Bottom of file list reach, Select the first file in the list?</source>
        <translation>Ende der Dateiliste erreicht. Die erste Datei der Liste wählen?</translation>
    </message>
    <message>
        <source>Top of file list reach, Select the last file in the list?</source>
        <translation>Anfang der Dateiliste erreicht. Die letzte Datei der Liste wählen?</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Aktuelle Zeit</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Renames cannot be undone: %1</source>
        <translation>Umbenennungen lassen sich nicht zurücknehmen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo the last rename of %n files in %1?</source>
        <translation>
            <numerusform>Die letzte Umbenennung von %n Datei in %1 zurücknehmen?</numerusform>
            <numerusform>Die letzte Umbenennung von %n Dateien in %1 zurücknehmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>This rename has been undone already.</source>
        <translation>Diese Umbenennung wurde bereits zurückgenommen.</translation>
    </message>
    <message>
        <source>This rename cannot be undone: %1</source>
        <translation>Diese Umbenennung lässt sich nicht zurücknehmen: %1</translation>
    </message>
    <message>
        <source>Some files could not be renamed back:</source>
        <translation>Einige Dateien ließen sich nicht zurückbenennen:</translation>
    </message>
    <message>
        <source>Suffix after name</source>
        <translation>Suffix nach dem Namen</translation>
    </message>
    <message>
        <source>Suffix after number</source>
        <translation>Suffix nach der Nummer</translation>
    </message>
    <message>
        <source>&amp;Preview Group Rename</source>
        <translation>&amp;Vorschau der Gruppenumbenennung</translation>
    </message>
    <message>
        <source>The files of this rename have their old names already.</source>
        <translation>Die Dateien dieser Umbenennung haben ihre alten Namen bereits.</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files and their new names</source>
        <translation>Dateien und ihre neuen Namen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cannot be renamed</source>
        <translation>lässt sich nicht umbenennen</translation>
    </message>
    <message numerus="yes">
        <source>%n files will be renamed.</source>
        <translation>
            <numerusform>%n Datei wird umbenannt.</numerusform>
            <numerusform>%n Dateien werden umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cannot be.</source>
        <translation>
            <numerusform>%1, %n nicht.</numerusform>
            <numerusform>%1, %n nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files will be renamed</source>
        <translation>
            <numerusform>%n Datei wird umbenannt</numerusform>
            <numerusform>%n Dateien werden umbenannt</numerusform>
        </translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>through a temporary name</source>
        <translation>über einen vorläufigen Namen</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>undo the last rename in FOLDER</source>
        <translation>die letzte Umbenennung in ORDNER zurücknehmen</translation>
    </message>
    <message>
        <source>list the renames recorded for FOLDER</source>
        <translation>die für ORDNER verzeichneten Umbenennungen zeigen</translation>
    </message>
    <message>
        <source>only one folder can be given: &apos;%1&apos;</source>
        <translation>nur ein Ordner kann angegeben werden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no folder goes with this option: &apos;%1&apos;</source>
        <translation>zu dieser Option gehört kein Ordner: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>only one option can be given: &apos;%1&apos;</source>
        <translation>nur eine Option kann angegeben werden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no folder goes with option &apos;%1&apos;</source>
        <translation>zur Option &apos;%1&apos; gehört kein Ordner</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner &apos;%1&apos; lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [FOLDER]</source>
        <translation>Aufruf: %1 [OPTION] [ORDNER]</translation>
    </message>
    <message>
        <source> [FOLDER]</source>
        <translation> [ORDNER]</translation>
    </message>
    <message>
        <source>
--undo and --history work on the current folder when no FOLDER is given. --undo
moves every file of the folder&apos;s last rename back, also of one cut off by a crash
or made before a restart, and exits with 0 when every file went back, with 1 when
one could not or there was nothing to undo.
</source>
        <translation>
--undo und --history arbeiten im aktuellen Ordner, wenn kein ORDNER angegeben ist.
--undo gibt jeder Datei der letzten Umbenennung im Ordner ihren alten Namen zurück,
auch wenn ein Absturz sie abgebrochen hat oder sie vor einem Neustart geschah, und
endet mit 0, wenn jede Datei zurückbenannt wurde, mit 1, wenn eine es nicht konnte
oder nichts zurückzunehmen war.
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -style NAME or -platform NAME, are passed on to Qt.
</source>
        <translation>
Qts eigene Optionen wie -style NAME oder -platform NAME werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>there is no rename to undo in %1</source>
        <translation>in %1 gibt es keine Umbenennung zum Zurücknehmen</translation>
    </message>
    <message>
        <source>the last rename in %1 has been undone already</source>
        <translation>die letzte Umbenennung in %1 wurde bereits zurückgenommen</translation>
    </message>
    <message>
        <source>the last rename in %1 cannot be undone: %2</source>
        <translation>die letzte Umbenennung in %1 lässt sich nicht zurücknehmen: %2</translation>
    </message>
    <message>
        <source>no renames are recorded for %1</source>
        <translation>für %1 sind keine Umbenennungen verzeichnet</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>zurückgenommen</translation>
    </message>
    <message>
        <source>not undone</source>
        <translation>nicht zurückgenommen</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the files of a folder, one by one from the keyboard or as a numbered group.
Starts in FOLDER, or in the current folder when none is given; given a file, starts
in its folder with that file as the current entry.

</source>
        <translation>Benennt die Dateien eines Ordners um, einzeln über die Tastatur oder als nummerierte
Gruppe. Beginnt in ORDNER oder, wenn keiner angegeben ist, im aktuellen Ordner; mit
einer Datei in deren Ordner, mit dieser Datei als aktuellem Eintrag.

</translation>
    </message>
    <message>
        <source>rename FOLDER&apos;s files to a numbered series</source>
        <translation>die Dateien in ORDNER zu einer nummerierten Reihe umbenennen</translation>
    </message>
    <message>
        <source>
--group renames every file the list would show in FOLDER with the masks, all of
them selected, in the list&apos;s order, as the Group page does: one line &quot;old -&gt; new&quot;
for each file renamed, and &quot;old -&gt; new: reason&quot; on standard error for each one
that cannot be. It exits with 0 when every file moved (or would), with 1 when one
could not. The run is recorded like the window&apos;s, so --undo undoes it. Example:
  quorvix --group --prefix holiday- --no-stem --zeros 3 --dry-run ~/photos
shows that IMG_4711.jpg, IMG_4712.jpg, ... become holiday-001.jpg, holiday-002.jpg,
...; the same without --dry-run renames them.
</source>
        <translation>
--group benennt jede Datei um, die die Liste in ORDNER mit den Masken zeigen würde,
alle ausgewählt, in der Reihenfolge der Liste, wie es die Seite Gruppe tut: eine Zeile
&quot;alt -&gt; neu&quot; für jede umbenannte Datei und &quot;alt -&gt; neu: Grund&quot; auf der
Standardfehlerausgabe für jede, bei der es nicht geht. Es endet mit 0, wenn jede
Datei umbenannt wurde (oder würde), mit 1, wenn eine es nicht konnte. Der Lauf wird
wie der des Fensters verzeichnet, also nimmt --undo ihn zurück. Beispiel:
  quorvix --group --prefix urlaub- --no-stem --zeros 3 --dry-run ~/fotos
zeigt, dass IMG_4711.jpg, IMG_4712.jpg, ... zu urlaub-001.jpg, urlaub-002.jpg, ...
werden; dasselbe ohne --dry-run benennt sie um.
</translation>
    </message>
    <message>
        <source>MASKS</source>
        <translation>MASKEN</translation>
    </message>
    <message>
        <source>the files the list would show with these masks (default &quot;*.*&quot;)</source>
        <translation>die Dateien, die die Liste mit diesen Masken zeigen würde (Vorgabe &quot;*.*&quot;)</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>text before the old name (or the number)</source>
        <translation>Text vor dem alten Namen (oder der Nummer)</translation>
    </message>
    <message>
        <source>leave the old name out (the keep box unticked)</source>
        <translation>den alten Namen weglassen (Kästchen „Alter Name“ leer)</translation>
    </message>
    <message>
        <source>text after the old name (not with --no-stem)</source>
        <translation>Text nach dem alten Namen (nicht mit --no-stem)</translation>
    </message>
    <message>
        <source>the first number (default 1; digits only, at most five)</source>
        <translation>die erste Nummer (Vorgabe 1; nur Ziffern, höchstens fünf)</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>pad the number with zeros to LENGTH digits, 1 to 5</source>
        <translation>die Nummer mit Nullen auf LÄNGE Stellen auffüllen, 1 bis 5</translation>
    </message>
    <message>
        <source>text after the number</source>
        <translation>Text nach der Nummer</translation>
    </message>
    <message>
        <source>one new extension for every file (&quot;&quot; drops the extension)</source>
        <translation>eine neue Endung für jede Datei (&quot;&quot; entfernt die Endung)</translation>
    </message>
    <message>
        <source>change the extension alone (needs --ext)</source>
        <translation>nur die Endung ändern (braucht --ext)</translation>
    </message>
    <message>
        <source>print the plan and move nothing</source>
        <translation>den Plan ausgeben und nichts umbenennen</translation>
    </message>
    <message>
        <source>Usage: %1 --group [OPTION...] [FOLDER]</source>
        <translation>Aufruf: %1 --group [OPTION...] [ORDNER]</translation>
    </message>
    <message>
        <source>the first number must be one to five digits: &apos;%1&apos;</source>
        <translation>die erste Nummer muss aus einer bis fünf Ziffern bestehen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the length must be a number: &apos;%1&apos;</source>
        <translation>die Länge muss eine Zahl sein: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Seq. Number Length out of Range!</source>
        <translation>Nummernlänge außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>No Change Filename and/or File Extension!</source>
        <translation>Weder Dateiname noch Endung ändern sich!</translation>
    </message>
    <message>
        <source>--suffix goes after the old name, which --no-stem leaves out</source>
        <translation>--suffix steht nach dem alten Namen, den --no-stem weglässt</translation>
    </message>
    <message>
        <source>cannot read the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner &apos;%1&apos; lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>renames cannot be undone: %1</source>
        <translation>Umbenennungen lassen sich nicht zurücknehmen: %1</translation>
    </message>
    <message>
        <source>%1; it was passed over</source>
        <translation>%1; sie wurde übergangen</translation>
    </message>
    <message>
        <source>the files of the last rename in %1 have their old names already</source>
        <translation>die Dateien der letzten Umbenennung in %1 haben ihre alten Namen bereits</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>the rename journal&apos;s run %1 has a damaged record at byte %2; it was skipped</source>
        <translation>im Lauf %1 des Umbenennungsprotokolls ist der Eintrag bei Byte %2 beschädigt; er wurde übersprungen</translation>
    </message>
    <message>
        <source>the rename journal&apos;s run %1 does not say which folder it renamed in; it was skipped</source>
        <translation>der Lauf %1 des Umbenennungsprotokolls nennt nicht den Ordner, in dem er umbenannt hat; er wurde übersprungen</translation>
    </message>
    <message>
        <source>Another file has taken the new name since the rename.</source>
        <translation>Eine andere Datei hat seit der Umbenennung den neuen Namen.</translation>
    </message>
    <message>
        <source>the journal folder %1 is a symbolic link</source>
        <translation>der Ordner %1 des Umbenennungsprotokolls ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>the journal folder %1 belongs to another user</source>
        <translation>der Ordner %1 des Umbenennungsprotokolls gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the journal folder %1 can be written by others</source>
        <translation>der Ordner %1 des Umbenennungsprotokolls ist für andere beschreibbar</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is not a plain file</source>
        <translation>die Laufdatei %1 des Umbenennungsprotokolls ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is a symbolic link</source>
        <translation>die Laufdatei %1 des Umbenennungsprotokolls ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 belongs to another user</source>
        <translation>die Laufdatei %1 des Umbenennungsprotokolls gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 can be written by others</source>
        <translation>die Laufdatei %1 des Umbenennungsprotokolls ist für andere beschreibbar</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is another file&apos;s name as well</source>
        <translation>die Laufdatei %1 des Umbenennungsprotokolls ist zugleich der Name einer anderen Datei</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source> (the file is now named %1)</source>
        <translation> (die Datei heißt jetzt %1)</translation>
    </message>
    <message>
        <source> (the file now has both names)</source>
        <translation> (die Datei hat jetzt beide Namen)</translation>
    </message>
    <message>
        <source>A name that starts with &quot;.&quot; hides the file.</source>
        <translation>Ein Name, der mit &quot;.&quot; beginnt, verbirgt die Datei.</translation>
    </message>
</context>
</TS>
