<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>Bild hinzufügen</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>Widget hinzufügen</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Zentriert</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Links</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Rechts</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>Links ausrichten</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>Rechts ausrichten</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>Oben ausrichten</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>Unten ausrichten</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>Anordnen</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>Einfügen fehlgeschlagen</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>Horizontal verteilen</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>Vertikal verteilen</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>Gleiche Breite</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>Gleiche Höhe</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>Reihenfolge</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>In den Vordergrund</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>In den Hintergrund</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>Eigenschaften</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>Wählen Sie ein Widget aus, um hier seine Eigenschaften zu bearbeiten.</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>Auswählen…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>Name des Eingabefelds</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>Position und Größe</translation>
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
        <translation>Seite einpassen</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>%1 Widgets ausgewählt</translation>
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
        <translation>Zurück</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Rahmenfarbe</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>Rahmenbreite</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>„%1“ ist eine mitgelieferte Mustervorlage. Bitte speichern Sie Ihre Änderungen unter einem anderen Namen.</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>Mustervorlage kann nicht überschrieben werden</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>Bild ändern</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>Vorlage auswählen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>Formular leeren</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>Unterschriften löschen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>Abgeschlossene Belege</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>Bedienung</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>Die Bedienungshinweise des Vorlageneditors können Sie bei Bedarf über das Menü oben rechts aufrufen</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>In die Zwischenablage kopiert.</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>Bild kopieren</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>Die Dokumentationsseite konnte nicht geöffnet werden.</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>Die Feedbackseite konnte nicht geöffnet werden.</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>Neuen Beleg erstellen</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>Vorlage erstellen</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>Währung</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>Aktuelles Bild:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>Aktuell: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>Benutzerdefinierter Standardtext</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>Datum</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>Standardwert</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>„%1“ wird endgültig gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Abgeschlossenen Beleg löschen?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>Der Belegentwurf „%1“ und alle zugehörigen Dateien werden gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Belegentwurf löschen</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>Das Formular „%1“ und alle zugehörigen Dateien werden gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Vorlage löschen</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>Widget löschen</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>Das ausgewählte Widget wird gelöscht. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>Das ausgewählte Widget wird gelöscht. Mit Strg+Z können Sie dies rückgängig machen.</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>Nicht gespeicherte Eingaben und Unterschriften gehen verloren.</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>Nicht gespeicherte Arbeit geht verloren. Bilder, die in den temporären Ordner geladen und nicht gespeichert wurden, werden gelöscht.</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>Belegname</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>Belege</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Belegmenü</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>Belegentwürfe</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>Der Belegentwurf „%1“ ist eine Verknüpfung zu einem anderen Ordner. Ein Entwurf wird nie über eine Verknüpfung gespeichert: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>Name des Entwurfs</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>Entwurf gespeichert.</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>Widget duplizieren</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>Inhalt bearbeiten</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>Belegentwurf bearbeiten</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>Formular bearbeiten</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Bild-Widget bearbeiten</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Eingabe-Widget bearbeiten</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Unterschriften-Widget bearbeiten</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Text-Widget bearbeiten</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>Widget bearbeiten</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>Hilfe beenden</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Belegentwurf exportieren</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>Belegentwürfe exportieren</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>Vorlage exportieren</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>Vorlagen exportieren</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>Feedback</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>Dateiname</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>Der Ordner konnte nicht angezeigt werden.</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>Schriftgröße</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>Formular geleert.</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>Berechnet</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>Formel</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>Eingabefeld einfügen</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>Die Formel ist gültig.</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>Nummerierung</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>Muster, z. B. INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>Nächste Nummer</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>Setzen Sie die Nummer als Nullen in geschweifte Klammern, eine bis zwölf: INV-{0000}.</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>Pflichtfeld</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Die Formel ist leer.</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>Die Formel ist zu lang oder zu tief verschachtelt.</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>Eine Zahl ist zu groß oder hat zu viele Nachkommastellen.</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>Die Formel verwendet ihr eigenes Ergebnis.</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>Division durch null.</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() braucht eine ganze Zahl von Stellen.</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>Die Formel ist bei Zeichen %1 nicht lesbar.</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>Unbekannte Funktion „%1“.</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>„%1“ hat die falsche Anzahl von Werten.</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>Kein Eingabefeld heißt „%1“.</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>Mehrere Eingabefelder heißen „%1“.</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>„%1“ hat keinen Wert.</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>Korrigieren Sie vor dem Absenden die berechneten Felder: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>Füllen Sie vor dem Absenden die Pflichtfelder aus: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>%1 weitere Felder aus diesem Beleg ausfüllen?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (nächste)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>Formularvorschau</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>Formular gespeichert.</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>Formularvorlagen</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>Verstanden</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Höhe</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>Tipp: Über die obere Menüleiste können Sie eine bestimmte Seite direkt öffnen.</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>HIER</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>Wenn Sie ausführlichere Hilfe benötigen, klicken Sie </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation>, um die Dokumentationsseiten auf unserer Website aufzurufen. Hinweis: Dieser Link führt zu einer externen Website</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>Hilfeübersicht</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Hilfe &amp; Dokumentation</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>Hilfethemen durchsuchen…</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>Belege verwenden</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>Dokumentation</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>Importieren &amp; Exportieren</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>Plattformen: Windows, Android und iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>Vorlagen erstellen &amp; bearbeiten</translation>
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
        <translation>## Belegentwürfe exportieren
- Belegentwürfe lassen sich genauso exportieren wie Vorlagen
1. Öffnen Sie Belegmenü &gt; Belegentwurf exportieren.
2. Klicken Sie auf der Karte des gewünschten Entwurfs auf Exportieren.
3. Wählen Sie im Speichern-Dialog einen Ordner und einen Dateinamen und klicken Sie auf Speichern.
Die ZIP-Datei enthält die eingegebenen Werte des Entwurfs und die darin angezeigten Bilder. Unterschriften sind nie Teil eines Entwurfs und werden daher nicht exportiert.
- Klicken Sie auf Aktualisieren, um auch Entwürfe anzuzeigen, die nach dem Öffnen der Seite gespeichert wurden
---
## Belegentwürfe importieren
1. Öffnen Sie Belegmenü &gt; Belegentwurf importieren.
2. Wählen Sie im Öffnen-Dialog die ZIP-Datei aus.
Der Entwurf erscheint danach unter Belegentwurf bearbeiten mit seinem ursprünglichen Namen. Gibt es bereits einen Entwurf mit diesem Namen, wird der Import mit ihm zusammengeführt: Dateien mit gleichem Namen werden ersetzt.
- Öffnen Sie den importierten Entwurf, prüfen Sie die Werte, unterschreiben Sie und senden Sie ihn ab</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Unfertige Arbeit zwischen Geräten übertragen.</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Belegentwürfe exportieren und importieren</translation>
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
        <translation>## Widgets duplizieren und löschen
Die Optionen zum Duplizieren und Löschen eines Widgets finden Sie im Widget-Menü: Klicken Sie mit der rechten Maustaste in das Widget. Für die ausgewählten Widgets dupliziert Strg+D, und Entf löscht ohne Rückfrage.
---
## Widget duplizieren
- Fügt eine Kopie des Widgets etwas unterhalb und rechts vom Original ein
- Die Kopie übernimmt Inhalt, Stil und Priorität des Originals
- Ein kopiertes Bild erhält eine eigene Kopie der Bilddatei
- Ein kopiertes Eingabefeld oder eine kopierte Unterschrift wird am Ende der Eingabereihenfolge angefügt
---
## Widget löschen
1. Klicken Sie mit der rechten Maustaste auf das Widget und wählen Sie Widget löschen.
2. Klicken Sie in der Rückfrage zur Bestätigung auf Widget löschen oder auf Abbrechen, um das Widget zu behalten.
Strg+Z (Rückgängig) holt ein gelöschtes Widget zurück. Wenn Sie den Editor ohne Speichern verlassen, werden außerdem alle Änderungen seit dem letzten Speichern verworfen.</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Widgets duplizieren und löschen</translation>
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
        <translation>## Widgets bearbeiten
