<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tl_PH">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>Magdagdag ng Larawan</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>Magdagdag ng Widget</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Gitna</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Kaliwa</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Kanan</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>I-align sa kaliwa</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>I-gitna nang pahalang</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>I-align sa kanan</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>I-align sa itaas</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>I-gitna nang patayo</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>I-align sa ibaba</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>Ayusin</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>Kopyahin</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>I-cut</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>I-paste</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>Hindi na-paste</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>Ipamahagi nang pahalang</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>Ipamahagi nang patayo</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>Parehong lapad</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>Parehong taas</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>Pagkakasunod-sunod</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>Dalhin sa Harap</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>Iusog Pasulong</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>Iusog Paatras</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>Ipadala sa Likod</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>Piliin lahat</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>I-snap sa mga gabay</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>Mga katangian</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>Pumili ng widget para baguhin dito ang mga katangian nito.</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>Pumili…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>Pangalan ng input</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>Posisyon at laki</translation>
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
        <translation>Ipagkasya ang pahina</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>%1 widget ang napili</translation>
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
        <translation>Bumalik</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Kulay ng Background</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Kulay ng Border</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>Kapal ng Border</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Kanselahin</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>Ang &quot;%1&quot; ay isang built-in na halimbawang template. Paki-save ang iyong mga pagbabago sa ibang pangalan.</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>Hindi ma-overwrite ang halimbawang template</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>Palitan ang Larawan</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>Pumili ng Template</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>I-clear</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>I-clear ang Form</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>I-clear ang mga Lagda</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Isara</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>Mga Nakumpletong Docket</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>Nilalaman</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>Mga Kontrol</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>Mabubuksan ang mga kontrol ng Template Editor mula sa menu sa kanang itaas kapag kailangan</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>Nakopya sa clipboard.</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>Kopyahin ang larawan</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>Hindi mabuksan ang page ng dokumentasyon.</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>Hindi mabuksan ang page ng feedback.</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>Gumawa ng Bagong Docket</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>Gumawa ng Template</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>Currency</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>Kasalukuyang larawan:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>Kasalukuyan: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>Custom</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>Custom na default na teksto</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>Petsa</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>Default na Value</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>I-delete</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>Permanenteng ide-delete nito ang &quot;%1&quot;. Hindi na ito maa-undo.</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>I-delete ang nakumpletong docket?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>Ide-delete nito ang draft na docket na &quot;%1&quot; at ang lahat ng file nito. Hindi na ito maa-undo.</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>I-delete ang Draft na Docket</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>Ide-delete nito ang form na &quot;%1&quot; at ang lahat ng file nito. Hindi na ito maa-undo.</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>I-delete ang Template</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>I-delete ang Widget</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>Ide-delete nito ang napiling widget. Hindi na ito maa-undo.</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>Ide-delete nito ang napiling widget. Maaari mo itong i-undo gamit ang Ctrl+Z.</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>I-discard ang mga pagbabago?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>Mawawala ang lahat ng input at lagda na hindi pa na-save.</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>Mawawala ang lahat ng trabahong hindi pa na-save. Ide-delete ang mga larawang na-load sa pansamantalang folder na hindi na-save.</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>Pangalan ng docket</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>Mga Docket</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menu ng Docket</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>Huwag nang ipakita ulit</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>Mga Draft na Docket</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>Ang draft na docket na &quot;%1&quot; ay link sa ibang folder. Hindi kailanman sine-save ang draft sa pamamagitan ng link: pumili ng ibang pangalan.</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>Pangalan ng draft</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>Na-save ang draft.</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>I-duplicate ang Widget</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>I-edit ang Nilalaman</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>I-edit ang Draft na Docket</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>I-edit ang Form</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>I-edit ang Widget ng Larawan</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>I-edit ang Widget ng Input</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>I-edit ang Widget ng Lagda</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>I-edit ang Template</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>I-edit ang Widget ng Teksto</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>I-edit ang Widget</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>Lumabas sa Tulong</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>I-export</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>I-export ang Draft na Docket</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>I-export ang mga Draft na Docket</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>I-export ang Template</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>I-export ang mga Template</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>Feedback</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>Pangalan ng file</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>Hindi maipakita ang folder.</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>Laki ng Font</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>Na-clear ang form.</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>Kinukuwenta</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>Pormula</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>Magsingit ng input</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>Tama ang pormula.</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>Pagbilang</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>Pattern, gaya ng INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>Susunod na numero</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>Ilagay ang numero sa loob ng braces bilang mga zero, isa hanggang labindalawa: INV-{0000}.</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>Kailangan</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Walang laman ang pormula.</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Masyadong mahaba o masyadong malalim ang pormula.</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>Masyadong malaki ang isang numero o sobra ang mga decimal nito.</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>Ginagamit ng pormula ang sarili nitong resulta.</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>Paghahati sa sero.</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>Kailangan ng round() ng buong bilang ng digit.</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>Hindi mabasa ang pormula sa karakter %1.</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>Hindi kilalang function na “%1”.</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>Mali ang bilang ng mga value ng “%1”.</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>Walang input na may pangalang “%1”.</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>Higit sa isang input ang may pangalang “%1”.</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>Hindi numero ang “%1”.</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>Walang value ang “%1”.</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>Itama ang mga kinukuwentang input bago isumite: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>Punan ang mga kailangang input bago isumite: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>Punan ang %1 pang input mula sa docket na iyon?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (susunod)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>Preview ng Form</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>Na-save ang form.</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>Mga Template ng Form</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>Pangkalahatan</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>Sige</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Taas</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>Tulong</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>Tip: Puwede mong buksan nang direkta ang isang partikular na page mula sa menu bar sa itaas.</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>DITO</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>Kung kailangan mo ng mas detalyadong tulong, i-click </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation> para bisitahin ang mga page ng Dokumentasyon sa aming website. Tandaan na dadalhin ka ng link na ito sa isang external na site</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>Index ng Tulong</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Tulong at Dokumentasyon</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>Mag-type para maghanap ng mga paksa ng tulong...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>Maghanap sa Tulong</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>Paggamit ng mga Docket</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>Dokumentasyon</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>Pag-import at Pag-export</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>Mga Platform: Windows, Android, at iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>Paggawa at Pag-edit ng mga Template</translation>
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
        <translation>## Pag-export ng mga Draft na Docket
- Puwedeng i-export ang mga draft na docket sa parehong paraan ng mga template
1. Buksan ang Menu ng Docket &gt; I-export ang Draft na Docket.
2. I-click ang I-export sa card ng draft na gusto mo.
3. Pumili ng folder at pangalan ng file sa save dialog at i-click ang I-save.
Nasa ZIP file ang mga na-type na value ng draft at ang mga larawang ipinapakita nito. Hindi kailanman kasama sa draft ang mga lagda, kaya hindi ito nae-export.
- I-click ang I-refresh para makita ang mga draft na na-save pagkatapos mabuksan ang page
---
## Pag-import ng mga Draft na Docket
1. Buksan ang Menu ng Docket &gt; I-import ang Draft na Docket.
2. Piliin ang ZIP file sa open dialog.
Lalabas ang draft sa ilalim ng I-edit ang Draft na Docket gamit ang orihinal nitong pangalan. Kung mayroon nang draft na ganoon ang pangalan, isasama rito ang import: papalitan ang mga file na may parehong pangalan.
- Buksan ang na-import na draft, tingnan ang mga value, lagdaan at isumite ito</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Ilipat ang hindi pa tapos na trabaho mula sa isang device papunta sa iba.</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-export at pag-import ng mga draft na docket</translation>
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
        <translation>## Pag-duplicate at Pag-delete ng mga Widget
