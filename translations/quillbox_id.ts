<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>Tambah Gambar</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>Tambah Widget</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Tengah</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Kiri</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Kanan</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>Rata kiri</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>Tengahkan horizontal</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>Rata kanan</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>Rata atas</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>Tengahkan vertikal</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>Rata bawah</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>Atur</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>Salin</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>Potong</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>Tempel</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>Gagal menempel</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>Sebar horizontal</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>Sebar vertikal</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>Lebar sama</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>Tinggi sama</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>Urutan</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>Bawa ke Depan</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>Bawa Maju</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>Kirim Mundur</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>Kirim ke Belakang</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>Pilih semua</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>Tempel ke garis bantu</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>Properti</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>Pilih widget untuk mengubah propertinya di sini.</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>Pilih…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>Nama isian</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>Posisi dan ukuran</translation>
    </message>
    <message id="positionX">
        <source>X</source>
        <extracomment>Geometry panel: left edge in form units.</extracomment>
        <translation>X</translation>
    </message>
    <message id="positionY">
        <source>Y</source>
        <extracomment>Geometry panel: top edge in form units.</extracomment>
        <translation>Y</translation>
    </message>
    <message id="zoomFitPage">
        <source>Fit page</source>
        <extracomment>Zoom menu: show the whole page.</extracomment>
        <translation>Muat halaman</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>%1 widget dipilih</translation>
    </message>
    <message id="zoomPercent">
        <source>%1 %</source>
        <extracomment>%1: a number. The zoom shown on the zoom button (100 %).</extracomment>
        <translation>%1 %</translation>
    </message>
    <message id="appTitle">
        <source>Quillbox</source>
        <extracomment>Product name, shown as the home page title. Normally left untranslated.</extracomment>
        <translation>Quillbox</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <extracomment>Tooltip of the back arrow in the title bar.</extracomment>
        <translation>Kembali</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Warna Latar</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Warna Bingkai</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>Ketebalan Bingkai</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Batal</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>“%1” adalah templat contoh bawaan. Simpan perubahan Anda dengan nama lain.</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>Templat contoh tidak dapat ditimpa</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>Ganti Gambar</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>Pilih Templat</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>Bersihkan</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>Bersihkan Formulir</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>Bersihkan Tanda Tangan</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Tutup</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>Dokumen Selesai</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>Konten</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>Kontrol</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>Kontrol Editor Templat dapat diakses dari menu kanan atas bila diperlukan</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>Disalin ke papan klip.</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>Salin gambar</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>Tidak dapat membuka halaman dokumentasi.</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>Tidak dapat membuka halaman masukan.</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>Buat Dokumen Baru</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>Buat Templat</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>Mata Uang</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>Gambar saat ini:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>Saat ini: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>Kustom</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>Teks bawaan kustom</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>Tanggal</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>Nilai Bawaan</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>Hapus</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>Tindakan ini akan menghapus “%1” secara permanen dan tidak dapat dibatalkan.</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Hapus dokumen selesai?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>Tindakan ini akan menghapus draf dokumen “%1” beserta semua filenya dan tidak dapat dibatalkan.</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Hapus Draf Dokumen</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>Tindakan ini akan menghapus formulir “%1” beserta semua filenya dan tidak dapat dibatalkan.</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Hapus Templat</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>Hapus Widget</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>Tindakan ini akan menghapus widget yang dipilih dan tidak dapat dibatalkan.</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>Tindakan ini akan menghapus widget yang dipilih. Anda dapat membatalkannya dengan Ctrl+Z.</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>Buang perubahan?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>Semua isian dan tanda tangan yang belum disimpan akan hilang.</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>Semua pekerjaan yang belum disimpan akan hilang. Gambar yang dimuat ke folder sementara dan belum disimpan akan dihapus.</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>Nama dokumen</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>Dokumen</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menu Dokumen</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>Draf Dokumen</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>Draf dokumen “%1” adalah tautan ke folder lain. Draf tidak pernah disimpan melalui tautan: pilih nama lain.</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>Nama draf</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>Draf disimpan.</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>Duplikat Widget</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>Edit Konten</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>Edit Draf Dokumen</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>Edit Formulir</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Edit Widget Gambar</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Edit Widget Isian</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Edit Widget Tanda Tangan</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>Edit Templat</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Edit Widget Teks</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>Edit Widget</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>Keluar dari Bantuan</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>Ekspor</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Ekspor Draf Dokumen</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>Ekspor Draf Dokumen</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>Ekspor Templat</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>Ekspor Templat</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>Masukan</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>Nama file</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>Folder tidak dapat ditampilkan.</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>Ukuran Font</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>Formulir dikosongkan.</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>Dihitung</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>Rumus</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>Sisipkan isian</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>Rumus valid.</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>Penomoran</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>Pola, misalnya INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>Nomor berikutnya</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>Tulis nomor dalam kurung kurawal sebagai angka nol, satu sampai dua belas: INV-{0000}.</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>Wajib</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Rumus kosong.</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Rumus terlalu panjang atau terlalu dalam bersarang.</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>Sebuah angka terlalu besar atau memiliki terlalu banyak desimal.</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>Rumus memakai hasilnya sendiri.</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>Pembagian dengan nol.</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() memerlukan jumlah digit bilangan bulat.</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>Rumus tidak dapat dibaca pada karakter %1.</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>Fungsi “%1” tidak dikenal.</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>“%1” memiliki jumlah nilai yang salah.</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>Tidak ada isian bernama “%1”.</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>Lebih dari satu isian bernama “%1”.</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>“%1” bukan angka.</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>“%1” tidak memiliki nilai.</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>Perbaiki isian terhitung sebelum mengirim: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>Isi isian wajib sebelum mengirim: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>Isi %1 input lagi dari dokumen itu?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (berikutnya)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>Pratinjau Formulir</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>Formulir disimpan.</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>Templat Formulir</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>Umum</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>Mengerti</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Tinggi</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>Bantuan</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>Tips: Anda dapat membuka halaman tertentu langsung dari bilah menu atas.</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>DI SINI</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>Perlu bantuan yang lebih mendetail? Silakan klik </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation> untuk mengunjungi halaman Dokumentasi di situs web kami. Perlu diketahui bahwa tautan ini mengarah ke situs eksternal</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>Indeks Bantuan</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Bantuan &amp; Dokumentasi</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>Ketik untuk mencari topik bantuan...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>Cari Bantuan</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>Menggunakan Dokumen</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>Dokumentasi</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>Impor &amp; Ekspor</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>Platform: Windows, Android, dan iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>Membuat &amp; Mengedit Templat</translation>
    </message>
    <message id="helpTopicDraftDocketsBody">
        <source>## Exporting Draft Dockets
- Draft dockets can be exported in the same way as templates
1. Open Dockets Menu &gt; Export Draft Docket.
2. Click Export on the card of the draft you want.
3. Choose a folder and a file name in the save dialog and click Save.
The ZIP file holds the draft's typed values and the images it shows. Signatures are never part of a draft, so they are not exported.
- Click Refresh to list drafts that were saved after the page was opened
---
## Importing Draft Dockets
1. Open Dockets Menu &gt; Import Draft Docket.
2. Choose the ZIP file in the open dialog.
The draft then appears under Edit Draft Docket with its original name. If a draft of that name already exists, the import merges into it: files with the same name are replaced.
- Open the imported draft, check the values, sign and submit it</source>
        <extracomment>Help topic &quot;Exporting and importing draft dockets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengekspor Draf Dokumen
- Draf dokumen dapat diekspor dengan cara yang sama seperti templat
1. Buka Menu Dokumen &gt; Ekspor Draf Dokumen.
2. Klik Ekspor pada kartu draf yang diinginkan.
3. Pilih folder dan nama file di dialog simpan, lalu klik Simpan.
File ZIP berisi nilai yang diketik pada draf dan gambar yang ditampilkannya. Tanda tangan tidak pernah menjadi bagian dari draf, sehingga tidak ikut diekspor.
- Klik Muat Ulang untuk menampilkan draf yang disimpan setelah halaman dibuka
---
## Mengimpor Draf Dokumen
1. Buka Menu Dokumen &gt; Impor Draf Dokumen.
2. Pilih file ZIP di dialog buka.
Draf kemudian muncul di Edit Draf Dokumen dengan nama aslinya. Jika draf dengan nama tersebut sudah ada, hasil impor digabungkan ke dalamnya: file dengan nama yang sama akan diganti.
- Buka draf yang diimpor, periksa nilainya, lalu tanda tangani dan kirim</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Pindahkan pekerjaan yang belum selesai antarperangkat.</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengekspor dan mengimpor draf dokumen</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingBody">
        <source>## Duplicating and Deleting Widgets
The options to duplicate and delete a widget are in the Widget Menu: right click inside the widget. For the selected widgets, Ctrl+D duplicates and Delete deletes without asking.
---
## Duplicate Widget
- Adds a copy of the widget a little below and to the right of the original
- The copy keeps the content, style and priority of the original
- A copied image gets its own copy of the picture file
- A copied input or signature is added at the end of the input order
---
## Delete Widget
1. Right click the widget and choose Delete Widget.
2. Click Delete Widget in the question to confirm, or Cancel to keep the widget.
Ctrl+Z (Undo) brings a deleted widget back. Leaving the designer without saving also discards every change made since the last save.</source>
        <extracomment>Help topic &quot;Duplicating and Deleting Widgets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Menduplikat dan Menghapus Widget
Opsi untuk menggandakan dan menghapus widget ada di Menu Widget: klik kanan di dalam widget. Untuk widget yang dipilih, Ctrl+D menggandakan dan Delete menghapus tanpa bertanya.
---
## Duplikat Widget
- Menambahkan salinan widget sedikit di bawah dan di sebelah kanan widget aslinya
- Salinan mempertahankan konten, gaya, dan prioritas widget aslinya
- Gambar yang disalin mendapatkan salinan file gambarnya sendiri
- Isian atau tanda tangan yang disalin ditambahkan di akhir urutan isian
---
## Hapus Widget
1. Klik kanan widget, lalu pilih Hapus Widget.
2. Klik Hapus Widget pada pertanyaan konfirmasi, atau Batal untuk mempertahankan widget.
Ctrl+Z (Urungkan) mengembalikan widget yang dihapus. Keluar dari desainer tanpa menyimpan juga membuang semua perubahan sejak penyimpanan terakhir.</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Menduplikat dan Menghapus Widget</translation>
    </message>
    <message id="helpTopicEditingWidgetsBody">
        <source>## Editing Widgets
