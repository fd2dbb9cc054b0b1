<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<!-- The program's own Japanese, loaded after Qt's (qtbase_ja): the texts of
     Qt's print dialog, its properties and page setup and its file dialog
     that Qt's translation lacks, under Qt's own contexts; and, under
     PrinterDescription, the texts of printers' descriptions that
     ui/qt/printing/printer_texts.cpp shows in Japanese. Written by hand:
     Qt's contexts are not the program's sources, so lupdate is not run. -->
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Double Sided Printing</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>長辺綴じ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短辺綴じ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ指定</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>ページまたはページの範囲をコンマで区切って指定します。範囲は二つのページ番号をハイフンでつないで指定します。例: 3,5-7,9 でページ 3、5、6、7、9 を印刷します。</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>いくつかのオプションが矛盾しています。直してください。</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>ページ設定の矛盾</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>ページ設定のオプションが矛盾しています。直しますか?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>詳細設定の矛盾</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>詳細設定のいくつかのオプションが矛盾しています。直しますか?</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>ページ指定の誤り</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 は正しい書き方ではありません。ページと範囲は「,」で区切り、範囲は「-」で示し、範囲どうしが重ならないようにしてください。</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>両面印刷の設定の矛盾</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>両面印刷の設定が矛盾しています。直しますか?</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <!-- Qt's own Japanese leaves these partly English. -->
    <message>
        <source>A3 Extra</source>
        <translation>A3 エクストラ</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 エクストラ</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 プラス</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 スモール</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 エクストラ</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 エクストラ</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>リーガル エクストラ</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>レター エクストラ</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>レター プラス</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>レター スモール</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>PrinterDescription</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Media Source</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>InputSlot</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>Paper Source</source>
        <translation>給紙装置</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>用紙の種類</translation>
    </message>
    <message>
        <source>MediaType</source>
        <translation>用紙の種類</translation>
    </message>
    <message>
        <source>Print Quality</source>
        <translation>印刷品質</translation>
    </message>
    <message>
        <source>cupsPrintQuality</source>
        <translation>印刷品質</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>ColorModel</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Output Resolution</source>
        <translation>出力解像度</translation>
    </message>
    <message>
        <source>Output Bin</source>
        <translation>排紙トレイ</translation>
    </message>
    <message>
        <source>OutputBin</source>
        <translation>排紙トレイ</translation>
    </message>
    <message>
        <source>Finishing Preset</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>cupsFinishingTemplate</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>2-Sided Printing</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>両面印刷</translation>
    </message>
    <message>
        <source>Media Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>PageSize</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>FastGray</source>
        <translation>高速グレースケール</translation>
    </message>
    <message>
        <source>Fast Grayscale</source>
        <translation>高速グレースケール</translation>
    </message>
    <message>
        <source>Gray16</source>
        <translation>高階調グレースケール</translation>
    </message>
    <message>
        <source>Deep Gray</source>
        <translation>高階調グレースケール</translation>
    </message>
    <message>
        <source>AdobeRGB</source>
        <translation>高階調カラー</translation>
    </message>
    <message>
        <source>Deep Color</source>
        <translation>高階調カラー</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Off (1-Sided)</source>
        <translation>片面</translation>
    </message>
    <message>
        <source>DuplexNoTumble</source>
        <translation>長辺綴じ</translation>
    </message>
    <message>
        <source>Long-Edge (Portrait)</source>
        <translation>長辺綴じ</translation>
    </message>
    <message>
        <source>DuplexTumble</source>
        <translation>短辺綴じ</translation>
    </message>
    <message>
        <source>Short-Edge (Landscape)</source>
        <translation>短辺綴じ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイントレイ</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>補助トレイ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手差し</translation>
    </message>
    <message>
        <source>ByPassTray</source>
        <translation>手差しトレイ</translation>
    </message>
    <message>
        <source>LargeCapacity</source>
        <translation>大容量トレイ</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>封筒</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真用トレイ</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上段</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中段</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下段</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>側面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>FaceUp</source>
        <translation>表向き</translation>
    </message>
    <message>
        <source>FaceDown</source>
        <translation>裏向き</translation>
    </message>
    <message>
        <source>Tray1</source>
        <translation>トレイ 1</translation>
    </message>
    <message>
        <source>Tray2</source>
        <translation>トレイ 2</translation>
    </message>
    <message>
        <source>Tray3</source>
        <translation>トレイ 3</translation>
    </message>
    <message>
        <source>Tray4</source>
        <translation>トレイ 4</translation>
    </message>
    <message>
        <source>Tray5</source>
        <translation>トレイ 5</translation>
    </message>
    <message>
        <source>Tray6</source>
        <translation>トレイ 6</translation>
    </message>
    <message>
        <source>Tray7</source>
        <translation>トレイ 7</translation>
    </message>
    <message>
        <source>Tray8</source>
        <translation>トレイ 8</translation>
    </message>
    <message>
        <source>Tray9</source>
        <translation>トレイ 9</translation>
    </message>
    <message>
        <source>Tray10</source>
        <translation>トレイ 10</translation>
    </message>
    <message>
        <source>Cardstock</source>
        <translation>厚紙</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Stationery</source>
        <translation>普通紙</translation>
    </message>
    <message>
        <source>StationeryLetterhead</source>
        <translation>レターヘッド</translation>
    </message>
    <message>
        <source>StationeryInkjet</source>
        <translation>インクジェット用紙</translation>
    </message>
    <message>
        <source>StationeryCoated</source>
        <translation>コート紙</translation>
    </message>
    <message>
        <source>StationeryHeavyweight</source>
        <translation>厚手の普通紙</translation>
    </message>
    <message>
        <source>StationeryLightweight</source>
        <translation>薄手の普通紙</translation>
    </message>
    <message>
        <source>StationeryPreprinted</source>
        <translation>印刷済みの用紙</translation>
    </message>
    <message>
        <source>StationeryPrepunched</source>
        <translation>穴あき用紙</translation>
    </message>
    <message>
        <source>StationeryRecycled</source>
        <translation>再生紙</translation>
    </message>
    <message>
        <source>StationeryFine</source>
        <translation>上質紙</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>OHP フィルム</translation>
    </message>
    <message>
        <source>Photographic</source>
        <translation>写真用紙</translation>
    </message>
    <message>
        <source>PhotographicGlossy</source>
        <translation>写真用紙（光沢）</translation>
    </message>
    <message>
        <source>PhotographicHighGloss</source>
        <translation>写真用紙（高光沢）</translation>
    </message>
    <message>
        <source>PhotographicMatte</source>
        <translation>写真用紙（マット）</translation>
    </message>
    <message>
        <source>PhotographicSatin</source>
        <translation>写真用紙（サテン）</translation>
    </message>
    <message>
        <source>PhotographicSemiGloss</source>
        <translation>写真用紙（半光沢）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>staple</source>
        <translation>ホチキス留め</translation>
    </message>
    <message>
        <source>Staple</source>
        <translation>ホチキス留め</translation>
    </message>
    <message>
        <source>punch</source>
        <translation>穴あけ</translation>
    </message>
    <message>
        <source>Punch</source>
        <translation>穴あけ</translation>
    </message>
    <message>
        <source>fold</source>
        <translation>折り</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>折り</translation>
    </message>
    <message>
        <source>bind</source>
        <translation>製本</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>製本</translation>
    </message>
    <message>
        <source>trim</source>
        <translation>裁断</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>裁断</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>リーガルサイズ</translation>
    </message>
    <message>
        <source>US Legal</source>
        <translation>リーガルサイズ</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>エグゼクティヴ</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>ステイトメント</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>レジャー</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>タブロイド</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>タブロイド・エクストラ</translation>
    </message>
    <message>
        <source>TabloidExtra</source>
        <translation>タブロイド・エクストラ</translation>
    </message>
    <message>
        <source>Env10</source>
        <translation>US 封筒 #10</translation>
    </message>
    <message>
        <source>Envelope #10</source>
        <translation>US 封筒 #10</translation>
    </message>
    <message>
        <source>EnvDL</source>
        <translation>DL 封筒</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>DL 封筒</translation>
    </message>
    <message>
        <source>EnvC5</source>
        <translation>C5 封筒</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>C5 封筒</translation>
    </message>
    <message>
        <source>EnvC6</source>
        <translation>C6 封筒</translation>
    </message>
    <message>
        <source>EnvMonarch</source>
        <translation>封筒モナーク</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>封筒モナーク</translation>
    </message>
    <message>
        <source>EnvYou4</source>
        <translation>洋形4号封筒</translation>
    </message>
    <message>
        <source>EnvChou3</source>
        <translation>長形3号封筒</translation>
    </message>
    <message>
        <source>EnvChou4</source>
        <translation>長形4号封筒</translation>
    </message>
    <message>
        <source>EnvKaku2</source>
        <translation>角形2号封筒</translation>
    </message>
    <message>
        <source>EnvKaku3</source>
        <translation>角形3号封筒</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>はがき</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>スーパー A</translation>
    </message>
    <message>
        <source>SuperA</source>
        <translation>スーパー A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>スーパー B</translation>
    </message>
    <message>
        <source>SuperB</source>
        <translation>スーパー B</translation>
    </message>
    <message>
        <source>Arch A</source>
        <translation>ARCH A</translation>
    </message>
    <message>
        <source>Arch B</source>
        <translation>ARCH B</translation>
    </message>
    <message>
        <source>Arch C</source>
        <translation>ARCH C</translation>
    </message>
    <message>
        <source>Arch D</source>
        <translation>ARCH D</translation>
    </message>
    <message>
        <source>Arch E</source>
        <translation>ARCH E</translation>
    </message>
    <message>
        <source>%1 borderless</source>
        <translation>%1（フチなし）</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF のバージョン</translation>
    </message>
    <message>
        <source>Truncate output filename to</source>
        <translation>出力ファイル名の長さ</translation>
    </message>
    <message>
        <source>8 Characters</source>
        <translation>8 文字</translation>
    </message>
    <message>
        <source>16 Characters</source>
        <translation>16 文字</translation>
    </message>
    <message>
        <source>32 Characters</source>
        <translation>32 文字</translation>
    </message>
    <message>
        <source>64 Characters</source>
        <translation>64 文字</translation>
    </message>
    <message>
        <source>Label outputfiles</source>
        <translation>出力ファイルのジョブ番号</translation>
    </message>
    <message>
        <source>Label only untitled documents with job-id</source>
        <translation>表題のない文書にだけジョブ番号を付ける</translation>
    </message>
    <message>
        <source>Prefix all documents with job-id</source>
        <translation>すべての文書の先頭にジョブ番号を付ける</translation>
    </message>
    <message>
        <source>Suffix all documents with job-id</source>
        <translation>すべての文書の末尾にジョブ番号を付ける</translation>
    </message>
    <message>
        <source>Prefer title from</source>
        <translation>表題の取り出し元</translation>
    </message>
    <message>
        <source>Title in postscript document</source>
        <translation>PostScript 文書の表題</translation>
    </message>
    <message>
        <source>Title passed via command-line1</source>
        <translation>コマンドラインで渡された表題</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>ログの詳しさ</translation>
    </message>
    <message>
        <source>Only errors</source>
        <translation>エラーだけ</translation>
    </message>
    <message>
        <source>Error and status messages</source>
        <translation>エラーと状態</translation>
    </message>
    <message>
        <source>Debug, error and status messages</source>
        <translation>デバッグ、エラーと状態</translation>
    </message>
</context>
</TS>