Nasa Menu ng Widget ang mga opsyon para i-duplicate at i-delete ang widget: mag-right click sa loob ng widget. Para sa mga napiling widget, nagdodoble ang Ctrl+D at nagbubura ang Delete nang hindi nagtatanong.
---
## I-duplicate ang Widget
- Nagdadagdag ng kopya ng widget nang bahagyang nasa ibaba at nasa kanan ng orihinal
- Pareho ang nilalaman, istilo at priyoridad ng kopya at ng orihinal
- May sariling kopya ng picture file ang kinopyang larawan
- Idinadagdag ang kinopyang input o lagda sa dulo ng pagkakasunod-sunod ng mga input
---
## I-delete ang Widget
1. I-right click ang widget at piliin ang I-delete ang Widget.
2. Sa tanong, i-click ang I-delete ang Widget para kumpirmahin, o ang Kanselahin para panatilihin ang widget.
Ibinabalik ng Ctrl+Z (I-undo) ang binurang widget. Ang pag-alis sa designer nang hindi nagse-save ay nagtatapon din ng lahat ng pagbabago mula noong huling pag-save.</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-duplicate at Pag-delete ng mga Widget</translation>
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
        <translation>## Pag-edit ng mga Widget
Para buksan ang Menu ng Widget, i-double tap o i-double click sa loob ng widget, o i-right click ito. Agad na binubuksan ng Enter o F2 ang I-edit ang Nilalaman ng napiling widget.
Pagkatapos, makikita sa Menu ng Widget ang:
- I-edit ang Widget: kapal ng border, kulay ng border, kulay ng background, priyoridad at I-resize ang Widget
- I-edit ang Nilalaman: ang editor para sa uri ng widget
- I-duplicate ang Widget at I-delete ang Widget
---
## I-edit ang Nilalaman
- Teksto: ang nakasulat, pagkakahanay, bold, italic, underline, laki ng font at kulay ng teksto
- Larawan: Magdagdag ng Larawan o Palitan ang Larawan para pumili ng picture file, at ang opacity
- Input: ang label na ipinapakita sa form at ang istilo nito, ang keyboard, ang default na value, ang currency at ang istilo ng na-type na value
- Lagda: ang label at ang kulay ng panulat
I-click ang I-save para panatilihin ang mga pagbabago, o ang Kanselahin para iwan ang widget gaya ng dati.
---
## Mga Setting ng Input
- Keyboard: tumatanggap ang Pangkalahatan ng anumang teksto; digit, hanggang isang decimal point bawat linya, at mga line break lang ang tinatanggap ng Numero
- Default na Value: Wala, Petsa (petsa ngayon), Oras (kasalukuyang oras) o Custom (tekstong gusto mo), na inilalagay kapag sinimulan ang isang docket
- Currency: Wala, ang currency ng iyong wika / locale, o isang nakapirming simbolo, na ipinapakita bago ang value sa natapos na docket
- Walang currency na ipinapakita sa mga input na may default na Petsa o Oras
- Kinukuwenta: ipinapakita ng input ang resulta ng Pormula nito, na kinukuwenta mula sa ibang input, at hindi ito puwedeng i-type
- Pagbilang: bawat docket ay nakakakuha ng susunod na numero sa pattern gaya ng INV-{0000}, kung saan ang mga zero sa loob ng braces ang lalagyan ng numero; ang Susunod na numero ay ang numerong makukuha ng susunod na docket
- Kailangan: hindi maisusumite ang docket habang walang laman ang input; may markang * ang input</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-edit ng mga Widget</translation>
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
        <translation>## Pag-export ng mga Template
- Ine-export ang mga template bilang ZIP file
- Nasa ZIP file ang definition ng template (isang JSON file) at ang mga larawang ginagamit nito
## Paano Mag-export
1. Buksan ang Menu ng Template &gt; I-export ang Template.
2. I-click ang I-export sa card ng template na gusto mo.
3. Pumili ng folder at pangalan ng file sa save dialog at i-click ang I-save.
May mensahe sa ibaba ng window na nagsasabi kung saan na-save ang file. Laging nagtatapos sa .zip ang pangalan ng file: kung hindi mo ito ilalagay, awtomatiko itong idadagdag.
---
## Pagpapasa ng File
- Ipadala ang ZIP file bilang attachment sa e-mail, o kopyahin ito sa isang shared folder, cloud storage o USB drive
- Ipadala ito nang ganoon lang: hindi na kailangang i-unzip ito
- Hindi mahalaga ang pangalan ng ZIP file: pinapanatili ng template ang sarili nitong pangalan kapag na-import
- Ini-import ito ng tatanggap gamit ang Menu ng Template &gt; I-import ang Template</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-export ng mga template</translation>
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
        <translation>## Paglalagay ng mga Input
- Lumalabas ang mga input kapag ginamit ang isang docket
- Tumatanggap ng maraming linya ang mga input ng teksto at ang mga numeric na input
- Isang value lang ang laman ng mga input ng petsa at oras
---
## Ang Page ng Pagpuno
May sariling card ang bawat input at bawat lagda, ayon sa pagkakasunod-sunod na itinakda sa template. Mag-click ng field at mag-type; agad na naitatala ang tina-type mo.
- Digit at hanggang isang decimal point lang bawat linya ang tinatanggap ng mga numeric na input
- Mga input ng petsa at oras: i-click ang field para pumili ng petsa o oras
- May mga input na awtomatikong napupunan ng petsa ngayon, kasalukuyang oras o isang default na teksto
- Hindi ipinapakita ang simbolo ng currency habang nagta-type; lumalabas ito sa preview at sa naisumiteng docket
- Ipinapakita ng mga kinukuwentang input ang resulta nila, na hindi puwedeng i-type, at sumusunod ito sa tina-type mo sa ibang input
- Ipinapakita ng mga may-numerong input ang numerong makukuha ng docket, gaya ng INV-0043 (susunod); kinukuha lang ang numero kapag isinumite ang docket
- May markang * ang mga kailangang input; inililista ng Isumite ang mga wala pang laman
- Habang nagta-type ka, iniaalok sa ilalim ng field ang mga value na na-type dati sa parehong input ng mga docket ng template na ito; kapag pumili ka ng isa, kayang punan ng Punan ang ibang input ng mga value na kasama nito sa docket na iyon
- Kapag na-save na ang isang lagda, naka-lock na ang mga input; i-clear ang mga lagda para mabago ulit ang mga ito
---
## Mga Button
- Icon ng mata (I-preview): tingnan ang docket gaya ng pagsusumite nito; mula roon, I-save bilang PDF… at I-print…
- Icon ng disk: i-save ang docket bilang draft para tapusin ito mamaya
- I-clear ang Form: nire-reset ang lahat ng input at binubura ang lahat ng lagda, nang hindi nagtatanong
- Isumite: tinatapos ang docket
Nakadepende sa template kung aling mga button ang lalabas sa ibaba ng mga card.
Nag-aalok ang isang draft o nakumpletong docket ng Bagong docket na katulad nito…: isang bagong docket ng parehong template na may mga dating value; nagsisimula ulit ang mga numero, petsa, oras at lagda.</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pagpuno ng mga input</translation>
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
        <translation>## Pag-import ng mga Template
