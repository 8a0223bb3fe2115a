<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>EVariantError</name>
    <message>
        <source>Invalid variant type conversion</source>
        <translation>Conversion de type variant non valide</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Mél. :</translation>
    </message>
    <message>
        <source>WWW: </source>
        <translation>Web : </translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFailedMoves</name>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Single page</source>
        <translation>Page Simple</translation>
    </message>
    <message>
        <source>Group page</source>
        <translation>Page Groupe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Quorvix - Beta Version</source>
        <translation>Quorvix - version bêta</translation>
    </message>
    <message>
        <source>Close Now?</source>
        <translation>Fermer maintenant ?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>File list edge</source>
        <translation>Bord de la liste des fichiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo Last Rename</source>
        <translation>&amp;Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|Graph|*.jpg;*.gif;*.bmp|Sound|*.wav;*.voc</source>
        <extracomment>Each name with its masks after it, all joined by &quot;|&quot;: only the names are translated.</extracomment>
        <translation>Tous les fichiers (*.*)|*.*|Images|*.jpg;*.gif;*.bmp|Sons|*.wav;*.voc</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>      File Time</source>
        <extracomment>The six blanks at the start keep the caption clear of the check box.</extracomment>
        <translation>      Date fichier</translation>
    </message>
    <message>
        <source>File time at every load</source>
        <translation>Date du fichier à chaque chargement</translation>
    </message>
    <message>
        <source>Touch File</source>
        <translation>Horodater</translation>
    </message>
    <message>
        <source>File Time out of Range! (1980 to 2107)<byte value="xd"/>
File: %1</source>
        <translation>Date du fichier hors limites ! (1980 à 2107)<byte value="xd"/>
Fichier : %1</translation>
    </message>
    <message>
        <source>%1 out of Range! (%2 to %3)</source>
        <translation>%1 hors limites ! (%2 à %3)</translation>
    </message>
    <message>
        <source>Change FileName</source>
        <translation>Changer le nom</translation>
    </message>
    <message>
        <source>Leading 0</source>
        <translation>0 en tête</translation>
    </message>
    <message>
        <source>Change FileExt</source>
        <translation>Changer l&apos;ext.</translation>
    </message>
    <message>
        <source>New extension</source>
        <translation>Nouvelle extension</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Select...</source>
        <translation>&amp;Sélection...</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tous</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>One by One Select</source>
        <translation>Choix un par un</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>d&apos;origine</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Start Seq.</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>initial</translation>
    </message>
    <message>
        <source>Seq. Number</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>du n°</translation>
    </message>
    <message>
        <source>No Change Filename and/or File Extension!</source>
        <translation>Ni le nom ni l&apos;extension ne changent !</translation>
    </message>
    <message>
        <source>Please Input Start Seq. Number</source>
        <translation>Veuillez saisir le numéro initial</translation>
    </message>
    <message>
        <source>Seq. Number Length out of Range!</source>
        <translation>Longueur du numéro hors limites !</translation>
    </message>
    <message>
        <source>Some files could not be renamed:</source>
        <translation>Certains fichiers n&apos;ont pas pu être renommés :</translation>
    </message>
    <message>
        <source>Auto next</source>
        <translation>Suivant automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto Next</source>
        <translation>Suivant auto</translation>
    </message>
    <message>
        <source>Dbl Check</source>
        <translation>Double vérif.</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>File name editable</source>
        <translation>Nom du fichier modifiable</translation>
    </message>
    <message>
        <source>Extension editable</source>
        <translation>Extension modifiable</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Préc.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suiv.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAJ.</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>File Ext</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>File: %1 -&gt; %2</source>
        <translation>Fichier : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Bottom of file list reach, Select the first file in the list?</source>
        <translation>Fin de la liste atteinte. Choisir le premier fichier de la liste ?</translation>
    </message>
    <message>
        <source>Top of file list reach, Select the last file in the list?</source>
        <translation>Début de la liste atteint. Choisir le dernier fichier de la liste ?</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Renames cannot be undone: %1</source>
        <translation>Les renommages ne pourront pas être annulés : %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo the last rename of %n files in %1?</source>
        <translation>
            <numerusform>Annuler le dernier renommage de %n fichier dans %1 ?</numerusform>
            <numerusform>Annuler le dernier renommage de %n fichiers dans %1 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>This rename has been undone already.</source>
        <translation>Ce renommage a déjà été annulé.</translation>
    </message>
    <message>
        <source>This rename cannot be undone: %1</source>
        <translation>Ce renommage ne peut pas être annulé : %1</translation>
    </message>
    <message>
        <source>Some files could not be renamed back:</source>
        <translation>Certains fichiers n&apos;ont pas pu reprendre leur nom :</translation>
    </message>
    <message>
        <source>Suffix after name</source>
        <translation>Suffixe après le nom</translation>
    </message>
    <message>
        <source>Suffix after number</source>
        <translation>Suffixe après le numéro</translation>
    </message>
    <message>
        <source>&amp;Preview Group Rename</source>
        <translation>&amp;Aperçu du renommage de groupe</translation>
    </message>
    <message>
        <source>The files of this rename have their old names already.</source>
        <translation>Les fichiers de ce renommage ont déjà leur ancien nom.</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files and their new names</source>
        <translation>Fichiers et leurs nouveaux noms</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cannot be renamed</source>
        <translation>ne peut pas être renommé</translation>
    </message>
    <message numerus="yes">
        <source>%n files will be renamed.</source>
        <translation>
            <numerusform>%n fichier sera renommé.</numerusform>
            <numerusform>%n fichiers seront renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cannot be.</source>
        <translation>
            <numerusform>%1, %n ne peut pas l&apos;être.</numerusform>
            <numerusform>%1, %n ne peuvent pas l&apos;être.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files will be renamed</source>
        <translation>
            <numerusform>%n fichier sera renommé</numerusform>
            <numerusform>%n fichiers seront renommés</numerusform>
        </translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>through a temporary name</source>
        <translation>par un nom temporaire</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Loading...</source>
        <translation>Patience...</translation>
    </message>