Um das Widget-Menü zu öffnen, tippen oder klicken Sie doppelt in das Widget oder klicken Sie es mit der rechten Maustaste an. Eingabe oder F2 öffnet Inhalt bearbeiten des ausgewählten Widgets sofort.
Das Widget-Menü bietet dann:
- Widget bearbeiten: Rahmenbreite, Rahmenfarbe, Hintergrundfarbe, Priorität und Widgetgröße ändern
- Inhalt bearbeiten: den Editor für die jeweilige Widget-Art
- Widget duplizieren und Widget löschen
---
## Inhalt bearbeiten
- Text: Wortlaut, Ausrichtung, fett, kursiv, unterstrichen, Schriftgröße und Textfarbe
- Bild: Bild hinzufügen oder Bild ändern zum Auswählen einer Bilddatei sowie die Deckkraft
- Eingabefeld: die auf dem Formular angezeigte Beschriftung und ihr Stil, die Tastatur, der Standardwert, die Währung und der Stil des eingegebenen Werts
- Unterschrift: die Beschriftung und die Stiftfarbe
Klicken Sie auf Speichern, um Ihre Änderungen zu übernehmen, oder auf Abbrechen, um das Widget unverändert zu lassen.
---
## Einstellungen für Eingabefelder
- Tastatur: Allgemein akzeptiert beliebigen Text, Numerisch nur Ziffern, höchstens einen Dezimalpunkt pro Zeile und Zeilenumbrüche
- Standardwert: Ohne, Datum (heutiges Datum), Uhrzeit (aktuelle Uhrzeit) oder Benutzerdefiniert (ein Text Ihrer Wahl); wird beim Anlegen eines Belegs eingetragen
- Währung: Ohne, die Währung Ihrer Sprache / Region oder ein festes Symbol; wird auf dem fertigen Beleg vor dem Wert angezeigt
- Eingabefelder mit dem Standardwert Datum oder Uhrzeit zeigen keine Währung an
- Berechnet: das Eingabefeld zeigt das Ergebnis seiner Formel, berechnet aus anderen Eingabefeldern, und kann nicht beschrieben werden
- Nummerierung: jeder Beleg erhält die nächste Nummer nach einem Muster wie INV-{0000}, wobei die Nullen in geschweiften Klammern die Nummer aufnehmen; Nächste Nummer ist die Nummer, die der nächste Beleg erhält
- Pflichtfeld: der Beleg kann nicht abgesendet werden, solange das Eingabefeld leer ist; es ist mit * markiert</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Widgets bearbeiten</translation>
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
        <translation>## Vorlagen exportieren
- Vorlagen werden als ZIP-Datei exportiert
- Die ZIP-Datei enthält die Definition der Vorlage (eine JSON-Datei) und die verwendeten Bilder
## So exportieren Sie
1. Öffnen Sie Vorlagenmenü &gt; Vorlage exportieren.
2. Klicken Sie auf der Karte der gewünschten Vorlage auf Exportieren.
3. Wählen Sie im Speichern-Dialog einen Ordner und einen Dateinamen und klicken Sie auf Speichern.
Eine Meldung am unteren Fensterrand zeigt, wo die Datei gespeichert wurde. Der Dateiname endet immer auf .zip: Wenn Sie die Endung weglassen, wird sie automatisch ergänzt.
---
## Datei weitergeben
- Senden Sie die ZIP-Datei als E-Mail-Anhang oder kopieren Sie sie in einen freigegebenen Ordner, einen Cloudspeicher oder auf einen USB-Stick
- Senden Sie sie unverändert: Sie müssen sie nicht entpacken
- Der Name der ZIP-Datei spielt keine Rolle: Die Vorlage behält beim Import ihren eigenen Namen
- Der Empfänger importiert sie über Vorlagenmenü &gt; Vorlage importieren</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Vorlagen exportieren</translation>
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
        <translation>## Eingaben vornehmen
- Eingabefelder erscheinen, wenn ein Beleg verwendet wird
- Text- und numerische Eingabefelder akzeptieren mehrere Zeilen
- Datums- und Uhrzeitfelder enthalten genau einen Wert
---
## Die Ausfüllseite
Jedes Eingabefeld und jede Unterschrift hat eine eigene Karte, in der in der Vorlage festgelegten Reihenfolge. Klicken Sie in ein Feld und tippen Sie; Ihre Eingabe wird sofort übernommen.
- Numerische Eingabefelder akzeptieren Ziffern und höchstens einen Dezimalpunkt pro Zeile
- Datums- und Uhrzeitfelder: Klicken Sie in das Feld, um ein Datum oder eine Uhrzeit auszuwählen
- Manche Eingabefelder werden automatisch mit dem heutigen Datum, der aktuellen Uhrzeit oder einem Standardtext ausgefüllt
- Währungssymbole werden beim Tippen nicht angezeigt; sie erscheinen in der Vorschau und auf dem abgesendeten Beleg
- Berechnete Eingabefelder zeigen ihr Ergebnis, das nicht überschrieben werden kann, und folgen dem, was Sie in die anderen Eingabefelder tippen
- Nummerierte Eingabefelder zeigen die Nummer, die der Beleg erhalten wird, z. B. INV-0043 (nächste); die Nummer wird erst beim Absenden des Belegs vergeben
- Pflichtfelder sind mit * markiert; Absenden nennt die noch leeren
- Beim Tippen werden unter dem Feld Werte angeboten, die früher in dasselbe Eingabefeld der Belege dieser Vorlage getippt wurden; wählen Sie einen, kann Ausfüllen die anderen Eingabefelder mit den Werten füllen, die in jenem Beleg dazugehörten
- Sobald eine Unterschrift gespeichert ist, sind die Eingabefelder gesperrt; löschen Sie die Unterschriften, um sie wieder zu ändern
---
## Schaltflächen
- Augensymbol (Vorschau): den Beleg so sehen, wie er abgesendet wird; von dort aus Als PDF speichern… und Drucken…
- Diskettensymbol: speichert den Beleg als Entwurf, um ihn später fertigzustellen
- Formular leeren: setzt alle Eingabefelder zurück und löscht alle Unterschriften, ohne Rückfrage
- Absenden: schließt den Beleg ab
Welche Schaltflächen unter den Karten erscheinen, hängt von der Vorlage ab.
Ein Entwurf oder ein abgeschlossener Beleg bietet Neuer Beleg wie dieser… an: ein neuer Beleg derselben Vorlage mit den früheren Werten; Nummern, Datum, Uhrzeit und Unterschriften beginnen neu.</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Eingabefelder ausfüllen</translation>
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
        <translation>## Vorlagen importieren
- Importieren Sie eine mit Quillbox erstellte ZIP-Datei
1. Öffnen Sie Vorlagenmenü &gt; Vorlage importieren.
2. Wählen Sie im Öffnen-Dialog die ZIP-Datei aus.
3. Eine Meldung am unteren Fensterrand nennt den Namen, unter dem die Vorlage importiert wurde.
Die Vorlage erscheint danach unter Vorlage bearbeiten und kann mit Neuen Beleg erstellen verwendet werden.
---
## Gut zu wissen
- Die Vorlage erhält den Namen der JSON-Datei in der ZIP-Datei, unabhängig davon, wie die ZIP-Datei selbst heißt
- Der Name wird bereinigt: Überzählige Leerzeichen und eine Kopienummer am Ende wie (2) werden entfernt, sodass Rechnung (2) als Rechnung importiert wird
- Gibt es bereits eine Vorlage mit diesem Namen, wird der Import ohne Rückfrage mit ihr zusammengeführt: Dateien mit gleichem Namen werden ersetzt, andere Dateien bleiben erhalten
- ZIP-Dateien über 50 MB, mit zu vielen oder zu großen Dateien oder mit Dateien, die außerhalb des Vorlagenordners landen würden, werden abgelehnt, ohne dass etwas gespeichert wird</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Vorlagen importieren</translation>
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
        <translation>## Mehrzeilige Eingabefelder verwenden
