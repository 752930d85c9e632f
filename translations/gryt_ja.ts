<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>使い方: gryt [WORLD.gryt]
落ちてくる粒で絵を描き、流れるようすを眺めるプログラムです。

ワールドファイルを指定すると、Gryt はそれを開きます。指定しないと、
前回閉じたときに残した無題のワールド（なければ新しいワールド）を
表示します。

  --help     このテキストを表示します。
  --version  バージョンを表示します。
</translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation>描画(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>フリーハンド(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>直線(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>四角形(&amp;R)</translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation>塗りつぶし四角形(&amp;D)</translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation>塗りつぶし(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation>ペンを大きく(&amp;G)</translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation>ペンを小さく(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation>図形をキャンセル</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation>サンプルワールド(&amp;E)</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Gryt files (*.gryt)</source>
        <translation>Gryt ファイル (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation>ロックファイルが変わり続けています</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation>読み込めなかったため（%1）、上書きしません</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation>言語は次に Gryt を起動したときに切り替わります。</translation>
    </message>
    <message>
        <source>Applies at the next start</source>
        <translation>次回の起動時に反映</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation>%1 がコマンドラインを解釈できませんでした。</translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation>%1 がファイルを見つけられませんでした。</translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation>%1 が表示に使うプログラムを見つけられませんでした。</translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation>%1 では表示できませんでした。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 が終了ステータス %2 で終了しました。</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation>%1 はシグナル %2 で強制終了されました。</translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation>以前のバージョンに使える容量 %1 を超えています</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>フォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation>以前のバージョン</translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation>ワールドファイルの以前のバージョンは保存されていません。</translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>保存で上書きされる前に残しておいた、ワールドファイルの以前のバージョンです。開くと無題のワールドになります。</translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation>%1 の以前のバージョンは保存されていません。</translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation>保存で上書きされる前に残しておいた、%1 の以前のバージョンです。開くと無題のワールドになります。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>World file</source>
        <translation>ワールドファイル</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>cannot create</source>
        <translation>作成できません</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>cannot replace</source>
        <translation>置き換えられません</translation>
    </message>
    <message>
        <source>the folder cannot be written (%1)</source>
        <translation>フォルダーに書き込めません（%1）</translation>
    </message>
    <message>
        <source>no file open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>only writing is possible</source>
        <translation>書き込みしかできません</translation>
    </message>
    <message>
        <source>no thread to write it</source>
        <translation>書き込み用のスレッドを起動できません</translation>
    </message>
    <message>
        <source>file ends early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>not a world file</source>
        <translation>ワールドファイルではありません</translation>
    </message>
    <message>
        <source>bad world size %1</source>
        <translation>ワールドのサイズ %1 が不正です</translation>
    </message>
    <message>
        <source>bad grain count</source>
        <translation>粒の数が不正です</translation>
    </message>
    <message>
        <source>bad text length</source>
        <translation>テキストの長さが不正です</translation>
    </message>
    <message>
        <source>no world file open</source>
        <translation>ワールドファイルが開かれていません</translation>
    </message>
    <message>
        <source>no world to save</source>
        <translation>保存するワールドがありません</translation>
    </message>
    <message>
        <source>world too large for a world file</source>
        <translation>ワールドが大きすぎてワールドファイルに収まりません</translation>
    </message>
    <message>
        <source>cannot make room for the world&apos;s cells</source>
        <translation>ワールドのセル用のメモリを確保できません</translation>
    </message>
    <message>
        <source>not region data</source>
        <translation>範囲のデータではありません</translation>
    </message>
    <message>
        <source>region data ends early</source>
        <translation>範囲のデータが途中で終わっています</translation>
    </message>
    <message>
        <source>region data has bytes after the cells</source>
        <translation>範囲のデータのセルの後ろに余分なバイトがあります</translation>
    </message>
    <message>
        <source>bad region size %1</source>
        <translation>範囲のサイズ %1 が不正です</translation>
    </message>
    <message>
        <source>the world changed size</source>
        <translation>ワールドのサイズが変わりました</translation>
    </message>
    <message>
        <source>damaged keyframe</source>
        <translation>記録された状態が壊れています</translation>
    </message>
    <message>
        <source>nothing kept</source>
        <translation>何も記録されていません</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>BMP ファイルではありません</translation>
    </message>
    <message>
        <source>the bitmap header is cut short</source>
        <translation>ビットマップのヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>unknown kind of bitmap header</source>
        <translation>ビットマップのヘッダーの種類が不明です</translation>
    </message>
    <message>
        <source>bad bitmap width</source>
        <translation>ビットマップの幅が不正です</translation>
    </message>
    <message>
        <source>bad bitmap height</source>
        <translation>ビットマップの高さが不正です</translation>
    </message>
    <message>
        <source>bad bitmap size</source>
        <translation>ビットマップのサイズが不正です</translation>
    </message>
    <message>
        <source>bad bitmap plane count</source>
        <translation>ビットマップのプレーン数が不正です</translation>
    </message>
    <message>
        <source>bad bitmap pixel size</source>
        <translation>ビットマップのピクセルあたりのビット数が不正です</translation>
    </message>
    <message>
        <source>bitmap compression that cannot be read safely</source>
        <translation>ビットマップの圧縮形式を安全に読み込めません</translation>
    </message>
    <message>
        <source>the colour masks are missing</source>
        <translation>色マスクがありません</translation>
    </message>
    <message>
        <source>a colour mask is empty</source>
        <translation>色マスクの一つが空です</translation>
    </message>
    <message>
        <source>more palette colours than pixel values</source>
        <translation>パレットの色数がピクセル値の数より多くなっています</translation>
    </message>
    <message>
        <source>the bitmap palette is cut short</source>
        <translation>ビットマップのパレットが途中で切れています</translation>
    </message>
    <message>
        <source>the pixel data overlaps the bitmap header</source>
        <translation>ピクセルデータがビットマップのヘッダーと重なっています</translation>
    </message>
    <message>
        <source>the pixel data starts past the end of the file</source>
        <translation>ピクセルデータの開始位置がファイルの終わりより後ろにあります</translation>
    </message>
    <message>
        <source>pixel rows are missing</source>
        <translation>ピクセルの行が足りません</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>the compressed pixels end early</source>
        <translation>圧縮されたピクセルが途中で終わっています</translation>
    </message>
    <message>
        <source>the compressed pixels end before the picture does</source>
        <translation>圧縮されたピクセルが画像の終わりより前で終わっています</translation>
    </message>
    <message>
        <source>the compressed pixels skip some pixels</source>
        <translation>圧縮されたピクセルが一部のピクセルを飛ばしています</translation>
    </message>
    <message>
        <source>a compressed run leaves its row</source>
        <translation>圧縮されたランが行からはみ出しています</translation>
    </message>
    <message>
        <source>a compressed row leaves pixels unset</source>
        <translation>圧縮された行に値のないピクセルが残っています</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation>抜け落ちたフレームはありません。</translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation>%1が抜け落ちました（エンコードが追いつきませんでした）。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation>
            <numerusform>%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1、%2 × %3 ピクセル、%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation>アニメーションを保存しました。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation>Gryt は次のワールドを保存せずに終了したため、復元用コピーを残しました。
続きを遊ぶには「復元」を、いらないコピーには「破棄」を選んでください。「後で」を選ぶと次回まで残しておきます。</translation>
    </message>
    <message>
        <source>World</source>
        <translation>ワールド</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピー日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>後で(&amp;L)</translation>
    </message>
    <message>
        <source>damaged: </source>
        <extracomment>Shown in the Size column, before the reason the copy cannot be read.</extracomment>
        <translation>破損: </translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation>ファイル名のないワールド</translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation>復元用コピー %1 個を破棄しますか？</translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation>破棄したコピーは削除され、復元できなくなります。</translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation>破棄できません</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation>%1 個のコピーを破棄できません</translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>使える名前がありません</translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation>クリップボードが応答しませんでした</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation>範囲をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation>範囲を切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation>範囲を削除(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation>範囲を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation>ファイルから貼り付け(&amp;O)...</translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation>範囲を回転(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation>左右反転(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation>上下反転(&amp;B)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation>範囲をコピーできません。</translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation>範囲を切り取れません。</translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation>クリップボードに範囲がありません。</translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation>先に「範囲をコピー」か「範囲を切り取り」で範囲をコピーしてください。</translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation>クリップボードの範囲が壊れています。</translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation>範囲を貼り付けできません。</translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation>ファイルから貼り付け</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation>範囲を回転できません。</translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation>ワールドの過去は何も記録されていません。</translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation>リプレイを保存しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>リプレイを保存</translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation>%1、%2 × %3 ピクセル、%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n フレーム</numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation>リプレイを保存しました。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation>%1 × %2 セル: %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation>Gryt ファイル (*.gryt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation>新規作成(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation>ビットマップを読み込む(&amp;B)</translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation>前景に読み込む</translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation>背景に読み込む</translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation>名前を付けて保存(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation>保存して終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>Real size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation>描画ツールを表示(&amp;T)</translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation>粒の設定ウィンドウを表示(&amp;S)</translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation>設定ウィンドウを表示(&amp;A)</translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation>詳細な色設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation>FPS:%1</translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation>（%1 から復元）</translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation>（コピー）</translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation>名前を付けて保存（Default.gryt は別の Gryt が使用中です）</translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation>名前を付けて保存（Default.gryt には別の Gryt のワールドが入っています）</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation>画像を前景に読み込む</translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation>画像を背景に読み込む</translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation>画像を読み込めません。</translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation>ヘルプページを表示できません。</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>表示するためのプログラムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation>ページが見つかりません。</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation>Gryt について</translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation>Gryt バージョン %1（Linux 版）</translation>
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
        <translation>詳細な色設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation>粒の設定</translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation>粒1</translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation>粒2</translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation>色1を変更</translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation>色2を変更</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>ふつうの粒</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>リアルな粒</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>ほこりっぽい粒</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>沸騰する粒</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>魔法の粒</translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation>ユーザー粒1</translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation>ユーザー粒2</translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation>ユーザー粒1をカスタマイズ</translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation>ユーザー粒2をカスタマイズ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation>ユーザー粒2</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>ユーザー粒1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>One letter for the grain itself, between the check boxes of its four neighbours.</extracomment>
        <translation>粒</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>停止:</translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation>ふつうの粒</translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation>リアルな粒</translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation>ほこりっぽい粒</translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation>沸騰する粒</translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation>魔法の粒</translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation>ユーザー粒1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Select size</source>
        <translation>サイズを選択</translation>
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
        <translation>自由なサイズ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation>サイズは幅 16 以上、高さ 24 以上、一辺 32767 以下、合計 16,777,216 セル以下にしてください。</translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation>穴を自動開閉</translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation>描画を許可</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation>FPS を表示</translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation>スレッドを使用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>BG</source>
        <extracomment>Background: a button about 40 pixels wide, beside &quot;Wall&quot; and &quot;Gryt&quot;.</extracomment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation>粒</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>ペン:</translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation>消去:</translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation>1ステップ戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>タイムライン(&amp;T)</translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation>リプレイを保存(&amp;L)...</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>アニメーション (*.gif)</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>リプレイを保存</translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n ステップ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation>%1、%2前</translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation>タイムラインはオフ</translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation>%1、%2を記録</translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation>このワールドについて</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>タイトル(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation>テキスト(&amp;E)</translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation>復元用コピーを保存できません</translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation>以前のバージョンを保存できません</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation>ワールドを復元用フォルダーに保存しました</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>開けません</translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation>ワールド(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>1ステップ進む(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation>ワールドをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation>粒をすべて取り除く(&amp;G)</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>速度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation>最速(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation>速い(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>ふつう(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>遅い(&amp;S)</translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation>画像を保存(&amp;V)...</translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation>アニメーションを録画(&amp;O)...</translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation>以前のバージョン(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation>このワールドについて(&amp;A)...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation>画像 (*.png *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation>画像は .png、.bmp、.jpg、.jpeg のいずれかの形式で保存できます。</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation>アニメーション (*.gif)</translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation>アニメーションを録画</translation>
    </message>
</context>
</TS>
