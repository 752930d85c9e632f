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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawMenu</name>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fille&amp;d rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lar&amp;ger pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller pe&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel shape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <source>&amp;Example worlds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>the lock file keeps changing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read (%1), so it is not overwritten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when Gryt starts again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <source>%1 did not understand its command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not find the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found no program to show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was ended by signal %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviousVersions</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than the %1 kept for previous versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviousVersionsDialog</name>
    <message>
        <source>Previous versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No previous versions of world files are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions kept of world files, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No previous versions of %1 are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The versions kept of %1, each taken before a save replaced it. One opens as an untitled world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No frame was dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dropped: the encoder fell behind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frames were</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Animation saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>Gryt ended without saving these worlds, and kept copies of them.
Restore one to go on with it, discard the copies you no longer need, or keep them for later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A world without a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard %1 recovery copies?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A discarded copy is deleted and cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot discard %1 copies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryFolder</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionClipboard</name>
    <message>
        <source>the clipboard did not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste fr&amp;om file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;urn region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mirror left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror top to &amp;bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy the region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot cut the region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a region first with Copy region or Cut region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds a damaged region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste the region.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot turn the region.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReplaySaver</name>
    <message>
        <source>Nothing of the world&apos;s past is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the replay...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 by %3 pixels, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Replay saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDirectBitmap</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by %2 cells: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Gryt file (*.gryt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Btimap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load to forground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load to background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and e&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing &amp;tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View gryt &amp;setting window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View setting window(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise &amp;color setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recovered from %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as (Default.gryt belongs to another Gryt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as (Default.gryt holds another Gryt&apos;s world)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load picture to foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load picture to background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot show the help page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is missing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About gryt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gryt ver %1 for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmColor</name>
    <message>
        <source>Precise color setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmGrytSetting</name>
    <message>
        <source>Setting gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gryt1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gryt2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User gryt 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User gryt 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize user gryt1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize user gryt2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User gryt2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMoveSetting</name>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up&lt;-&gt;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusty gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User gryt1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>New gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size must be at least 16 wide and 24 high, at most 32767 a side and 16,777,216 cells.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSetting</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto open hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmTool</name>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gryt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineMenu</name>
    <message>
        <source>Step &amp;back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save rep&amp;lay...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimelineStrip</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldInfoPanel</name>
    <message>
        <source>About this world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ext</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldKeeper</name>
    <message>
        <source>Cannot keep a recovery copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the previous version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world was kept in the recovery folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldMenu</name>
    <message>
        <source>&amp;World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;grains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec&amp;ord animation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;evious versions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About this world...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.bmp *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures are saved as .png, .bmp, .jpg or .jpeg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animations (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record animation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