- Jedes Texteingabefeld akzeptiert mehrere Zeilen für längere Angaben
- Auch numerische Eingabefelder akzeptieren mehrere Zeilen, eine Zahl pro Zeile
---
## Texteingabefelder
- Drücken Sie die Eingabetaste, um eine neue Zeile zu beginnen
- Das Feld wächst auf bis zu zehn Zeilen und wird darüber hinaus scrollbar
## Numerische Eingabefelder
- Drücken Sie die Eingabetaste oder klicken Sie auf die Schaltfläche Neue Zeile einfügen (den Zeilenumbruchpfeil unter dem Feld), um eine neue Zeile zu beginnen
- Die Schaltfläche Neue Zeile einfügen fügt insgesamt bis zu zehn Zeilen hinzu
- Jede Zeile akzeptiert Ziffern und höchstens einen Dezimalpunkt, sodass Sie mehrere Mengen oder Preise auflisten können
Auf dem fertigen Beleg erscheinen die Zeilen so, wie Sie sie eingegeben haben; zeigt das Eingabefeld eine Währung an, steht das Symbol vor jeder Zeile, die einen Wert enthält.</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Mehrzeilige Eingabefelder verwenden</translation>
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
        <translation>## Auf der Arbeitsfläche der Vorlage navigieren
- Bewegen: Leertaste halten und ziehen, an beliebiger Stelle mit der mittleren Maustaste ziehen oder die Bildlaufleisten verwenden
- Vergrößern / Verkleinern: Drehen Sie das Mausrad über der Arbeitsfläche oder drücken Sie Strg++ / Strg+-
- Die Zoom-Schaltfläche, wo sich die Lineale treffen, zeigt den Zoom und bietet Seite einpassen, 50 %, 100 % und 200 %; Strg+0 passt die Seite ein, Strg+1 zeigt die Originalgröße
- Ziehen auf einem leeren Bereich der Seite oder auf der grauen Fläche daneben zieht einen Auswahlrahmen auf (siehe Widgets auswählen); Ziehen an einem Widget verschiebt das Widget, und am Rand der Ansicht gehalten verschiebt es die Ansicht
- Die Lineale oben und an der Seite zeigen Seitenpixel und markieren die Position des Mauszeigers
---
## Raster
- Das blasse Raster hat alle 40 Pixel eine Linie und hilft Ihnen, Widgets auszurichten
- Die beiden roten Linien kreuzen sich in der Mitte der Seite
- Raster und rote Linien erscheinen nie in der Vorschau oder auf dem Beleg; Widgets rasten an der Seite und an anderen Widgets ein, nicht am Raster (siehe Hilfslinien und Einrasten)
---
## Titelleiste
- Augensymbol (Vorschau): zeigt die Vorlage so, wie sie aussehen wird, mit Beispielwerten
- ⊞ (Anordnen): das Menü Anordnen, siehe Das Menü Anordnen
- Diskettensymbol (Speichern): speichert die Vorlage unter einem Namen
- Menüschaltfläche (⋮): Rückgängig, Wiederholen, Eingabereihenfolge, Bedienung, Sprache / Region, Auch ein PDF jedes abgesendeten Belegs behalten, Hilfe und Feedback
- Bedienung zeigt die Liste der Bedienungshinweise des Editors jederzeit erneut an</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>Auf der Arbeitsfläche navigieren</translation>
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
        <translation>## Eingabereihenfolge festlegen
Beim Ausfüllen eines Belegs werden die Eingabefelder nach dem Reihenfolgewert jedes Eingabe-Widgets angezeigt.
Unterschriften teilen sich dieselbe Reihenfolge, sodass Eingabefelder und Unterschriften in einer gemeinsamen Abfolge erscheinen. Neue Eingabefelder und Unterschriften werden am Ende angefügt.
---
## Reihenfolge ändern
1. Öffnen Sie im Editor das Menü (⋮) oben rechts und wählen Sie Eingabereihenfolge.
2. Ziehen Sie eine Zeile am Griff auf ihrer rechten Seite an ihre neue Position in der Liste.
3. Klicken Sie auf Speichern, um die neue Reihenfolge zu übernehmen, oder auf Abbrechen, um die alte beizubehalten.
4. Speichern Sie die Vorlage mit dem Diskettensymbol, damit die neue Reihenfolge mit ihr gespeichert wird.
- Jede Zeile zeigt die Beschriftung des Eingabefelds (oder seinen Namen) bzw. die Beschriftung der Unterschrift
- Die Reihenfolge legt nur die Abfolge auf der Ausfüllseite fest; auf der Seite selbst wird nichts verschoben</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Legen Sie die Eingabereihenfolge fest, damit die Felder beim Ausfüllen eines Belegs in einer klaren Abfolge erscheinen.</translation>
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
- Am besten geeignet für:

  - Entwerfen und Bearbeiten von Vorlagen auf einem großen Bildschirm
  - Präzises Platzieren von Widgets mit der Maus und Eingeben exakter Größen
  - Vorschau, Export und Sicherungskopien Ihrer Vorlagen
---
## Android und iOS
- Am besten geeignet für:

  - Ausfüllen von Belegen vor Ort
  - Unterschreiben mit dem Finger oder einem Eingabestift
  - Sofortiges Absenden und Teilen abgeschlossener Belege
---
## Empfohlener Arbeitsablauf
1. Entwerfen Sie Ihre Vorlagen unter Windows.
2. Exportieren Sie jede Vorlage als ZIP-Datei (Vorlagenmenü &gt; Vorlage exportieren).
3. Übertragen Sie die ZIP-Datei auf das Smartphone oder Tablet, zum Beispiel per E-Mail oder Cloudspeicher, und importieren Sie sie dort (Vorlagenmenü &gt; Vorlage importieren).
4. Füllen Sie die Belege auf dem Smartphone oder Tablet aus, unterschreiben Sie sie und senden Sie sie ab.
Unfertige Belege lassen sich auf dieselbe Weise mit Belegentwurf exportieren und Belegentwurf importieren im Belegmenü übertragen.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Empfohlener Arbeitsablauf</translation>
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
        <translation>## Unterschriften speichern / sperren
- Speichern Sie die Unterschrift nach dem Unterschreiben
- Klicken Sie unter dem Unterschriftsfeld auf Speichern/Sperren
- Nur die gespeicherte Unterschrift erscheint in der Vorschau und auf dem abgesendeten Beleg: Striche, die nach dem Speichern hinzukommen, zählen erst, wenn Sie erneut auf Speichern/Sperren klicken
---
## Was das Sperren bewirkt
- Sobald eine Unterschrift gespeichert ist, werden alle Eingabefelder des Belegs gesperrt, sodass sich die Werte nach dem Unterschreiben nicht mehr ändern können
- Auf jeder Unterschriftskarte erscheint Gesperrt in Rot
- Die Unterschriftsfelder bleiben nutzbar: Sie können ein Feld weiterhin löschen und neu unterschreiben
---
## Entsperren
- Löschen auf einer Karte entfernt diese Unterschrift; ist keine gespeicherte Unterschrift mehr vorhanden, werden die Eingabefelder entsperrt
- Unterschriften löschen und Formular leeren entfernen alle Unterschriften und entsperren die Eingabefelder
Absenden prüft zuerst die Unterschriften und weist Sie darauf hin, wenn eine noch geleistet oder gespeichert werden muss.</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Unterschriften speichern / sperren</translation>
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
        <translation>## Unterschriften