</context>
<context>
    <name>TUpDown</name>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
</context>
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
    <message>
        <source>there is no rename to undo in %1</source>
        <translation>il n&apos;y a aucun renommage à annuler dans %1</translation>
    </message>
    <message>
        <source>the last rename in %1 has been undone already</source>
        <translation>le dernier renommage dans %1 a déjà été annulé</translation>
    </message>
    <message>
        <source>the last rename in %1 cannot be undone: %2</source>
        <translation>le dernier renommage dans %1 ne peut pas être annulé : %2</translation>
    </message>
    <message>
        <source>no renames are recorded for %1</source>
        <translation>aucun renommage n&apos;est enregistré pour %1</translation>
    </message>
    <message>
        <source>undone</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>not undone</source>
        <translation>non annulé</translation>
    </message>
    <message>
        <source>cut off</source>
        <translation>interrompu</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the files of a folder, one by one from the keyboard or as a numbered group.
Starts in FOLDER, or in the current folder when none is given; given a file, starts
in its folder with that file as the current entry.

</source>
        <translation>Renomme les fichiers d&apos;un dossier, un par un au clavier ou en série numérotée.
Démarre dans DOSSIER, ou dans le dossier courant si aucun n&apos;est donné ; avec un
fichier, démarre dans son dossier avec ce fichier comme entrée courante.

</translation>
    </message>
    <message>
        <source>rename FOLDER&apos;s files to a numbered series</source>
        <translation>renommer les fichiers de DOSSIER en série numérotée</translation>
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
--group renomme chaque fichier que la liste montrerait dans DOSSIER avec les masques,
tous choisis, dans l&apos;ordre de la liste, comme le fait la page Groupe : une ligne
« ancien -&gt; nouveau » pour chaque fichier renommé, et « ancien -&gt; nouveau: raison »
sur la sortie d&apos;erreur pour chacun qui ne peut pas l&apos;être. Il se termine avec 0 si
chaque fichier a été renommé (ou le serait), avec 1 si l&apos;un n&apos;a pas pu l&apos;être.
L&apos;opération est enregistrée comme celle de la fenêtre, donc --undo l&apos;annule. Exemple :
  quorvix --group --prefix vacances- --no-stem --zeros 3 --dry-run ~/photos
