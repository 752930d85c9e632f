<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
Pinte com grãos que caem e veja-os escorrer.

Com um arquivo de mundo, o Gryt abre esse arquivo; sem ele, mostra o mundo
sem título guardado ao ser fechado da última vez (ou um mundo novo).

  --help     Mostra este texto.
  --version  Mostra a versão.
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Desenhar</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Mão livre</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linha</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Retângulo</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>Retângulo preenchi&amp;do</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>&amp;Preencher</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selecionar</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>Lápis m&amp;aior</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>Lápis me&amp;nor</translation>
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
        <translation>Mundos de &amp;exemplo</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Arquivos Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>o arquivo de bloqueio não para de mudar</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>não foi possível lê-lo (%1), por isso ele não será sobrescrito</translation>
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
        <translation>O novo idioma vale a partir da próxima vez que o Gryt for iniciado.</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>Vale a partir do próximo início</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 não entendeu a linha de comando recebida.</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 não encontrou o arquivo.</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 não encontrou nenhum programa para mostrá-la.</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 não conseguiu mostrá-la.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminou com o código de saída %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 foi encerrado pelo sinal %2.</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>maior que os %1 reservados para versões anteriores</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>Versões anteriores</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>Não há nenhuma versão anterior de arquivos de mundo guardada.</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Estas são as versões guardadas de arquivos de mundo, cada uma feita antes de o arquivo ser substituído ao salvar. A versão escolhida abre como um mundo sem título.</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>Não há nenhuma versão anterior de %1 guardada.</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>Estas são as versões guardadas de %1, cada uma feita antes de o arquivo ser substituído ao salvar. A versão escolhida abre como um mundo sem título.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo em</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>Arquivo do mundo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>não foi possível criar</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>não foi possível gravar</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>não foi possível substituir</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>não é possível gravar na pasta (%1)</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>nenhum arquivo aberto</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>só é possível gravar</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>nenhuma thread para gravá-lo</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>o arquivo termina antes do esperado</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>arquivo grande demais</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>não é um arquivo de mundo</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>tamanho de mundo inválido %1</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>número de grãos inválido</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>comprimento de texto inválido</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>nenhum arquivo de mundo aberto</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>nenhum mundo para salvar</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>mundo grande demais para um arquivo de mundo</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>sem memória para as células do mundo</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>não são dados de região</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>os dados de região terminam antes do esperado</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>os dados de região têm bytes depois das células</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>tamanho de região inválido %1</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>o mundo mudou de tamanho</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>estado salvo danificado</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>nada guardado</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>não é um arquivo BMP</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>o cabeçalho do bitmap está incompleto</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>tipo desconhecido de cabeçalho de bitmap</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>largura de bitmap inválida</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>altura de bitmap inválida</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>tamanho de bitmap inválido</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>número de planos do bitmap inválido</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>tamanho de pixel do bitmap inválido</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>compressão de bitmap que não pode ser lida com segurança</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>faltam as máscaras de cor</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>uma máscara de cor está vazia</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>mais cores na paleta do que valores de pixel</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>a paleta do bitmap está incompleta</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>os dados de pixel se sobrepõem ao cabeçalho do bitmap</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>os dados de pixel começam depois do fim do arquivo</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>faltam linhas de pixels</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>o arquivo termina antes do esperado</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>os pixels comprimidos terminam antes do esperado</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>os pixels comprimidos terminam antes da imagem</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>os pixels comprimidos pulam alguns pixels</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>uma sequência comprimida sai da sua linha</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>uma linha comprimida deixa pixels sem valor</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>Nenhum quadro foi descartado.</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1: o codificador não conseguiu acompanhar.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n quadro foi descartado</numerusform>
            <numerusform>%n quadros foram descartados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 por %3 pixels, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n quadro</numerusform>
            <numerusform>%n quadros</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>Animação salva.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Não foi possível salvar</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>O Gryt foi encerrado sem salvar estes mundos e guardou cópias deles.