- Unterschriften müssen gespeichert und gesperrt werden
- Das Sperren verhindert versehentliche Änderungen
- Jede Unterschrift ist erforderlich: Ein Beleg kann nicht abgesendet werden, solange eine Unterschrift fehlt oder nicht gespeichert ist
---
## Unterschreiben
1. Unterschreiben Sie im Unterschriftsfeld: Halten Sie die linke Maustaste gedrückt und schreiben Sie, oder verwenden Sie einen Stift.
2. Klicken Sie unter dem Feld auf Speichern/Sperren.
3. Eine kurze Meldung bestätigt dies, und auf den Unterschriftskarten erscheint Gesperrt in Rot.
- Löschen leert ein Unterschriftsfeld, damit Sie erneut unterschreiben können
- Unterschriften löschen leert – sofern die Vorlage diese Schaltfläche bietet – alle Unterschriftsfelder
- Jedes Unterschriftsfeld der Vorlage muss unterschrieben sein, bevor der Beleg abgesendet werden kann
- Unterschriften werden nicht in Entwürfen gespeichert: Unterschreiben Sie nach dem erneuten Öffnen eines Entwurfs noch einmal</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Unterschriften</translation>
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
        <translation>## Absenden und Teilen
Beim Absenden:
1. Enthält der Beleg Unterschriften, werden diese geprüft: Jede muss geleistet und gespeichert sein.
2. Sie werden aufgefordert, den Beleg zu benennen; vorgeschlagen wird ein Name wie docket_ gefolgt von einer Zahl.
3. Der Beleg wird in ein PNG-Bild umgewandelt, genau so, wie ihn die Vorschau zeigt.
4. Das Bild wird unter Abgeschlossene Belege gespeichert, mit einem PDF daneben, wenn Auch ein PDF jedes abgesendeten Belegs behalten eingeschaltet ist; ist der Name schon vergeben, werden Sie vor dem Überschreiben gefragt.
5. Das Windows-Fenster zum Teilen öffnet sich, damit Sie das Bild versenden können; wenn Sie es schließen, wird der Beleg trotzdem gespeichert.
6. Sie kehren zur Startseite zurück.
Zeichen, die in Dateinamen nicht erlaubt sind, wie / \ : * ? &quot; &lt; &gt; |, werden im Namen durch _ ersetzt.
---
## Abgeschlossene Belege
Öffnen Sie Belegmenü &gt; Abgeschlossene Belege anzeigen, um alle abgesendeten Belege mit Datum und Uhrzeit der Speicherung zu sehen.
- Anzeigen: das Bild in voller Größe sehen; mit dem Mausrad zoomen und zum Bewegen ziehen; Drucken… druckt es, und PDF öffnen öffnet sein PDF, wenn eines behalten wurde
- Teilen: das Bild (und sein PDF) erneut senden
- Umbenennen: dem Bild (und seinem PDF) einen neuen Namen geben
- Löschen: es (und sein PDF) endgültig entfernen
- Sortieren: neueste, älteste, A-Z oder Z-A; Aktualisieren liest die Liste neu ein
- Die Liste zeigt die neuesten zuerst, jeden Beleg mit einem kleinen Bild, seiner Vorlage und seiner Nummer; Alle Vorlagen lässt sich auf eine Vorlage einschränken, und das Suchfeld findet Namen und getippte Werte, unabhängig von Groß- und Kleinschreibung und Akzenten
Ein abgeschlossener Beleg kann nicht bearbeitet werden. Sein Entwurf bleibt erhalten, falls Sie einen gespeichert haben, sodass Sie ihn erneut öffnen und einen korrigierten Beleg absenden können.
Jeder Beleg wird mit einem kleinen Datensatz gespeichert: seine Vorlage, der Zeitpunkt des Absendens, seine Nummer und seine getippten Werte.</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Belege absenden und teilen</translation>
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
        <translation>## Was ist eine Vorlage?
Eine Vorlage legt Struktur und Layout eines Belegs fest.
Sie ist eine Seite fester Größe, auf der Sie Text, Bilder, Eingabefelder und Unterschriftsfelder platzieren. Sie enthält selbst keine ausgefüllten Werte: Sie ist das leere Formular, das Sie immer wieder verwenden.
- Erstellen Sie eine Vorlage über Vorlagenmenü &gt; Vorlage erstellen
- Ändern Sie eine Vorlage über Vorlagenmenü &gt; Vorlage bearbeiten
- Mitgelieferte Mustervorlagen (ihre Namen beginnen mit z, etwa zInvoice) können Sie direkt verwenden oder anpassen und unter einem neuen Namen speichern
---
## Was ist ein Beleg?
Ein Beleg ist eine ausgefüllte Vorlage: Ihre Eingabefelder enthalten Ihre Werte und ihre Unterschriftsfelder gespeicherte Unterschriften.
- Beginnen Sie einen Beleg über Belegmenü &gt; Neuen Beleg erstellen und wählen Sie eine Vorlage
- Speichern Sie ihn als Entwurf, um ihn später fertigzustellen (Belegmenü &gt; Belegentwurf bearbeiten)
- Senden Sie ihn ab, um ihn als fertiges Bild unter Belegmenü &gt; Abgeschlossene Belege anzeigen aufzubewahren
Das Ausfüllen eines Belegs ändert nie seine Vorlage, sodass aus einer Vorlage beliebig viele Belege entstehen können.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Der Unterschied zwischen Vorlagen (Struktur) und abgesendeten Belegen (abgeschlossene Datensätze).</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Was sind Vorlagen und Belege?</translation>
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
        <translation>## Lebenszyklus im Überblick
1. Erstellen oder bearbeiten Sie eine Vorlage (Layout + statische Inhalte).
2. Speichern Sie die Vorlage mit dem Diskettensymbol unter einem Namen.
3. Beginnen Sie damit einen Beleg: Belegmenü &gt; Neuen Beleg erstellen, dann Verwenden.
4. Füllen Sie die Eingabefelder aus und unterschreiben Sie.
5. Speichern Sie den Beleg bei Bedarf als Entwurf und setzen Sie die Arbeit später unter Belegentwurf bearbeiten fort.
6. Absenden: Der Beleg wird benannt, als PNG-Bild gespeichert und zum Teilen angeboten.
---
## Wichtige Regeln
- Ein Beleg ist eine Kopie: Spätere Änderungen an der Vorlage ändern bereits begonnene Belege nicht
- Entwürfe behalten die eingegebenen Werte und die Bilder, aber nicht die Unterschriften: Unterschreiben Sie nach dem erneuten Öffnen eines Entwurfs noch einmal
- Sobald eine Unterschrift gespeichert ist, bleiben die Eingabefelder gesperrt, bis die Unterschriften gelöscht werden
- Jedes Unterschriftsfeld muss unterschrieben sein, bevor der Beleg abgesendet werden kann
- Ein abgesendeter Beleg ist ein fertiges Bild: Er kann angezeigt, geteilt, umbenannt oder gelöscht, aber nicht bearbeitet werden
- Das Absenden entfernt den zugrunde liegenden Entwurf nicht</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>Der Lebenszyklus im Überblick: Vorlage -&gt; Entwurf (optional) -&gt; abgesendeter Beleg.</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Wie aus Vorlagen abgesendete Belege werden</translation>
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
        <translation>## Vorlagengröße auswählen und ändern
Beim Erstellen einer neuen Vorlage können Sie wählen:
- Hochformat
- Querformat
- Quadratisch
---
## Größen
Breite x Höhe in Pixeln:
  - Hochformat: 640 x 1180
  - Querformat: 1180 x 640
  - Quadratisch klein: 640 x 640
  - Quadratisch groß: 1180 x 1180
