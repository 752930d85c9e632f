<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: gryt [WORLD.gryt]
Paint with falling grains and watch them flow.

With a world file, Gryt opens it; without one, it shows the untitled world
it kept at its last close (or a new one).

  --help     Show this text.
  --version  Print the version.
</source>
        <extracomment>Keep the lines under 80 characters and the options&apos; column aligned.</extracomment>
        <translation>Utilisation&#xa0;: gryt [MONDE.gryt]
Peignez avec des grains qui tombent et regardez-les s&apos;écouler.

Avec un fichier de monde, Gryt l&apos;ouvre&#x202f;; sans fichier, il affiche le monde
sans nom gardé lors de sa dernière fermeture (ou un nouveau monde).

  --help     Afficher ce texte.
  --version  Afficher la version.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dessin</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>M&amp;ain levée</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>Rectangle &amp;plein</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>R&amp;emplissage</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>Trait plus épa&amp;is</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>Trait plus fi&amp;n</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>Annuler la forme</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>&amp;Mondes d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Fichiers Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>le fichier de verrou change sans cesse</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>il n&apos;a pas pu être lu (%1), il n&apos;est donc pas écrasé</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>La langue changera au prochain démarrage de Gryt.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Effectif au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 n&apos;a pas compris sa ligne de commande.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 n&apos;a pas trouvé le fichier.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 n&apos;a trouvé aucun programme pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 n&apos;a pas pu l&apos;afficher.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le code de sortie %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 a été arrêté par le signal %2.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>plus grand que les %1 réservés aux versions précédentes</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Versions précédentes</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>Aucune version précédente de fichier de monde n&apos;est conservée.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Les versions conservées des fichiers de monde, chacune copiée avant qu&apos;un enregistrement ne remplace le fichier. Une version s&apos;ouvre comme un monde sans nom.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>Aucune version précédente de %1 n&apos;est conservée.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Les versions conservées de %1, chacune copiée avant qu&apos;un enregistrement ne remplace le fichier. Une version s&apos;ouvre comme un monde sans nom.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Fichier de monde</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>création impossible</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>écriture impossible</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>remplacement impossible</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>le dossier n&apos;est pas accessible en écriture (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>aucun fichier ouvert</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>seule l&apos;écriture est possible</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>aucun thread pour l&apos;écrire</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>fin de fichier prématurée</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>fichier trop volumineux</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>pas un fichier de monde</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>taille de monde invalide %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>nombre de grains invalide</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>longueur de texte invalide</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>aucun fichier de monde ouvert</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>aucun monde à enregistrer</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>monde trop grand pour un fichier de monde</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>impossible de réserver la mémoire des cellules du monde</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>pas des données de région</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>les données de région s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>les données de région ont des octets après les cellules</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>taille de région invalide %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>le monde a changé de taille</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>état enregistré endommagé</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>rien n&apos;est conservé</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>pas un fichier BMP</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>l&apos;en-tête du bitmap est tronqué</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>type d&apos;en-tête de bitmap inconnu</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>largeur de bitmap invalide</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>hauteur de bitmap invalide</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>taille de bitmap invalide</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>nombre de plans de bitmap invalide</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>taille de pixel de bitmap invalide</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>compression de bitmap impossible à lire sans risque</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>les masques de couleur manquent</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>un masque de couleur est vide</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>plus de couleurs de palette que de valeurs de pixel</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>la palette du bitmap est tronquée</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>les données de pixels chevauchent l&apos;en-tête du bitmap</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>les données de pixels commencent après la fin du fichier</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>des lignes de pixels manquent</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>les pixels compressés s&apos;arrêtent trop tôt</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>les pixels compressés s&apos;arrêtent avant la fin de l&apos;image</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>les pixels compressés sautent des pixels</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>une séquence compressée sort de sa ligne</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>une ligne compressée laisse des pixels non définis</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>Aucune image n&apos;a été sautée.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1&#xa0;: l&apos;encodeur a pris du retard.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n image a été sautée</numerusform>
            <numerusform>%n images ont été sautées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 sur %3 pixels, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Animation enregistrée.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt s&apos;est fermé sans enregistrer ces mondes et en a gardé des copies.
Restaurez une copie pour reprendre son monde, supprimez celles dont vous n&apos;avez plus besoin ou gardez-les pour plus tard.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>endommagée&#xa0;: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Un monde sans nom de fichier</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>Supprimer %1 copies de récupération&#x202f;?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Une copie supprimée est effacée et ne pourra plus être restaurée.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>Impossible de supprimer %1 copies</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>aucun nom libre</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>le presse-papiers n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>&amp;Copier la région</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Co&amp;uper la région</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>Suppri&amp;mer la région</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>C&amp;oller la région</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Coller &amp;depuis un fichier...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>Faire pi&amp;voter la région</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Miroir &amp;gauche-droite</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>Miroir haut-&amp;bas</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>Impossible de copier la région.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>Impossible de couper la région.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>Le presse-papiers ne contient aucune région.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Copiez d&apos;abord une région avec «&#xa0;Copier la région&#xa0;» ou «&#xa0;Couper la région&#xa0;».</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>Le presse-papiers contient une région endommagée.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>Impossible de coller la région.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Coller depuis un fichier</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>Impossible de faire pivoter la région.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>Rien du passé de ce monde n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Enregistrement du replay...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 sur %3 pixels, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Replay enregistré.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 sur %2 cellules&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Fichier Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Nouveau monde</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>Charger une image &amp;bitmap</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Charger au premier plan</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Charger en fond</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Afficher l&apos;&amp;outil de dessin</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Afficher les &amp;types de grains</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>Afficher les &amp;réglages</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>Réglage &amp;précis des couleurs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Impossible d&apos;enregistrer les réglages dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>IPS&#xa0;: %1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(récupéré de %1)</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(copie)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Enregistrer sous (Default.gryt appartient à un autre Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Enregistrer sous (Default.gryt contient le monde d&apos;un autre Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Charger une image au premier plan</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Charger une image en fond</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>Impossible de lire l&apos;image.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>Impossible d&apos;afficher la page d&apos;aide.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Aucun programme n&apos;a été trouvé pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>La page est introuvable.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>À propos de Gryt...</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt version %1 pour Linux</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Precise color setting</source>
        <translation>Réglage précis des couleurs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Types de grains</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Grain 1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Grain 2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grain normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grain réel</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grain poudreux</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grain bouillant</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grain magique</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Grain perso 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Grain perso 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Règles du grain perso 1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Règles du grain perso 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Grain perso 2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Grain perso 1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>↑&#xa0;:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>←&#xa0;:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>↓&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>→&#xa0;:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Haut&lt;-&gt;Bas</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grain normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grain réel</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grain poudreux</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grain bouillant</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grain magique</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Grain perso 1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Nouveau monde</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Choisir la taille</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>Taille libre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Haut.&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Il faut au moins 16 de large et 24 de haut, au plus 32&#x202f;767 par côté et 16&#x202f;777&#x202f;216 cellules.</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>Trappe auto</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Dessin activé</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vit. :</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>Voir les IPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Thread séparé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Trait&#xa0;:</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Gom. :</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>Pas précé&amp;dent</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>&amp;Chronologie</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Enregistrer le rep&amp;lay...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animations (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Enregistrer le replay</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n pas</numerusform>
            <numerusform>%n pas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>Il y a %1, %2</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Chronologie désactivée</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Rien de conservé</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>Conservé&#xa0;: %1, %2</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>À propos de ce monde</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>Te&amp;xte</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>Impossible de conserver une copie de récupération</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>Impossible de conserver la version précédente</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>Le monde a été conservé dans le dossier de récupération</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Monde</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pas &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>&amp;Vider le monde</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>Enlever les &amp;grains</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>Vi&amp;tesse</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Maximale</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>Capturer une a&amp;nimation...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>Versions précéd&amp;entes...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>À propos de ce m&amp;onde...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Images (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>Les images sont enregistrées au format .png, .bmp, .jpg ou .jpeg.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animations (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Capturer une animation</translation>
    </message>
</context>
</TS>
