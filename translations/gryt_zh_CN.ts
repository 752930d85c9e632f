<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：gryt [世界文件.gryt]
用落下的颗粒作画，看它们流动。

给出世界文件时，Gryt 打开该文件；未给出时，显示上次关闭时
保留的无标题世界（或一个新世界）。

  --help     显示此说明。
  --version  显示版本号。
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>绘图(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>手绘(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>直线(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>矩形(&amp;R)</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>实心矩形(&amp;D)</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>填充(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>选择(&amp;S)</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>加大画笔(&amp;G)</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>缩小画笔(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>取消绘制形状</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>示例世界(&amp;E)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Gryt 文件 (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>锁文件不断变化</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>无法读取该文件（%1），因此不会覆盖它</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>重新启动 Gryt 后语言才会切换。</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>下次启动时生效</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 无法理解它的命令行。</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 找不到该文件。</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 找不到可以显示它的程序。</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 无法显示它。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 已退出，状态码为 %2。</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 被信号 %2 终止。</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>超过了为旧版本预留的 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>旧版本</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>没有保留任何世界文件的旧版本。</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>这些是保留下来的世界文件旧版本，每一个都是在保存覆盖文件之前留下的。打开的版本将作为无标题世界打开。</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>没有保留 %1 的旧版本。</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>这些是保留下来的 %1 的旧版本，每一个都是在保存覆盖文件之前留下的。打开的版本将作为无标题世界打开。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>世界文件</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>无法替换</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>文件夹不可写入（%1）</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>没有打开的文件</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>只能写入</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>无法启动写入线程</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>文件提前结束</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>不是世界文件</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>世界大小 %1 无效</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>颗粒数量无效</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>文本长度无效</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>没有打开的世界文件</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>没有可保存的世界</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>世界过大，无法存入世界文件</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>无法为世界的格子分配内存</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>不是区域数据</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>区域数据提前结束</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>区域数据在格子之后还有多余字节</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>区域大小 %1 无效</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>世界大小已改变</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>保存的状态已损坏</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>未保留任何内容</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>不是 BMP 文件</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>位图文件头不完整</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>未知的位图文件头类型</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>位图宽度无效</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>位图高度无效</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>位图大小无效</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>位图平面数无效</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>位图每像素位数无效</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>位图的压缩方式无法安全读取</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>缺少颜色掩码</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>有一个颜色掩码为空</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>调色板颜色数多于像素值的个数</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>位图调色板不完整</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>像素数据与位图文件头重叠</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>像素数据的起始位置超出了文件末尾</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>缺少像素行</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>文件提前结束</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>压缩像素数据提前结束</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>压缩像素数据在图像结束前就已结束</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>压缩像素数据跳过了部分像素</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>压缩游程超出了所在行</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>压缩行中有未设置的像素</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>没有丢帧。</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>丢弃了 %1：编码器跟不上。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1，%2×%3 像素，%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>动画已保存。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>无法保存</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt 上次结束时没有保存这些世界，但保留了它们的副本。
恢复其中一个即可继续使用；不再需要的副本可以丢弃，也可以留待以后处理。</translation>
    </message>
    <message>
        <source>World</source>
        <translation>世界</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>复制时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>丢弃(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>稍后(&amp;L)</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>已损坏：</translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>没有文件名的世界</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>要丢弃 %1 个恢复副本吗？</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>丢弃的副本将被删除，无法再恢复。</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>无法丢弃</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>无法丢弃 %1 个副本</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>没有可用的文件名</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>剪贴板没有响应</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>复制区域(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>剪切区域(&amp;T)</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>删除区域(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>粘贴区域(&amp;P)</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>从文件粘贴(&amp;O)...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>旋转区域(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>左右镜像(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>上下镜像(&amp;B)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>无法复制区域。</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>无法剪切区域。</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>剪贴板中没有区域。</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>请先用“复制区域”或“剪切区域”复制一个区域。</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>剪贴板中的区域已损坏。</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>无法粘贴区域。</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>从文件粘贴</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>无法旋转区域。</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>没有保留该世界过去的任何状态。</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>正在保存回放...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>保存回放</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1，%2×%3 像素，%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n 帧</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>回放已保存。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>无法保存</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1×%2 个格子：%3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Gryt 文件 (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>新建世界(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>载入位图(&amp;B)</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>载入到前景</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>载入到背景</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>另存为(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>保存并退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>不保存并退出</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>缩放(&amp;Z)</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>显示绘图工具(&amp;T)</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>显示颗粒设置窗口(&amp;S)</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>显示设置窗口(&amp;A)</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>精确颜色设置(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>帮助目录</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>（恢复自 %1）</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>（副本）</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>另存为（Default.gryt 属于另一个 Gryt）</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>另存为（Default.gryt 中是另一个 Gryt 的世界）</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>载入图片到前景</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>载入图片到背景</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>无法读取图片。</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>无法显示帮助页面。</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>找不到可以显示它的程序。</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>该页面不存在。</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>关于 Gryt</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt %1 版（Linux）</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Precise color setting</source>
        <translation>精确颜色设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>颗粒设置</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>颗粒1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>颗粒2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>更改颜色1</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>更改颜色2</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>普通颗粒</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>真实颗粒</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>粉尘颗粒</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>沸腾颗粒</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>魔法颗粒</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>用户颗粒 1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>用户颗粒 2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>自定义用户颗粒1</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>自定义用户颗粒2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>用户颗粒2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>用户颗粒1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>粒</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>停：</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>上下颠倒</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>普通颗粒</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>真实颗粒</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>粉尘颗粒</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>沸腾颗粒</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>魔法颗粒</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>用户颗粒1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>新建世界</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>选择大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Free size</source>
        <translation>自定义大小</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>大小须至少宽 16、高 24，每边最多 32767，总共不超过 16,777,216 个格子。</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>自动打开洞口</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>允许绘图</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>显示 FPS</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>使用线程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>墙</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>颗粒</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>画笔：</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>橡皮：</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>后退一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>时间线(&amp;T)</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>保存回放(&amp;L)...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>动画 (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>保存回放</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1，%2前</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>时间线已关闭</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>未保留任何内容</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>已保留 %1，%2</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>关于此世界</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>标题(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>正文(&amp;E)</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>无法保留恢复副本</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>无法保留旧版本</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>世界已保存在恢复文件夹中</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>无法打开</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>世界(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>前进一步(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>清空世界(&amp;C)</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>移除颗粒(&amp;G)</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>速度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>最快(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>快(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>正常(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>慢(&amp;S)</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>保存图片(&amp;V)...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>录制动画(&amp;O)...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>旧版本(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>关于此世界(&amp;A)...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>图片 (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>图片只能保存为 .png、.bmp、.jpg 或 .jpeg 格式。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>动画 (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>录制动画</translation>
    </message>
</context>
</TS>