Der Dialog Formulargröße auswählen öffnet sich, wenn Sie auf Vorlagenmenü &gt; Vorlage erstellen klicken. Klicken Sie auf eine Größe und dann auf Auswählen. Wenn Sie auf Abbrechen klicken, erhält die Vorlage das Hochformat.

Die Größe lässt sich später im Editor nicht mehr ändern. Für eine andere Größe erstellen Sie eine neue Vorlage und wählen diese Größe.
- Eine vorhandene Vorlage öffnet sich immer in ihrer eigenen Größe
- Klicken Sie auf das Augensymbol (Vorschau), um die ganze Seite so zu sehen, wie sie aussehen wird</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Vorlagengröße &amp; Ausrichtung</translation>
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
        <translation>## Widgets positionieren
- Ziehen Sie Widgets auf der Arbeitsfläche; mehrere ausgewählte Widgets bewegen sich gemeinsam
- Drücken Sie in ein Widget, nicht zu nah am Rand, und ziehen Sie es an eine neue Stelle; Drücken nahe einem Rand ändert stattdessen die Größe
- Ein Widget stoppt an den Rändern der Seite und verlässt sie nie
- Beim Ziehen rastet ein Widget an der Seite und an anderen Widgets ein; halten Sie Alt gedrückt, um es frei zu platzieren (siehe Hilfslinien und Einrasten)
---
## Priorität
Wenn sich Widgets überlappen, entscheidet die Priorität, welches oben liegt.
- Die Priorität reicht von 0 bis 9: Eine höhere Zahl liegt oben
- Neue Widgets beginnen mit Priorität 4
- Von zwei Widgets mit gleicher Priorität liegt das später hinzugefügte oben
So ändern Sie die Priorität:
1. Klicken Sie mit der rechten Maustaste auf das Widget und wählen Sie Widget bearbeiten.
2. Klicken Sie unter Priorität auf den Pfeil nach oben (Nach vorne) oder den Pfeil nach unten (Nach hinten).
3. Klicken Sie auf Speichern.
- Das Feld Position und Größe neben der Arbeitsfläche legt ebenfalls die Priorität der ausgewählten Widgets fest</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>Widget-Position &amp; Priorität</translation>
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
        <translation>## Widgetgröße ändern
Die Größe von Widgets lässt sich auf zwei Arten ändern:
1. Durch Ziehen eines Rands oder einer Ecke mit der Maus.
2. Durch Eingabe einer genauen Breite und Höhe (Widgetgröße ändern oder das Feld Position und Größe).
---
## Rand ziehen
- Drücken Sie nahe einem Rand des Widgets und ziehen Sie; an einer Ecke ändern Sie Breite und Höhe gleichzeitig
- Der gegenüberliegende Rand bleibt an seiner Stelle
- Ein Widget kann nicht kleiner als 40 x 40 Pixel gemacht oder über den Rand der Seite hinaus gezogen werden
- Die gezogenen Ränder rasten an der Seite und an anderen Widgets ein; halten Sie Alt gedrückt, um die Größe frei zu ändern
- Drücken nahe einem Rand versetzt das Widget in den Größenmodus, erkennbar an einem durchgezogenen blauen Rahmen; ein Klick in ein Widget oder auf einen leeren Bereich der Seite beendet ihn
- Solange mehrere Widgets ausgewählt sind, verschiebt das Ziehen an einem davon alle: Klicken Sie zuerst nur auf das Widget, um seine Größe zu ändern
---
## Exakte Größe eingeben
1. Klicken Sie mit der rechten Maustaste auf das Widget und wählen Sie Widget bearbeiten.
2. Klicken Sie auf Widgetgröße ändern.
3. Geben Sie Breite und Höhe in Pixeln ein; die Arbeitsfläche folgt Ihrer Eingabe sofort.
4. Klicken Sie auf OK.
- Jede Größe von 0 bis zur Größe der Seite wird akzeptiert; der Mittelpunkt des Widgets bleibt erhalten
- Die Größe ändert sich bereits beim Tippen, daher schließt Abbrechen nur den Dialog
- Ziehen Sie den Dialog zur Seite, um das Widget beim Tippen zu sehen
- Andere Änderungen in Widget bearbeiten gehen verloren, wenn Sie auf Widgetgröße ändern klicken: Speichern Sie sie vorher</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Widgetgröße ändern</translation>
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
        <translation>## Widgets im Überblick
Verfügbare Widgets:
- Text
- Bild
- Eingabefeld
- Unterschrift
Widgets bestimmen, was auf dem fertigen Beleg erscheint.
---
## Wofür die einzelnen Widgets da sind
- Text: fester Wortlaut, etwa eine Überschrift, Ihre Firmendaten oder Ihre Geschäftsbedingungen
- Bild: eine Grafik, etwa Ihr Logo, aus einer BMP-, GIF-, JPEG-, PNG- oder WebP-Datei
- Eingabefeld: ein Feld, das bei jeder Verwendung eines Belegs ausgefüllt wird, etwa ein Name, ein Datum, eine Uhrzeit oder ein Betrag
- Unterschrift: ein Feld, in dem der Beleg unterschrieben wird
---
## Widget hinzufügen
1. Klicken Sie unten rechts im Editor auf Widget hinzufügen (+).
2. Wählen Sie Text, Bild, Eingabefeld oder Unterschrift.
3. Das neue Widget erscheint in der Mitte der Seite und kann verschoben, in der Größe geändert und bearbeitet werden.</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Widgets im Überblick</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>Befehlszeile</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Widgets auswählen</translation>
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
        <translation>## Widgets auswählen
- Klicken Sie auf ein Widget, um es auszuwählen: Ein gestrichelter blauer Rahmen zeigt die Auswahl
- Umschalt+Klick oder Strg+Klick fügt ein Widget zur Auswahl hinzu oder nimmt es wieder heraus
- Ziehen Sie auf einem leeren Bereich der Seite einen Rahmen auf: Jedes Widget, das er berührt, wird ausgewählt; mit gedrückter Umschalt- oder Strg-Taste kommen sie zur Auswahl hinzu
- Strg+A wählt alle Widgets der Seite aus
- Klicken Sie auf einen leeren Bereich der Seite oder drücken Sie Esc, um die Auswahl aufzuheben
---
## Mit einer Auswahl arbeiten
- Ziehen Sie ein beliebiges ausgewähltes Widget, um die ganze Auswahl zu verschieben; sie hält als Gruppe an den Rändern der Seite an
- Ein Klick auf ein ausgewähltes Widget ohne Bewegung wählt nur dieses aus
- Die Pfeiltasten verschieben die Auswahl um 1 Pixel, mit Umschalt um 10
- Strg+D dupliziert die ausgewählten Widgets, Entf löscht sie; Strg+Z macht beides rückgängig
- Eingabe oder F2 öffnet Inhalt bearbeiten für das zuletzt ausgewählte Widget
- Das Menü Anordnen und das Feld Position und Größe wirken auf die Auswahl
Drücken Sie dagegen nahe einem Rand eines Widgets, wechselt es in den Größenmodus, erkennbar an einem durchgezogenen blauen Rahmen: siehe Widgetgröße ändern.</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Hilfslinien und Einrasten</translation>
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
        <translation>## Hilfslinien und Einrasten
Während Sie ein Widget ziehen, rasten seine Ränder und seine Mitte an nahen Linien ein: an den Rändern und Mittellinien der Seite und an den Rändern und Mitten der anderen Widgets.
- Eine dünne Linie zeigt jede Linie, die das Widget erreicht hat
- Beim Verschieben rastet ein Widget auch bei gleichen Abständen zu seinen Nachbarn ein, und Markierungen zeigen die gleichen Abstände
- Bei einer Größenänderung rasten nur die gezogenen Ränder ein
- Das Einrasten beginnt 6 Bildschirmpixel vor einer Linie, unabhängig vom Zoom
---
## Einrasten ausschalten
- Halten Sie beim Ziehen Alt gedrückt, um ein Widget frei zu platzieren
- Menü Anordnen &gt; An Hilfslinien ausrichten (Strg+;) schaltet das Einrasten aus oder ein; die Wahl bleibt gespeichert
- Die Pfeiltasten und das Feld Position und Größe rasten nie ein
Die Hilfslinien erscheinen nur während des Ziehens; sie erscheinen nie in der Vorschau oder auf dem Beleg.</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Das Menü Anordnen</translation>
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
        <translation>## Das Menü Anordnen
