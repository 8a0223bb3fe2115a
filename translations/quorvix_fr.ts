<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>cmdline</name>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>undo the last rename in FOLDER</source>
        <translation>annuler le dernier renommage dans DOSSIER</translation>
    </message>
    <message>
        <source>list the renames recorded for FOLDER</source>
        <translation>lister les renommages enregistrés pour DOSSIER</translation>
    </message>
    <message>
        <source>only one folder can be given: &apos;%1&apos;</source>
        <translation>un seul dossier peut être donné : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no folder goes with this option: &apos;%1&apos;</source>
        <translation>aucun dossier ne va avec cette option : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>only one option can be given: &apos;%1&apos;</source>
        <translation>une seule option peut être donnée : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no folder goes with option &apos;%1&apos;</source>
        <translation>aucun dossier ne va avec l&apos;option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open the folder &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;ouvrir le dossier &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [FOLDER]</source>
        <translation>Utilisation : %1 [OPTION] [DOSSIER]</translation>
    </message>
    <message>
        <source>Renames the files of a folder, one by one from the keyboard or as a numbered group.
Starts in FOLDER, or in the current folder when none is given.

</source>
        <translation>Renomme les fichiers d&apos;un dossier, un par un au clavier ou en série numérotée.
Démarre dans DOSSIER, ou dans le dossier courant si aucun n&apos;est donné.

</translation>
    </message>
    <message>
        <source> [FOLDER]</source>
        <translation> [DOSSIER]</translation>
    </message>
    <message>
        <source>
--undo and --history work on the current folder when no FOLDER is given. --undo
moves every file of the folder&apos;s last rename back, also of one cut off by a crash
or made before a restart, and exits with 0 when every file went back, with 1 when
one could not or there was nothing to undo.
</source>
        <translation>
--undo et --history agissent sur le dossier courant si aucun DOSSIER n&apos;est donné.
--undo rend leur ancien nom à tous les fichiers du dernier renommage du dossier,
même s&apos;il a été interrompu par un plantage ou fait avant un redémarrage, et se
termine avec 0 si chaque fichier a repris son nom, avec 1 si l&apos;un n&apos;a pas pu ou
s&apos;il n&apos;y avait rien à annuler.
</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -style NAME or -platform NAME, are passed on to Qt.
</source>
        <translation>
Les options propres à Qt, comme -style NOM ou -platform NOM, sont transmises à Qt.
</translation>
    </message>
</context>
</TS>