- Mag-import ng ZIP file na ginawa ng Quillbox
1. Buksan ang Menu ng Template &gt; I-import ang Template.
2. Piliin ang ZIP file sa open dialog.
3. Sasabihin ng mensahe sa ibaba ng window kung anong pangalan ang ginamit sa pag-import ng template.
Lalabas ang template sa ilalim ng I-edit ang Template at magagamit ito sa Gumawa ng Bagong Docket.
---
## Dapat Malaman
- Ipapangalan ang template ayon sa JSON file sa loob ng ZIP file, anuman ang pangalan ng ZIP file mismo
- Inaayos ang pangalan: tinatanggal ang sobrang espasyo at ang numero ng kopya sa dulo, gaya ng (2), kaya ang Invoice (2) ay ini-import bilang Invoice
- Kung mayroon nang template na ganoon ang pangalan, isasama rito ang import nang hindi nagtatanong: papalitan ang mga file na may parehong pangalan, at mananatili ang iba pang file
- Tinatanggihan ang mga ZIP file na mas malaki sa 50 MB, may sobrang dami o sobrang laking file, o may mga file na mapupunta sa labas ng folder ng template, at walang anumang nase-save</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-import ng mga template</translation>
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
        <translation>## Paggamit ng mga Multi-line na Input
- Tumatanggap ng maraming linya ang bawat input ng teksto para sa mas mahahabang sagot
- Tumatanggap din ng maraming linya ang mga numeric na input, isang numero bawat linya
---
## Mga Input na Teksto
- Pindutin ang Enter para magsimula ng bagong linya
- Lumalaki ang field hanggang sampung linya at nag-i-scroll na kapag lumampas doon
## Mga Numeric na Input
- Pindutin ang Enter, o i-click ang button na Magsingit ng bagong linya (ang return arrow sa ibaba ng field), para magsimula ng bagong linya
- Nagdadagdag ang button na Magsingit ng bagong linya ng mga linya hanggang sampu sa kabuuan
- Digit at hanggang isang decimal point ang tinatanggap ng bawat linya, kaya puwede kang maglista ng ilang dami o presyo
Sa natapos na docket, lumalabas ang mga linya gaya ng pagkaka-type mo; kapag may currency ang input, inilalagay ang simbolo bago ang bawat linyang may value.</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Paggamit ng mga multi-line na input</translation>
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
        <translation>## Pag-navigate sa Canvas ng Template
- Paggalaw: pindutin nang matagal ang Space at mag-drag, mag-drag kahit saan gamit ang gitnang button ng mouse, o gamitin ang mga scroll bar
- Zoom in / out: paikutin ang mouse wheel sa canvas, o pindutin ang Ctrl++ / Ctrl+-
- Ipinapakita ng zoom button kung saan nagtatagpo ang mga ruler ang zoom at nag-aalok ng Ipagkasya ang pahina, 50 %, 100 % at 200 %; ipinagkakasya ng Ctrl+0 ang page, ipinapakita ng Ctrl+1 ang tunay na laki
- Ang pag-drag sa bakanteng bahagi ng page, o sa abuhing lugar sa paligid nito, ay gumuguhit ng selection frame (tingnan ang Pagpili ng mga widget); ang pag-drag sa widget ay naglilipat sa widget, at kapag hinawakan ito sa gilid ng view, nag-i-scroll ang view
- Ipinapakita ng mga ruler sa itaas at sa gilid ang mga pixel ng page at minamarkahan kung nasaan ang pointer
---
## Grid
- May linya ang malabong grid kada 40 pixel para matulungan kang ihanay ang mga widget
- Nagkukrus ang dalawang pulang linya sa gitna ng page
- Hindi kailanman lumalabas ang grid at mga pulang linya sa preview o sa docket; kumakapit ang mga widget sa page at sa ibang widget, hindi sa grid (tingnan ang Mga gabay at pag-snap)
---
## Title Bar
- Icon ng mata (Preview): ipinapakita ang magiging hitsura ng template, kasama ang mga sample na value
- ⊞ (Ayusin): ang menu na Ayusin, tingnan ang Ang menu na Ayusin
- Icon ng disk (I-save): sine-save ang template sa isang pangalan
- Menu button (⋮): I-undo, I-redo, Ayusin ang mga Input, Mga Kontrol, Wika / Locale, Magtabi rin ng PDF ng bawat isinumiteng docket, Tulong at Feedback
- Ipinapakitang muli ng Mga Kontrol ang listahan ng mga kontrol ng designer anumang oras</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>Pag-navigate sa canvas</translation>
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
        <translation>## Pag-aayos ng mga Input
Kapag pinupunan ang isang docket, ipinapakita ang mga input ayon sa order value ng bawat input widget.
Kasama rin ang mga lagda sa parehong pagkakasunod-sunod, kaya lumalabas ang mga input at lagda sa iisang sequence. Idinadagdag sa dulo ang mga bagong input at lagda.
---
## Pagpapalit ng Pagkakasunod-sunod
1. Sa designer, buksan ang menu (⋮) sa kanang itaas at piliin ang Ayusin ang mga Input.
2. I-drag ang isang row gamit ang handle sa kanan nito papunta sa bagong puwesto nito sa listahan.
3. I-click ang I-save para panatilihin ang bagong pagkakasunod-sunod, o ang Kanselahin para panatilihin ang dati.
4. I-save ang template gamit ang icon ng disk para maitabi kasama nito ang bagong pagkakasunod-sunod.
- Ipinapakita ng bawat row ang label ng input (o ang pangalan nito) o ang label ng lagda
- Ang pagkakasunod-sunod lang sa page ng pagpuno ang itinatakda nito; wala itong ginagalaw sa page</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Itakda ang pagkakasunod-sunod ng mga input para malinaw ang pagkakasunod ng mga field habang pinupunan ang isang docket.</translation>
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
- Pinakamainam na platform para sa:

  - Pagdidisenyo at pag-edit ng mga template sa malaking screen
  - Eksaktong paglalagay ng mga widget gamit ang mouse at pag-type ng eksaktong laki
  - Pag-preview, pag-export at pagtatabi ng mga kopya ng iyong mga template
---
## Android at iOS
- Pinakamainam na platform para sa:

  - Pagpuno ng mga docket sa mismong lugar
  - Paglagda gamit ang daliri o stylus
  - Agarang pagsumite at pagbabahagi ng mga nakumpletong docket
---
## Inirerekomendang Workflow
1. Idisenyo ang iyong mga template sa Windows.
2. I-export ang bawat template bilang ZIP file (Menu ng Template &gt; I-export ang Template).
3. Ipasa ang ZIP file sa phone o tablet, halimbawa sa pamamagitan ng e-mail o cloud storage, at i-import ito roon (Menu ng Template &gt; I-import ang Template).
4. Punan, lagdaan at isumite ang mga docket sa phone o tablet.
Puwedeng ilipat sa parehong paraan ang mga hindi pa tapos na docket gamit ang I-export ang Draft na Docket at I-import ang Draft na Docket sa Menu ng Docket.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Inirerekomendang Workflow</translation>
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
        <translation>## Pag-save / Pag-lock ng mga Lagda
- I-save ang lagda pagkatapos lumagda
- I-click ang I-save/I-lock sa ibaba ng kahon ng lagda
- Ang na-save na lagda lang ang lumalabas sa preview at sa naisumiteng docket: mabibilang lang ang mga guhit na idinagdag pagkatapos mag-save kapag na-click mo ulit ang I-save/I-lock
---
## Ano ang Ginagawa ng Pag-lock
- Kapag na-save na ang kahit isang lagda, nala-lock ang bawat input ng docket, kaya hindi na mababago ang mga value pagkatapos lumagda
- Lumalabas ang Naka-lock na kulay pula sa bawat card ng lagda
- Magagamit pa rin ang mga kahon ng lagda: puwede mo pa ring i-clear ang isang kahon at lumagda ulit
---
## Pag-unlock
- Tinatanggal ng I-clear sa isang card ang lagdang iyon; kapag wala nang natitirang na-save na lagda, naa-unlock ang mga input
- Tinatanggal ng I-clear ang mga Lagda at ng I-clear ang Form ang lahat ng lagda at ina-unlock ng mga ito ang mga input
Sinusuri muna ng Isumite ang mga lagda at sinasabi nito sa iyo kung may kailangan pang lagdaan o i-save.</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-save / pag-lock ng mga lagda</translation>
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
        <translation>## Mga Lagda
