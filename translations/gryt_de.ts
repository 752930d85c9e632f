<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: gryt [WELT.gryt]
Male mit fallenden Körnern und sieh zu, wie sie fließen.

Mit einer Weltdatei öffnet Gryt diese; ohne zeigt es die unbenannte Welt,
die es beim letzten Beenden aufbewahrt hat (oder eine neue).

  --help     Diesen Text anzeigen.
  --version  Die Version ausgeben.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Malen</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Freihand</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>&amp;Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>Füll&amp;en</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>Größerer S&amp;tift</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>&amp;Kleinerer Stift</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>Form abbrechen</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>&amp;Beispielwelten</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Gryt-Dateien (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>die Sperrdatei ändert sich ständig</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>sie konnte nicht gelesen werden (%1), daher wird sie nicht überschrieben</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Gryt.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 hat seine Befehlszeile nicht verstanden.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 hat die Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 hat kein Programm gefunden, das sie anzeigen kann.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 konnte sie nicht anzeigen.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 wurde mit Status %2 beendet.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 wurde durch Signal %2 beendet.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>größer als die %1, die für frühere Versionen vorgesehen sind</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Frühere Versionen</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>Es sind keine früheren Versionen von Weltdateien vorhanden.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Aufbewahrte Versionen von Weltdateien, jeweils angelegt, bevor die Datei beim Speichern ersetzt wurde. Eine Version öffnet sich als unbenannte Welt.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>Von %1 sind keine früheren Versionen vorhanden.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Aufbewahrte Versionen von %1, jeweils angelegt, bevor die Datei beim Speichern ersetzt wurde. Eine Version öffnet sich als unbenannte Welt.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Weltdatei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>der Ordner ist nicht beschreibbar (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>keine Datei geöffnet</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>nur Schreiben ist möglich</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>kein Thread zum Schreiben verfügbar</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>Datei endet zu früh</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>keine Weltdatei</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>ungültige Weltgröße %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>ungültige Kornanzahl</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>ungültige Textlänge</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>keine Weltdatei geöffnet</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>keine Welt zum Speichern</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>Welt zu groß für eine Weltdatei</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>kein Speicher frei für die Zellen der Welt</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>keine Bereichsdaten</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>Bereichsdaten enden zu früh</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>Bereichsdaten enthalten Bytes nach den Zellen</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>ungültige Bereichsgröße %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>die Welt hat ihre Größe geändert</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>beschädigter Zwischenstand</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>nichts aufbewahrt</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>keine BMP-Datei</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>der Bitmap-Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>unbekannte Art von Bitmap-Kopf</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>ungültige Bitmap-Breite</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>ungültige Bitmap-Höhe</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>ungültige Bitmap-Größe</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>ungültige Anzahl von Bitmap-Ebenen</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>ungültige Pixelgröße der Bitmap</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>Bitmap-Kompression, die nicht sicher gelesen werden kann</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>die Farbmasken fehlen</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>eine Farbmaske ist leer</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>mehr Palettenfarben als Pixelwerte</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>die Bitmap-Palette ist abgeschnitten</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>die Pixeldaten überlappen den Bitmap-Kopf</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>die Pixeldaten beginnen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>es fehlen Pixelzeilen</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>die komprimierten Pixel enden zu früh</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>die komprimierten Pixel enden vor dem Bild</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>die komprimierten Pixel überspringen einige Pixel</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>eine komprimierte Folge verlässt ihre Zeile</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>eine komprimierte Zeile lässt Pixel unbelegt</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>Es wurde kein Einzelbild ausgelassen.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1 ausgelassen: die Komprimierung kam nicht hinterher.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n Einzelbild wurde</numerusform>
            <numerusform>%n Einzelbilder wurden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 mit %2 × %3 Pixeln, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Einzelbild</numerusform>
            <numerusform>%n Einzelbilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Animation gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt wurde beendet, ohne diese Welten zu speichern, und hat Kopien davon aufbewahrt.
Stelle eine wieder her, um mit ihr weiterzumachen, verwirf die Kopien, die du nicht mehr brauchst, oder behalte sie für später.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>beschädigt: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Eine Welt ohne Dateinamen</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>%1 Notfallkopien verwerfen?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Eine verworfene Kopie wird gelöscht und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>Verwerfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>%1 Kopien konnten nicht verworfen werden</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>kein freier Name</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>die Zwischenablage hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>Bereich k&amp;opieren</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Bereich a&amp;usschneiden</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>Bereich lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>&amp;Bereich einfügen</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Aus Datei e&amp;infügen...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>Bereich &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>Der Bereich kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>Der Bereich kann nicht ausgeschnitten werden.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>Die Zwischenablage enthält keinen Bereich.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Kopiere zuerst einen Bereich mit „Bereich kopieren“ oder „Bereich ausschneiden“.</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>Die Zwischenablage enthält einen beschädigten Bereich.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>Der Bereich kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Aus Datei einfügen</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>Der Bereich kann nicht gedreht werden.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>Aus der Vergangenheit der Welt ist nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Rückblick wird gespeichert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Rückblick speichern</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 mit %2 × %3 Pixeln, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Einzelbild</numerusform>
            <numerusform>%n Einzelbilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Rückblick gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 × %2 Zellen: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Gryt-Datei (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Neue Welt</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>&amp;Bitmap laden</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Als Vordergrund laden</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Als Hintergrund laden</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Speichern und b&amp;eenden</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Mal&amp;werkzeug anzeigen</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Korn&amp;arten anzeigen</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>&amp;Optionen anzeigen</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>&amp;Farben genau einstellen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Gryt</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Die Optionen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(wiederhergestellt aus %1)</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(Kopie)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Speichern unter (Default.gryt gehört einem anderen Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Speichern unter (Default.gryt enthält die Welt eines anderen Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Bild als Vordergrund laden</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Bild als Hintergrund laden</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>Das Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>Die Hilfeseite kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Es wurde kein Programm gefunden, das sie anzeigen kann.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>Die Seite fehlt.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>Über Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt Version %1 für Linux</translation>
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
        <translation>Farben genau einstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Kornarten</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Korn 1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Korn 2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Normales Korn</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Echtes Korn</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Staubkorn</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Kochendes Korn</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Magisches Korn</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Eigenes Korn 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Eigenes Korn 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Eigenes Korn 1 anpassen</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Eigenes Korn 2 anpassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Eigenes Korn 2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Eigenes Korn 1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>↑:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>←:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>↓:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>→:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Halt:</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Auf&lt;-&gt;Ab</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Normales Korn</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Echtes Korn</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Staubkorn</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Kochendes Korn</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Magisches Korn</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Eigenes Korn 1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Neue Welt</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>Freie Größe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Größe: mindestens 16 breit und 24 hoch, höchstens 32767 je Seite und 16.777.216 Zellen.</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>Auto-Loch</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Malen erlauben</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer vorne</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>FPS zeigen</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Thread nutzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>HG</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>Korn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Gummi</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>Zeit&amp;leiste</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Rückbl&amp;ick speichern...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animationen (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Rückblick speichern</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1, %2 zurück</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Zeitleiste aus</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nichts aufbewahrt</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>%1, %2 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>Über diese Welt</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>Te&amp;xt</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>Notfallkopie konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>Frühere Version konnte nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>Die Welt wurde im Ordner für Notfallkopien gesichert</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Welt</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schritt vor</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>Welt l&amp;eeren</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>&amp;Körner entfernen</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Sehr schnell</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>S&amp;chnell</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>&amp;Animation aufnehmen...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>&amp;Frühere Versionen...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>Über &amp;diese Welt...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>Bilder werden als .png, .bmp, .jpg oder .jpeg gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animationen (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Animation aufnehmen</translation>
    </message>
</context>
</TS>