Restaure uma cópia para continuar de onde parou, descarte as que não forem mais necessárias ou guarde-as para depois.</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Mundo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado em</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>&amp;Mais tarde</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>danificada: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>Um mundo sem nome de arquivo</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>Descartar %1 cópias de recuperação?</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>Uma cópia descartada é excluída e não pode ser restaurada.</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>Não foi possível descartar</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>Não foi possível descartar %1 cópias</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>não há nenhum nome livre</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>a área de transferência não respondeu</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>&amp;Copiar região</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>Recor&amp;tar região</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>&amp;Excluir região</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>C&amp;olar região</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>Colar de arqu&amp;ivo...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>&amp;Girar região</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>Espelhar &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>Espelhar &amp;verticalmente</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>Não foi possível copiar a região.</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>Não foi possível recortar a região.</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>A área de transferência não contém nenhuma região.</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>Primeiro copie uma região com Copiar região ou Recortar região.</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>A área de transferência contém uma região danificada.</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>Não foi possível colar a região.</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>Colar de arquivo</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>Não foi possível girar a região.</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>Nada do passado do mundo está guardado.</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>Salvando o replay...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salvar replay</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1 de %2 por %3 pixels, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n quadro</numerusform>
            <numerusform>%n quadros</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>Replay salvo.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Não foi possível salvar</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 por %2 células: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Arquivo Gryt (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Não foi possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>&amp;Novo mundo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>Carregar &amp;bitmap</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>Carregar no primeiro plano</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>Carregar no fundo</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>Salvar e sa&amp;ir</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Sair sem salvar</translation>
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
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>Exibir &amp;ferramenta de desenho</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>Exibir janela de ajustes de &amp;grão</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>Exibir janela de &amp;ajustes</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>Ajuste &amp;preciso de cores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Não foi possível salvar os ajustes em %1: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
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
        <translation>(cópia)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>Salvar como (Default.gryt pertence a outro Gryt)</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>Salvar como (Default.gryt contém o mundo de outro Gryt)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>Carregar imagem no primeiro plano</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>Carregar imagem no fundo</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>Não foi possível mostrar a página de ajuda.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Nenhum programa para mostrá-la foi encontrado.</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>A página não existe.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>Sobre o Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt versão %1 para Linux</translation>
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
        <translation>Ajuste preciso de cores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>Ajustes de grão</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>Grão 1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>Grão 2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>Mudar cor 1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>Mudar cor 2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grão normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grão real</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grão de pó</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grão fervente</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grão mágico</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>Meu grão 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>Meu grão 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>Personalizar meu grão 1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>Personalizar meu grão 2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>Meu grão 2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Meu grão 1</translation>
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
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esq.:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Baixo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Dir.:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Fica:</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>Alto↔Baixo</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>Grão normal</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>Grão real</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>Grão de pó</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>Grão fervente</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>Grão mágico</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>Meu grão 1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>Novo mundo</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larg.:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alt.:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>Mínimo: 16 de largura e 24 de altura. Máximo: 32767 por lado e 16.777.216 células.</translation>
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
        <translation>Buraco auto</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>Ativar desenho</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Veloc.:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>Exibir FPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>Usar thread</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>BG</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>Grão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Lápis:</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>Apagar:</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>V&amp;oltar um passo</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>Linha do &amp;tempo</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>Salvar r&amp;eplay...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animações (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Salvar replay</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1, %2 atrás</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>Linha do tempo desligada</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>Nada guardado</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>%1, %2 guardados</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>Sobre este mundo</translation>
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
        <translation>Não foi possível guardar uma cópia de recuperação</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>Não foi possível guardar a versão anterior</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>O mundo foi guardado na pasta de recuperação</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Não foi possível abrir</translation>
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
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Avançar um passo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>&amp;Limpar mundo</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>Remover &amp;grãos</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>Velo&amp;cidade</translation>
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
        <translation>&amp;Salvar imagem...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>Gravar a&amp;nimação...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>&amp;Versões anteriores...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>Sobre este &amp;mundo...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>Imagens (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>As imagens são salvas como .png, .bmp, .jpg ou .jpeg.</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>Animações (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>Gravar animação</translation>
    </message>
</context>
</TS>