- Kailangang i-save at i-lock ang mga lagda
- Pinipigilan ng pag-lock ang hindi sinasadyang pagbabago
- Kinakailangan ang bawat lagda: hindi maisusumite ang docket kung may lagdang walang laman o hindi pa naka-save
---
## Paglagda
1. Lumagda sa kahon ng lagda: pindutin nang matagal ang kaliwang button ng mouse at sumulat, o gumamit ng pen.
2. I-click ang I-save/I-lock sa ibaba ng kahon.
3. May maikling mensaheng magkukumpirma nito, at lalabas ang Naka-lock na kulay pula sa mga card ng lagda.
- Binubura ng I-clear ang laman ng isang kahon ng lagda para makalagda ka ulit
- Binubura ng I-clear ang mga Lagda, kung mayroon nito ang template, ang laman ng lahat ng kahon ng lagda
- Kailangang malagdaan ang bawat kahon ng lagda ng template bago maisumite ang docket
- Hindi itinatabi sa mga draft ang mga lagda: lumagda ulit pagkatapos buksang muli ang isang draft</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mga Lagda</translation>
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
        <translation>## Pagsumite at Pagbabahagi
Kapag nagsusumite:
1. Kung may mga lagda ang docket, susuriin ang mga ito: dapat nalagdaan at na-save ang bawat isa.
2. Hihingan ka ng pangalan para sa docket; imumungkahi ang pangalang gaya ng docket_ na sinusundan ng numero.
3. Gagawing PNG na larawan ang docket, eksaktong gaya ng ipinapakita sa preview.
4. Sine-save ang larawan sa Mga Nakumpletong Docket, na may PDF sa tabi nito kapag naka-on ang Magtabi rin ng PDF ng bawat isinumiteng docket; kung ginagamit na ang pangalan, tatanungin ka bago ito palitan.
5. Magbubukas ang share window ng Windows para maipadala mo ang larawan; kung isasara mo ito, mase-save pa rin ang docket.
6. Babalik ka sa home page.
Ang mga character na hindi puwede sa pangalan ng file, gaya ng / \ : * ? &quot; &lt; &gt; |, ay papalitan ng _ sa pangalan.
---
## Mga Nakumpletong Docket
Buksan ang Menu ng Docket &gt; Tingnan ang mga Nakumpletong Docket para makita ang bawat naisumiteng docket kasama ang petsa at oras kung kailan ito na-save.
- Tingnan: makita ang larawan sa buong laki; mag-zoom gamit ang mouse wheel at mag-drag para gumalaw; ipi-print ito ng I-print…, at bubuksan ng Buksan ang PDF ang PDF nito kung may itinabi
- Ibahagi: ipadala ulit ang larawan (at ang PDF nito)
- Palitan ang pangalan: bigyan ng bagong pangalan ang larawan (at ang PDF nito)
- I-delete: alisin ito (kasama ang PDF nito) nang tuluyan
- I-sort: pinakabago, pinakaluma, A-Z o Z-A; binabasa ulit ng I-refresh ang listahan
- Nauuna sa listahan ang pinakabago, bawat docket ay may maliit na larawan, ang template nito at ang numero nito; puwedeng paliitin ang Lahat ng template sa iisang template, at hinahanap ng search box ang mga pangalan at na-type na value, malaki man o maliit ang titik at anuman ang accent
Hindi na mae-edit ang nakumpletong docket. Pinapanatili ang draft nito, kung nag-save ka nito, kaya puwede mo itong buksan ulit at magsumite ng naitamang docket.
Bawat docket ay sine-save kasama ang maliit na tala ng template nito, ng oras ng pagsumite, ng numero nito at ng mga na-type na value.</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pagsumite at pagbabahagi ng mga docket</translation>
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
        <translation>## Ano ang Template?
Itinatakda ng template ang istruktura at layout ng isang docket.
Isa itong page na may nakapirming laki kung saan ka naglalagay ng teksto, mga larawan, mga input field at mga kahon ng lagda. Wala itong sariling mga napunang value: ito ang blangkong form na paulit-ulit mong ginagamit.
- Gumawa ng template gamit ang Menu ng Template &gt; Gumawa ng Template
- Baguhin ang isang template gamit ang Menu ng Template &gt; I-edit ang Template
- Handa nang gamitin ang mga built-in na halimbawang template (nagsisimula sa z ang pangalan nila, gaya ng zInvoice), o puwede itong iangkop at i-save sa bagong pangalan
---
## Ano ang Docket?
Ang docket ay isang napunang template: nasa mga input nito ang iyong mga value at nasa mga kahon ng lagda nito ang mga na-save na lagda.
- Magsimula ng isa gamit ang Menu ng Docket &gt; Gumawa ng Bagong Docket at pumili ng template
- I-save ito bilang draft para tapusin mamaya (Menu ng Docket &gt; I-edit ang Draft na Docket)
- Isumite ito para maitabi bilang tapos na larawan sa ilalim ng Menu ng Docket &gt; Tingnan ang mga Nakumpletong Docket
Hindi kailanman binabago ng pagpuno ng docket ang template nito, kaya puwedeng pagmulan ng kahit ilang docket ang iisang template.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Unawain ang pagkakaiba ng mga template (istruktura) at ng mga naisumiteng docket (mga kumpletong rekord).</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Ano ang mga Template at Docket?</translation>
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
        <translation>## Pangkalahatang-ideya ng Lifecycle
1. Gumawa o mag-edit ng template (layout + nakapirming nilalaman).
2. I-save ang template sa isang pangalan gamit ang icon ng disk.
3. Magsimula ng docket mula rito: Menu ng Docket &gt; Gumawa ng Bagong Docket, tapos Gamitin.
4. Punan ang mga input at lumagda.
5. Kung gusto mo, i-save ang docket bilang draft at ituloy ito mamaya mula sa I-edit ang Draft na Docket.
6. Isumite: papangalanan ang docket, ise-save bilang PNG na larawan at iaalok para ibahagi.
---
## Mga Patakarang Dapat Tandaan
- Kopya ang docket: hindi nababago ang mga nasimulan nang docket kapag binago mo ang template pagkatapos
- Pinapanatili ng mga draft ang mga na-type na value at ang mga larawan, pero hindi ang mga lagda: lumagda ulit pagkatapos buksang muli ang isang draft
- Kapag na-save na ang isang lagda, naka-lock ang mga input hanggang ma-clear ang mga lagda
- Kailangang malagdaan ang bawat kahon ng lagda bago maisumite ang docket
- Tapos na larawan ang naisumiteng docket: puwede itong tingnan, ibahagi, palitan ng pangalan o i-delete, pero hindi i-edit
- Hindi tinatanggal ng pagsumite ang draft na pinagmulan nito</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>Mabilis na tingin sa lifecycle: Template -&gt; Draft (opsyonal) -&gt; Naisumiteng docket.</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Paano nagiging naisumiteng docket ang mga template</translation>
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
        <translation>## Pagpili at Pagpapalit ng Laki ng Template
Kapag gumagawa ng bagong template, puwede kang pumili ng:
- Portrait
- Landscape
- Square
---
## Mga Laki
Lapad x taas, sa pixel:
  - Portrait: 640 x 1180
  - Landscape: 1180 x 640
  - Maliit na square: 640 x 640
  - Malaking square: 1180 x 1180
Bubukas ang dialog na Piliin ang laki ng form kapag na-click mo ang Menu ng Template &gt; Gumawa ng Template. Mag-click ng laki, tapos i-click ang Piliin. Kung i-click mo ang Kanselahin, magiging Portrait ang template.

