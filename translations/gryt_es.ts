<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Uso: gryt [MUNDO.gryt]
Pinta con granos que caen y míralos fluir.

Con un archivo de mundo, Gryt lo abre; sin él, muestra el mundo sin título
que guardó al cerrarse la última vez (o uno nuevo).

  --help     Muestra este texto.
  --version  Muestra la versión.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dibujar</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Mano alzada</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>Rectángulo relle&amp;no</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>Rell&amp;enar</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>Lápiz más &amp;grande</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>Lápiz más pe&amp;queño</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>Cancelar forma</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>&amp;Mundos de ejemplo</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Archivos de Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>el archivo de bloqueo no deja de cambiar</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>no se pudo leer (%1), así que no se sobrescribe</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Gryt.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 no entendió su línea de comandos.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 no encontró el archivo.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 no encontró ningún programa para mostrarlo.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 no pudo mostrarlo.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 fue terminado por la señal %2.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>supera los %1 reservados para versiones anteriores</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>No se conserva ninguna versión anterior de archivos de mundo.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Versiones conservadas de archivos de mundo, cada una copiada antes de que un guardado la reemplazara. La que elijas se abre como un mundo sin título.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>No se conserva ninguna versión anterior de %1.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Versiones conservadas de %1, cada una copiada antes de que un guardado la reemplazara. La que elijas se abre como un mundo sin título.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Archivo de mundo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>no se puede reemplazar</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>no se puede escribir en la carpeta (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>no hay ningún archivo abierto</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>solo se puede escribir</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>no hay ningún hilo para escribirlo</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>no es un archivo de mundo</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>tamaño de mundo no válido %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>número de granos no válido</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>longitud de texto no válida</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>no hay ningún archivo de mundo abierto</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>no hay ningún mundo que guardar</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>mundo demasiado grande para un archivo de mundo</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>no hay memoria para las celdas del mundo</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>no son datos de región</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>los datos de región terminan antes de tiempo</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>los datos de región tienen bytes después de las celdas</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>tamaño de región no válido %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>el mundo cambió de tamaño</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>estado guardado dañado</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>no se conserva nada</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>no es un archivo BMP</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>la cabecera del mapa de bits está truncada</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>tipo de cabecera de mapa de bits desconocido</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>ancho de mapa de bits no válido</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>alto de mapa de bits no válido</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>tamaño de mapa de bits no válido</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>número de planos de mapa de bits no válido</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>tamaño de píxel de mapa de bits no válido</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>compresión de mapa de bits que no se puede leer con seguridad</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>faltan las máscaras de color</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>una máscara de color está vacía</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>más colores de paleta que valores de píxel</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>la paleta del mapa de bits está truncada</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>los datos de píxeles se solapan con la cabecera del mapa de bits</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>los datos de píxeles empiezan después del final del archivo</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>faltan filas de píxeles</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>los píxeles comprimidos terminan antes de tiempo</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>los píxeles comprimidos terminan antes que la imagen</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>los píxeles comprimidos omiten algunos píxeles</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>una secuencia comprimida se sale de su fila</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>una fila comprimida deja píxeles sin definir</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>No se descartó ningún fotograma.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1: el codificador no daba abasto.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>Se descartó %n fotograma</numerusform>
            <numerusform>Se descartaron %n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 por %3 píxeles, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Animación guardada.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt se cerró sin guardar estos mundos, pero conservó copias de ellos.
Restaura uno para seguir con él, descarta las copias que ya no necesites o consérvalas para más tarde.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>dañada: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Un mundo sin nombre de archivo</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>¿Descartar %1 copias de recuperación?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Una copia descartada se borra y no se puede restaurar.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>No se puede descartar</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>No se pueden descartar %1 copias</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>no hay ningún nombre libre</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>el portapapeles no respondió</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar to&amp;do</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>&amp;Copiar región</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Cor&amp;tar región</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>&amp;Borrar región</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>&amp;Pegar región</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Pegar desde &amp;archivo...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>G&amp;irar región</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>No se puede copiar la región.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>No se puede cortar la región.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>El portapapeles no contiene ninguna región.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Copia primero una región con «Copiar región» o «Cortar región».</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>El portapapeles contiene una región dañada.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>No se puede pegar la región.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Pegar desde archivo</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>No se puede girar la región.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>No se conserva nada del pasado del mundo.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Guardando la repetición...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar repetición</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 por %3 píxeles, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n fotograma</numerusform>
            <numerusform>%n fotogramas</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Repetición guardada.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 por %2 celdas: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Archivo de Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Nuevo mundo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>Cargar mapa de &amp;bits</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Cargar en primer plano</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Cargar en el fondo</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Ver herramienta de &amp;dibujo</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Ver ventana de ajustes de &amp;grano</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>Ver ventana de &amp;ajustes</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>Ajuste preciso de c&amp;olor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Gryt</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>No se pueden guardar los ajustes en %1: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>(recuperado de %1)</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>(copia)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Guardar como (Default.gryt pertenece a otro Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Guardar como (Default.gryt contiene el mundo de otro Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Cargar imagen en primer plano</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Cargar imagen en el fondo</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>No se puede leer la imagen.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>No se puede mostrar la página de ayuda.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>No se encontró ningún programa para mostrarla.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>La página no existe.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>Acerca de Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt ver. %1 para Linux</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Precise color setting</source>
        <translation>Ajuste preciso de color</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Ajustes de grano</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Grano 1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Grano 2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Elegir color 1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Elegir color 2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grano normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grano real</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grano de polvo</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grano hirviente</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grano mágico</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Grano propio 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Grano propio 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Editar grano propio 1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Editar grano propio 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Grano propio 2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Grano propio 1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Arr.:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izq.:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Der.:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Boca abajo</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grano normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grano real</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grano de polvo</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grano hirviente</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grano mágico</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Grano propio 1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Nuevo mundo</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Elegir tamaño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>A medida</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Mínimo 16 de ancho y 24 de alto; máximo 32767 por lado y 16.777.216 celdas.</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>Abrir hueco</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Activar dibujo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Veloc.:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Fijar encima</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>Ver FPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Usar hilo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Lápiz:</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Goma:</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>Paso a&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>&amp;Línea de tiempo</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Guardar r&amp;epetición...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animaciones (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar repetición</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>Hace %1, %2</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Línea de tiempo desactivada</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nada conservado</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>Conservado: %1, %2</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>Acerca de este mundo</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>Te&amp;xto</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>No se puede hacer una copia de recuperación</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>No se puede conservar la versión anterior</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>El mundo se guardó en la carpeta de recuperación</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>&amp;Mundo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Paso &amp;adelante</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>&amp;Vaciar mundo</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>Quitar &amp;granos</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>Velo&amp;cidad</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>&amp;Máxima</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>Grabar a&amp;nimación...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>Ver&amp;siones anteriores...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>Acerca de este &amp;mundo...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>Las imágenes se guardan como .png, .bmp, .jpg o .jpeg.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animaciones (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Grabar animación</translation>
    </message>
</context>
</TS>
