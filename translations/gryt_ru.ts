<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Использование: gryt [МИР.gryt]
Рисуйте падающим гритом и смотрите, как он течёт.

Если указан файл мира, Gryt откроет его; если нет, покажет мир без имени,
сохранённый при последнем закрытии (или новый мир).

  --help     Показать эту справку.
  --version  Вывести номер версии.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Рисование</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;От руки</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Линия</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Прямоугольник</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>&amp;Закрашенный прямоугольник</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>Зал&amp;ивка</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>В&amp;ыделение</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>&amp;Увеличить перо</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>У&amp;меньшить перо</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>Отменить фигуру</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>&amp;Примеры миров</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Файлы Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>файл блокировки постоянно меняется</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>его не удалось прочитать (%1), поэтому он не будет перезаписан</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>Язык сменится при следующем запуске Gryt.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Применится при следующем запуске</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>Программа %1 не поняла свою командную строку.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>Программа %1 не нашла файл.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>Программа %1 не нашла, чем открыть файл.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>Программа %1 не смогла показать файл.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>Программа %1 завершилась с кодом %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>Программа %1 была прервана сигналом %2.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>больше %1, отведённых под предыдущие версии</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>не удаётся создать папку</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Предыдущие версии</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>Предыдущих версий файлов миров нет.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Предыдущие версии файлов миров: каждая сохранена перед тем, как файл был перезаписан. Версия откроется как мир без имени.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>Предыдущих версий файла %1 нет.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Предыдущие версии файла %1: каждая сохранена перед тем, как файл был перезаписан. Версия откроется как мир без имени.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Файл мира</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>не удаётся создать</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>не удаётся записать</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>не удаётся заменить</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>запись в папку невозможна (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>файл не открыт</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>возможна только запись</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>не удаётся запустить поток записи</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>файл преждевременно заканчивается</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>это не файл мира</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>неверный размер мира %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>неверное количество грита</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>неверная длина текста</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>файл мира не открыт</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>нет мира для сохранения</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>мир слишком велик для файла мира</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>не удаётся выделить память под клетки мира</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>это не данные области</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>данные области преждевременно заканчиваются</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>в данных области есть лишние байты после клеток</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>неверный размер области %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>размер мира изменился</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>сохранённое состояние повреждено</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>ничего не сохранено</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>это не файл BMP</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>заголовок BMP обрезан</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>неизвестный тип заголовка BMP</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>неверная ширина изображения BMP</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>неверная высота изображения BMP</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>неверный размер изображения BMP</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>неверное число плоскостей в BMP</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>неверное число бит на пиксель в BMP</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>сжатие BMP, которое нельзя безопасно прочитать</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>отсутствуют цветовые маски</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>одна из цветовых масок пуста</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>в палитре больше цветов, чем значений пикселя</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>палитра BMP обрезана</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>данные пикселей перекрывают заголовок BMP</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>данные пикселей начинаются за концом файла</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>не хватает строк пикселей</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>файл преждевременно заканчивается</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>сжатые пиксели преждевременно заканчиваются</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>сжатые пиксели заканчиваются раньше изображения</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>сжатые пиксели пропускают часть пикселей</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>сжатая серия выходит за пределы своей строки</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>в сжатой строке остались незаданные пиксели</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>Пропущенных кадров нет.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1: кодировщик не успевал.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>Пропущен %n кадр</numerusform>
            <numerusform>Пропущено %n кадра</numerusform>
            <numerusform>Пропущено %n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 размером %2 × %3 пикс., %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Анимация сохранена.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удалось сохранить</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt завершил работу, не сохранив эти миры, но оставил их копии.
Восстановите копию, чтобы продолжить работу с миром, удалите ненужные копии или оставьте их на потом.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Мир</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Позже</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>повреждена: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Мир без имени файла</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>Удалить копии для восстановления (%1)?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Удалённую копию нельзя будет восстановить.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>Не удалось удалить копии (%1)</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>нет свободного имени</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>буфер обмена не ответил</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>&amp;Копировать область</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Вы&amp;резать область</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>Уд&amp;алить область</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>Вс&amp;тавить область</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Вставить из &amp;файла...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>Пов&amp;ернуть область</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Отразить слева &amp;направо</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>Отразить &amp;сверху вниз</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>Не удалось скопировать область.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>Не удалось вырезать область.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>В буфере обмена нет области.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Сначала скопируйте область командой «Копировать область» или «Вырезать область».</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>В буфере обмена повреждённая область.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>Не удалось вставить область.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Вставить из файла</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>Не удалось повернуть область.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>От прошлого мира ничего не сохранилось.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Сохранение повтора...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Сохранить повтор</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 размером %2 × %3 пикс., %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n кадр</numerusform>
            <numerusform>%n кадра</numerusform>
            <numerusform>%n кадров</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Повтор сохранён.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удалось сохранить</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 × %2 клеток: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Файлы Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Новый мир</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>Загрузить &amp;изображение</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Загрузить на передний план</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Загрузить на фон</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Сохранить и в&amp;ыйти</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Окно &amp;рисования</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Окно настроек &amp;грита</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>Окно &amp;настроек</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>Точная настройка &amp;цвета</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Не удалось сохранить настройки в %1: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАПИСЬ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(восстановлен из %1)</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(копия)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Сохранить как (Default.gryt занят другим запущенным Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Сохранить как (в Default.gryt сохранён мир другого Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Загрузить изображение на передний план</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Загрузить изображение на фон</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>Не удалось показать страницу справки.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Не найдена программа для её просмотра.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>Страница отсутствует.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>О программе Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt версии %1 для Linux</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Precise color setting</source>
        <translation>Точная настройка цвета</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Настройки грита</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Грит 1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Грит 2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Цвет 1...</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Цвет 2...</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Обычный грит</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Реальный грит</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Пыльный грит</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Кипящий грит</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Волшебный грит</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Свой грит 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Свой грит 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Настроить свой грит 1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Настроить свой грит 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Свой грит 2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Свой грит 1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Вокруг:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>Г</translation>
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
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Верх&lt;-&gt;низ</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Обычный грит</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Реальный грит</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Пыльный грит</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Кипящий грит</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Волшебный грит</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Свой грит 1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Новый мир</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Выбор размера</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>Свой размер</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Шир.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Выс.:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Ширина должна быть не меньше 16, высота не меньше 24, каждая сторона не больше 32767, а всего не больше 16 777 216 клеток.</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>Авто-люк</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скор.:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх окон</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>Показ FPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Отд. поток</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>фон</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>грит</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>Шаг &amp;назад</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>Ш&amp;кала времени</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Сохранить пов&amp;тор...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Анимации (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Сохранить повтор</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n шаг</numerusform>
            <numerusform>%n шага</numerusform>
            <numerusform>%n шагов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1, %2 назад</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Шкала времени выключена</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Ничего не сохранено</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>Сохранено: %1, %2</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>Об этом мире</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Название</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>&amp;Текст</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>Не удалось сохранить копию для восстановления</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>Не удалось сохранить предыдущую версию</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>Мир сохранён в папке копий для восстановления</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Не удалось открыть</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Мир</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Шаг</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>О&amp;чистить мир</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>Убрать &amp;грит</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Скорость</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>Самая &amp;быстрая</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>Б&amp;ыстрая</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычная</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Медленная</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>Сохранить &amp;изображение...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>&amp;Записать анимацию...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>П&amp;редыдущие версии...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>Об &amp;этом мире...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Изображения (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>Изображения сохраняются в форматах .png, .bmp, .jpg и .jpeg.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Анимации (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Записать анимацию</translation>
    </message>
</context>
</TS>