Hindi na mapapalitan ang laki sa designer pagkatapos. Para gumamit ng ibang laki, gumawa ng bagong template at piliin ang sukat na iyon.
- Laging bumubukas ang isang umiiral na template sa sarili nitong laki
- I-click ang icon ng mata (Preview) para makita ang buong page gaya ng magiging hitsura nito</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Laki at oryentasyon ng template</translation>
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
        <translation>## Pagpoposisyon ng mga Widget
- I-drag ang mga widget sa canvas; sabay na gumagalaw ang maraming napiling widget
- Pindutin ang loob ng widget, malayo sa mga gilid nito, at i-drag ito sa bagong puwesto; kapag pinindot malapit sa gilid, mare-resize ito sa halip
- Humihinto ang widget sa mga gilid ng page at hindi kailanman lumalabas dito
- Habang dina-drag, kumakapit ang widget sa page at sa ibang widget; pindutin nang matagal ang Alt para malaya itong ilagay (tingnan ang Mga gabay at pag-snap)
---
## Priyoridad
Kapag nagpapatong-patong ang mga widget, ang priyoridad ang nagpapasya kung alin ang nasa ibabaw.
- Mula 0 hanggang 9 ang priyoridad: nasa ibabaw ang mas mataas na numero
- Nagsisimula sa priyoridad 4 ang mga bagong widget
- Sa dalawang widget na may parehong priyoridad, nasa ibabaw ang huling idinagdag
Para palitan ang priyoridad:
1. I-right click ang widget at piliin ang I-edit ang Widget.
2. Sa ilalim ng Priyoridad, i-click ang pataas na arrow (Ilipat sa Harap) o ang pababang arrow (Ilipat sa Likod).
3. I-click ang I-save.
- Itinatakda rin ng panel na Posisyon at laki sa tabi ng canvas ang priyoridad ng mga napiling widget</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>Posisyon at priyoridad ng widget</translation>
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
        <translation>## Pag-resize ng mga Widget
May dalawang paraan para i-resize ang mga widget:
1. Sa pag-drag ng gilid o sulok gamit ang mouse.
2. Sa pag-type ng eksaktong lapad at taas (I-resize ang Widget, o ang panel na Posisyon at laki).
---
## Pag-drag ng Gilid
- Pindutin malapit sa gilid ng widget at i-drag; kapag malapit sa sulok, sabay mong mapapalitan ang lapad at taas
- Hindi gumagalaw ang kabilang gilid
- Hindi puwedeng gawing mas maliit sa 40 x 40 pixel ang widget o i-drag ito lampas sa gilid ng page
- Kumakapit sa page at sa ibang widget ang mga dina-drag na gilid; pindutin nang matagal ang Alt para malayang mag-resize
- Ang pagpindot malapit sa gilid ay naglalagay sa widget sa resize mode, na makikita sa buong asul na frame; tinatapos ito ng pag-click sa loob ng widget o sa bakanteng bahagi ng page
- Habang maraming widget ang napili, inililipat lahat kapag dina-drag ang isa: i-click muna ang widget na iyon lamang para i-resize ito
---
## Pag-type ng Eksaktong Laki
1. I-right click ang widget at piliin ang I-edit ang Widget.
2. I-click ang I-resize ang Widget.
3. I-type ang Lapad at Taas sa pixel; sumasabay ang canvas habang nagta-type ka.
4. I-click ang OK.
- Tinatanggap ang anumang laki mula 0 hanggang sa laki ng page; nananatili sa dating puwesto ang gitna ng widget
- Nagbabago ang laki habang nagta-type ka, kaya isinasara lang ng Kanselahin ang dialog
- I-drag sa gilid ang dialog para makita ang widget habang nagta-type
- Hindi napapanatili ang ibang pagbabagong ginawa sa I-edit ang Widget kapag na-click mo ang I-resize ang Widget: i-save muna ang mga ito</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pag-resize ng widget</translation>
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
        <translation>## Pangkalahatang-ideya ng mga Widget
Mga available na widget:
- Teksto
- Larawan
- Input
- Lagda
Itinatakda ng mga widget kung ano ang lalabas sa huling docket.
---
## Para Saan ang Bawat Widget
- Teksto: nakapirming nakasulat, gaya ng heading, mga detalye ng iyong negosyo o ang iyong mga tuntunin
- Larawan: isang larawan, gaya ng iyong logo, mula sa BMP, GIF, JPEG, PNG o WebP na file
- Input: field na pinupunan tuwing ginagamit ang isang docket, gaya ng pangalan, petsa, oras o halaga
- Lagda: kahon kung saan nilalagdaan ang docket
---
## Pagdaragdag ng Widget
1. I-click ang Magdagdag ng Widget (+) sa kanang ibaba ng designer.
2. Piliin ang Teksto, Larawan, Input o Lagda.
3. Lalabas ang bagong widget sa gitna ng page, handa nang ilipat, i-resize at i-edit.</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Pangkalahatang-ideya ng mga widget</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>Command Line</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Pagpili ng mga widget</translation>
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
        <translation>## Pagpili ng mga Widget
- I-click ang isang widget para piliin ito: ipinapakita ng putol-putol na asul na frame ang pagpili
- Ang Shift+click o Ctrl+click ay nagdaragdag ng widget sa pagpili, o nag-aalis nito ulit
- Mag-drag sa bakanteng bahagi ng page para gumuhit ng frame: pinipili ang bawat widget na natatamaan nito; kapag nakapindot ang Shift o Ctrl, idinaragdag ang mga ito sa pagpili
- Pinipili ng Ctrl+A ang lahat ng widget sa page
- Mag-click sa bakanteng bahagi ng page, o pindutin ang Esc, para alisin ang pagpili
---
## Paggamit ng Pagpili
- I-drag ang alinmang napiling widget para ilipat ang buong pagpili; humihinto ito bilang isang grupo sa mga gilid ng page
- Ang pag-click sa napiling widget nang hindi ito iniuusog ay pumipili lamang sa widget na iyon
- Iniuusog ng mga arrow key ang pagpili nang 1 pixel, kasama ang Shift nang 10
- Dinodoble ng Ctrl+D ang mga napiling widget at binubura naman ng Delete; inu-undo ng Ctrl+Z ang alinman
- Binubuksan ng Enter o F2 ang I-edit ang Nilalaman ng huling napiling widget
- Gumagana ang menu na Ayusin at ang panel na Posisyon at laki sa pagpili
Kapag pinindot naman malapit sa gilid ng widget, papasok ito sa resize mode, na makikita sa buong asul na frame: tingnan ang Pag-resize ng widget.</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Mga gabay at pag-snap</translation>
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
        <translation>## Mga Gabay at Pag-snap
Habang dina-drag mo ang widget, kumakapit ang mga gilid at gitna nito sa kalapit na mga linya: ang mga gilid at gitnang linya ng page, at ang mga gilid at gitna ng ibang widget.
- Ipinapakita ng manipis na linya ang bawat linyang naabot ng widget
- Habang inililipat, kumakapit din ang widget sa magkakapantay na pagitan ng mga katabi nito, at may mga marka na nagpapakita ng magkakapantay na pagitan
- Habang nagre-resize, ang mga gilid lamang na dina-drag mo ang kumakapit
- Nagsisimula ang pag-snap sa 6 na pixel ng screen mula sa linya, anuman ang zoom
---
## Pag-off ng Pag-snap
- Pindutin nang matagal ang Alt habang nagda-drag para malayang ilagay ang widget
- Ino-off o ino-on ng menu na Ayusin &gt; I-snap sa mga gabay (Ctrl+;) ang pag-snap; natatandaan ang pinili mo
- Hindi kailanman kumakapit ang mga arrow key at ang panel na Posisyon at laki
Lumalabas lamang ang mga linyang gabay habang nagda-drag; hindi sila kailanman lumalabas sa preview o sa docket.</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Ang menu na Ayusin</translation>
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
        <translation>## Ang Menu na Ayusin
