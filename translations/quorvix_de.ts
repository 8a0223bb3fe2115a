<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Renames the files of a folder, one by one from the keyboard or as a numbered group.
Starts in FOLDER, or in the current folder when none is given.

</source>
        <translation>Benennt die Dateien eines Ordners um, einzeln über die Tastatur oder als nummerierte
Gruppe. Beginnt in ORDNER oder, wenn keiner angegeben ist, im aktuellen Ordner.

</translation>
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
</context>
</TS>