Klicken Sie in der Titelleiste des Editors auf ⊞. Jeder Eintrag zeigt seine Taste und wirkt auf die ausgewählten Widgets in einem Schritt, den Strg+Z rückgängig macht.
- Alles auswählen, Kopieren, Ausschneiden und Einfügen: siehe Widgets auswählen und Kopieren und Einfügen
- Links ausrichten, Horizontal zentrieren, Rechts ausrichten, Oben ausrichten, Vertikal zentrieren und Unten ausrichten richten die ausgewählten Widgets an einer Seite oder Mitte des Rahmens um sie aus; ein einzelnes Widget richtet sich an der Seite aus
- Horizontal verteilen und Vertikal verteilen machen die Abstände zwischen drei oder mehr Widgets gleich; die beiden äußersten Widgets bleiben, wo sie sind
- Gleiche Breite und Gleiche Höhe geben jedem ausgewählten Widget die Breite oder Höhe des zuletzt ausgewählten Widgets
- An Hilfslinien ausrichten schaltet das Einrasten ein oder aus
- Position und Größe blendet das Feld neben der Arbeitsfläche ein oder aus
- Eigenschaften blendet das Feld Eigenschaften ein oder aus (Strg+Umschalt+P), das die Einstellungen der ausgewählten Widgets bearbeitet
---
## Tasten
- Alt+Umschalt+Links / Rechts / Oben / Unten: links, rechts, oben oder unten ausrichten
- Alt+Umschalt+H und Alt+Umschalt+V: horizontal oder vertikal zentrieren
- Strg+Alt+Umschalt+H und Strg+Alt+Umschalt+V: horizontal oder vertikal verteilen
- Strg+Alt+W und Strg+Alt+Umschalt+W: gleiche Breite oder gleiche Höhe
- Strg+; schaltet das Einrasten um, Strg+Umschalt+G das Feld</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Das Feld Position und Größe</translation>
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
        <translation>## Das Feld Position und Größe
Das Feld neben der Arbeitsfläche zeigt X und Y (die linke obere Ecke), Breite und Höhe des ausgewählten Widgets in Seitenpixeln sowie seine Priorität.
1. Wählen Sie ein Widget aus.
2. Geben Sie einen Wert ein und drücken Sie Eingabe oder wechseln Sie ins nächste Feld.
3. Das Widget wird sofort verschoben oder in der Größe geändert; Strg+Z macht es rückgängig.
- Ein eingegebener Rahmen bleibt auf der Seite und ist mindestens 40 x 40 Pixel groß
- Sind mehrere Widgets ausgewählt, nennt der Titel des Felds ihre Anzahl; X und Y verschieben die ganze Gruppe, Breite und Höhe lassen sich nicht eingeben
- Die Priorität (0-9) legt die Stapelung aller ausgewählten Widgets fest
- Menü Anordnen &gt; Position und Größe (Strg+Umschalt+G) blendet das Feld ein oder aus; in einem schmalen Fenster ist es ausgeblendet, damit die Arbeitsfläche Platz hat
---
## Das Feld Eigenschaften
Menü Anordnen &gt; Eigenschaften (Strg+Umschalt+P) blendet ein zweites Feld neben der Arbeitsfläche ein oder aus. Es bearbeitet die Einstellungen der ausgewählten Widgets direkt: jede Änderung erscheint sofort auf der Seite und ist ein Schritt, den Strg+Z rückgängig macht.</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Kopieren und Einfügen</translation>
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
        <translation>## Widgets kopieren und einfügen
- Strg+C kopiert die ausgewählten Widgets, Strg+X schneidet sie aus und Strg+V fügt sie ein; das Menü Anordnen hat dieselben Einträge
- Die eingefügten Widgets sind ausgewählt und lassen sich gleich verschieben
- In derselben Vorlage landen die Kopien 20 Pixel rechts unterhalb der Originale, in einer anderen Vorlage an derselben Stelle
- Kopierte Bilder nehmen ihre Bilddateien mit
- Ein Einfügen ist ein Schritt, den Strg+Z rückgängig macht
---
## Aus anderen Programmen einfügen
- Ein in einem anderen Programm kopiertes Bild wird zu einem Bild-Widget in der Mitte der Seite
- Eine in einem Dateimanager kopierte Bilddatei wird ebenfalls zu einem Bild-Widget
- Kopierter Text wird zu einem Text-Widget
Ist nichts Verwendbares in der Zwischenablage, geschieht nichts; schlägt das Einfügen fehl, nennt eine Meldung den Grund.</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>PDF-Dateien</translation>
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
        <translation>## PDF-Dateien
Ein Beleg lässt sich auch als PDF behalten: dieselbe Seite, mit auswählbarem Text, der in jeder Größe scharf bleibt.
---
## Als PDF speichern
1. Klicken Sie auf der Ausfüllseite auf das Augensymbol (Vorschau).
2. Klicken Sie in der Titelleiste auf Als PDF speichern….
3. Wählen Sie Ordner und Dateinamen und klicken Sie auf Speichern; fehlt .pdf, wird es ergänzt.
Die Meldung PDF gespeichert erscheint, sobald die Datei geschrieben ist.
---
## Von jedem abgesendeten Beleg ein PDF behalten
- Schalten Sie Auch ein PDF jedes abgesendeten Belegs behalten im Menü (⋮) oben rechts auf jeder Seite ein; es bleibt eingeschaltet, bis Sie es ausschalten
- Ab dann wird jeder abgesendete Beleg auch als PDF gespeichert, im Ordner pdf der abgeschlossenen Belege (quillbox/completeforms/pdf in Ihrem Dokumentenordner)
- Das Teilen-Fenster listet dann beide Dateien auf und bietet PDF im Ordner anzeigen an
- Unter Abgeschlossene Belege anzeigen öffnet PDF öffnen in der Titelleiste eines Belegs sein PDF; Umbenennen oder Löschen des Belegs benennt auch sein PDF um oder löscht es
Belege, die bei ausgeschalteter Einstellung abgesendet wurden, haben kein PDF.</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Drucken</translation>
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
        <translation>## Drucken
Quillbox druckt eine Seite, auf das Papier eingepasst und darauf zentriert.
- Ein Beleg: Klicken Sie auf der Ausfüllseite auf das Augensymbol (Vorschau), dann auf Drucken…
- Ein abgesendeter Beleg: Klicken Sie unter Abgeschlossene Belege anzeigen auf Anzeigen, dann auf Drucken…
- Ein leeres Formular: Klicken Sie im Editor auf das Augensymbol (Vorschau) oder unter Neuen Beleg erstellen bei einer Vorlage auf Vorschau, dann auf Leeres Formular drucken…; die Eingaben bleiben leer, damit das Formular von Hand ausgefüllt werden kann
---
## So wird gedruckt
1. Klicken Sie in der Titelleiste auf Drucken… oder Leeres Formular drucken….
2. Wählen Sie im Druckdialog den Drucker und seine Einstellungen und klicken Sie auf Drucken.
3. Eine Meldung sagt An den Drucker gesendet oder warum das Drucken fehlschlug.
Ist kein Drucker eingerichtet, bittet eine Meldung darum, einen in den Systemeinstellungen hinzuzufügen.</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Einen nicht gespeicherten Beleg wiederherstellen</translation>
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
        <translation>## Einen nicht gespeicherten Beleg wiederherstellen