I-click ang ⊞ sa title bar ng designer. Ipinapakita ng bawat item ang key nito at gumagana ito sa mga napiling widget bilang iisang hakbang, na inu-undo ng Ctrl+Z.
- Piliin lahat, Kopyahin, I-cut at I-paste: tingnan ang Pagpili ng mga widget at Kopyahin at i-paste
- Ang I-align sa kaliwa, I-gitna nang pahalang, I-align sa kanan, I-align sa itaas, I-gitna nang patayo at I-align sa ibaba ay nag-aayos sa mga napiling widget sa isang gilid o sa gitna ng kahong nakapaligid sa kanila; ang iisang widget ay inaayos ayon sa page
- Ginagawang pantay ng Ipamahagi nang pahalang at Ipamahagi nang patayo ang mga pagitan ng tatlo o higit pang widget; hindi gumagalaw ang dalawang pinakalabas na widget
- Ibinibigay ng Parehong lapad at Parehong taas sa bawat napiling widget ang lapad o taas ng huling napiling widget
- Ino-on o ino-off ng I-snap sa mga gabay ang pag-snap
- Ipinapakita o itinatago ng Posisyon at laki ang panel sa tabi ng canvas
- Ipinapakita o itinatago ng Mga katangian ang panel na Mga katangian (Ctrl+Shift+P), na nagbabago sa mga setting ng mga napiling widget
---
## Mga Key
- Alt+Shift+Left / Right / Up / Down: i-align sa kaliwa, kanan, itaas o ibaba
- Alt+Shift+H at Alt+Shift+V: i-gitna nang pahalang o patayo
- Ctrl+Alt+Shift+H at Ctrl+Alt+Shift+V: ipamahagi nang pahalang o patayo
- Ctrl+Alt+W at Ctrl+Alt+Shift+W: parehong lapad o parehong taas
- Pinapalitan ng Ctrl+; ang pag-snap, at ng Ctrl+Shift+G ang panel</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Ang panel ng posisyon</translation>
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
        <translation>## Ang Panel na Posisyon at Laki
Ipinapakita ng panel sa tabi ng canvas ang X at Y (ang kaliwang itaas na sulok), ang Lapad at Taas ng napiling widget sa mga pixel ng page, at ang priyoridad nito.
1. Pumili ng widget.
2. Mag-type ng value at pindutin ang Enter, o lumipat sa susunod na field.
3. Agad na gumagalaw o nagbabago ng laki ang widget; inu-undo ito ng Ctrl+Z.
- Nananatili sa page ang tina-type na kahon at hindi bababa sa 40 x 40 pixel
- Kapag maraming widget ang napili, sinasabi ng pamagat ng panel kung ilan; inililipat ng X at Y ang buong grupo, at hindi mata-type ang lapad at taas
- Itinatakda ng Priyoridad (0-9) ang pagkakapatong ng lahat ng napiling widget
- Ipinapakita o itinatago ng menu na Ayusin &gt; Posisyon at laki (Ctrl+Shift+G) ang panel; sa makitid na window, nakatago ito para may puwang ang canvas
---
## Ang Panel na Mga katangian
Ipinapakita o itinatago ng Ayusin na menu &gt; Mga katangian (Ctrl+Shift+P) ang ikalawang panel sa tabi ng canvas. Direkta nitong binabago ang mga setting ng mga napiling widget: agad lumalabas sa page ang bawat pagbabago at isang hakbang ito, na ina-undo ng Ctrl+Z.</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Kopyahin at i-paste</translation>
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
        <translation>## Pagkopya at Pag-paste ng mga Widget
- Kinokopya ng Ctrl+C ang mga napiling widget, kina-cut ng Ctrl+X, at ipinapaste ng Ctrl+V; nasa menu na Ayusin din ang mga item na ito
- Napipili ang mga na-paste na widget, handa nang ilipat
- Sa parehong template, lumalabas ang mga kopya nang 20 pixel sa kanan at ibaba ng orihinal; sa ibang template, sa parehong lugar
- Dala ng mga kinopyang larawan ang kanilang mga file ng larawan
- Iisang hakbang ang pag-paste, na inu-undo ng Ctrl+Z
---
## Pag-paste mula sa Ibang Programa
- Ang larawang kinopya sa ibang programa ay nagiging Larawan na widget sa gitna ng page
- Ang file ng larawan na kinopya sa file manager ay nagiging Larawan na widget din
- Ang kinopyang teksto ay nagiging Teksto na widget
Kapag walang magagamit sa clipboard, walang nangyayari; kapag pumalya ang pag-paste, sinasabi ng mensahe ang dahilan.</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Mga PDF file</translation>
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
        <translation>## Mga PDF File
Maaari ring itabi ang docket bilang PDF: ang parehong page, na may tekstong napipili at nananatiling malinaw sa anumang laki.
---
## I-save bilang PDF
1. Sa page ng pagpuno, i-click ang icon ng mata (I-preview).
2. I-click ang I-save bilang PDF… sa title bar.
3. Pumili ng folder at pangalan ng file at i-click ang I-save; idinaragdag ang .pdf kapag hindi mo ito isinulat.
Lumalabas ang mensaheng Na-save ang PDF kapag naisulat na ang file.
---
## Pagtatabi ng PDF ng Bawat Isinumiteng Docket
- I-on ang Magtabi rin ng PDF ng bawat isinumiteng docket sa menu (⋮) sa kanang itaas ng alinmang page; nananatili itong naka-on hanggang i-off mo
- Mula noon, ang bawat isinumiteng docket ay sine-save din bilang PDF, sa folder na pdf ng mga nakumpletong docket (quillbox/completeforms/pdf sa iyong documents folder)
- Ipinapakita noon ng share window ang dalawang file at may Ipakita ang PDF sa folder
- Sa Tingnan ang mga Nakumpletong Docket, binubuksan ng Buksan ang PDF sa title bar ng docket ang PDF nito; kapag pinalitan ang pangalan o binura ang docket, ganoon din ang PDF nito
Walang PDF ang mga docket na isinumite habang naka-off ang setting.</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Pag-print</translation>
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
        <translation>## Pag-print
Nagpi-print ang Quillbox ng isang page, na pinagkasya sa papel at nasa gitna nito.
- Docket: sa page ng pagpuno, i-click ang icon ng mata (I-preview), pagkatapos ay I-print…
- Isinumiteng docket: sa Tingnan ang mga Nakumpletong Docket, i-click ang Tingnan, pagkatapos ay I-print…
- Blangkong form: sa designer, i-click ang icon ng mata (I-preview), o ang I-preview ng template sa Gumawa ng Bagong Docket, pagkatapos ay I-print ang blangkong form…; walang laman ang mga input para mapunan ng kamay ang form
---
## Paano Mag-print
1. I-click ang I-print… o I-print ang blangkong form… sa title bar.
2. Piliin ang printer at ang mga setting nito sa print dialog at i-click ang Print.
3. Sinasabi ng mensahe ang Naipadala na sa printer, o kung bakit pumalya ang pag-print.
Kung walang naka-set up na printer, hinihiling ng mensahe na magdagdag ka ng isa sa mga setting ng system.</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Pagbawi ng hindi na-save na docket</translation>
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
        <translation>## Pagbawi ng Hindi Na-save na Docket