montre que IMG_4711.jpg, IMG_4712.jpg, ... deviennent vacances-001.jpg,
vacances-002.jpg, ... ; la même commande sans --dry-run les renomme.
</translation>
    </message>
    <message>
        <source>MASKS</source>
        <translation>MASQUES</translation>
    </message>
    <message>
        <source>the files the list would show with these masks (default &quot;*.*&quot;)</source>
        <translation>les fichiers que la liste montrerait avec ces masques (par défaut &quot;*.*&quot;)</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>text before the old name (or the number)</source>
        <translation>texte avant l&apos;ancien nom (ou le numéro)</translation>
    </message>
    <message>
        <source>leave the old name out (the keep box unticked)</source>
        <translation>omettre l&apos;ancien nom (case « Nom d&apos;origine » décochée)</translation>
    </message>
    <message>
        <source>text after the old name (not with --no-stem)</source>
        <translation>texte après l&apos;ancien nom (pas avec --no-stem)</translation>
    </message>
    <message>
        <source>the first number (default 1; digits only, at most five)</source>
        <translation>le premier numéro (par défaut 1 ; chiffres seuls, cinq au plus)</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LONGUEUR</translation>
    </message>
    <message>
        <source>pad the number with zeros to LENGTH digits, 1 to 5</source>
        <translation>compléter le numéro par des zéros jusqu&apos;à LONGUEUR chiffres, 1 à 5</translation>
    </message>
    <message>
        <source>text after the number</source>
        <translation>texte après le numéro</translation>
    </message>
    <message>
        <source>one new extension for every file (&quot;&quot; drops the extension)</source>
        <translation>une nouvelle extension pour chaque fichier (&quot;&quot; supprime l&apos;extension)</translation>
    </message>
    <message>
        <source>change the extension alone (needs --ext)</source>
        <translation>changer seulement l&apos;extension (demande --ext)</translation>
    </message>
    <message>
        <source>print the plan and move nothing</source>
        <translation>afficher le plan sans rien renommer</translation>
    </message>
    <message>
        <source>Usage: %1 --group [OPTION...] [FOLDER]</source>
        <translation>Utilisation : %1 --group [OPTION...] [DOSSIER]</translation>
    </message>
    <message>
        <source>the first number must be one to five digits: &apos;%1&apos;</source>
        <translation>le premier numéro doit avoir de un à cinq chiffres : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the length must be a number: &apos;%1&apos;</source>
        <translation>la longueur doit être un nombre : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Seq. Number Length out of Range!</source>
        <translation>Longueur du numéro hors limites !</translation>
    </message>
    <message>
        <source>No Change Filename and/or File Extension!</source>
        <translation>Ni le nom ni l&apos;extension ne changent !</translation>
    </message>
    <message>
        <source>--suffix goes after the old name, which --no-stem leaves out</source>
        <translation>--suffix va après l&apos;ancien nom, que --no-stem omet</translation>
    </message>
    <message>
        <source>cannot read the folder &apos;%1&apos;: %2</source>
        <translation>impossible de lire le dossier &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>renames cannot be undone: %1</source>
        <translation>les renommages ne pourront pas être annulés : %1</translation>
    </message>
    <message>
        <source>%1; it was passed over</source>
        <translation>%1 ; il a été ignoré</translation>
    </message>
    <message>
        <source>the files of the last rename in %1 have their old names already</source>
        <translation>les fichiers du dernier renommage dans %1 ont déjà leur ancien nom</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>the rename journal&apos;s run %1 has a damaged record at byte %2; it was skipped</source>
        <translation>l&apos;opération %1 du journal des renommages a un enregistrement endommagé à l&apos;octet %2 ; il a été ignoré</translation>
    </message>
    <message>
        <source>the rename journal&apos;s run %1 does not say which folder it renamed in; it was skipped</source>
        <translation>l&apos;opération %1 du journal des renommages ne dit pas dans quel dossier elle a renommé ; elle a été ignorée</translation>
    </message>
    <message>
        <source>Another file has taken the new name since the rename.</source>
        <translation>Un autre fichier a pris le nouveau nom depuis le renommage.</translation>
    </message>
    <message>
        <source>the journal folder %1 is a symbolic link</source>
        <translation>le dossier %1 du journal des renommages est un lien symbolique</translation>
    </message>
    <message>
        <source>the journal folder %1 belongs to another user</source>
        <translation>le dossier %1 du journal des renommages appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the journal folder %1 can be written by others</source>
        <translation>le dossier %1 du journal des renommages est modifiable par d&apos;autres</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is not a plain file</source>
        <translation>le fichier d&apos;opération %1 du journal des renommages n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is a symbolic link</source>
        <translation>le fichier d&apos;opération %1 du journal des renommages est un lien symbolique</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 belongs to another user</source>
        <translation>le fichier d&apos;opération %1 du journal des renommages appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 can be written by others</source>
        <translation>le fichier d&apos;opération %1 du journal des renommages est modifiable par d&apos;autres</translation>
    </message>
    <message>
        <source>the journal&apos;s run file %1 is another file&apos;s name as well</source>
        <translation>le fichier d&apos;opération %1 du journal des renommages est aussi le nom d&apos;un autre fichier</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source> (the file is now named %1)</source>
        <translation> (le fichier s&apos;appelle maintenant %1)</translation>
    </message>
    <message>
        <source> (the file now has both names)</source>
        <translation> (le fichier porte maintenant les deux noms)</translation>
    </message>
    <message>
        <source>A name that starts with &quot;.&quot; hides the file.</source>
        <translation>Un nom qui commence par « . » cache le fichier.</translation>
    </message>
</context>
</TS>