Während Sie einen Beleg ausfüllen, behält Quillbox kurz nach jeder Änderung eine Kopie davon: die eingegebenen Werte, die gespeicherten Unterschriften und das in den Unterschriftsfeldern Gezeichnete.
- Wird Quillbox unerwartet beendet oder das Fenster bei geöffnetem Beleg geschlossen, fragt der nächste Start Nicht gespeicherten Beleg wiederherstellen?
- Wiederherstellen öffnet den Beleg auf der Ausfüllseite so, wie Sie ihn verlassen haben
- Verwerfen löscht die Kopie endgültig
- Wird die Frage geschlossen, bleibt die Kopie erhalten, und beim nächsten Start wird erneut gefragt
Die Kopie wird entfernt, wenn Sie den Beleg als Entwurf speichern, absenden oder die Ausfüllseite selbst verlassen. Vorlagen haben keine solche Kopie: Speichern Sie sie mit dem Diskettensymbol.</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>quillbox-cli verwenden</translation>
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
        <translation>## Die Befehlszeile
quillbox-cli gehört zu Quillbox und erledigt seine Arbeit ohne Fenster, für Skripte und Stapelverarbeitung. quillbox-cli --help listet die Befehle auf, quillbox-cli BEFEHL --help erklärt einen davon.
---
## Befehle
- init --documents DIR: legt DIR/quillbox mit seinen Ordnern und den mitgelieferten Vorlagen an
- templates --documents DIR: entfernt ungenutzte lose Bilder und listet dann die gültigen Vorlagen auf
- render FILE --out OUT.png oder OUT.pdf: zeichnet einen Beleg (eine Vorlagen- oder Entwurfs-JSON) genau so, wie ihn das Absenden speichert; --documents, --draft, --locale, --signature ID=PNG und, nur für PNG, --scale passen ihn an
- render-template FILE --out OUT.png oder OUT.pdf: zeichnet die Vorlagenvorschau
- export-template NAME --documents DIR --out ZIP und import-template ZIP --documents DIR: dieselben ZIP-Dateien wie Vorlage exportieren und Vorlage importieren
- export-draft und import-draft: dasselbe für Belegentwürfe
- format FILE: gibt eine Vorlagen- oder Entwurfs-JSON in ihrer aufgeräumten Form aus
- text KEY --locale L und currency TEXT --locale L: geben einen Text der Oberfläche oder ein Währungssymbol aus
DIR ist der Ordner, der den Ordner quillbox enthält, meist Ihr Dokumentenordner. Fehler werden in die Standardfehlerausgabe geschrieben, und der Exit-Code ist nicht 0.</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Zwischen Computern teilen</translation>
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
        <translation>## Einen Dokumentenordner mit mehreren Computern teilen
Mehrere Computer können mit denselben Vorlagen und Belegen arbeiten, wenn Syncthing oder ein Cloud-Speicher einen Ordner auf allen gleich hält. Quillbox braucht dafür keinen Server.
---
## Einrichten
1. Teilen Sie einen Ordner mit Syncthing oder dem Cloud-Speicher zwischen den Computern.
2. Wählen Sie auf dem ersten Computer Dokumentenordner… im Menü (⋮) der Startseite, wählen Sie den geteilten Ordner und verschieben oder kopieren Sie Ihre Dokumente dorthin.
3. Wählen Sie auf jedem weiteren Computer Dokumentenordner…, denselben Ordner und dann Verwenden.
Ihre Einstellungen und Wiederherstellungskopien bleiben auf jedem Computer.
---
## Nummern
- Geben Sie jedem Computer mit Nummernserie… im selben Menü eine eigene Serie; sie wird aus dem Namen des Computers gebildet, zum Beispiel OFF oder VAN
- Setzen Sie {series} in das Nummernmuster einer Vorlage, etwa INV-{series}-{0000}: Jeder Computer zählt seine eigene Serie, sodass INV-OFF-0043 und INV-VAN-0043 nie kollidieren, auch offline
- Ohne {series} können zwei Computer dieselbe Nummer vergeben; Abgeschlossene Belege anzeigen markiert dann beide Belege mit Ein anderer Beleg hat dieselbe Nummer
---
## Konflikte
Wurde eine Vorlage oder ein Entwurf auf zwei Computern geändert, bevor sie sich abgeglichen haben, behält das Synchronisierungswerkzeug beide Fassungen. Die Karte des Eintrags in seiner Liste zeigt dann Auf zwei Computern geändert, und nichts wird gelöscht, bevor Sie wählen:
- Diese behalten: Die angezeigte Fassung bleibt, die andere wird entfernt
- Die andere behalten: Die andere Fassung tritt an ihre Stelle
- Beide behalten: Die andere Fassung wird ein eigener Eintrag, NAME (2)
---
## Aufräumen
Quillbox löscht nie, was von einem anderen Computer kam: Die Vorlagenliste entfernt nur lose Bilder, die dieser Computer selbst gespeichert hat und die keine Vorlage verwendet. Dateien des Synchronisierungswerkzeugs (.stfolder, .syncthing.*.tmp und ähnliche) werden nie aufgelistet, importiert oder entfernt.</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>Öffnen Sie zu Beginn das Vorlagenmenü, um eine neue, auf Ihr Unternehmen zugeschnittene Vorlage zu erstellen, oder bauen Sie auf einer der mitgelieferten Mustervorlagen unter Vorlage bearbeiten auf.

Um eine Mustervorlage anzupassen, öffnen Sie sie, nehmen Ihre Änderungen vor und speichern sie unter einem neuen Namen: Die Mustervorlagen selbst können weder überschrieben noch gelöscht werden.

Wenn Ihre Vorlage fertig ist, öffnen Sie das Belegmenü und wählen Sie Neuen Beleg erstellen, um sie auszufüllen, zu unterschreiben und abzusenden. Unfertige Belege können als Entwürfe gespeichert und unter Belegentwurf bearbeiten fortgesetzt werden; abgesendete Belege finden Sie unter Abgeschlossene Belege anzeigen.