Habang pinupunan mo ang docket, nagtatabi ang Quillbox ng kopya nito ilang sandali pagkatapos ng bawat pagbabago: ang mga tina-type na value, ang mga na-save na lagda, at ang iginuhit sa mga kahon ng lagda.
- Kung biglang magsara ang Quillbox, o maisara ang window habang bukas ang docket, itatanong sa susunod na pagbukas: Bawiin ang hindi na-save na docket?
- Binubuksan ng Bawiin ang docket sa page ng pagpuno gaya ng iniwan mo
- Binubura ng Itapon ang kopya nang tuluyan
- Kapag isinara ang tanong, nananatili ang kopya at itatanong ulit sa susunod na pagbukas
Inaalis ang kopya kapag sine-save mo ang docket bilang draft, isinusumite ito, o ikaw mismo ang umalis sa page ng pagpuno. Walang ganitong kopya ang mga template: i-save ang mga ito gamit ang icon ng disk.</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Paggamit ng quillbox-cli</translation>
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
        <translation>## Ang Command Line
Kasama ng Quillbox ang quillbox-cli at gumagana ito nang walang window, para sa mga script at batch na trabaho. Inililista ng quillbox-cli --help ang mga command, at ipinapaliwanag ng quillbox-cli COMMAND --help ang isa sa mga ito.
---
## Mga Command
- init --documents DIR: gumagawa ng DIR/quillbox kasama ang mga folder nito at ang mga built-in na template
- templates --documents DIR: nag-aalis ng mga hindi ginagamit na hiwalay na larawan, saka inililista ang mga wastong template
- render FILE --out OUT.png o OUT.pdf: iginuguhit ang docket (JSON ng template o draft) nang eksakto gaya ng pag-save nito sa pagsusumite; inaayos ito ng --documents, --draft, --locale, --signature ID=PNG at, para sa PNG lamang, --scale
- render-template FILE --out OUT.png o OUT.pdf: iginuguhit ang preview ng template
- export-template NAME --documents DIR --out ZIP at import-template ZIP --documents DIR: ang parehong mga ZIP file ng I-export ang Template at I-import ang Template
- export-draft at import-draft: pareho para sa mga draft na docket
- format FILE: ipinapakita ang JSON ng template o draft sa maayos nitong anyo
- text KEY --locale L at currency TEXT --locale L: ipinapakita ang isang teksto ng interface o simbolo ng pera
Ang DIR ay ang folder na naglalaman ng folder na quillbox, karaniwang ang iyong documents folder. Isinusulat ang mga error sa standard error output, at hindi 0 ang exit code.</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Pagbabahagi sa pagitan ng mga computer</translation>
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
        <translation>## Pagbabahagi ng folder ng mga dokumento sa pagitan ng mga computer
Makakapagtrabaho ang ilang computer sa parehong mga template at docket kapag pinananatiling magkapareho ng Syncthing o ng isang cloud drive ang isang folder sa lahat ng mga ito. Hindi kailangan ng Quillbox ng server para rito.
---
## Pag-set up
1. Ibahagi ang isang folder sa pagitan ng mga computer gamit ang Syncthing o ang cloud drive.
2. Sa unang computer, piliin ang Folder ng mga dokumento… sa menu (⋮) ng home page, piliin ang nakabahaging folder at ilipat o kopyahin doon ang iyong mga dokumento.
3. Sa bawat iba pang computer, piliin ang Folder ng mga dokumento…, piliin ang parehong folder at i-click ang Gamitin.
Nananatili sa bawat computer ang iyong mga kagustuhan at mga kopyang pambawi.
---
## Mga numero
- Bigyan ang bawat computer ng sarili nitong serye gamit ang Serye ng pagnunumero… sa parehong menu; nagmumula ito sa pangalan ng computer, halimbawa OFF o VAN
- Ilagay ang {series} sa pattern ng pagbilang ng isang template, gaya ng INV-{series}-{0000}: binibilang ng bawat computer ang sarili nitong serye, kaya hindi kailanman magbabanggaan ang INV-OFF-0043 at INV-VAN-0043, kahit offline
- Kung walang {series}, maaaring magbigay ng parehong numero ang dalawang computer; mamarkahan naman ng Tingnan ang mga Nakumpletong Docket ang dalawang docket ng May ibang docket na may parehong numero
---
## Mga salungatan
Kapag binago ang isang template o draft sa dalawang computer bago sila nakapag-sync, itinatabi ng sync tool ang dalawang bersyon. Makikita sa card ng item sa listahan nito ang Binago sa dalawang computer, at walang buburahin hangga't hindi ka pumipili:
- Itago ito: mananatili ang ipinapakitang bersyon at aalisin ang isa pa
- Itago ang isa pa: ang kabilang bersyon ang papalit dito
- Itago pareho: magiging hiwalay na item ang kabilang bersyon, NAME (2)
---
## Paglilinis
Hindi kailanman binubura ng Quillbox ang nagmula sa ibang computer: inaalis lang ng listahan ng template ang mga hiwalay na larawang ang computer na ito mismo ang nag-save at walang template na gumagamit. Ang mga file ng sync tool (.stfolder, .syncthing.*.tmp at mga katulad) ay hindi kailanman inililista, ini-import o inaalis.</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>Para magsimula, gamitin ang Menu ng Template para gumawa ng bagong template na angkop sa iyong negosyo, o bumuo ng isa mula sa mga available na halimbawang template sa ilalim ng I-edit ang Template.

Para iangkop ang isang halimbawang template, buksan ito, gawin ang mga pagbabago at i-save ito sa bagong pangalan: hindi puwedeng i-overwrite o i-delete ang mga halimbawang template mismo.

Kapag handa na ang iyong template, buksan ang Menu ng Docket at piliin ang Gumawa ng Bagong Docket para punan, lagdaan at isumite ito. Puwedeng i-save bilang draft ang mga hindi pa tapos na docket at ituloy sa I-edit ang Draft na Docket; nakatabi ang mga naisumiteng docket sa Tingnan ang mga Nakumpletong Docket.

