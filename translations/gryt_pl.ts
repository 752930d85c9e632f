<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Użycie: gryt [ŚWIAT.gryt]
Maluj spadającym grytem i patrz, jak się przesypuje.

Z plikiem świata Gryt otwiera ten plik; bez niego pokazuje świat bez nazwy
zachowany przy ostatnim zamknięciu (albo nowy świat).

  --help     Pokazuje ten tekst.
  --version  Wypisuje wersję.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Rysowanie</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Odręcznie</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linia</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Prostokąt</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>Wypełniony p&amp;rostokąt</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>Wypełni&amp;j</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Zaznacz</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>Więk&amp;sze pióro</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>&amp;Mniejsze pióro</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>Anuluj kształt</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>&amp;Przykładowe światy</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Pliki Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>plik blokady ciągle się zmienia</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>nie udało się go odczytać (%1), więc nie zostanie nadpisany</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>Język zmieni się po ponownym uruchomieniu programu Gryt.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Zadziała po ponownym uruchomieniu</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>Program %1 nie zrozumiał swojego wiersza poleceń.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>Program %1 nie znalazł pliku.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>Program %1 nie znalazł programu, który mógłby ją wyświetlić.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>Program %1 nie mógł jej wyświetlić.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>Program %1 zakończył działanie z kodem %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>Program %1 został zakończony sygnałem %2.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>większy niż limit %1 na poprzednie wersje</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Poprzednie wersje</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>Nie zachowano żadnych poprzednich wersji plików światów.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Zachowane wersje plików światów, każda utworzona, zanim zapis zastąpił plik. Wybrana wersja otwiera się jako świat bez nazwy.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>Nie zachowano żadnych poprzednich wersji pliku %1.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Zachowane wersje pliku %1, każda utworzona, zanim zapis go zastąpił. Wybrana wersja otwiera się jako świat bez nazwy.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Plik świata</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>nie można utworzyć</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>nie można zastąpić</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>nie można zapisywać w folderze (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>żaden plik nie jest otwarty</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>możliwy jest tylko zapis</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>nie można uruchomić wątku zapisu</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>plik kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>to nie jest plik świata</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>nieprawidłowy rozmiar świata %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>nieprawidłowa liczba grytów</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>nieprawidłowa długość tekstu</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>żaden plik świata nie jest otwarty</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>brak świata do zapisania</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>świat jest za duży na plik świata</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>nie można przydzielić pamięci na komórki świata</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>to nie są dane obszaru</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>dane obszaru kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>dane obszaru mają nadmiarowe bajty za komórkami</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>nieprawidłowy rozmiar obszaru %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>świat zmienił rozmiar</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>uszkodzony zapisany stan</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>nic nie zachowano</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>to nie jest plik BMP</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>nagłówek bitmapy jest ucięty</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>nieznany rodzaj nagłówka bitmapy</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>nieprawidłowa szerokość bitmapy</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>nieprawidłowa wysokość bitmapy</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>nieprawidłowy rozmiar bitmapy</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>nieprawidłowa liczba płaszczyzn bitmapy</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>nieprawidłowa liczba bitów na piksel bitmapy</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>kompresja bitmapy, której nie da się bezpiecznie odczytać</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>brak masek kolorów</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>jedna z masek kolorów jest pusta</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>paleta ma więcej kolorów niż możliwych wartości piksela</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>paleta bitmapy jest ucięta</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>dane pikseli nachodzą na nagłówek bitmapy</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>dane pikseli zaczynają się za końcem pliku</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>brakuje wierszy pikseli</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>plik kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>skompresowane piksele kończą się przedwcześnie</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>skompresowane piksele kończą się przed końcem obrazu</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>skompresowane piksele pomijają część pikseli</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>skompresowana seria wychodzi poza swój wiersz</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>skompresowany wiersz pozostawia nieustawione piksele</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>Nie pominięto żadnej klatki.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>Pominięto %1: koder nie nadążał.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n klatkę</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 o wymiarach %2 × %3 px, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n klatka</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Zapisano animację.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt zakończył działanie bez zapisania tych światów i zachował ich kopie awaryjne.
Przywróć jedną, aby dalej z nią pracować, odrzuć kopie, których już nie potrzebujesz, albo zostaw je na później.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Świat</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Zostaw na później</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>uszkodzona: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Świat bez nazwy pliku</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>Odrzucić wybrane kopie awaryjne (%1)?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Odrzucona kopia zostanie usunięta i nie da się jej przywrócić.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>Nie można odrzucić</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>Nie można odrzucić kopii (%1)</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>brak wolnej nazwy</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>schowek nie odpowiedział</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>&amp;Kopiuj obszar</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Wy&amp;tnij obszar</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>&amp;Usuń obszar</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>Wkl&amp;ej obszar</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Wklej z pl&amp;iku...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>O&amp;bróć obszar</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>O&amp;dbij poziomo</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>Odbij pio&amp;nowo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>Nie można skopiować obszaru.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>Nie można wyciąć obszaru.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>W schowku nie ma obszaru.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Najpierw skopiuj obszar poleceniem Kopiuj obszar lub Wytnij obszar.</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>Obszar w schowku jest uszkodzony.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>Nie można wkleić obszaru.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Wklej z pliku</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>Nie można obrócić obszaru.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>Nie zachowano nic z przeszłości świata.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Zapisywanie powtórki...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 o wymiarach %2 × %3 px, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n klatka</numerusform>
            <numerusform>%n klatki</numerusform>
            <numerusform>%n klatek</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Zapisano powtórkę.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>Świat o wymiarach %1 × %2: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Pliki Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmapa (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Nowy świat</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>Wczytaj &amp;bitmapę</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Wczytaj do pierwszego planu</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Wczytaj do tła</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Zapisz i za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Zakończ bez zapisywania</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Powiększenie</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Pokaż okno &amp;rysowania</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Pokaż ustawienia &amp;grytu</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>Pokaż &amp;ustawienia</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>&amp;Dokładne ustawienia kolorów</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Nie można zapisać ustawień w %1: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(odzyskany z %1)</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(kopia)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Zapisz jako (Default.gryt należy do innego programu Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Zapisz jako (Default.gryt zawiera świat innego programu Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Wczytaj obraz do pierwszego planu</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Wczytaj obraz do tła</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>Nie można odczytać obrazu.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>Nie można wyświetlić strony pomocy.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Nie znaleziono programu, który mógłby ją wyświetlić.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>Ta strona nie istnieje.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>O programie Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt wer. %1 dla Linuksa</translation>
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
        <translation>Dokładne ustawienia kolorów</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Ustawienia grytu</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Gryt1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Gryt2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Zmień kolor 1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Zmień kolor 2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Zwykły gryt</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Realny gryt</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Pylisty gryt</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Wrzący gryt</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Magiczny gryt</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Własny gryt 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Własny gryt 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Dostosuj własny gryt1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Dostosuj własny gryt2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Własny gryt2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Własny gryt1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>G</translation>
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
        <translation>Stop:</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Góra&lt;-&gt;Dół</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Zwykły gryt</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Realny gryt</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Pylisty gryt</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Wrzący gryt</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Magiczny gryt</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Własny gryt1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Nowy świat</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>Dowolny</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szer.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wys.:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Szer. co najmniej 16, wys. co najmniej 24; najwyżej 32767 na bok i 16&#xa0;777&#xa0;216 komórek.</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>Auto-dziura</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Rysuj myszą</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Na wierzchu</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>Pokaż FPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Osobny wątek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>Gryt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Pióro:</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Gumka:</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>Krok &amp;wstecz</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>Oś c&amp;zasu</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Zapisz powtó&amp;rkę...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animacje (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Zapisz powtórkę</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroki</numerusform>
            <numerusform>%n kroków</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1, %2 temu</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Oś czasu wyłączona</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nic nie zachowano</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>Zachowano: %1, %2</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>O tym świecie</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Tytuł</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>T&amp;ekst</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>Nie można zachować kopii awaryjnej</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>Nie można zachować poprzedniej wersji</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>Świat zachowano w folderze kopii awaryjnych</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Nie można otworzyć</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>Ś&amp;wiat</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Krok</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;nów</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>W&amp;yczyść świat</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>&amp;Usuń cały gryt</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Najszybciej</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>No&amp;rmalnie</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>Zapisz o&amp;braz...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>Nagraj &amp;animację...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>Poprzednie w&amp;ersje...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>&amp;O tym świecie...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Obrazy (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>Obrazy można zapisywać jako .png, .bmp, .jpg lub .jpeg.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Nie można zapisać</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animacje (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Nagraj animację</translation>
    </message>
</context>
</TS>