Über die Menüschaltfläche (⋮) oben rechts auf jeder Seite können Sie die Sprache ändern, die Hilfe öffnen oder uns Feedback senden.</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>Tipp:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>Bild</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>Diese Bilder können nicht gezeichnet werden, daher wird der Beleg ohne sie gespeichert:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>Ohne einige Bilder absenden?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>Belegentwurf importieren</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>Vorlage importieren</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>Schriftgröße der Eingabe</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>Neue Zeile einfügen</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>Nur Ziffern, Zeilenumbrüche und ein Dezimalzeichen (. oder ,) pro Zeile</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>Eingabefelder und Unterschriften</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>Ausrichtung der Eingabe</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>Textfarbe der Eingabe</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>Textstil der Eingabe</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>Eingabefeld</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>Beschriftung</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>Ausrichtung der Beschriftung</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>Schriftgröße der Beschriftung</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>Beschriftung (auf dem Formular angezeigt)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>Textfarbe der Beschriftung</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>Textstil der Beschriftung</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Querformat</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>Sprache / Region</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>Verlassen</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>Sprache / Region</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>Sprache / Region auswählen</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>Gesperrt</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>Menü</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>Nach hinten</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>Nach vorne</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Der Name darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>Der Name darf keine Zeichen enthalten, die die Schreibrichtung ändern.</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Der Name darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Der Name ist leer.</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>Der Name darf keines dieser Zeichen enthalten: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>Der Name „%1“ ist von Windows reserviert.</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>Beleg benennen</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>Der Name darf nicht mit einem Punkt oder Leerzeichen enden.</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Keine abgeschlossenen Belege vorhanden</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>Namen und Werte durchsuchen</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>Alle Vorlagen</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>Belege einer Vorlage anzeigen</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>Keine abgeschlossenen Belege gefunden</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>Abgeschickt: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Keine Belegentwürfe vorhanden</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Keine Belegentwürfe zum Exportieren</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>Es konnte kein E-Mail-Programm gestartet werden.</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>Dokumentenordner…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>Nummernserie…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>Serie dieses Computers, in Nummern mit {series} (z. B. INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>Eine Serie besteht aus 1 bis 8 Buchstaben A–Z oder Ziffern.</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>Auf zwei Computern geändert</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>Diese behalten</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>Die andere behalten</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>Beide behalten</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>Verwenden</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>An Kunden mailen…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>Eine neue Nachricht mit dem PDF ist in Ihrem E-Mail-Programm geöffnet.</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>Hängen Sie das PDF selbst an eine Nachricht an: Es liegt in diesem Ordner.</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(keins)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>Diese Vorlage enthält keine Eingabefelder oder Unterschriften.</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>Kein Programm konnte die Datei öffnen.</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>Ohne</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>Keine Unterschrift erkannt.</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Keine Vorlagen vorhanden</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Keine Vorlagen zum Exportieren</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Noch keine Vorlagen</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>Numerisch</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>Deckkraft</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>Neuer Beleg wie dieser…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>Ausfüllen</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>Dadurch wird https://quillbox.example.com/feedback in Ihrem Browser geöffnet.</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>Feedbackseite öffnen?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>Eingabereihenfolge</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>Stiftfarbe</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Hochformat</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>Vorschau: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>Priorität (0-9, höher liegt oben)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>Widgetgröße ändern</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>Als PDF speichern…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF gespeichert</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>Gespeichert: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>Belegentwurf speichern</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>Formular speichern</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>Speichern/Sperren</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>Bitte sichern Sie die Unterschrift(en) vor dem Absenden mit Speichern/Sperren.</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>Unterschrift speichern</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>Formulargröße auswählen</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>Widget / Aktion auswählen</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>Teilen</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>Unterschriften dürfen nicht leer sein. Bitte unterschreiben Sie vor dem Absenden und sichern Sie mit Speichern/Sperren.</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>Bitte sichern Sie die Unterschrift nach dem Unterschreiben mit Speichern/Sperren, damit der Beleg nicht mehr verändert werden kann.</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>Unterschrift gespeichert/gesperrt.</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>Unterschriften gelöscht.</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>Unterschriften gespeichert.</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>Unterschrift</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>Sortieren</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>Alphabetisch (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>Chronologisch (neueste zuerst)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>Chronologisch (älteste zuerst)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>Alphabetisch (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Quadratisch groß</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Quadratisch klein</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>Absenden</translation>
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
        <translation>• Mausrad (Windows) oder Zusammenziehen/Spreizen (Smartphone) zum Vergrößern/Verkleinern; die Zoom-Schaltfläche, wo sich die Lineale treffen, bietet Seite einpassen, 50 %, 100 % und 200 %
• Leertaste halten und ziehen, mit der mittleren Maustaste ziehen oder die Bildlaufleisten verwenden, um sich zu bewegen; ein an den Rand der Ansicht gezogenes Widget verschiebt die Ansicht
• Klicken Sie auf ein Widget, um es auszuwählen; Umschalt+Klick oder Strg+Klick fügt eines hinzu oder nimmt es heraus; Ziehen auf einem leeren Bereich der Seite oder der grauen Fläche daneben zieht einen Rahmen auf, der jedes berührte Widget auswählt; ein Klick auf einen leeren Bereich der Seite hebt die Auswahl auf
• Ziehen Sie ein Widget an seinem Inneren, um es zu verschieben (eine Auswahl bewegt sich gemeinsam); es rastet an der Seite und an anderen Widgets ein, mit Alt platzieren Sie es frei
• Drücken Sie nahe einem Rand oder einer Ecke eines Widgets und ziehen Sie, um seine Größe zu ändern (durchgezogener blauer Rahmen)
• Doppelklicken Sie auf ein Widget, um das Widget-Menü zu öffnen: Widget bearbeiten, Inhalt bearbeiten, Widget duplizieren und Widget löschen
• Widget hinzufügen (+) unten rechts: fügt ein Text-, Bild-, Eingabe- oder Unterschriften-Widget hinzu
• Titelleiste: Augensymbol zeigt die Vorschau der Vorlage; ⊞ öffnet das Menü Anordnen (ausrichten, verteilen, gleiche Größe, kopieren und einfügen, An Hilfslinien ausrichten, Position und Größe); Diskettensymbol speichert sie
• Menü (⋮) oben rechts: Rückgängig, Wiederholen, Eingabereihenfolge, Bedienung (diese Liste), Sprache / Region, Auch ein PDF jedes abgesendeten Belegs behalten, Hilfe und Feedback
• Tasten: Strg+S speichert; Strg+Z / Strg+Umschalt+Z macht rückgängig / wiederholt; Strg+A wählt alles aus; Strg+C / Strg+X / Strg+V kopieren, ausschneiden und einfügen; für die Auswahl verschieben die Pfeiltasten sie (mit Umschalt um 10), Strg+D dupliziert, Entf löscht, Eingabe bearbeitet den Inhalt und Esc hebt die Auswahl auf; Strg+0 zeigt die ganze Seite, Strg+1 die Originalgröße, Strg++ / Strg+- vergrößern / verkleinern
• Anordnen (⊞): Alt+Umschalt+Pfeiltasten richten die Kanten der ausgewählten Widgets aus, Alt+Umschalt+H / Alt+Umschalt+V ihre Mitten; Strg+Umschalt+] / Strg+Umschalt+[ in den Vordergrund / Hintergrund, Strg+] / Strg+[ eine Ebene nach vorne / hinten</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>Bedienung des Vorlageneditors:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Vorlagenmenü</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>Vorlagen</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>Textfarbe</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>Textstil</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>Text</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>Uhrzeit</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>Verwenden</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>Zu lang für das Feld auf der Seite: Das Ende wird abgeschnitten.</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Abgeschlossene Belege anzeigen</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>Widget-Menü</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Breite</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>Nicht gespeicherten Beleg wiederherstellen?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>Nicht gespeichertes Formular wiederherstellen?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>Quillbox wurde beendet, während der Beleg „%1“ ausgefüllt wurde. Möchten Sie ihn so wiederherstellen, wie Sie ihn verlassen haben, oder verwerfen?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>Quillbox wurde beendet, während das Formular „%1“ bearbeitet wurde. Möchten Sie es so wiederherstellen, wie Sie es verlassen haben, oder verwerfen?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>Auch ein PDF jedes abgesendeten Belegs behalten</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>Drucken…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>Leeres Formular drucken…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>PDF öffnen</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>PDF im Ordner anzeigen</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>Kein Drucker eingerichtet. Richten Sie in den Systemeinstellungen einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>An den Drucker gesendet</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>Vorlagen und Belege nach %1 mitnehmen? Verschieben Sie sie dorthin, oder kopieren Sie sie und behalten Sie sie auch hier.</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 enthält bereits Quillbox-Dokumente, vielleicht die eines anderen Computers. Diese verwenden? Ihre Dokumente hier bleiben, wo sie sind.</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Quillbox speichert seine Dokumente jetzt in %1.</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>Die Dokumente wurden kopiert, aber einige Dateien des alten Ordners %1 konnten nicht entfernt werden.</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>Der Dokumentenordner %1 wurde nicht gefunden. Quillbox verwendet den Standardordner, bis er wieder da ist oder ein anderer gewählt wird (⋮-Menü).</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>Die andere Version heißt jetzt „%1“.</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>Der nicht gespeicherte Beleg „%1“ konnte nicht wiederhergestellt werden und wurde verworfen: Seine Unterschriftsbilder sind größer, als ein Beleg sein darf.</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>Ein anderer Beleg hat dieselbe Nummer</translation>
    </message>
</context>
</TS>