To open the Widget Menu, double tap or double click inside the widget, or right click it. Enter or F2 opens Edit Content of the selected widget at once.
The Widget Menu then offers:
- Edit Widget: border width, border colour, background colour, priority and Resize Widget
- Edit Content: the editor for the kind of widget
- Duplicate Widget and Delete Widget
---
## Edit Content
- Text: the wording, alignment, bold, italic, underline, font size and text colour
- Image: Add Image or Change Image to pick a picture file, and the opacity
- Input: the label shown on the form and its style, the keyboard, the default value, the currency and the style of the typed value
- Signature: the label and the pen colour
Click Save to keep your changes, or Cancel to leave the widget as it was.
---
## Input Settings
- Keyboard: General accepts any text; Numeric accepts digits, at most one decimal point per line, and line breaks
- Default Value: None, Date (today's date), Time (the current time) or Custom (a text of your choice), filled in when a docket is started
- Currency: None, the currency of your language / locale, or a fixed symbol, shown before the value on the finished docket
- Inputs with a Date or Time default show no currency
- Calculated: the input shows the result of its Formula, worked out from other inputs, and cannot be typed in
- Numbering: each docket gets the next number in a pattern such as INV-{0000}, where the zeros in braces hold the number; Next number is the number the next docket gets
- Required: the docket cannot be submitted while the input is empty; the input is marked with *</source>
        <extracomment>Help topic &quot;Editing Widgets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengedit Widget
Untuk membuka Menu Widget, ketuk dua kali atau klik dua kali di dalam widget, atau klik kanan widget. Enter atau F2 langsung membuka Edit Konten untuk widget yang dipilih.
Menu Widget kemudian menawarkan:
- Edit Widget: ketebalan bingkai, warna bingkai, warna latar, prioritas, dan Ubah Ukuran Widget
- Edit Konten: editor sesuai jenis widget
- Duplikat Widget dan Hapus Widget
---
## Edit Konten
- Teks: isi teks, perataan, tebal, miring, garis bawah, ukuran font, dan warna teks
- Gambar: Tambah Gambar atau Ganti Gambar untuk memilih file gambar, serta opasitas
- Isian: label yang tampil di formulir beserta gayanya, keyboard, nilai bawaan, mata uang, dan gaya nilai yang diketik
- Tanda Tangan: label dan warna pena
Klik Simpan untuk menyimpan perubahan, atau Batal untuk membiarkan widget seperti semula.
---
## Pengaturan Isian
- Keyboard: Umum menerima teks apa pun; Angka hanya menerima angka, paling banyak satu tanda desimal per baris, dan baris baru
- Nilai Bawaan: Tidak Ada, Tanggal (tanggal hari ini), Waktu (waktu saat ini), atau Kustom (teks pilihan Anda), diisi saat dokumen dimulai
- Mata Uang: Tidak Ada, mata uang bahasa / wilayah Anda, atau simbol tetap, ditampilkan sebelum nilai pada dokumen yang sudah jadi
- Isian dengan nilai bawaan Tanggal atau Waktu tidak menampilkan mata uang
- Dihitung: isian menampilkan hasil Rumus-nya, yang dihitung dari isian lain, dan tidak dapat diketik
- Penomoran: setiap dokumen mendapat nomor berikutnya menurut pola seperti INV-{0000}, dengan angka nol di dalam kurung kurawal sebagai tempat nomor; Nomor berikutnya adalah nomor yang akan didapat dokumen berikutnya
- Wajib: dokumen tidak dapat dikirim selama isian masih kosong; isian ditandai dengan *</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengedit Widget</translation>
    </message>
    <message id="helpTopicExportTemplatesBody">
        <source>## Exporting Templates
- Templates are exported as a ZIP file
- The ZIP file holds the template's definition (a JSON file) and the images it uses
## How to Export
1. Open Template Menu &gt; Export Template.
2. Click Export on the card of the template you want.
3. Choose a folder and a file name in the save dialog and click Save.
A message at the bottom of the window shows where the file was saved. The file name always ends in .zip: if you leave it out, it is added for you.
---
## Passing the File On
- Send the ZIP file as an e-mail attachment, or copy it to a shared folder, cloud storage or a USB drive
- Send it as it is: there is no need to unpack it
- The name of the ZIP file does not matter: the template keeps its own name when it is imported
- The receiver imports it with Template Menu &gt; Import Template</source>
        <extracomment>Help topic &quot;Exporting templates&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengekspor Templat
- Templat diekspor sebagai file ZIP
- File ZIP berisi definisi templat (file JSON) dan gambar yang digunakannya
## Cara Mengekspor
1. Buka Menu Templat &gt; Ekspor Templat.
2. Klik Ekspor pada kartu templat yang diinginkan.
3. Pilih folder dan nama file di dialog simpan, lalu klik Simpan.
Pesan di bagian bawah jendela menunjukkan lokasi file disimpan. Nama file selalu berakhiran .zip: jika Anda tidak menuliskannya, akhiran itu ditambahkan secara otomatis.
---
## Meneruskan File
- Kirim file ZIP sebagai lampiran email, atau salin ke folder bersama, penyimpanan cloud, atau flashdisk USB
- Kirim apa adanya: file tidak perlu diekstrak
- Nama file ZIP tidak berpengaruh: templat tetap memakai namanya sendiri saat diimpor
- Penerima mengimpornya melalui Menu Templat &gt; Impor Templat</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengekspor templat</translation>
    </message>
    <message id="helpTopicFillingInputsBody">
        <source>## Entering Inputs
- Inputs appear when a docket is used
- Text and numeric inputs accept several lines
- Date and time inputs hold one value
---
## The Fill Page
Each input and each signature has its own card, in the order set in the template. Click a field and type; what you type is kept at once.
- Numeric inputs accept digits and at most one decimal point per line
- Date and time inputs: click the field to pick a date or a time
- Some inputs are filled in for you with today's date, the current time or a default text
- Currency symbols are not shown while typing; they appear in the preview and on the submitted docket
- Calculated inputs show their result, which cannot be typed over, and follow what you type in the other inputs
- Numbered inputs show the number the docket will get, such as INV-0043 (next); the number is taken only when the docket is submitted
- Required inputs are marked with *; Submit lists the ones that are still empty
- While you type, values typed before into the same input of this template's dockets are offered under the field; when you choose one, Fill can fill the other inputs with the values that came with it in that docket
- Once a signature is saved, the inputs are locked; clear the signatures to change them again
---
## Buttons
- Eye icon (Preview): see the docket as it will be submitted; from there, Save as PDF… and Print…
- Disk icon: save the docket as a draft to finish it later
- Clear Form: resets every input and clears all signatures, without asking
- Submit: finishes the docket
Which of the buttons below the cards appear depends on the template.
A draft or a completed docket offers New docket like this…: a new docket of the same template with the earlier values; numbers, dates, times and signatures start afresh.</source>
        <extracomment>Help topic &quot;Filling in inputs&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengisi Kolom Isian
- Isian muncul saat dokumen digunakan
- Isian teks dan isian angka menerima banyak baris
- Isian tanggal dan waktu berisi satu nilai
---
## Halaman Pengisian
Setiap isian dan tanda tangan memiliki kartunya sendiri, sesuai urutan yang diatur di templat. Klik kolom lalu ketik; yang Anda ketik langsung tersimpan.
- Isian angka menerima angka dan paling banyak satu tanda desimal per baris
- Isian tanggal dan waktu: klik kolom untuk memilih tanggal atau waktu
- Beberapa isian sudah terisi otomatis dengan tanggal hari ini, waktu saat ini, atau teks bawaan
- Simbol mata uang tidak ditampilkan saat mengetik; simbol muncul di pratinjau dan pada dokumen yang dikirim
- Isian terhitung menampilkan hasilnya, yang tidak dapat diketik, dan mengikuti apa yang Anda ketik di isian lain
- Isian bernomor menampilkan nomor yang akan didapat dokumen, misalnya INV-0043 (berikutnya); nomor baru dipakai saat dokumen dikirim
- Isian wajib ditandai dengan *; Kirim menyebutkan isian yang masih kosong
- Saat Anda mengetik, nilai yang pernah diketik di isian yang sama pada dokumen dari templat ini ditawarkan di bawah kolom; setelah Anda memilih satu, Isi dapat mengisi isian lain dengan nilai yang menyertainya di dokumen itu
- Setelah tanda tangan disimpan, isian dikunci; bersihkan tanda tangan untuk mengubahnya lagi
---
## Tombol
- Ikon mata (Pratinjau): lihat dokumen seperti yang akan dikirim; dari sana, Simpan sebagai PDF… dan Cetak…
- Ikon disk: simpan dokumen sebagai draf untuk diselesaikan nanti
- Bersihkan Formulir: mengosongkan semua isian dan menghapus semua tanda tangan, tanpa konfirmasi
- Kirim: menyelesaikan dokumen
Tombol yang muncul di bawah kartu bergantung pada templat.
Draf atau dokumen selesai menawarkan Dokumen baru seperti ini…: dokumen baru dari templat yang sama dengan nilai sebelumnya; nomor, tanggal, waktu, dan tanda tangan dimulai dari awal.</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengisi kolom isian</translation>
    </message>
    <message id="helpTopicImportTemplatesBody">
        <source>## Importing Templates
- Import a ZIP file created by Quillbox
1. Open Template Menu &gt; Import Template.
2. Choose the ZIP file in the open dialog.
3. A message at the bottom of the window tells you the name under which the template was imported.
The template then appears under Edit Template and can be used with Create New Docket.
---
## Good to Know
- The template is named after the JSON file inside the ZIP file, whatever the ZIP file itself is called
- The name is tidied up: extra spaces and a copy number at the end, such as (2), are removed, so Invoice (2) is imported as Invoice
- If a template of that name already exists, the import merges into it without asking: files with the same name are replaced, other files stay
- ZIP files larger than 50 MB, holding too many or too large files, or with files that would land outside the template's folder are refused, and nothing is written</source>
        <extracomment>Help topic &quot;Importing templates&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengimpor Templat
- Impor file ZIP yang dibuat dengan Quillbox
1. Buka Menu Templat &gt; Impor Templat.
2. Pilih file ZIP di dialog buka.
3. Pesan di bagian bawah jendela memberi tahu nama yang digunakan untuk templat yang diimpor.
Templat kemudian muncul di Edit Templat dan dapat digunakan melalui Buat Dokumen Baru.
---
## Perlu Diketahui
- Templat dinamai sesuai file JSON di dalam file ZIP, apa pun nama file ZIP itu sendiri
- Nama dirapikan: spasi berlebih dan nomor salinan di akhir, seperti (2), dihapus, sehingga Faktur (2) diimpor sebagai Faktur
- Jika templat dengan nama tersebut sudah ada, hasil impor digabungkan ke dalamnya tanpa konfirmasi: file dengan nama yang sama diganti, file lain tetap ada
- File ZIP yang lebih besar dari 50 MB, berisi terlalu banyak file atau file yang terlalu besar, atau berisi file yang akan berada di luar folder templat akan ditolak dan tidak ada yang disimpan</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengimpor templat</translation>
    </message>
    <message id="helpTopicMultilineInputsBody">
        <source>## Using Multi-line Inputs
- Every text input accepts several lines for longer responses
- Numeric inputs accept several lines too, one number per line
---
## Text Inputs
- Press Enter to start a new line
- The field grows up to ten lines and scrolls beyond that
## Numeric Inputs
- Press Enter, or click the Insert new line button (the return arrow below the field), to start a new line
- The Insert new line button adds lines up to ten in all
- Each line accepts digits and at most one decimal point, so you can list several quantities or prices
On the finished docket the lines appear as you typed them; when the input shows a currency, the symbol is placed before every line that holds a value.</source>
        <extracomment>Help topic &quot;Using multi-line inputs&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Menggunakan Isian Banyak Baris
- Setiap isian teks menerima banyak baris untuk jawaban yang lebih panjang
- Isian angka juga menerima banyak baris, satu angka per baris
---
## Isian Teks
- Tekan Enter untuk memulai baris baru
- Kolom bertambah tinggi hingga sepuluh baris dan dapat digulir jika lebih dari itu
## Isian Angka
- Tekan Enter, atau klik tombol Sisipkan baris baru (panah enter di bawah kolom), untuk memulai baris baru
- Tombol Sisipkan baris baru menambahkan baris hingga total sepuluh baris
- Setiap baris menerima angka dan paling banyak satu tanda desimal, sehingga Anda dapat mencantumkan beberapa jumlah atau harga
Pada dokumen yang sudah jadi, baris-baris ditampilkan persis seperti yang Anda ketik; jika isian menampilkan mata uang, simbolnya ditempatkan di depan setiap baris yang berisi nilai.</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Menggunakan isian banyak baris</translation>
    </message>
    <message id="helpTopicNavigatingCanvasBody">
        <source>## Navigating the Template Canvas
- Move around: hold Space and drag, drag anywhere with the middle mouse button, or use the scroll bars
- Zoom in / out: roll the mouse wheel over the canvas, or press Ctrl++ / Ctrl+-
- The zoom button where the rulers meet shows the zoom and offers Fit page, 50 %, 100 % and 200 %; Ctrl+0 fits the page, Ctrl+1 shows the actual size
- Dragging on an empty part of the page, or on the grey area around it, draws a selection frame (see Selecting widgets); dragging a widget moves the widget, and holding it at the edge of the view scrolls the view
- The rulers along the top and the side show page pixels and mark where the pointer is
---
## Grid
- The faint grid has a line every 40 pixels to help you line widgets up
- The two red lines cross at the centre of the page
- The grid and the red lines never appear in the preview or on the docket; widgets snap to the page and to other widgets, not to the grid (see Guides and snapping)
---
## Title Bar
- Eye icon (Preview): shows the template as it will look, with sample values
- ⊞ (Arrange): the Arrange menu, see The Arrange menu
- Disk icon (Save): saves the template under a name
- Menu button (⋮): Undo, Redo, Order Inputs, Controls, Language / Locale, Also keep a PDF of each submitted docket, Help and Feedback
- Controls shows the list of designer controls again at any time</source>
        <extracomment>Help topic &quot;Navigating the canvas&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Menjelajahi Kanvas Templat
- Bergerak: tahan Spasi lalu seret, seret di mana saja dengan tombol tengah mouse, atau gunakan bilah gulir
- Perbesar / perkecil: putar roda mouse di atas kanvas, atau tekan Ctrl++ / Ctrl+-
- Tombol zoom di tempat penggaris bertemu menampilkan zoom dan menawarkan Muat halaman, 50 %, 100 %, dan 200 %; Ctrl+0 memuat halaman, Ctrl+1 menampilkan ukuran asli
- Menyeret di bagian kosong halaman, atau di area abu-abu di sekitarnya, menggambar bingkai pilihan (lihat Memilih widget); menyeret widget memindahkan widget itu, dan menahannya di tepi tampilan akan menggulir tampilan
- Penggaris di atas dan di samping menampilkan piksel halaman dan menandai posisi penunjuk
---
## Kisi
- Kisi samar memiliki garis setiap 40 piksel untuk membantu Anda menyejajarkan widget
- Dua garis merah berpotongan di tengah halaman
- Kisi dan garis merah tidak pernah muncul di pratinjau atau di dokumen; widget menempel ke halaman dan ke widget lain, bukan ke kisi (lihat Garis bantu dan penempelan)
---
## Bilah Judul
- Ikon mata (Pratinjau): menampilkan tampilan akhir templat, dengan nilai contoh
- ⊞ (Atur): menu Atur, lihat Menu Atur
- Ikon disk (Simpan): menyimpan templat dengan sebuah nama
- Tombol menu (⋮): Urungkan, Ulangi, Urutan Isian, Kontrol, Bahasa / Wilayah, Simpan juga PDF dari setiap dokumen yang dikirim, Bantuan, dan Masukan
- Kontrol menampilkan kembali daftar kontrol editor kapan saja</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>Menjelajahi kanvas</translation>
    </message>
    <message id="helpTopicOrderingInputsBody">
        <source>## Ordering Inputs
When filling a docket, inputs are shown using each input widget's order value.
Signatures share the same order, so inputs and signatures appear in one sequence. New inputs and signatures are added at the end.
---
## Changing the Order
1. In the designer, open the menu (⋮) at the top right and choose Order Inputs.
2. Drag a row by the handle on its right to its new place in the list.
3. Click Save to keep the new order, or Cancel to keep the old one.
4. Save the template with the disk icon so that the new order is stored with it.
- Each row shows the input's label (or its name) or the signature's label
- The order only sets the sequence on the fill page; it does not move anything on the page</source>
        <extracomment>Help topic &quot;Order Inputs&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengurutkan Isian
Saat mengisi dokumen, isian ditampilkan berdasarkan nilai urutan setiap widget isian.
Tanda tangan menggunakan urutan yang sama, sehingga isian dan tanda tangan muncul dalam satu rangkaian. Isian dan tanda tangan baru ditambahkan di akhir.
---
## Mengubah Urutan
1. Di editor, buka menu (⋮) di kanan atas dan pilih Urutan Isian.
2. Seret baris melalui pegangan di sebelah kanannya ke posisi baru dalam daftar.
3. Klik Simpan untuk menyimpan urutan baru, atau Batal untuk mempertahankan urutan lama.
4. Simpan templat dengan ikon disk agar urutan baru ikut tersimpan.
- Setiap baris menampilkan label isian (atau namanya) atau label tanda tangan
- Urutan hanya mengatur rangkaian di halaman pengisian; tidak ada yang berpindah tempat di halaman</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Atur urutan isian agar kolom muncul dalam urutan yang jelas saat mengisi dokumen.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowBody">
        <source>## Windows
- Best platform for:

  - Designing and editing templates on a large screen
  - Placing widgets precisely with the mouse and typing exact sizes
  - Previewing, exporting and keeping copies of your templates
---
## Android and iOS
- Best platform for:

  - Filling in dockets on site
  - Signing with a finger or a stylus
  - Submitting and sharing completed dockets straight away
---
## Recommended Workflow
1. Design your templates on Windows.
2. Export each template as a ZIP file (Template Menu &gt; Export Template).
3. Pass the ZIP file to the phone or tablet, for example by e-mail or cloud storage, and import it there (Template Menu &gt; Import Template).
4. Fill in, sign and submit dockets on the phone or tablet.
Unfinished dockets can travel the same way with Export Draft Docket and Import Draft Docket in the Dockets Menu.</source>
        <extracomment>Help topic &quot;Recommended Workflow&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Windows
- Platform terbaik untuk:

  - Mendesain dan mengedit templat di layar besar
  - Menempatkan widget secara presisi dengan mouse dan mengetik ukuran yang tepat
  - Melihat pratinjau, mengekspor, dan menyimpan salinan templat Anda
---
## Android dan iOS
- Platform terbaik untuk:

  - Mengisi dokumen di lokasi
  - Menandatangani dengan jari atau stylus
  - Langsung mengirim dan membagikan dokumen yang sudah selesai
---
## Alur Kerja yang Disarankan
1. Desain templat Anda di Windows.
2. Ekspor setiap templat sebagai file ZIP (Menu Templat &gt; Ekspor Templat).
3. Pindahkan file ZIP ke ponsel atau tablet, misalnya melalui email atau penyimpanan cloud, lalu impor di sana (Menu Templat &gt; Impor Templat).
4. Isi, tanda tangani, dan kirim dokumen di ponsel atau tablet.
Dokumen yang belum selesai dapat dipindahkan dengan cara yang sama melalui Ekspor Draf Dokumen dan Impor Draf Dokumen di Menu Dokumen.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Alur Kerja yang Disarankan</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesBody">
        <source>## Saving / Locking Signatures
- Save the signature after signing
- Click Save/Lock under the signature box
- Only the saved signature appears in the preview and on the submitted docket: strokes added after saving count only once you click Save/Lock again
---
## What Locking Does
- As soon as one signature is saved, every input of the docket is locked, so the values cannot change after signing
- Locked appears in red on every signature card
- The signature boxes stay usable: you can still clear a box and sign again
---
## Unlocking
- Clear on a card removes that signature; when no saved signature is left, the inputs are unlocked
- Clear Signatures and Clear Form remove all signatures and unlock the inputs
Submit checks the signatures first and tells you when one still has to be signed or saved.</source>
        <extracomment>Help topic &quot;Saving / locking signatures&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Menyimpan / Mengunci Tanda Tangan
- Simpan tanda tangan setelah menandatangani
- Klik Simpan/Kunci di bawah kotak tanda tangan
- Hanya tanda tangan yang disimpan yang muncul di pratinjau dan pada dokumen yang dikirim: goresan yang ditambahkan setelah disimpan baru berlaku setelah Anda mengeklik Simpan/Kunci lagi
---
## Fungsi Penguncian
- Begitu satu tanda tangan disimpan, semua isian dokumen dikunci sehingga nilainya tidak dapat berubah setelah ditandatangani
- Tulisan Terkunci berwarna merah muncul di setiap kartu tanda tangan
- Kotak tanda tangan tetap dapat digunakan: Anda masih dapat membersihkan kotak dan menandatangani lagi
---
## Membuka Kunci
- Bersihkan pada kartu menghapus tanda tangan tersebut; jika tidak ada lagi tanda tangan yang tersimpan, kunci isian dibuka
- Bersihkan Tanda Tangan dan Bersihkan Formulir menghapus semua tanda tangan dan membuka kunci isian
Kirim memeriksa tanda tangan terlebih dahulu dan memberi tahu Anda jika masih ada yang harus ditandatangani atau disimpan.</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Menyimpan / mengunci tanda tangan</translation>
    </message>
    <message id="helpTopicSignaturesBody">
        <source>## Signatures
- Signatures must be saved and locked
- Locking prevents accidental modification
- Every signature is required: a docket cannot be submitted while any signature is empty or not saved
---
## Signing
1. Sign in the signature box: hold down the left mouse button and write, or use a pen.
2. Click Save/Lock under the box.
3. A short message confirms it, and Locked appears in red on the signature cards.
- Clear empties one signature box so that you can sign again
- Clear Signatures, when the template offers it, empties every signature box
- Every signature box of the template must be signed before the docket can be submitted
- Signatures are not kept in drafts: sign again after reopening a draft</source>
        <extracomment>Help topic &quot;Signatures&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Tanda Tangan
- Tanda tangan harus disimpan dan dikunci
- Penguncian mencegah perubahan yang tidak disengaja
- Setiap tanda tangan wajib diisi: dokumen tidak dapat dikirim jika ada tanda tangan yang masih kosong atau belum disimpan
---
## Menandatangani
1. Tanda tangani di kotak tanda tangan: tahan tombol kiri mouse sambil menulis, atau gunakan pena.
2. Klik Simpan/Kunci di bawah kotak.
3. Pesan singkat muncul sebagai konfirmasi, dan tulisan Terkunci berwarna merah muncul di kartu tanda tangan.
- Bersihkan mengosongkan satu kotak tanda tangan agar Anda dapat menandatangani lagi
- Bersihkan Tanda Tangan, jika disediakan oleh templat, mengosongkan semua kotak tanda tangan
- Setiap kotak tanda tangan di templat harus ditandatangani sebelum dokumen dapat dikirim
- Tanda tangan tidak disimpan dalam draf: tanda tangani lagi setelah membuka kembali draf</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Tanda Tangan</translation>
    </message>
    <message id="helpTopicSubmittingSharingBody">
        <source>## Submit and Sharing
When submitting:
1. If the docket has signatures, they are checked: each one must be signed and saved.
2. You are asked to name the docket; a name such as docket_ followed by a number is suggested.
3. The docket is turned into a PNG image, exactly as the preview shows it.
4. The image is saved in Completed Dockets, with a PDF beside it when Also keep a PDF of each submitted docket is on; if the name is already taken, you are asked before it is overwritten.
5. The Windows share window opens so that you can send the image; if you close it, the docket is saved all the same.
6. You return to the home page.
Characters that file names cannot hold, such as / \ : * ? &quot; &lt; &gt; |, are replaced by _ in the name.
---
## Completed Dockets
Open Dockets Menu &gt; View Completed Dockets to see every submitted docket with the date and time it was saved.
- View: see the image full size; zoom with the mouse wheel and drag to move around; Print… prints it, and Open PDF opens its PDF when one was kept
- Share: send the image (and its PDF) again
- Rename: give the image (and its PDF) a new name
- Delete: remove it (and its PDF) for good
- Sort: newest, oldest, A-Z or Z-A; Refresh reads the list again
- The list shows the newest first, each docket with a small picture, its template and its number; All templates can be narrowed to one template, and the search box finds names and typed values, whatever the letter case or accents
A completed docket cannot be edited. Its draft, if you saved one, is kept, so you can open it again and submit a corrected docket.
Each docket is stored with a small record of its template, the time it was submitted, its number and its typed values.</source>
        <extracomment>Help topic &quot;Submitting and sharing dockets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengirim dan Membagikan
Saat mengirim:
1. Jika dokumen memiliki tanda tangan, tanda tangan diperiksa: setiap tanda tangan harus sudah dibubuhkan dan disimpan.
2. Anda diminta memberi nama dokumen; nama seperti docket_ yang diikuti angka akan disarankan.
3. Dokumen diubah menjadi gambar PNG, persis seperti yang ditampilkan di pratinjau.
4. Gambar disimpan di Dokumen Selesai, dengan PDF di sampingnya bila Simpan juga PDF dari setiap dokumen yang dikirim menyala; jika nama sudah dipakai, Anda ditanya sebelum gambar ditimpa.
5. Jendela berbagi Windows terbuka agar Anda dapat mengirim gambar; jika Anda menutupnya, dokumen tetap tersimpan.
6. Anda kembali ke halaman beranda.
Karakter yang tidak boleh ada dalam nama file, seperti / \ : * ? &quot; &lt; &gt; |, diganti dengan _ pada nama.
---
## Dokumen Selesai
Buka Menu Dokumen &gt; Lihat Dokumen Selesai untuk melihat setiap dokumen yang telah dikirim beserta tanggal dan waktu penyimpanannya.
- Lihat: melihat gambar dalam ukuran penuh; zoom dengan roda mouse dan seret untuk bergerak; Cetak… mencetaknya, dan Buka PDF membuka PDF-nya bila ada yang disimpan
- Bagikan: mengirim gambar (dan PDF-nya) lagi
- Ganti Nama: memberi gambar (dan PDF-nya) nama baru
- Hapus: menghapusnya (beserta PDF-nya) untuk selamanya
- Urutkan: terbaru, terlama, A-Z, atau Z-A; Muat Ulang membaca ulang daftar
- Daftar menampilkan yang terbaru lebih dulu, setiap dokumen dengan gambar kecil, templatnya, dan nomornya; Semua templat dapat dipersempit ke satu templat, dan kotak pencarian menemukan nama dan nilai yang diketik, tanpa memedulikan huruf besar/kecil atau aksen
Dokumen yang sudah selesai tidak dapat diedit. Drafnya, jika Anda menyimpannya, tetap ada, sehingga Anda dapat membukanya lagi dan mengirim dokumen yang sudah diperbaiki.
Setiap dokumen disimpan bersama catatan kecil berisi templatnya, waktu pengirimannya, nomornya, dan nilai yang diketik.</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengirim dan membagikan dokumen</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsBody">
        <source>## What is a Template?
A template defines the structure and layout of a docket.
It is a page of fixed size on which you place text, images, input fields and signature boxes. It holds no filled-in values of its own: it is the blank form that you use again and again.
- Create a template with Template Menu &gt; Create Template
- Change a template with Template Menu &gt; Edit Template
- Built-in precedent templates (their names begin with z, such as zInvoice) are ready to use, or to adapt and save under a new name
---
## What is a Docket?
A docket is a template filled in: its inputs hold your values and its signature boxes hold saved signatures.
- Start one with Dockets Menu &gt; Create New Docket and choose a template
- Save it as a draft to finish it later (Dockets Menu &gt; Edit Draft Docket)
- Submit it to keep it as a finished image under Dockets Menu &gt; View Completed Dockets
Filling in a docket never changes its template, so one template can give you any number of dockets.</source>
        <extracomment>Help topic &quot;What are Templates and Dockets?&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Apa itu Templat?
Templat menentukan struktur dan tata letak dokumen.
Templat adalah halaman berukuran tetap tempat Anda meletakkan teks, gambar, kolom isian, dan kotak tanda tangan. Templat tidak berisi nilai isian sendiri: templat adalah formulir kosong yang Anda gunakan berulang kali.
- Buat templat melalui Menu Templat &gt; Buat Templat
- Ubah templat melalui Menu Templat &gt; Edit Templat
- Templat contoh bawaan (namanya diawali z, seperti zInvoice) siap digunakan, atau dapat disesuaikan lalu disimpan dengan nama baru
---
## Apa itu Dokumen?
Dokumen adalah templat yang sudah diisi: isiannya memuat nilai Anda dan kotak tanda tangannya memuat tanda tangan yang disimpan.
- Mulai dokumen melalui Menu Dokumen &gt; Buat Dokumen Baru, lalu pilih templat
- Simpan sebagai draf untuk diselesaikan nanti (Menu Dokumen &gt; Edit Draf Dokumen)
- Kirim untuk menyimpannya sebagai gambar jadi di Menu Dokumen &gt; Lihat Dokumen Selesai
Mengisi dokumen tidak pernah mengubah templatnya, sehingga satu templat dapat menghasilkan dokumen sebanyak apa pun.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Pahami perbedaan antara templat (struktur) dan dokumen yang telah dikirim (catatan yang sudah selesai).</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Apa itu Templat dan Dokumen?</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedBody">
        <source>## Lifecycle Overview
1. Create or edit a template (layout + static content).
2. Save the template under a name with the disk icon.
3. Start a docket from it: Dockets Menu &gt; Create New Docket, then Use.
4. Fill in the inputs and sign.
5. Optionally save the docket as a draft and continue later from Edit Draft Docket.
6. Submit: the docket is named, saved as a PNG image and offered for sharing.
---
## Rules to Remember
- A docket is a copy: changing the template later does not change dockets that were already started
- Drafts keep the typed values and the images, but not the signatures: sign again after reopening a draft
- Once a signature is saved, the inputs are locked until the signatures are cleared
- Every signature box must be signed before the docket can be submitted
- A submitted docket is a finished image: it can be viewed, shared, renamed or deleted, but not edited
- Submitting does not remove the draft it came from</source>
        <extracomment>Help topic &quot;How templates become submitted dockets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Gambaran Siklus
1. Buat atau edit templat (tata letak + konten tetap).
2. Simpan templat dengan sebuah nama melalui ikon disk.
3. Mulai dokumen dari templat tersebut: Menu Dokumen &gt; Buat Dokumen Baru, lalu Gunakan.
4. Isi kolom isian dan bubuhkan tanda tangan.
5. Jika perlu, simpan dokumen sebagai draf dan lanjutkan nanti dari Edit Draf Dokumen.
6. Kirim: dokumen diberi nama, disimpan sebagai gambar PNG, dan siap dibagikan.
---
## Aturan yang Perlu Diingat
- Dokumen adalah salinan: mengubah templat kemudian tidak mengubah dokumen yang sudah dimulai
- Draf menyimpan nilai yang diketik dan gambar, tetapi tidak menyimpan tanda tangan: tanda tangani lagi setelah membuka kembali draf
- Setelah tanda tangan disimpan, isian dikunci hingga tanda tangan dibersihkan
- Setiap kotak tanda tangan harus ditandatangani sebelum dokumen dapat dikirim
- Dokumen yang sudah dikirim adalah gambar jadi: dapat dilihat, dibagikan, diganti namanya, atau dihapus, tetapi tidak dapat diedit
- Mengirim dokumen tidak menghapus draf asalnya</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>Gambaran singkat siklus: Templat -&gt; Draf (opsional) -&gt; Dokumen terkirim.</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Bagaimana templat menjadi dokumen terkirim</translation>
    </message>
    <message id="helpTopicTemplateSizeBody">
        <source>## Selecting and Changing Template Size
When creating a new template, you can choose:
- Portrait
- Landscape
- Square
---
## Sizes
Width x height, in pixels:
  - Portrait: 640 x 1180
  - Landscape: 1180 x 640
  - Square small: 640 x 640
  - Square large: 1180 x 1180
The Select form size dialog opens when you click Template Menu &gt; Create Template. Click a size, then click Select. If you click Cancel, the template is Portrait.

The size cannot be changed later in the designer. To use another size, create a new template and choose that size.
- An existing template always opens with its own size
- Click the eye icon (Preview) to see the whole page as it will look</source>
        <extracomment>Help topic &quot;Template size &amp; orientation&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Memilih dan Mengubah Ukuran Templat
Saat membuat templat baru, Anda dapat memilih:
- Potret
- Lanskap
- Persegi
---
## Ukuran
Lebar x tinggi, dalam piksel:
  - Potret: 640 x 1180
  - Lanskap: 1180 x 640
  - Persegi kecil: 640 x 640
  - Persegi besar: 1180 x 1180
Dialog Pilih ukuran formulir terbuka saat Anda mengeklik Menu Templat &gt; Buat Templat. Klik salah satu ukuran, lalu klik Pilih. Jika Anda mengeklik Batal, templat dibuat dengan orientasi Potret.

Ukuran tidak dapat diubah nanti di editor. Untuk menggunakan ukuran lain, buat templat baru dan pilih ukuran tersebut.
- Templat yang sudah ada selalu terbuka dengan ukurannya sendiri
- Klik ikon mata (Pratinjau) untuk melihat tampilan akhir seluruh halaman</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Ukuran &amp; orientasi templat</translation>
    </message>
    <message id="helpTopicWidgetPositioningBody">
        <source>## Positioning Widgets
- Drag widgets on the canvas; several selected widgets move together
- Press inside a widget, away from its edges, and drag it to a new place; pressing near an edge resizes it instead
- A widget stops at the edges of the page and never leaves it
- While you drag, a widget snaps to the page and to other widgets; hold Alt to place it freely (see Guides and snapping)
---
## Priority
When widgets overlap, the priority decides which one lies on top.
- Priority runs from 0 to 9: a higher number lies on top
- New widgets start at priority 4
- Of two widgets with the same priority, the one added later lies on top
To change the priority:
1. Right click the widget and choose Edit Widget.
2. Under Priority, click the up arrow (Move Forward) or the down arrow (Move Behind).
3. Click Save.
- The Position and size panel beside the canvas also sets the priority of the selected widgets</source>
        <extracomment>Help topic &quot;Widget positioning &amp; priority&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Memosisikan Widget
- Seret widget di kanvas; beberapa widget yang dipilih bergerak bersama
- Tekan bagian dalam widget, jauh dari tepinya, lalu seret ke tempat baru; menekan di dekat tepi justru mengubah ukurannya
- Widget berhenti di tepi halaman dan tidak pernah keluar dari halaman
- Saat diseret, widget menempel ke halaman dan ke widget lain; tahan Alt untuk menempatkannya dengan bebas (lihat Garis bantu dan penempelan)
---
## Prioritas
Jika widget saling bertumpuk, prioritas menentukan widget mana yang berada di atas.
- Prioritas berkisar dari 0 hingga 9: angka yang lebih tinggi berada di atas
- Widget baru dimulai dengan prioritas 4
- Dari dua widget dengan prioritas yang sama, widget yang ditambahkan belakangan berada di atas
Untuk mengubah prioritas:
1. Klik kanan widget, lalu pilih Edit Widget.
2. Di bawah Prioritas, klik panah atas (Pindah ke Depan) atau panah bawah (Pindah ke Belakang).
3. Klik Simpan.
- Panel Posisi dan ukuran di samping kanvas juga mengatur prioritas widget yang dipilih</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>Posisi &amp; prioritas widget</translation>
    </message>
    <message id="helpTopicWidgetResizingBody">
        <source>## Resizing Widgets
Widgets can be resized in two ways:
1. By dragging an edge or a corner with the mouse.
2. By typing an exact width and height (Resize Widget, or the Position and size panel).
---
## Dragging an Edge
- Press near an edge of the widget and drag; near a corner you change the width and the height together
- The opposite edge stays where it is
- A widget cannot be made smaller than 40 x 40 pixels or dragged past the edge of the page
- The dragged edges snap to the page and to other widgets; hold Alt to resize freely
- Pressing near an edge puts the widget in resize mode, shown by a solid blue frame; a click inside a widget or on an empty part of the page ends it
- While several widgets are selected, dragging one of them moves them all: click the widget alone first to resize it
---
## Typing an Exact Size
1. Right click the widget and choose Edit Widget.
2. Click Resize Widget.
3. Type the Width and the Height in pixels; the canvas follows as you type.
4. Click OK.
- Any size from 0 up to the size of the page is accepted; the widget keeps its centre
- The size changes as you type, so Cancel only closes the dialog
- Drag the dialog aside to see the widget while you type
- Other changes made in Edit Widget are not kept when you click Resize Widget: save them first</source>
        <extracomment>Help topic &quot;Widget resizing&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Mengubah Ukuran Widget
Ukuran widget dapat diubah dengan dua cara:
1. Dengan menyeret tepi atau sudut menggunakan mouse.
2. Dengan mengetik lebar dan tinggi yang tepat (Ubah Ukuran Widget, atau panel Posisi dan ukuran).
---
## Menyeret Tepi
- Tekan di dekat tepi widget lalu seret; di dekat sudut, lebar dan tinggi berubah bersamaan
- Tepi di seberangnya tetap di tempatnya
- Widget tidak dapat dibuat lebih kecil dari 40 x 40 piksel atau diseret melewati tepi halaman
- Tepi yang diseret menempel ke halaman dan ke widget lain; tahan Alt untuk mengubah ukuran dengan bebas
- Menekan di dekat tepi memasukkan widget ke mode ubah ukuran, ditandai bingkai biru utuh; klik di dalam widget atau di bagian kosong halaman mengakhirinya
- Selama beberapa widget dipilih, menyeret salah satunya memindahkan semuanya: klik widget itu saja terlebih dahulu untuk mengubah ukurannya
---
## Mengetik Ukuran yang Tepat
1. Klik kanan widget, lalu pilih Edit Widget.
2. Klik Ubah Ukuran Widget.
3. Ketik Lebar dan Tinggi dalam piksel; kanvas langsung menyesuaikan saat Anda mengetik.
4. Klik OK.
- Ukuran berapa pun dari 0 hingga ukuran halaman diterima; titik tengah widget tetap di tempatnya
- Ukuran berubah saat Anda mengetik, jadi Batal hanya menutup dialog
- Seret dialog ke samping untuk melihat widget sambil mengetik
- Perubahan lain yang dibuat di Edit Widget tidak disimpan saat Anda mengeklik Ubah Ukuran Widget: simpan terlebih dahulu</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mengubah ukuran widget</translation>
    </message>
    <message id="helpTopicWidgetsOverviewBody">
        <source>## Widgets Overview
Available widgets:
- Text
- Image
- Input
- Signature
Widgets define what appears on the final docket.
---
## What Each Widget Is For
- Text: fixed wording, such as a heading, your business details or your terms
- Image: a picture, such as your logo, from a BMP, GIF, JPEG, PNG or WebP file
- Input: a field that is filled in each time a docket is used, such as a name, a date, a time or an amount
- Signature: a box in which the docket is signed
---
## Adding a Widget
1. Click Add Widget (+) at the bottom right of the designer.
2. Choose Text, Image, Input or Signature.
3. The new widget appears in the centre of the page, ready to be moved, resized and edited.</source>
        <extracomment>Help topic &quot;Widgets overview&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text (Template Menu, Edit Template, Save/Lock ...) should match their own translations.</extracomment>
        <translation>## Ikhtisar Widget
Widget yang tersedia:
- Teks
- Gambar
- Isian
- Tanda Tangan
Widget menentukan apa yang muncul pada dokumen akhir.
---
## Kegunaan Setiap Widget
- Teks: tulisan tetap, seperti judul, detail usaha Anda, atau syarat dan ketentuan
- Gambar: gambar, seperti logo Anda, dari file BMP, GIF, JPEG, PNG, atau WebP
- Isian: kolom yang diisi setiap kali dokumen digunakan, seperti nama, tanggal, waktu, atau jumlah
- Tanda Tangan: kotak tempat dokumen ditandatangani
---
## Menambahkan Widget
1. Klik Tambah Widget (+) di kanan bawah editor.
2. Pilih Teks, Gambar, Isian, atau Tanda Tangan.
3. Widget baru muncul di tengah halaman, siap dipindahkan, diubah ukurannya, dan diedit.</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Ikhtisar widget</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>Baris Perintah</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Memilih widget</translation>
    </message>
    <message id="helpTopicSelectingWidgetsBody">
        <source>## Selecting Widgets
- Click a widget to select it: a dashed blue frame shows the selection
- Shift+click or Ctrl+click adds a widget to the selection, or takes it out again
- Drag on an empty part of the page to draw a frame: every widget it touches is selected; hold Shift or Ctrl to add them to the selection
- Ctrl+A selects every widget on the page
- Click an empty part of the page, or press Esc, to clear the selection
---
## Working with a Selection
- Drag any selected widget to move the whole selection; it stops at the edges of the page as a group
- Click a selected widget without moving it to select it alone
- The arrow keys move the selection by 1 pixel, with Shift by 10
- Ctrl+D duplicates the selected widgets and Delete removes them; Ctrl+Z undoes either
- Enter or F2 opens Edit Content for the widget selected last
- The Arrange menu and the Position and size panel act on the selection
Pressing near an edge of a widget puts it in resize mode instead, shown by a solid blue frame: see Widget resizing.</source>
        <extracomment>Help topic &quot;Selecting widgets&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Memilih Widget
- Klik widget untuk memilihnya: bingkai biru putus-putus menandai pilihan
- Shift+klik atau Ctrl+klik menambahkan widget ke pilihan, atau mengeluarkannya lagi
- Seret di bagian kosong halaman untuk menggambar bingkai: setiap widget yang disentuhnya dipilih; tahan Shift atau Ctrl untuk menambahkannya ke pilihan
- Ctrl+A memilih semua widget di halaman
- Klik bagian kosong halaman, atau tekan Esc, untuk membatalkan pilihan
---
## Bekerja dengan Pilihan
- Seret widget mana pun yang dipilih untuk memindahkan seluruh pilihan; pilihan berhenti di tepi halaman sebagai satu kelompok
- Klik widget yang dipilih tanpa menggesernya untuk memilih widget itu saja
- Tombol panah memindahkan pilihan sejauh 1 piksel, dengan Shift sejauh 10
- Ctrl+D menggandakan widget yang dipilih dan Delete menghapusnya; Ctrl+Z mengurungkan keduanya
- Enter atau F2 membuka Edit Konten untuk widget yang terakhir dipilih
- Menu Atur dan panel Posisi dan ukuran bekerja pada pilihan
Menekan di dekat tepi widget justru memasukkannya ke mode ubah ukuran, ditandai bingkai biru utuh: lihat Mengubah ukuran widget.</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Garis bantu dan penempelan</translation>
    </message>
    <message id="helpTopicGuidesSnappingBody">
        <source>## Guides and Snapping
While you drag a widget, its edges and its centre snap to lines nearby: the edges and the centre lines of the page, and the edges and centres of the other widgets.
- A thin line shows each line the widget has met
- While moving, a widget also snaps to equal gaps between its neighbours, and marks show the equal gaps
- While resizing, only the edges you drag snap
- Snapping starts 6 screen pixels from a line, whatever the zoom
---
## Turning Snapping Off
- Hold Alt while dragging to place a widget freely
- Arrange menu &gt; Snap to guides (Ctrl+;) turns snapping off or on; the choice is remembered
- The arrow keys and the Position and size panel never snap
The guide lines show only while you drag; they never appear in the preview or on the docket.</source>
        <extracomment>Help topic &quot;Guides and snapping&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Garis Bantu dan Penempelan
Saat Anda menyeret widget, tepi dan titik tengahnya menempel ke garis di dekatnya: tepi dan garis tengah halaman, serta tepi dan titik tengah widget lain.
- Garis tipis menunjukkan setiap garis yang dicapai widget
- Saat dipindahkan, widget juga menempel pada jarak yang sama dengan tetangganya, dan tanda menunjukkan jarak yang sama itu
- Saat mengubah ukuran, hanya tepi yang Anda seret yang menempel
- Penempelan dimulai 6 piksel layar dari sebuah garis, berapa pun zoomnya
---
## Mematikan Penempelan
- Tahan Alt saat menyeret untuk menempatkan widget dengan bebas
- Menu Atur &gt; Tempel ke garis bantu (Ctrl+;) mematikan atau menyalakan penempelan; pilihan ini diingat
- Tombol panah dan panel Posisi dan ukuran tidak pernah menempel
Garis bantu hanya tampil saat Anda menyeret; garis itu tidak pernah muncul di pratinjau atau di dokumen.</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Menu Atur</translation>
    </message>
    <message id="helpTopicArrangeMenuBody">
        <source>## The Arrange Menu
Click ⊞ in the title bar of the designer. Each entry shows its key and acts on the selected widgets as one step, which Ctrl+Z undoes.
- Select all, Copy, Cut and Paste: see Selecting widgets and Copy and paste
- Align left, Align horizontal centres, Align right, Align top, Align vertical centres and Align bottom line the selected widgets up on one side or centre of the box around them; a single widget lines up with the page
- Distribute horizontally and Distribute vertically make the gaps between three or more widgets equal; the two outermost widgets stay where they are
- Same width and Same height give every selected widget the width or height of the widget selected last
- Snap to guides turns snapping on or off
- Position and size shows or hides the panel beside the canvas
- Properties shows or hides the Properties panel (Ctrl+Shift+P), which edits the settings of the selected widgets
---
## Keys
- Alt+Shift+Left / Right / Up / Down: align left, right, top or bottom
- Alt+Shift+H and Alt+Shift+V: align the horizontal or the vertical centres
- Ctrl+Alt+Shift+H and Ctrl+Alt+Shift+V: distribute horizontally or vertically
- Ctrl+Alt+W and Ctrl+Alt+Shift+W: same width or same height
- Ctrl+; switches snapping, Ctrl+Shift+G the panel</source>
        <extracomment>Help topic &quot;The Arrange menu&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Menu Atur
Klik ⊞ di bilah judul desainer. Setiap entri menampilkan tombolnya dan bekerja pada widget yang dipilih dalam satu langkah, yang dapat diurungkan dengan Ctrl+Z.
- Pilih semua, Salin, Potong, dan Tempel: lihat Memilih widget serta Salin dan tempel
- Rata kiri, Tengahkan horizontal, Rata kanan, Rata atas, Tengahkan vertikal, dan Rata bawah menyejajarkan widget yang dipilih pada satu sisi atau titik tengah kotak di sekelilingnya; satu widget saja disejajarkan dengan halaman
- Sebar horizontal dan Sebar vertikal menyamakan jarak antara tiga widget atau lebih; dua widget paling luar tetap di tempatnya
- Lebar sama dan Tinggi sama memberi setiap widget yang dipilih lebar atau tinggi widget yang terakhir dipilih
- Tempel ke garis bantu menyalakan atau mematikan penempelan
- Posisi dan ukuran menampilkan atau menyembunyikan panel di samping kanvas
- Properti menampilkan atau menyembunyikan panel Properti (Ctrl+Shift+P), yang mengubah pengaturan widget yang dipilih
---
## Tombol
- Alt+Shift+Kiri / Kanan / Atas / Bawah: rata kiri, kanan, atas, atau bawah
- Alt+Shift+H dan Alt+Shift+V: tengahkan horizontal atau vertikal
- Ctrl+Alt+Shift+H dan Ctrl+Alt+Shift+V: sebar horizontal atau vertikal
- Ctrl+Alt+W dan Ctrl+Alt+Shift+W: lebar sama atau tinggi sama
- Ctrl+; mengalihkan penempelan, Ctrl+Shift+G mengalihkan panel</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Panel posisi</translation>
    </message>
    <message id="helpTopicPositionPanelBody">
        <source>## The Position and Size Panel
The panel beside the canvas shows X and Y (the top-left corner), the Width and the Height of the selected widget in page pixels, and its priority.
1. Select a widget.
2. Type a value and press Enter, or move on to the next field.
3. The widget moves or changes size at once; Ctrl+Z undoes it.
- A typed box is kept on the page and is at least 40 x 40 pixels
- With several widgets selected, the panel's title says how many; X and Y move the whole group, and the width and height cannot be typed
- Priority (0-9) sets the stacking of every selected widget
- Arrange menu &gt; Position and size (Ctrl+Shift+G) shows or hides the panel; in a narrow window it is hidden to leave the room to the canvas
---
## The Properties Panel
Arrange menu &gt; Properties (Ctrl+Shift+P) shows or hides a second panel beside the canvas. It edits the settings of the selected widgets directly: each change shows on the page at once and is one step, which Ctrl+Z undoes.</source>
        <extracomment>Help topic &quot;The position panel&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Panel Posisi dan Ukuran
Panel di samping kanvas menampilkan X dan Y (sudut kiri atas), Lebar, dan Tinggi widget yang dipilih dalam piksel halaman, serta prioritasnya.
1. Pilih sebuah widget.
2. Ketik nilai lalu tekan Enter, atau pindah ke isian berikutnya.
3. Widget langsung berpindah atau berubah ukuran; Ctrl+Z mengurungkannya.
- Kotak yang diketik tetap berada di halaman dan berukuran paling sedikit 40 x 40 piksel
- Jika beberapa widget dipilih, judul panel menyebutkan jumlahnya; X dan Y memindahkan seluruh kelompok, dan lebar serta tinggi tidak dapat diketik
- Prioritas (0-9) menentukan tumpukan semua widget yang dipilih
- Menu Atur &gt; Posisi dan ukuran (Ctrl+Shift+G) menampilkan atau menyembunyikan panel; di jendela yang sempit panel disembunyikan agar kanvas mendapat ruang
---
## Panel Properti
Menu Atur &gt; Properti (Ctrl+Shift+P) menampilkan atau menyembunyikan panel kedua di samping kanvas. Panel ini langsung mengubah pengaturan widget yang dipilih: setiap perubahan langsung terlihat di halaman dan merupakan satu langkah, yang dibatalkan dengan Ctrl+Z.</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Salin dan tempel</translation>
    </message>
    <message id="helpTopicCopyPasteBody">
        <source>## Copying and Pasting Widgets
- Ctrl+C copies the selected widgets, Ctrl+X cuts them and Ctrl+V pastes them; the Arrange menu has the same entries
- The pasted widgets are selected, ready to be moved
- In the same template the copies land 20 pixels to the right of and below the originals; in another template, at the same place
- Copied images take their picture files with them
- A paste is one step, which Ctrl+Z undoes
---
## Pasting from Other Programs
- A picture copied in another program becomes an Image widget in the centre of the page
- A picture file copied in a file manager becomes an Image widget as well
- Copied text becomes a Text widget
When nothing on the clipboard can be used, nothing happens; when a paste fails, a message says why.</source>
        <extracomment>Help topic &quot;Copy and paste&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Menyalin dan Menempel Widget
- Ctrl+C menyalin widget yang dipilih, Ctrl+X memotongnya, dan Ctrl+V menempelnya; menu Atur memiliki entri yang sama
- Widget yang ditempel langsung dipilih, siap dipindahkan
- Di templat yang sama, salinan muncul 20 piksel di kanan bawah aslinya; di templat lain, di tempat yang sama
- Gambar yang disalin membawa file gambarnya
- Menempel adalah satu langkah, yang dapat diurungkan dengan Ctrl+Z
---
## Menempel dari Program Lain
- Gambar yang disalin di program lain menjadi widget Gambar di tengah halaman
- File gambar yang disalin di pengelola file juga menjadi widget Gambar
- Teks yang disalin menjadi widget Teks
Jika tidak ada yang bisa dipakai di papan klip, tidak terjadi apa-apa; jika penempelan gagal, sebuah pesan menyebutkan alasannya.</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>File PDF</translation>
    </message>
    <message id="helpTopicPdfBody">
        <source>## PDF Files
A docket can also be kept as a PDF: the same page, with text that can be selected and stays sharp at any size.
---
## Save as PDF
1. On the fill page, click the eye icon (Preview).
2. Click Save as PDF… in the title bar.
3. Choose a folder and a file name and click Save; .pdf is added when you leave it out.
A message says PDF saved once the file is written.
---
## Keeping a PDF of Every Submitted Docket
- Turn on Also keep a PDF of each submitted docket in the menu (⋮) at the top right of any page; it stays on until you turn it off
- From then on, each submitted docket is saved as a PDF as well, in the pdf folder of the completed dockets (quillbox/completeforms/pdf in your documents folder)
- The share window then lists both files and offers Show PDF in folder
- In View Completed Dockets, Open PDF in the title bar of a docket opens its PDF; renaming or deleting the docket renames or deletes its PDF too
Dockets submitted while the setting was off have no PDF.</source>
        <extracomment>Help topic &quot;PDF files&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## File PDF
Dokumen juga dapat disimpan sebagai PDF: halaman yang sama, dengan teks yang bisa dipilih dan tetap tajam di ukuran berapa pun.
---
## Simpan sebagai PDF
1. Di halaman pengisian, klik ikon mata (Pratinjau).
2. Klik Simpan sebagai PDF… di bilah judul.
3. Pilih folder dan nama file, lalu klik Simpan; .pdf ditambahkan jika Anda tidak menuliskannya.
Pesan PDF disimpan muncul setelah file ditulis.
---
## Menyimpan PDF dari Setiap Dokumen yang Dikirim
- Nyalakan Simpan juga PDF dari setiap dokumen yang dikirim di menu (⋮) kanan atas halaman mana pun; pilihan ini tetap menyala sampai Anda mematikannya
- Sejak itu, setiap dokumen yang dikirim juga disimpan sebagai PDF, di folder pdf dokumen selesai (quillbox/completeforms/pdf di folder dokumen Anda)
- Jendela berbagi lalu menampilkan kedua file dan menawarkan Tampilkan PDF di folder
- Di Lihat Dokumen Selesai, Buka PDF di bilah judul dokumen membuka PDF-nya; mengganti nama atau menghapus dokumen juga mengganti nama atau menghapus PDF-nya
Dokumen yang dikirim saat pengaturan ini mati tidak memiliki PDF.</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Mencetak</translation>
    </message>
    <message id="helpTopicPrintingBody">
        <source>## Printing
Quillbox prints one page, scaled to fit the paper and centred on it.
- A docket: on the fill page click the eye icon (Preview), then Print…
- A submitted docket: in View Completed Dockets click View, then Print…
- A blank form: in the designer click the eye icon (Preview), or click Preview on a template in Create New Docket, then Print blank form…; the inputs stay empty so that the form can be filled in by hand
---
## How to Print
1. Click Print… or Print blank form… in the title bar.
2. Choose the printer and its settings in the print dialog and click Print.
3. A message says Sent to the printer, or why printing failed.
If no printer is set up, a message asks you to add one in the system settings.</source>
        <extracomment>Help topic &quot;Printing&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Mencetak
Quillbox mencetak satu halaman, diskalakan agar muat di kertas dan diletakkan di tengahnya.
- Dokumen: di halaman pengisian klik ikon mata (Pratinjau), lalu Cetak…
- Dokumen yang sudah dikirim: di Lihat Dokumen Selesai klik Lihat, lalu Cetak…
- Formulir kosong: di desainer klik ikon mata (Pratinjau), atau klik Pratinjau pada templat di Buat Dokumen Baru, lalu Cetak formulir kosong…; isian dibiarkan kosong agar formulir dapat diisi dengan tangan
---
## Cara Mencetak
1. Klik Cetak… atau Cetak formulir kosong… di bilah judul.
2. Pilih printer dan pengaturannya di dialog cetak, lalu klik Cetak.
3. Sebuah pesan menyebutkan Dikirim ke printer, atau mengapa pencetakan gagal.
Jika belum ada printer yang diatur, sebuah pesan meminta Anda menambahkannya di pengaturan sistem.</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Memulihkan dokumen yang belum disimpan</translation>
    </message>
    <message id="helpTopicRecoveryBody">
        <source>## Recovering an Unsaved Docket
While you fill in a docket, Quillbox keeps a copy of it a moment after each change: the typed values, the saved signatures and what is drawn in the signature boxes.
- If Quillbox closes unexpectedly, or the window is closed while the docket is open, the next start asks Recover unsaved docket?
- Recover opens the docket on the fill page as you left it
- Discard deletes the copy for good
- Closing the question keeps the copy and asks again at the next start
The copy is removed when you save the docket as a draft, submit it or leave the fill page yourself. Templates have no such copy: save them with the disk icon.</source>
        <extracomment>Help topic &quot;Recovering an unsaved docket&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Memulihkan Dokumen yang Belum Disimpan
Selama Anda mengisi dokumen, Quillbox menyimpan salinannya sesaat setelah setiap perubahan: nilai yang diketik, tanda tangan yang disimpan, dan apa yang digambar di kotak tanda tangan.
- Jika Quillbox tertutup secara tak terduga, atau jendela ditutup saat dokumen terbuka, saat dimulai berikutnya muncul pertanyaan Pulihkan dokumen yang belum disimpan?
- Pulihkan membuka dokumen di halaman pengisian seperti saat Anda meninggalkannya
- Buang menghapus salinan itu untuk selamanya
- Menutup pertanyaan menyimpan salinan, dan pertanyaan muncul lagi saat dimulai berikutnya
Salinan dihapus saat Anda menyimpan dokumen sebagai draf, mengirimnya, atau meninggalkan halaman pengisian sendiri. Templat tidak memiliki salinan seperti ini: simpan dengan ikon disk.</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Menggunakan quillbox-cli</translation>
    </message>
    <message id="helpTopicCommandLineBody">
        <source>## The Command Line
quillbox-cli comes with Quillbox and does its work without a window, for scripts and batch jobs. quillbox-cli --help lists the commands, and quillbox-cli COMMAND --help explains one.
---
## Commands
- init --documents DIR: creates DIR/quillbox with its folders and the built-in templates
- templates --documents DIR: removes unused loose images, then lists the valid templates
- render FILE --out OUT.png or OUT.pdf: renders a docket (a template or draft JSON) exactly as a submission stores it; --documents, --draft, --locale, --signature ID=PNG and, for PNG only, --scale adjust it
- render-template FILE --out OUT.png or OUT.pdf: renders the template preview
- export-template NAME --documents DIR --out ZIP and import-template ZIP --documents DIR: the same ZIP files as Export Template and Import Template
- export-draft and import-draft: the same for draft dockets
- format FILE: prints a template or draft JSON in its tidy form
- text KEY --locale L and currency TEXT --locale L: print an interface text or a currency symbol
DIR is the folder that holds the quillbox folder, usually your documents folder. Errors are written to the standard error output, and the exit code is not 0.</source>
        <extracomment>Help topic &quot;Using quillbox-cli&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Button and menu names quoted in the text should match their own translations; keys (Ctrl+C), commands and options of quillbox-cli stay as they are.</extracomment>
        <translation>## Baris Perintah
quillbox-cli disertakan bersama Quillbox dan bekerja tanpa jendela, untuk skrip dan pekerjaan massal. quillbox-cli --help menampilkan daftar perintah, dan quillbox-cli PERINTAH --help menjelaskan satu perintah.
---
## Perintah
- init --documents DIR: membuat DIR/quillbox beserta foldernya dan templat bawaan
- templates --documents DIR: menghapus gambar lepas yang tidak dipakai, lalu menampilkan templat yang valid
- render FILE --out OUT.png atau OUT.pdf: menggambar dokumen (JSON templat atau draf) persis seperti yang disimpan saat dikirim; --documents, --draft, --locale, --signature ID=PNG, dan khusus PNG, --scale mengaturnya
- render-template FILE --out OUT.png atau OUT.pdf: menggambar pratinjau templat
- export-template NAME --documents DIR --out ZIP dan import-template ZIP --documents DIR: file ZIP yang sama dengan Ekspor Templat dan Impor Templat
- export-draft dan import-draft: hal yang sama untuk draf dokumen
- format FILE: menampilkan JSON templat atau draf dalam bentuk rapinya
- text KEY --locale L dan currency TEXT --locale L: menampilkan teks antarmuka atau simbol mata uang
DIR adalah folder yang berisi folder quillbox, biasanya folder dokumen Anda. Kesalahan ditulis ke keluaran galat standar, dan kode keluarnya bukan 0.</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Berbagi antarkomputer</translation>
    </message>
    <message id="helpTopicSharingComputersBody">
        <source>## Sharing a Documents Folder Between Computers
Several computers can work on the same templates and dockets when Syncthing or a cloud drive keeps one folder alike on all of them. Quillbox needs no server for it.
---
## Setting It Up
1. Share one folder between the computers with Syncthing or the cloud drive.
2. On the first computer, choose Documents folder… in the menu (⋮) of the home page, pick the shared folder and move or copy your documents there.
3. On every other computer, choose Documents folder…, pick the same folder and click Use them.
Your preferences and recovery copies stay on each computer.
---
## Numbers
- Give each computer its own series with Numbering series… in the same menu; it starts from the computer's name, for example OFF or VAN
- Put {series} in a template's numbering pattern, such as INV-{series}-{0000}: each computer counts its own series, so INV-OFF-0043 and INV-VAN-0043 never clash, even offline
- Without {series}, two computers can give out the same number; View Completed Dockets then marks both dockets with Another docket has the same number
---
## Conflicts
When a template or draft was changed on two computers before they synced, the replicating tool keeps both versions. The item's card in its list then says Changed on two computers, and nothing is deleted until you choose:
- Keep this: the version shown stays and the other is removed
- Keep the other: the other version takes its place
- Keep both: the other version becomes an item of its own, NAME (2)
---
## Clean-up
Quillbox never deletes what came from another computer: the template list removes only loose images that this computer stored itself and no template uses. Files of the replicating tool (.stfolder, .syncthing.*.tmp and the like) are never listed, imported or removed.</source>
        <extracomment>Help topic &quot;Sharing between computers&quot;. Help topic body (help page). Line-based markup, keep it: a line starting '## ' is a heading; '- ' a bullet; two spaces then '- ' an indented bullet; '1. ' a numbered item; '---' a divider; other lines are paragraphs; blank lines separate blocks. Keep the line structure. Menu, button and card texts quoted in the text should match their own translations; Syncthing, {series}, INV-{series}-{0000}, NAME (2) and the file names stay as they are.</extracomment>
        <translation>## Berbagi folder dokumen antarkomputer
Beberapa komputer dapat bekerja dengan templat dan dokumen yang sama jika Syncthing atau drive cloud menjaga satu folder tetap sama di semua komputer. Quillbox tidak memerlukan server untuk itu.
---
## Menyiapkan
1. Bagikan satu folder antarkomputer dengan Syncthing atau drive cloud.
2. Di komputer pertama, pilih Folder dokumen… di menu (⋮) halaman beranda, pilih folder bersama, lalu pindahkan atau salin dokumen Anda ke sana.
3. Di setiap komputer lain, pilih Folder dokumen…, pilih folder yang sama, lalu klik Gunakan.
Preferensi dan salinan pemulihan Anda tetap ada di masing-masing komputer.
---
## Nomor
- Beri setiap komputer serinya sendiri dengan Seri penomoran… di menu yang sama; awalnya diambil dari nama komputer, misalnya OFF atau VAN
- Masukkan {series} ke pola penomoran templat, misalnya INV-{series}-{0000}: setiap komputer menghitung serinya sendiri, sehingga INV-OFF-0043 dan INV-VAN-0043 tidak pernah bentrok, bahkan saat offline
- Tanpa {series}, dua komputer bisa memberikan nomor yang sama; Lihat Dokumen Selesai lalu menandai kedua dokumen dengan Dokumen lain memiliki nomor yang sama
---
## Konflik
Jika templat atau draf diubah di dua komputer sebelum sempat disinkronkan, alat sinkronisasi menyimpan kedua versi. Kartu item itu di daftarnya lalu menampilkan Diubah di dua komputer, dan tidak ada yang dihapus sampai Anda memilih:
- Simpan yang ini: versi yang ditampilkan tetap ada dan yang lain dihapus
- Simpan yang lain: versi yang lain menggantikannya
- Simpan keduanya: versi yang lain menjadi item tersendiri, NAME (2)
---
## Pembersihan
Quillbox tidak pernah menghapus apa pun yang datang dari komputer lain: daftar templat hanya menghapus gambar lepas yang disimpan sendiri oleh komputer ini dan tidak dipakai templat mana pun. File milik alat sinkronisasi (.stfolder, .syncthing.*.tmp, dan sejenisnya) tidak pernah ditampilkan, diimpor, atau dihapus.</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>Untuk memulai, gunakan Menu Templat untuk membuat templat baru yang sesuai dengan usaha Anda, atau buat templat dari salah satu templat contoh yang tersedia di Edit Templat.

Untuk menyesuaikan templat contoh, buka templat tersebut, lakukan perubahan, lalu simpan dengan nama baru: templat contoh itu sendiri tidak dapat ditimpa atau dihapus.

Setelah templat siap, buka Menu Dokumen dan pilih Buat Dokumen Baru untuk mengisi, menandatangani, dan mengirimnya. Dokumen yang belum selesai dapat disimpan sebagai draf dan dilanjutkan di Edit Draf Dokumen; dokumen yang sudah dikirim tersimpan di Lihat Dokumen Selesai.

Tombol menu (⋮) di kanan atas setiap halaman memungkinkan Anda mengganti bahasa, membuka Bantuan, atau mengirim masukan kepada kami.</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>Tips:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>Gambar tidak dapat dibaca.</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>Gambar</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>Gambar-gambar ini tidak dapat digambar, jadi dokumen akan disimpan tanpanya:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>Kirim tanpa beberapa gambar?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>Impor Draf Dokumen</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>Impor Templat</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>Ukuran Font Isian</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>Sisipkan baris baru</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>Hanya angka, baris baru, dan satu tanda desimal (. atau ,) per baris</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>Isian dan Tanda Tangan</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>Perataan Teks Isian</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>Warna Teks Isian</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>Gaya Teks Isian</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>Isian</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>Keyboard</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>Label</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>Perataan Label</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>Ukuran Font Label</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>Label (tampil di formulir)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>Warna Teks Label</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>Gaya Teks Label</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Lanskap</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>Bahasa / Wilayah</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>Keluar</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>Bahasa / wilayah</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>Pilih bahasa / wilayah</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>Terkunci</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>Pindah ke Belakang</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>Pindah ke Depan</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Nama tidak boleh berisi karakter kontrol.</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>Nama tidak boleh berisi karakter yang mengubah arah teks.</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Nama tidak boleh "." atau "..".</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Nama kosong.</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>Nama tidak boleh berisi karakter berikut: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>Nama "%1" dicadangkan oleh Windows.</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>Beri nama dokumen ini</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Nama terlalu panjang.</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Nama tidak boleh diakhiri titik atau spasi.</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Belum ada dokumen selesai</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>Cari nama dan nilai</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>Semua templat</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>Tampilkan dokumen dari satu templat</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>Tidak ada dokumen selesai yang cocok</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>Dikirim: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Belum ada draf dokumen</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Tidak ada draf dokumen untuk diekspor</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>Tidak ada program email yang dapat dijalankan.</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>Folder dokumen…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>Seri penomoran…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>Seri komputer ini, dalam nomor dengan {series} (mis. INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>Seri terdiri dari 1 sampai 8 huruf A–Z atau angka.</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>Diubah di dua komputer</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>Simpan yang ini</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>Simpan yang lain</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>Simpan keduanya</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>Pindahkan</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>Salin</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>Gunakan</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>Kirim email ke pelanggan…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>Pesan baru berisi PDF telah terbuka di program email Anda.</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>Lampirkan sendiri PDF ke pesan: file ada di folder ini.</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(tidak ada)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>Templat ini tidak memiliki isian atau tanda tangan.</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>Tidak ada program yang dapat membuka file.</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>Tidak Ada</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>Tanda tangan tidak terdeteksi.</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Tidak ada templat yang tersedia</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Tidak ada templat untuk diekspor</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Belum ada templat</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>Angka</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>Opasitas</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>Buka</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>Dokumen baru seperti ini…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>Isi</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>Tindakan ini akan membuka https://quillbox.example.com/feedback di browser Anda.</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>Buka Halaman Masukan?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>Urutan Isian</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>Warna Pena</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Potret</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>Pratinjau</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>Pratinjau: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>Prioritas (0-9, makin tinggi makin di atas)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>Muat Ulang</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>Ganti Nama</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>Ulangi</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>Ubah Ukuran Widget</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>Simpan sebagai PDF…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF disimpan</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>Simpan</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>Disimpan: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>Simpan Draf Dokumen</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>Simpan Formulir</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>Simpan/Kunci</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>Simpan/Kunci tanda tangan terlebih dahulu sebelum mengirim.</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>Simpan Tanda Tangan</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>Cari</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>Pilih</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>Pilih ukuran formulir</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>Pilih widget / tindakan</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>Bagikan</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>Tampilkan di folder</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>Tanda tangan tidak boleh kosong. Bubuhkan tanda tangan lalu Simpan/Kunci sebelum mengirim.</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>Setelah menandatangani, Simpan/Kunci tanda tangan agar dokumen tidak dapat diubah lagi.</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>Tanda tangan disimpan/dikunci.</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>Tanda tangan dihapus.</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>Tanda tangan disimpan.</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>Tanda Tangan</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>Urutkan</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>Abjad (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>Kronologis (terbaru)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>Kronologis (terlama)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>Abjad (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Persegi besar</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Persegi kecil</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>Kirim</translation>
    </message>
    <message id="templateEditorControlsBody">
        <source>• Mouse wheel (Windows) or Pinch/Expand (phone) to zoom in/out; the zoom button where the rulers meet offers Fit page, 50 %, 100 % and 200 %
• Hold Space and drag, drag with the middle mouse button, or use the scroll bars to move around; dragging a widget to the edge of the view scrolls it
• Click a widget to select it; Shift+click or Ctrl+click adds or removes one; drag on an empty part of the page or the grey area around it to draw a frame that selects every widget it touches; click an empty part of the page to clear the selection
• Drag the inside of a widget to move it (a selection moves together); it snaps to the page and to other widgets, hold Alt to place it freely
• Press near an edge or a corner of a widget and drag to resize it (solid blue frame)
• Double click a widget to open the Widget Menu: Edit Widget, Edit Content, Duplicate Widget and Delete Widget
• Add Widget (+), bottom right: add a Text, Image, Input or Signature widget
• Title bar: eye icon previews the template; ⊞ opens the Arrange menu (align, distribute, same size, copy and paste, Snap to guides, Position and size); disk icon saves it
• Menu (⋮), top right: Undo, Redo, Order Inputs, Controls (this list), Language / Locale, Also keep a PDF of each submitted docket, Help and Feedback
• Keys: Ctrl+S saves; Ctrl+Z / Ctrl+Shift+Z undo / redo; Ctrl+A selects all; Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste; on the selection, the arrow keys move it (with Shift, by 10), Ctrl+D duplicates, Delete removes, Enter edits the content and Esc clears the selection; Ctrl+0 fits the page, Ctrl+1 shows actual size, Ctrl++ / Ctrl+- zoom in / out
• Arrange (⊞): Alt+Shift+arrow keys align the selected widgets' edges, Alt+Shift+H / Alt+Shift+V their centres; Ctrl+Shift+] / Ctrl+Shift+[ bring to front / send to back, Ctrl+] / Ctrl+[ one step forward / backward</source>
        <extracomment>Body of the first-use tip in the template designer. Plain text (no markup); one control per line, each starting with '•'. Button names should match their own translations.</extracomment>
        <translation>• Roda mouse (Windows) atau Cubit/Rentangkan (ponsel) untuk memperbesar/memperkecil; tombol zoom di tempat penggaris bertemu menawarkan Muat halaman, 50 %, 100 %, dan 200 %
• Tahan Spasi lalu seret, seret dengan tombol tengah mouse, atau gunakan bilah gulir untuk bergerak; menyeret widget ke tepi tampilan akan menggulir tampilan
• Klik widget untuk memilihnya; Shift+klik atau Ctrl+klik menambah atau mengeluarkan satu widget; seret di bagian kosong halaman atau area abu-abu di sekitarnya untuk menggambar bingkai yang memilih setiap widget yang disentuhnya; klik bagian kosong halaman untuk membatalkan pilihan
• Seret bagian dalam widget untuk memindahkannya (pilihan bergerak bersama); widget menempel ke halaman dan ke widget lain, tahan Alt untuk menempatkannya dengan bebas
• Tekan di dekat tepi atau sudut widget lalu seret untuk mengubah ukurannya (bingkai biru utuh)
• Klik dua kali widget untuk membuka Menu Widget: Edit Widget, Edit Konten, Duplikat Widget, dan Hapus Widget
• Tambah Widget (+), kanan bawah: tambahkan widget Teks, Gambar, Isian, atau Tanda Tangan
• Bilah judul: ikon mata menampilkan pratinjau templat; ⊞ membuka menu Atur (sejajarkan, sebar, ukuran sama, salin dan tempel, Tempel ke garis bantu, Posisi dan ukuran); ikon disk menyimpannya
• Menu (⋮), kanan atas: Urungkan, Ulangi, Urutan Isian, Kontrol (daftar ini), Bahasa / Wilayah, Simpan juga PDF dari setiap dokumen yang dikirim, Bantuan, dan Masukan
• Tombol: Ctrl+S menyimpan; Ctrl+Z / Ctrl+Shift+Z mengurungkan / mengulangi; Ctrl+A memilih semua; Ctrl+C / Ctrl+X / Ctrl+V menyalin, memotong, dan menempel; pada pilihan, tombol panah memindahkannya (dengan Shift, sejauh 10), Ctrl+D menggandakan, Delete menghapus, Enter mengedit konten, dan Esc membatalkan pilihan; Ctrl+0 menampilkan seluruh halaman, Ctrl+1 ukuran asli, Ctrl++ / Ctrl+- memperbesar / memperkecil
• Atur (⊞): Alt+Shift+tombol panah meratakan tepi widget yang dipilih, Alt+Shift+H / Alt+Shift+V bagian tengahnya; Ctrl+Shift+] / Ctrl+Shift+[ membawa ke depan / mengirim ke belakang, Ctrl+] / Ctrl+[ satu langkah maju / mundur</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>Kontrol Editor Templat:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menu Templat</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>Templat</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>Warna Teks</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>Gaya Teks</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>Teks</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>Waktu</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>Urungkan</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>Gunakan</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>Terlalu panjang untuk kotaknya di halaman: bagian akhirnya akan terpotong.</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>Lihat</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Lihat Dokumen Selesai</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>Menu Widget</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Lebar</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>Pulihkan dokumen yang belum disimpan?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>Pulihkan formulir yang belum disimpan?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>Quillbox tertutup saat dokumen &quot;%1&quot; sedang diisi. Pulihkan seperti saat Anda meninggalkannya, atau buang?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>Quillbox tertutup saat formulir &quot;%1&quot; sedang disunting. Pulihkan seperti saat Anda meninggalkannya, atau buang?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>Pulihkan</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>Buang</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>Simpan juga PDF dari setiap dokumen yang dikirim</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>Cetak…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>Cetak formulir kosong…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>Buka PDF</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>Tampilkan PDF di folder</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>Belum ada printer yang diatur. Tambahkan printer di pengaturan sistem, lalu coba lagi.</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>Dikirim ke printer</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>Gagal mencetak: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>Bawa templat dan dokumen Anda ke %1? Pindahkan ke sana, atau salin dan simpan juga di sini.</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 sudah berisi dokumen Quillbox, mungkin milik komputer lain. Gunakan itu? Dokumen Anda di sini tetap di tempatnya.</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Quillbox kini menyimpan dokumennya di %1.</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>Dokumen sudah disalin, tetapi beberapa file di folder lama %1 tidak dapat dihapus.</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>Folder dokumen %1 tidak ditemukan. Quillbox memakai folder bawaan sampai folder itu kembali atau folder lain dipilih (menu ⋮).</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>Versi lainnya sekarang bernama “%1”.</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>Disk penuh: %1 tidak dapat ditulis.</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>Dokumen yang belum disimpan &quot;%1&quot; tidak dapat dipulihkan dan telah dibuang: gambar tanda tangannya lebih besar daripada yang dapat dimuat sebuah dokumen.</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>Dokumen lain memiliki nomor yang sama</translation>
    </message>
</context>
</TS>