Sa menu button (⋮) sa kanang itaas ng bawat page, puwede mong palitan ang wika, buksan ang Tulong o padalhan kami ng feedback.</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>Tip:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>Hindi mabasa ang larawan.</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>Larawan</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>Hindi maiguhit ang mga larawang ito, kaya ise-save ang docket nang wala ang mga ito:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>Isumite nang wala ang ilang larawan?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>I-import ang Draft na Docket</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>I-import ang Template</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>Laki ng Font ng Input</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>Magsingit ng bagong linya</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>Mga digit, bagong linya at isang decimal mark (. o ,) bawat linya lamang</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>Mga Input at Lagda</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>Pagkakahanay ng Teksto ng Input</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>Kulay ng Teksto ng Input</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>Istilo ng Teksto ng Input</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>Input</translation>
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
        <translation>Pagkakahanay ng Label</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>Laki ng Font ng Label</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>Label (ipinapakita sa form)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>Kulay ng Teksto ng Label</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>Istilo ng Teksto ng Label</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Landscape</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>Wika / Locale</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>Umalis</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>Wika / locale</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>Pumili ng wika / locale</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>Naka-lock</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>Menu</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>Ilipat sa Likod</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>Ilipat sa Harap</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Hindi maaaring maglaman ng mga control character ang pangalan.</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>Hindi maaaring maglaman ang pangalan ng mga character na nagpapabago sa direksyon ng teksto.</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Hindi maaaring "." o ".." ang pangalan.</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Walang laman ang pangalan.</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>Hindi maaaring maglaman ang pangalan ng alinman sa mga character na ito: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>Nakareserba sa Windows ang pangalang "%1".</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>Pangalanan ang docket na ito</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Masyadong mahaba ang pangalan.</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Hindi maaaring magtapos sa tuldok o espasyo ang pangalan.</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Walang available na nakumpletong docket</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>Maghanap ng pangalan at value</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>Lahat ng template</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>Ipakita ang mga docket ng isang template</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>Walang tumutugmang nakumpletong docket</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>Naisumite: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Walang available na draft na docket</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Walang draft na docket na mae-export</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>Walang e-mail program na mabuksan.</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>Folder ng mga dokumento…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>Serye ng pagnunumero…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>Serye ng computer na ito, sa mga numerong may {series} (hal. INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>Ang serye ay 1 hanggang 8 titik A–Z o numero.</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>Binago sa dalawang computer</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>Itago ito</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>Itago ang isa pa</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>Itago pareho</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>Ilipat</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>Kopyahin</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>Gamitin</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>I-email sa customer…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>Nakabukas na sa iyong e-mail program ang bagong mensahe na may PDF.</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>Ikaw na ang mag-attach ng PDF sa mensahe: nasa folder na ito.</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(wala)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>Walang input o lagda sa template na ito.</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>Walang program na makapagbukas ng file.</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>Wala</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>Walang nakitang lagda.</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Walang available na template</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Walang template na mae-export</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Wala pang template</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>Numero</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>Opacity</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>Buksan</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>Bagong docket na katulad nito…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>Punan</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>Bubuksan nito ang https://quillbox.example.com/feedback sa iyong browser.</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>Buksan ang Page ng Feedback?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>Ayusin ang mga Input</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>Kulay ng Panulat</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Portrait</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>I-preview</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>Preview: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>Priyoridad (0-9, nasa ibabaw ang mas mataas)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>I-refresh</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>I-redo</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>I-resize ang Widget</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>I-save bilang PDF…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>Na-save ang PDF</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>I-save</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>Na-save: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>I-save ang Draft na Docket</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>I-save ang Form</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>I-save/I-lock</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>Pakigamit ang I-save/I-lock sa (mga) lagda bago magsumite.</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>I-save ang Lagda</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>Maghanap</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>Piliin</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>Piliin ang laki ng form</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>Pumili ng widget / aksyon</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>Ibahagi</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>Ipakita sa folder</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>Hindi puwedeng walang laman ang (mga) lagda. Lumagda at gamitin ang I-save/I-lock bago magsumite.</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>Kapag nakalagda na, paki-save/lock ang lagda para hindi na mabago ang docket.</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>Na-save/na-lock ang lagda.</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>Na-clear ang mga lagda.</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>Na-save ang mga lagda.</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>Lagda</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>I-sort</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>Alpabetikal (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>Ayon sa petsa (pinakabago)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>Ayon sa petsa (pinakaluma)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>Alpabetikal (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Malaking square</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Maliit na square</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>Isumite</translation>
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
        <translation>• Mouse wheel (Windows) o i-pinch/i-expand (phone) para mag-zoom in/out; nag-aalok ang zoom button kung saan nagtatagpo ang mga ruler ng Ipagkasya ang pahina, 50 %, 100 % at 200 %
• Pindutin nang matagal ang Space at mag-drag, mag-drag gamit ang gitnang button ng mouse, o gamitin ang mga scroll bar para gumalaw; kapag dinrag ang widget sa gilid ng view, nag-i-scroll ito
• I-click ang widget para piliin ito; nagdaragdag o nag-aalis ng isa ang Shift+click o Ctrl+click; mag-drag sa bakanteng bahagi ng page o sa abuhing lugar sa paligid nito para gumuhit ng frame na pumipili sa bawat widget na natatamaan; mag-click sa bakanteng bahagi ng page para alisin ang pagpili
• I-drag ang loob ng widget para ilipat ito (sabay na gumagalaw ang pagpili); kumakapit ito sa page at sa ibang widget, pindutin nang matagal ang Alt para malaya itong ilagay
• Pindutin malapit sa gilid o sulok ng widget at i-drag para i-resize ito (buong asul na frame)
• I-double click ang widget para buksan ang Menu ng Widget: I-edit ang Widget, I-edit ang Nilalaman, I-duplicate ang Widget at I-delete ang Widget
• Magdagdag ng Widget (+), kanang ibaba: magdagdag ng widget na Teksto, Larawan, Input o Lagda
• Title bar: pine-preview ng icon ng mata ang template; binubuksan ng ⊞ ang menu na Ayusin (i-align, ipamahagi, parehong laki, kopyahin at i-paste, I-snap sa mga gabay, Posisyon at laki); sine-save ito ng icon ng disk
• Menu (⋮), kanang itaas: I-undo, I-redo, Ayusin ang mga Input, Mga Kontrol (ang listahang ito), Wika / Locale, Magtabi rin ng PDF ng bawat isinumiteng docket, Tulong at Feedback
• Mga key: Ctrl+S para mag-save; Ctrl+Z / Ctrl+Shift+Z para mag-undo / mag-redo; Ctrl+A para piliin lahat; Ctrl+C / Ctrl+X / Ctrl+V para kopyahin, i-cut at i-paste; sa pagpili, iniuusog ito ng mga arrow key (kasama ang Shift, nang 10), nagdodoble ang Ctrl+D, nagbubura ang Delete, ine-edit ng Enter ang nilalaman at inaalis ng Esc ang pagpili; Ctrl+0 para makita ang buong pahina, Ctrl+1 para sa tunay na laki, Ctrl++ / Ctrl+- para mag-zoom in / out
• Ayusin (⊞): inihahanay ng Alt+Shift+mga arrow key ang mga gilid ng mga napiling widget, ng Alt+Shift+H / Alt+Shift+V ang mga gitna nila; Ctrl+Shift+] / Ctrl+Shift+[ para dalhin sa harap / ipadala sa likod, Ctrl+] / Ctrl+[ para sa isang hakbang pasulong / paatras</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>Mga Kontrol ng Template Editor:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menu ng Template</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>Mga Template</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>Kulay ng Teksto</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>Istilo ng Teksto</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>Teksto</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>Oras</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>I-undo</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>Gamitin</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>Masyadong mahaba para sa kahon nito sa pahina: mapuputol ang dulo.</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>Tingnan</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Tingnan ang mga Nakumpletong Docket</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>Menu ng Widget</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Lapad</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>Bawiin ang hindi na-save na docket?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>Bawiin ang hindi na-save na form?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>Nagsara ang Quillbox habang pinupunan ang docket na &quot;%1&quot;. Bawiin ito kung paano mo iniwan, o itapon ito?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>Nagsara ang Quillbox habang ine-edit ang form na &quot;%1&quot;. Bawiin ito kung paano mo iniwan, o itapon ito?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>Bawiin</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>Itapon</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>Magtabi rin ng PDF ng bawat isinumiteng docket</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>I-print…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>I-print ang blangkong form…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>Buksan ang PDF</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>Ipakita ang PDF sa folder</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>Walang naka-set up na printer. Magdagdag ng printer sa mga setting ng system, saka subukang muli.</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>Naipadala na sa printer</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>Hindi na-print: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>Dalhin ang iyong mga template at docket sa %1? Ilipat ang mga ito roon, o kopyahin at itago rin dito.</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>May mga dokumento na ng Quillbox ang %1, marahil mula sa ibang computer. Gamitin ang mga ito? Mananatili sa kinalalagyan ang iyong mga dokumento rito.</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Sa %1 na iniimbak ng Quillbox ang mga dokumento nito.</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>Nakopya ang mga dokumento, pero hindi naalis ang ilang file ng lumang folder na %1.</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>Hindi mahanap ang folder ng mga dokumento na %1. Gagamitin ng Quillbox ang default na folder hanggang bumalik ito o pumili ng iba (⋮ menu).</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>Ang isa pang bersyon ay “%1” na ngayon.</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>Puno na ang disk: hindi maisulat ang %1.</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>Hindi mabawi ang hindi na-save na docket na &quot;%1&quot; kaya itinapon ito: mas malaki ang mga larawan ng lagda nito kaysa kayang hawakan ng isang docket.</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>May ibang docket na may parehong numero</translation>
    </message>
</context>
</TS>
