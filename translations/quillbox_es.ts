<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>Añadir imagen</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>Añadir elemento</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Centro</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>Derecha</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>Alinear a la derecha</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>Alinear arriba</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>Centrar verticalmente</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>Alinear abajo</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>Organizar</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>Cortar</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>Pegar</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>Error al pegar</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>Mismo ancho</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>Misma altura</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>Orden</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>Traer al frente</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>Traer adelante</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>Enviar atrás</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>Enviar al fondo</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>Ajustar a las guías</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>Propiedades</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>Seleccione un elemento para editar aquí sus propiedades.</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>Nombre del campo</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>Posición y tamaño</translation>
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
        <translation>Ajustar página</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>%1 widgets seleccionados</translation>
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
        <translation>Atrás</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Color de fondo</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>Color del borde</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>Grosor del borde</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>«%1» es una plantilla de ejemplo integrada. Guarde los cambios con otro nombre.</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>No se puede sobrescribir una plantilla de ejemplo</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>Cambiar imagen</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>Elegir plantilla</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>Limpiar formulario</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>Borrar firmas</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>Documentos completados</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>Contenido</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>Controles</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>Los controles del editor de plantillas están disponibles en el menú de la parte superior derecha cuando los necesite</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>Copiado al portapapeles.</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>Copiar imagen</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>No se pudo abrir la página de documentación.</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>No se pudo abrir la página de comentarios.</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>Crear nuevo documento</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>Crear plantilla</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>Moneda</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>Imagen actual:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>Actual: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>Texto predeterminado personalizado</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>Valor predeterminado</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>Se eliminará «%1» de forma permanente. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>¿Eliminar el documento completado?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>Se eliminarán el borrador «%1» y todos sus archivos. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Eliminar borrador</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>Se eliminarán el formulario «%1» y todos sus archivos. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>Eliminar plantilla</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>Eliminar elemento</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>Se eliminará el elemento seleccionado. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>Se eliminará el elemento seleccionado. Puede deshacerlo con Ctrl+Z.</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>Se perderán los campos y las firmas que no se hayan guardado.</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>Se perderá todo el trabajo no guardado. Se eliminarán las imágenes cargadas en la carpeta temporal que no se hayan guardado.</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>Nombre del documento</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>Documentos</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menú de documentos</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>No volver a mostrar</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>Borradores</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>El borrador «%1» es un enlace a otra carpeta. Un borrador nunca se guarda a través de un enlace: elija otro nombre.</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>Nombre del borrador</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>Borrador guardado.</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>Duplicar elemento</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>Editar contenido</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>Editar borrador</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>Editar formulario</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Editar elemento de imagen</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Editar elemento de campo</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Editar elemento de firma</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>Editar plantilla</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>Editar elemento de texto</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>Editar elemento</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>Salir de la ayuda</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Exportar borrador</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>Exportar borradores</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>Exportar plantilla</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>Exportar plantillas</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>Comentarios</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>No se pudo mostrar la carpeta.</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>Tamaño de fuente</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>Formulario borrado.</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>Calculado</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>Fórmula</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>Insertar campo</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>La fórmula es válida.</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>Numeración</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>Patrón, por ejemplo INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>Siguiente número</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>Ponga el número entre llaves como ceros, de uno a doce: INV-{0000}.</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>Obligatorio</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>La fórmula está vacía.</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>La fórmula es demasiado larga o está demasiado anidada.</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>Un número es demasiado grande o tiene demasiados decimales.</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>La fórmula usa su propio resultado.</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>División entre cero.</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() necesita un número entero de dígitos.</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>La fórmula no se puede leer en el carácter %1.</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>Función desconocida «%1».</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>«%1» tiene un número incorrecto de valores.</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>Ningún campo se llama «%1».</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>Varios campos se llaman «%1».</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>«%1» no es un número.</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>«%1» no tiene valor.</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>Corrija los campos calculados antes de enviar: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>Rellene los campos obligatorios antes de enviar: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>¿Rellenar %1 campos más con ese documento?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (siguiente)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>Vista previa del formulario</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>Formulario guardado.</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>Plantillas de formulario</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>General</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>Entendido</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Alto</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>Consejo: puede abrir una página concreta directamente desde la barra de menú superior.</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>AQUÍ</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>Si necesita ayuda más detallada, haga clic </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation> para visitar las páginas de documentación de nuestro sitio web. Tenga en cuenta que este enlace le llevará a un sitio externo</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>Índice de la ayuda</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>Ayuda y documentación</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>Escriba para buscar temas de ayuda...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>Uso de documentos</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>Documentación</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>Importación y exportación</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>Plataformas: Windows, Android e iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>Creación y edición de plantillas</translation>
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
        <translation>## Exportar borradores
- Los borradores se pueden exportar igual que las plantillas
1. Abra Menú de documentos &gt; Exportar borrador.
2. Haga clic en Exportar en la tarjeta del borrador que desee.
3. Elija una carpeta y un nombre de archivo en el cuadro de diálogo Guardar y haga clic en Guardar.
El archivo ZIP contiene los valores escritos en el borrador y las imágenes que muestra. Las firmas nunca forman parte de un borrador, por lo que no se exportan.
- Haga clic en Actualizar para ver los borradores guardados después de abrir la página
---
## Importar borradores
1. Abra Menú de documentos &gt; Importar borrador.
2. Elija el archivo ZIP en el cuadro de diálogo Abrir.
El borrador aparece entonces en Editar borrador con su nombre original. Si ya existe un borrador con ese nombre, la importación se combina con él: se reemplazan los archivos que tengan el mismo nombre.
- Abra el borrador importado, compruebe los valores, fírmelo y envíelo</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Lleve el trabajo sin terminar de un dispositivo a otro.</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Exportar e importar borradores</translation>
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
        <translation>## Duplicar y eliminar elementos
Las opciones para duplicar y eliminar un elemento están en el Menú del elemento: haga clic con el botón derecho dentro del elemento. Para los elementos seleccionados, Ctrl+D duplica y Supr elimina sin preguntar.
---
## Duplicar elemento
- Añade una copia del elemento un poco más abajo y a la derecha del original
- La copia conserva el contenido, el estilo y la prioridad del original
- Una imagen copiada obtiene su propia copia del archivo de imagen
- Un campo o una firma copiados se añaden al final del orden de los campos
---
## Eliminar elemento
1. Haga clic derecho en el elemento y elija Eliminar elemento.
2. En la pregunta, haga clic en Eliminar elemento para confirmar o en Cancelar para conservar el elemento.
Ctrl+Z (Deshacer) recupera un elemento eliminado. Salir del diseñador sin guardar también descarta todos los cambios hechos desde el último guardado.</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Duplicar y eliminar elementos</translation>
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
        <translation>## Edición de elementos
Para abrir el Menú del elemento, toque dos veces o haga doble clic dentro del elemento, o haga clic con el botón derecho sobre él. Intro o F2 abre directamente Editar contenido del elemento seleccionado.
El Menú del elemento ofrece entonces:
- Editar elemento: grosor del borde, color del borde, color de fondo, prioridad y Cambiar tamaño
- Editar contenido: el editor correspondiente al tipo de elemento
- Duplicar elemento y Eliminar elemento
---
## Editar contenido
- Texto: el texto, la alineación, negrita, cursiva, subrayado, el tamaño de fuente y el color del texto
- Imagen: Añadir imagen o Cambiar imagen para elegir un archivo de imagen, y la opacidad
- Campo: la etiqueta que se muestra en el formulario y su estilo, el teclado, el valor predeterminado, la moneda y el estilo del valor escrito
- Firma: la etiqueta y el color del trazo
Haga clic en Guardar para conservar los cambios o en Cancelar para dejar el elemento como estaba.
---
## Ajustes del campo
- Teclado: General acepta cualquier texto; Numérico solo acepta dígitos, como máximo un separador decimal por línea y saltos de línea
- Valor predeterminado: Ninguno, Fecha (la fecha de hoy), Hora (la hora actual) o Personalizado (un texto a su elección), que se rellena al iniciar un documento
- Moneda: Ninguno, la moneda de su idioma / región o un símbolo fijo, que se muestra delante del valor en el documento terminado
- Los campos con Fecha u Hora como valor predeterminado no muestran moneda
- Calculado: el campo muestra el resultado de su Fórmula, obtenido de otros campos, y no se puede escribir en él
- Numeración: cada documento recibe el número siguiente según un patrón como INV-{0000}, donde los ceros entre llaves contienen el número; Siguiente número es el número que recibirá el próximo documento
- Obligatorio: el documento no se puede enviar mientras el campo esté vacío; el campo lleva un *</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Edición de elementos</translation>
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
        <translation>## Exportar plantillas
- Las plantillas se exportan como archivo ZIP
- El archivo ZIP contiene la definición de la plantilla (un archivo JSON) y las imágenes que utiliza
## Cómo exportar
1. Abra Menú de plantillas &gt; Exportar plantilla.
2. Haga clic en Exportar en la tarjeta de la plantilla que desee.
3. Elija una carpeta y un nombre de archivo en el cuadro de diálogo Guardar y haga clic en Guardar.
Un mensaje en la parte inferior de la ventana indica dónde se ha guardado el archivo. El nombre del archivo siempre termina en .zip: si no lo escribe, se añade automáticamente.
---
## Pasar el archivo a otros
- Envíe el archivo ZIP como adjunto de correo electrónico o cópielo en una carpeta compartida, un almacenamiento en la nube o una unidad USB
- Envíelo tal cual: no es necesario descomprimirlo
- El nombre del archivo ZIP no importa: la plantilla conserva su propio nombre al importarla
- El destinatario lo importa con Menú de plantillas &gt; Importar plantilla</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Exportar plantillas</translation>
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
        <translation>## Rellenar los campos
- Los campos aparecen al usar un documento
- Los campos de texto y los numéricos admiten varias líneas
- Los campos de fecha y hora contienen un solo valor
---
## La página de relleno
Cada campo y cada firma tiene su propia tarjeta, en el orden establecido en la plantilla. Haga clic en un campo y escriba; lo que escribe se conserva al instante.
- Los campos numéricos aceptan dígitos y como máximo un separador decimal por línea
- Campos de fecha y hora: haga clic en el campo para elegir una fecha o una hora
- Algunos campos se rellenan automáticamente con la fecha de hoy, la hora actual o un texto predeterminado
- Los símbolos de moneda no se muestran mientras escribe; aparecen en la vista previa y en el documento enviado
- Los campos calculados muestran su resultado, que no se puede escribir, y siguen lo que escribe en los demás campos
- Los campos numerados muestran el número que recibirá el documento, por ejemplo INV-0043 (siguiente); el número solo se toma al enviar el documento
- Los campos obligatorios llevan un *; Enviar indica los que siguen vacíos
- Mientras escribe, debajo del campo se ofrecen valores escritos antes en el mismo campo de los documentos de esta plantilla; al elegir uno, Rellenar puede rellenar los demás campos con los valores que lo acompañaban en ese documento
- Una vez guardada una firma, los campos se bloquean; borre las firmas para volver a modificarlos
---
## Botones
- Icono del ojo (Vista previa): ver el documento tal como se enviará; desde allí, Guardar como PDF… e Imprimir…
- Icono del disco: guarda el documento como borrador para terminarlo más tarde
- Limpiar formulario: restablece todos los campos y borra todas las firmas, sin preguntar
- Enviar: finaliza el documento
Los botones que aparecen debajo de las tarjetas dependen de la plantilla.
Un borrador o un documento completado ofrece Nuevo documento como este…: un documento nuevo de la misma plantilla con los valores anteriores; los números, fechas, horas y firmas empiezan de nuevo.</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Rellenar campos</translation>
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
        <translation>## Importar plantillas
- Importe un archivo ZIP creado con Quillbox
1. Abra Menú de plantillas &gt; Importar plantilla.
2. Elija el archivo ZIP en el cuadro de diálogo Abrir.
3. Un mensaje en la parte inferior de la ventana le indica el nombre con el que se ha importado la plantilla.
La plantilla aparece entonces en Editar plantilla y se puede usar con Crear nuevo documento.
---
## Conviene saber
- La plantilla recibe el nombre del archivo JSON que contiene el archivo ZIP, sea cual sea el nombre del propio archivo ZIP
- El nombre se depura: se quitan los espacios sobrantes y el número de copia final, como (2), de modo que Factura (2) se importa como Factura
- Si ya existe una plantilla con ese nombre, la importación se combina con ella sin preguntar: se reemplazan los archivos con el mismo nombre y se conservan los demás
- Se rechazan los archivos ZIP de más de 50 MB, los que contienen demasiados archivos o archivos demasiado grandes, y los que tienen archivos que quedarían fuera de la carpeta de la plantilla; en ese caso no se guarda nada</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Importar plantillas</translation>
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
        <translation>## Campos de varias líneas
- Todos los campos de texto admiten varias líneas para respuestas más largas
- Los campos numéricos también admiten varias líneas, con un número por línea
---
## Campos de texto
- Pulse Intro para empezar una línea nueva
- El campo crece hasta diez líneas y a partir de ahí se desplaza
## Campos numéricos
- Pulse Intro o haga clic en el botón Insertar nueva línea (la flecha de retorno debajo del campo) para empezar una línea nueva
- El botón Insertar nueva línea añade líneas hasta un total de diez
- Cada línea acepta dígitos y como máximo un separador decimal, así que puede anotar varias cantidades o precios
En el documento terminado, las líneas aparecen tal como las escribió; cuando el campo muestra una moneda, el símbolo se coloca delante de cada línea que contiene un valor.</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Campos de varias líneas</translation>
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
        <translation>## Desplazarse por el lienzo de la plantilla
- Desplazarse: mantenga pulsada la barra espaciadora y arrastre, arrastre en cualquier lugar con el botón central del ratón o use las barras de desplazamiento
- Acercar / alejar: gire la rueda del ratón sobre el lienzo, o pulse Ctrl++ / Ctrl+-
- El botón de zoom, donde se juntan las reglas, muestra el zoom y ofrece Ajustar página, 50 %, 100 % y 200 %; Ctrl+0 ajusta la página, Ctrl+1 la muestra a tamaño real
- Arrastrar sobre una parte vacía de la página, o sobre la zona gris que la rodea, traza un marco de selección (vea Seleccionar elementos); arrastrar un elemento lo mueve, y mantenerlo en el borde de la vista la desplaza
- Las reglas de arriba y del lateral muestran píxeles de la página y marcan dónde está el puntero
---
## Cuadrícula
- La cuadrícula tenue tiene una línea cada 40 píxeles para ayudarle a alinear los elementos
- Las dos líneas rojas se cruzan en el centro de la página
- La cuadrícula y las líneas rojas nunca aparecen en la vista previa ni en el documento; los elementos se ajustan a la página y a otros elementos, no a la cuadrícula (vea Guías y ajuste)
---
## Barra de título
- Icono del ojo (Vista previa): muestra cómo quedará la plantilla, con valores de ejemplo
- ⊞ (Organizar): el menú Organizar, vea El menú Organizar
- Icono del disco (Guardar): guarda la plantilla con un nombre
- Botón de menú (⋮): Deshacer, Rehacer, Ordenar campos, Controles, Idioma / región, Guardar también un PDF de cada documento enviado, Ayuda y Comentarios
- Controles vuelve a mostrar la lista de controles del diseñador en cualquier momento</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>Desplazarse por el lienzo</translation>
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
        <translation>## Ordenar campos
Al rellenar un documento, los campos se muestran según el valor de orden de cada elemento de campo.
Las firmas comparten el mismo orden, de modo que los campos y las firmas aparecen en una sola secuencia. Los campos y las firmas nuevos se añaden al final.
---
## Cambiar el orden
1. En el diseñador, abra el menú (⋮) de la parte superior derecha y elija Ordenar campos.
2. Arrastre una fila por el asa de su derecha hasta su nueva posición en la lista.
3. Haga clic en Guardar para conservar el nuevo orden o en Cancelar para mantener el anterior.
4. Guarde la plantilla con el icono del disco para que el nuevo orden se almacene con ella.
- Cada fila muestra la etiqueta del campo (o su nombre) o la etiqueta de la firma
- El orden solo establece la secuencia en la página de relleno; no mueve nada en la página</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Establezca el orden de los campos para que aparezcan en una secuencia clara al rellenar un documento.</translation>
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
- La plataforma ideal para:

  - Diseñar y editar plantillas en una pantalla grande
  - Colocar elementos con precisión con el ratón y escribir tamaños exactos
  - Previsualizar, exportar y guardar copias de sus plantillas
---
## Android e iOS
- La plataforma ideal para:

  - Rellenar documentos in situ
  - Firmar con el dedo o con un lápiz óptico
  - Enviar y compartir los documentos completados al momento
---
## Flujo de trabajo recomendado
1. Diseñe sus plantillas en Windows.
2. Exporte cada plantilla como archivo ZIP (Menú de plantillas &gt; Exportar plantilla).
3. Pase el archivo ZIP al teléfono o la tableta, por ejemplo por correo electrónico o mediante almacenamiento en la nube, e impórtelo allí (Menú de plantillas &gt; Importar plantilla).
4. Rellene, firme y envíe los documentos en el teléfono o la tableta.
Los documentos sin terminar pueden transferirse de la misma forma con Exportar borrador e Importar borrador en el Menú de documentos.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Flujo de trabajo recomendado</translation>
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
        <translation>## Guardar / bloquear firmas
- Guarde la firma después de firmar
- Haga clic en Guardar/Bloquear debajo del recuadro de firma
- Solo la firma guardada aparece en la vista previa y en el documento enviado: los trazos añadidos después de guardar solo cuentan cuando vuelve a hacer clic en Guardar/Bloquear
---
## Qué hace el bloqueo
- En cuanto se guarda una firma, se bloquean todos los campos del documento, de modo que los valores no pueden cambiar después de firmar
- Bloqueado aparece en rojo en todas las tarjetas de firma
- Los recuadros de firma siguen disponibles: puede borrar un recuadro y volver a firmar
---
## Desbloqueo
- Borrar en una tarjeta elimina esa firma; cuando ya no queda ninguna firma guardada, los campos se desbloquean
- Borrar firmas y Limpiar formulario eliminan todas las firmas y desbloquean los campos
Enviar comprueba primero las firmas y le avisa si alguna aún debe firmarse o guardarse.</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Guardar / bloquear firmas</translation>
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
        <translation>## Firmas
- Las firmas deben guardarse y bloquearse
- El bloqueo evita modificaciones accidentales
- Todas las firmas son obligatorias: no se puede enviar un documento si alguna firma está vacía o sin guardar
---
## Firmar
1. Firme en el recuadro de firma: mantenga pulsado el botón izquierdo del ratón y escriba, o use un lápiz.
2. Haga clic en Guardar/Bloquear debajo del recuadro.
3. Un breve mensaje lo confirma y Bloqueado aparece en rojo en las tarjetas de firma.
- Borrar vacía un recuadro de firma para que pueda volver a firmar
- Borrar firmas, si la plantilla lo ofrece, vacía todos los recuadros de firma
- Todos los recuadros de firma de la plantilla deben estar firmados para poder enviar el documento
- Las firmas no se conservan en los borradores: vuelva a firmar después de abrir de nuevo un borrador</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Firmas</translation>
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
        <translation>## Enviar y compartir
Al enviar:
1. Si el documento tiene firmas, se comprueban: cada una debe estar firmada y guardada.
2. Se le pide un nombre para el documento; se sugiere un nombre como docket_ seguido de un número.
3. El documento se convierte en una imagen PNG, exactamente como se ve en la vista previa.
4. La imagen se guarda en Documentos completados, con un PDF al lado si Guardar también un PDF de cada documento enviado está activado; si el nombre ya existe, se le pregunta antes de sobrescribirla.
5. Se abre la ventana de compartir de Windows para que pueda enviar la imagen; si la cierra, el documento se guarda igualmente.
6. Vuelve a la página de inicio.
Los caracteres que no se admiten en los nombres de archivo, como / \ : * ? &quot; &lt; &gt; |, se sustituyen por _ en el nombre.
---
## Documentos completados
Abra Menú de documentos &gt; Ver documentos completados para ver todos los documentos enviados con la fecha y la hora en que se guardaron.
- Ver: muestra la imagen a tamaño completo; amplíe con la rueda del ratón y arrastre para desplazarse; Imprimir… la imprime, y Abrir PDF abre su PDF si se guardó uno
- Compartir: vuelve a enviar la imagen (y su PDF)
- Cambiar nombre: da un nombre nuevo a la imagen (y a su PDF)
- Eliminar: la elimina (con su PDF) definitivamente
- Ordenar: más recientes, más antiguos, A-Z o Z-A; Actualizar vuelve a leer la lista
- La lista muestra primero los más recientes, cada documento con una imagen pequeña, su plantilla y su número; Todas las plantillas se puede limitar a una sola plantilla, y el cuadro de búsqueda encuentra nombres y valores escritos, sin importar mayúsculas ni acentos
Un documento completado no se puede editar. Su borrador, si guardó uno, se conserva, de modo que puede volver a abrirlo y enviar un documento corregido.
Cada documento se guarda con un pequeño registro de su plantilla, la hora de envío, su número y sus valores escritos.</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Enviar y compartir documentos</translation>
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
        <translation>## ¿Qué es una plantilla?
Una plantilla define la estructura y el diseño de un documento.
Es una página de tamaño fijo en la que se colocan textos, imágenes, campos y recuadros de firma. No contiene valores propios: es el formulario en blanco que se usa una y otra vez.
- Cree una plantilla con Menú de plantillas &gt; Crear plantilla
- Modifique una plantilla con Menú de plantillas &gt; Editar plantilla
- Las plantillas de ejemplo integradas (sus nombres empiezan por z, como zInvoice) están listas para usar, o para adaptarlas y guardarlas con otro nombre
---
## ¿Qué es un documento?
Un documento es una plantilla rellenada: sus campos contienen sus valores y sus recuadros de firma contienen firmas guardadas.
- Cree uno con Menú de documentos &gt; Crear nuevo documento y elija una plantilla
- Guárdelo como borrador para terminarlo más tarde (Menú de documentos &gt; Editar borrador)
- Envíelo para conservarlo como imagen terminada en Menú de documentos &gt; Ver documentos completados
Rellenar un documento nunca modifica su plantilla, así que una misma plantilla puede dar lugar a cualquier número de documentos.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>Entienda la diferencia entre las plantillas (estructura) y los documentos enviados (registros completados).</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>¿Qué son las plantillas y los documentos?</translation>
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
        <translation>## Resumen del ciclo de vida
1. Cree o edite una plantilla (diseño + contenido fijo).
2. Guarde la plantilla con un nombre mediante el icono del disco.
3. Inicie un documento a partir de ella: Menú de documentos &gt; Crear nuevo documento y, a continuación, Usar.
4. Rellene los campos y firme.
5. Si lo desea, guarde el documento como borrador y continúe más tarde desde Editar borrador.
6. Enviar: el documento recibe un nombre, se guarda como imagen PNG y se ofrece para compartirlo.
---
## Reglas que conviene recordar
- Un documento es una copia: modificar la plantilla más tarde no cambia los documentos ya iniciados
- Los borradores conservan los valores escritos y las imágenes, pero no las firmas: vuelva a firmar después de abrir de nuevo un borrador
- Una vez guardada una firma, los campos quedan bloqueados hasta que se borren las firmas
- Todos los recuadros de firma deben estar firmados para poder enviar el documento
- Un documento enviado es una imagen terminada: se puede ver, compartir, cambiar de nombre o eliminar, pero no editar
- Enviar un documento no elimina el borrador del que procede</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>Un vistazo rápido al ciclo de vida: Plantilla -&gt; Borrador (opcional) -&gt; Documento enviado.</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Cómo una plantilla se convierte en un documento enviado</translation>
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
        <translation>## Seleccionar y cambiar el tamaño de la plantilla
Al crear una plantilla nueva, puede elegir:
- Vertical
- Horizontal
- Cuadrado
---
## Tamaños
Ancho x alto, en píxeles:
  - Vertical: 640 x 1180
  - Horizontal: 1180 x 640
  - Cuadrado pequeño: 640 x 640
  - Cuadrado grande: 1180 x 1180
El cuadro de diálogo Seleccionar tamaño del formulario se abre al hacer clic en Menú de plantillas &gt; Crear plantilla. Haga clic en un tamaño y, a continuación, en Seleccionar. Si hace clic en Cancelar, la plantilla será Vertical.

El tamaño no se puede cambiar más adelante en el diseñador. Para usar otro tamaño, cree una plantilla nueva y elija ese tamaño.
- Una plantilla existente siempre se abre con su propio tamaño
- Haga clic en el icono del ojo (Vista previa) para ver la página completa tal como quedará</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Tamaño y orientación de la plantilla</translation>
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
        <translation>## Colocar elementos
- Arrastre los elementos por el lienzo; varios elementos seleccionados se mueven juntos
- Pulse dentro de un elemento, lejos de sus bordes, y arrástrelo a otro lugar; si pulsa cerca de un borde, lo que hace es cambiar su tamaño
- Un elemento se detiene en los bordes de la página y nunca sale de ella
- Mientras lo arrastra, un elemento se ajusta a la página y a otros elementos; mantenga pulsada Alt para colocarlo libremente (vea Guías y ajuste)
---
## Prioridad
Cuando varios elementos se superponen, la prioridad decide cuál queda encima.
- La prioridad va de 0 a 9: un número más alto queda encima
- Los elementos nuevos empiezan con prioridad 4
- De dos elementos con la misma prioridad, queda encima el que se añadió después
Para cambiar la prioridad:
1. Haga clic derecho en el elemento y elija Editar elemento.
2. En Prioridad, haga clic en la flecha hacia arriba (Traer adelante) o en la flecha hacia abajo (Enviar atrás).
3. Haga clic en Guardar.
- El panel Posición y tamaño, junto al lienzo, también fija la prioridad de los elementos seleccionados</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>Posición y prioridad de los elementos</translation>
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
        <translation>## Cambiar el tamaño de los elementos
El tamaño de un elemento se puede cambiar de dos formas:
1. Arrastrando un borde o una esquina con el ratón.
2. Escribiendo un ancho y un alto exactos (Cambiar tamaño, o el panel Posición y tamaño).
---
## Arrastrar un borde
- Pulse cerca de un borde del elemento y arrastre; cerca de una esquina, cambia el ancho y el alto a la vez
- El borde opuesto permanece en su sitio
- Un elemento no puede ser menor de 40 x 40 píxeles ni arrastrarse más allá del borde de la página
- Los bordes arrastrados se ajustan a la página y a otros elementos; mantenga pulsada Alt para cambiar el tamaño libremente
- Pulsar cerca de un borde pone el elemento en modo de cambio de tamaño, indicado por un marco azul continuo; un clic dentro de un elemento o en una parte vacía de la página lo termina
- Mientras haya varios elementos seleccionados, arrastrar uno los mueve todos: haga clic primero solo en ese elemento para cambiar su tamaño
---
## Escribir un tamaño exacto
1. Haga clic derecho en el elemento y elija Editar elemento.
2. Haga clic en Cambiar tamaño.
3. Escriba el Ancho y el Alto en píxeles; el lienzo se actualiza mientras escribe.
4. Haga clic en Aceptar.
- Se acepta cualquier tamaño desde 0 hasta el tamaño de la página; el elemento conserva su centro
- El tamaño cambia mientras escribe, por lo que Cancelar solo cierra el cuadro de diálogo
- Aparte el cuadro de diálogo arrastrándolo para ver el elemento mientras escribe
- Los demás cambios hechos en Editar elemento no se conservan al hacer clic en Cambiar tamaño: guárdelos antes</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Cambiar el tamaño de los elementos</translation>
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
        <translation>## Resumen de los elementos
Elementos disponibles:
- Texto
- Imagen
- Campo
- Firma
Los elementos definen lo que aparece en el documento final.
---
## Para qué sirve cada elemento
- Texto: texto fijo, como un encabezado, los datos de su empresa o sus condiciones
- Imagen: una imagen, como su logotipo, a partir de un archivo BMP, GIF, JPEG, PNG o WebP
- Campo: un campo que se rellena cada vez que se usa un documento, como un nombre, una fecha, una hora o un importe
- Firma: un recuadro en el que se firma el documento
---
## Añadir un elemento
1. Haga clic en Añadir elemento (+) en la parte inferior derecha del diseñador.
2. Elija Texto, Imagen, Campo o Firma.
3. El nuevo elemento aparece en el centro de la página, listo para moverlo, cambiar su tamaño y editarlo.</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>Resumen de los elementos</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>Línea de comandos</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Seleccionar elementos</translation>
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
        <translation>## Seleccionar elementos
- Haga clic en un elemento para seleccionarlo: un marco azul discontinuo muestra la selección
- Mayús+clic o Ctrl+clic añade un elemento a la selección o lo vuelve a quitar
- Arrastre sobre una parte vacía de la página para trazar un marco: se seleccionan todos los elementos que toca; con Mayús o Ctrl pulsado se añaden a la selección
- Ctrl+A selecciona todos los elementos de la página
- Haga clic en una parte vacía de la página o pulse Esc para quitar la selección
---
## Trabajar con una selección
- Arrastre cualquier elemento seleccionado para mover toda la selección; se detiene en los bordes de la página como un grupo
- Un clic en un elemento seleccionado sin moverlo selecciona solo ese elemento
- Las flechas mueven la selección 1 píxel, con Mayús 10
- Ctrl+D duplica los elementos seleccionados y Supr los elimina; Ctrl+Z deshace ambas cosas
- Intro o F2 abre Editar contenido del último elemento seleccionado
- El menú Organizar y el panel Posición y tamaño actúan sobre la selección
Si pulsa cerca de un borde de un elemento, este pasa en cambio al modo de cambio de tamaño, indicado por un marco azul continuo: vea Cambiar el tamaño de los elementos.</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Guías y ajuste</translation>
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
        <translation>## Guías y ajuste
Mientras arrastra un elemento, sus bordes y su centro se ajustan a las líneas cercanas: los bordes y las líneas centrales de la página, y los bordes y centros de los demás elementos.
- Una línea fina muestra cada línea que el elemento ha alcanzado
- Al moverlo, un elemento también se ajusta a espacios iguales entre sus vecinos, y unas marcas muestran los espacios iguales
- Al cambiar el tamaño, solo se ajustan los bordes que arrastra
- El ajuste empieza a 6 píxeles de pantalla de una línea, sea cual sea el zoom
---
## Desactivar el ajuste
- Mantenga pulsada Alt mientras arrastra para colocar un elemento libremente
- Menú Organizar &gt; Ajustar a las guías (Ctrl+;) desactiva o activa el ajuste; la elección se recuerda
- Las flechas y el panel Posición y tamaño nunca se ajustan
Las guías solo se ven mientras arrastra; nunca aparecen en la vista previa ni en el documento.</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>El menú Organizar</translation>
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
        <translation>## El menú Organizar
Haga clic en ⊞ en la barra de título del diseñador. Cada entrada muestra su tecla y actúa sobre los elementos seleccionados en un solo paso, que Ctrl+Z deshace.
- Seleccionar todo, Copiar, Cortar y Pegar: vea Seleccionar elementos y Copiar y pegar
- Alinear a la izquierda, Centrar horizontalmente, Alinear a la derecha, Alinear arriba, Centrar verticalmente y Alinear abajo alinean los elementos seleccionados con un lado o el centro del recuadro que los rodea; un solo elemento se alinea con la página
- Distribuir horizontalmente y Distribuir verticalmente igualan los espacios entre tres o más elementos; los dos elementos de los extremos no se mueven
- Mismo ancho y Misma altura dan a cada elemento seleccionado el ancho o la altura del último elemento seleccionado
- Ajustar a las guías activa o desactiva el ajuste
- Posición y tamaño muestra u oculta el panel junto al lienzo
- Propiedades muestra u oculta el panel Propiedades (Ctrl+Mayús+P), que edita los ajustes de los elementos seleccionados
---
## Teclas
- Alt+Mayús+Izquierda / Derecha / Arriba / Abajo: alinear a la izquierda, a la derecha, arriba o abajo
- Alt+Mayús+H y Alt+Mayús+V: centrar horizontal o verticalmente
- Ctrl+Alt+Mayús+H y Ctrl+Alt+Mayús+V: distribuir horizontal o verticalmente
- Ctrl+Alt+W y Ctrl+Alt+Mayús+W: mismo ancho o misma altura
- Ctrl+; activa o desactiva el ajuste, Ctrl+Mayús+G el panel</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>El panel de posición</translation>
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
        <translation>## El panel Posición y tamaño
El panel junto al lienzo muestra X e Y (la esquina superior izquierda), el Ancho y el Alto del elemento seleccionado en píxeles de la página, y su prioridad.
1. Seleccione un elemento.
2. Escriba un valor y pulse Intro, o pase al campo siguiente.
3. El elemento se mueve o cambia de tamaño al instante; Ctrl+Z lo deshace.
- Un recuadro escrito se mantiene dentro de la página y mide al menos 40 x 40 píxeles
- Con varios elementos seleccionados, el título del panel indica cuántos son; X e Y mueven todo el grupo, y el ancho y el alto no se pueden escribir
- La prioridad (0-9) fija el apilamiento de todos los elementos seleccionados
- Menú Organizar &gt; Posición y tamaño (Ctrl+Mayús+G) muestra u oculta el panel; en una ventana estrecha se oculta para dejar sitio al lienzo
---
## El panel Propiedades
Menú Organizar &gt; Propiedades (Ctrl+Mayús+P) muestra u oculta un segundo panel junto al lienzo. Edita directamente los ajustes de los elementos seleccionados: cada cambio se ve al instante en la página y es un paso, que Ctrl+Z deshace.</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Copiar y pegar</translation>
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
        <translation>## Copiar y pegar elementos
- Ctrl+C copia los elementos seleccionados, Ctrl+X los corta y Ctrl+V los pega; el menú Organizar tiene las mismas entradas
- Los elementos pegados quedan seleccionados, listos para moverlos
- En la misma plantilla, las copias aparecen 20 píxeles a la derecha y debajo de los originales; en otra plantilla, en el mismo lugar
- Las imágenes copiadas llevan consigo sus archivos de imagen
- Pegar es un solo paso, que Ctrl+Z deshace
---
## Pegar desde otros programas
- Una imagen copiada en otro programa se convierte en un elemento de Imagen en el centro de la página
- Un archivo de imagen copiado en un explorador de archivos también se convierte en un elemento de Imagen
- El texto copiado se convierte en un elemento de Texto
Si en el portapapeles no hay nada utilizable, no ocurre nada; si falla un pegado, un mensaje indica el motivo.</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Archivos PDF</translation>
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
        <translation>## Archivos PDF
Un documento también puede guardarse como PDF: la misma página, con texto que se puede seleccionar y que se ve nítido a cualquier tamaño.
---
## Guardar como PDF
1. En la página para rellenar el documento, haga clic en el icono del ojo (Vista previa).
2. Haga clic en Guardar como PDF… en la barra de título.
3. Elija una carpeta y un nombre de archivo y haga clic en Guardar; si omite .pdf, se añade.
El mensaje PDF guardado aparece cuando el archivo está escrito.
---
## Guardar un PDF de cada documento enviado
- Active Guardar también un PDF de cada documento enviado en el menú (⋮) arriba a la derecha de cualquier página; sigue activado hasta que lo desactive
- A partir de entonces, cada documento enviado se guarda también como PDF, en la carpeta pdf de los documentos completados (quillbox/completeforms/pdf en su carpeta de documentos)
- La ventana de compartir muestra entonces ambos archivos y ofrece Mostrar el PDF en la carpeta
- En Ver documentos completados, Abrir PDF en la barra de título de un documento abre su PDF; al cambiar el nombre de un documento o eliminarlo, también se cambia el nombre de su PDF o se elimina
Los documentos enviados con la opción desactivada no tienen PDF.</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Imprimir</translation>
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
        <translation>## Imprimir
Quillbox imprime una página, ajustada al papel y centrada en él.
- Un documento: en la página para rellenarlo, haga clic en el icono del ojo (Vista previa) y luego en Imprimir…
- Un documento enviado: en Ver documentos completados, haga clic en Ver y luego en Imprimir…
- Un formulario en blanco: en el diseñador, haga clic en el icono del ojo (Vista previa), o en Vista previa de una plantilla en Crear nuevo documento, y luego en Imprimir formulario en blanco…; los campos quedan vacíos para rellenar el formulario a mano
---
## Cómo imprimir
1. Haga clic en Imprimir… o en Imprimir formulario en blanco… en la barra de título.
2. Elija la impresora y sus ajustes en el cuadro de diálogo de impresión y haga clic en Imprimir.
3. Un mensaje indica Enviado a la impresora, o por qué falló la impresión.
Si no hay ninguna impresora configurada, un mensaje le pide que añada una en la configuración del sistema.</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Recuperar un documento no guardado</translation>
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
        <translation>## Recuperar un documento no guardado
Mientras rellena un documento, Quillbox guarda una copia un momento después de cada cambio: los valores escritos, las firmas guardadas y lo dibujado en los recuadros de firma.
- Si Quillbox se cierra de forma inesperada, o se cierra la ventana con el documento abierto, el siguiente inicio pregunta ¿Recuperar el documento no guardado?
- Recuperar abre el documento en la página para rellenar tal como lo dejó
- Descartar elimina la copia definitivamente
- Si cierra la pregunta, la copia se conserva y se vuelve a preguntar en el siguiente inicio
La copia se elimina cuando guarda el documento como borrador, lo envía o sale usted mismo de la página para rellenar. Las plantillas no tienen esa copia: guárdelas con el icono del disco.</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Usar quillbox-cli</translation>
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
        <translation>## La línea de comandos
quillbox-cli viene con Quillbox y hace su trabajo sin ventana, para scripts y tareas por lotes. quillbox-cli --help muestra los comandos, y quillbox-cli COMANDO --help explica uno.
---
## Comandos
- init --documents DIR: crea DIR/quillbox con sus carpetas y las plantillas incluidas
- templates --documents DIR: elimina las imágenes sueltas sin usar y luego muestra las plantillas válidas
- render FILE --out OUT.png u OUT.pdf: dibuja un documento (un JSON de plantilla o de borrador) exactamente como lo guarda un envío; --documents, --draft, --locale, --signature ID=PNG y, solo para PNG, --scale lo ajustan
- render-template FILE --out OUT.png u OUT.pdf: dibuja la vista previa de la plantilla
- export-template NAME --documents DIR --out ZIP e import-template ZIP --documents DIR: los mismos archivos ZIP que Exportar plantilla e Importar plantilla
- export-draft e import-draft: lo mismo para los borradores
- format FILE: muestra un JSON de plantilla o de borrador en su forma ordenada
- text KEY --locale L y currency TEXT --locale L: muestran un texto de la interfaz o un símbolo de moneda
DIR es la carpeta que contiene la carpeta quillbox, normalmente su carpeta de documentos. Los errores se escriben en la salida de error estándar, y el código de salida no es 0.</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>Compartir entre equipos</translation>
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
        <translation>## Compartir una carpeta de documentos entre equipos
Varios equipos pueden trabajar con las mismas plantillas y documentos si Syncthing o una unidad en la nube mantiene una carpeta igual en todos ellos. Quillbox no necesita ningún servidor para ello.
---
## Configuración
1. Comparta una carpeta entre los equipos con Syncthing o con la unidad en la nube.
2. En el primer equipo, elija Carpeta de documentos… en el menú (⋮) de la página de inicio, seleccione la carpeta compartida y mueva o copie allí sus documentos.
3. En cada uno de los demás equipos, elija Carpeta de documentos…, seleccione la misma carpeta y pulse Usarlos.
Sus preferencias y copias de recuperación se quedan en cada equipo.
---
## Números
- Dé a cada equipo su propia serie con Serie de numeración… en el mismo menú; parte del nombre del equipo, por ejemplo OFF o VAN
- Ponga {series} en el patrón de numeración de una plantilla, como INV-{series}-{0000}: cada equipo cuenta su propia serie, así que INV-OFF-0043 e INV-VAN-0043 nunca chocan, ni siquiera sin conexión
- Sin {series}, dos equipos pueden asignar el mismo número; Ver documentos completados marca entonces ambos documentos con Otro documento tiene el mismo número
---
## Conflictos
Si una plantilla o un borrador se modificó en dos equipos antes de sincronizarse, la herramienta de sincronización conserva ambas versiones. La tarjeta del elemento en su lista indica entonces Modificado en dos equipos, y no se borra nada hasta que usted elija:
- Conservar esta: la versión mostrada se queda y la otra se elimina
- Conservar la otra: la otra versión ocupa su lugar
- Conservar ambas: la otra versión pasa a ser un elemento propio, NAME (2)
---
## Limpieza
Quillbox nunca borra lo que llegó de otro equipo: la lista de plantillas solo elimina las imágenes sueltas que este equipo guardó por sí mismo y que ninguna plantilla usa. Los archivos de la herramienta de sincronización (.stfolder, .syncthing.*.tmp y similares) nunca se listan, importan ni eliminan.</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>Para empezar, use el Menú de plantillas para crear una plantilla nueva adaptada a su negocio o para partir de una de las plantillas de ejemplo disponibles en Editar plantilla.

Para adaptar una plantilla de ejemplo, ábrala, haga los cambios y guárdela con otro nombre: las plantillas de ejemplo no se pueden sobrescribir ni eliminar.

Cuando la plantilla esté lista, abra el Menú de documentos y elija Crear nuevo documento para rellenarla, firmarla y enviarla. Los documentos sin terminar se pueden guardar como borradores y continuar en Editar borrador; los documentos enviados se conservan en Ver documentos completados.

El botón de menú (⋮) de la parte superior derecha de cada página le permite cambiar el idioma, abrir la Ayuda o enviarnos sus comentarios.</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>Consejo:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>Imagen</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>Estas imágenes no se pueden dibujar, así que el documento se guardará sin ellas:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>¿Enviar sin algunas imágenes?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>Importar borrador</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>Importar plantilla</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>Tamaño de fuente del campo</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>Insertar nueva línea</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>Solo dígitos, saltos de línea y un separador decimal (. o ,) por línea</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>Campos y firmas</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>Alineación del texto del campo</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>Color del texto del campo</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>Estilo del texto del campo</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>Campo</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>Teclado</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>Etiqueta</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>Alineación de la etiqueta</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>Tamaño de fuente de la etiqueta</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>Etiqueta (visible en el formulario)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>Color del texto de la etiqueta</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>Estilo del texto de la etiqueta</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Horizontal</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>Idioma / región</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>Idioma / región</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>Elegir idioma / región</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>Bloqueado</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>Menú</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>Enviar atrás</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>Traer adelante</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>El nombre no puede contener caracteres de control.</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>El nombre no puede contener caracteres que cambien la dirección del texto.</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>El nombre no puede ser «.» ni «..».</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>El nombre está vacío.</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>El nombre no puede contener ninguno de estos caracteres: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>El nombre «%1» está reservado por Windows.</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>Asignar nombre al documento</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>El nombre no puede terminar en punto ni en espacio.</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>No hay documentos completados</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>Buscar nombres y valores</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>Todas las plantillas</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>Mostrar los documentos de una plantilla</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>Ningún documento completado coincide</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>Enviado: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>No hay borradores disponibles</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>No hay borradores para exportar</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>No se pudo iniciar ningún programa de correo.</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>Carpeta de documentos…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>Serie de numeración…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>Serie de este equipo, en números con {series} (p. ej., INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>Una serie tiene de 1 a 8 letras A–Z o dígitos.</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>Modificado en dos equipos</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>Conservar esta</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>Conservar la otra</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>Conservar ambas</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>Mover</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>Usarlos</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>Enviar por correo al cliente…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>Se ha abierto un mensaje nuevo con el PDF en su programa de correo.</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>Adjunte usted mismo el PDF a un mensaje: está en esta carpeta.</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>Esta plantilla no tiene campos ni firmas.</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>Ningún programa pudo abrir el archivo.</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>No se ha detectado ninguna firma.</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>No hay plantillas disponibles</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>No hay plantillas para exportar</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>Aún no hay plantillas</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>Numérico</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>Opacidad</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>Nuevo documento como este…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>Rellenar</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>Se abrirá https://quillbox.example.com/feedback en su navegador.</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>¿Abrir la página de comentarios?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>Ordenar campos</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>Color del trazo</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Vertical</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>Vista previa: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>Prioridad (0-9, el mayor queda encima)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>Cambiar tamaño</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>Guardar como PDF…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF guardado</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>Guardado: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>Guardar borrador</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>Guardar formulario</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>Guardar/Bloquear</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>Use Guardar/Bloquear en las firmas antes de enviar.</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>Guardar firma</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>Seleccionar</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>Seleccionar tamaño del formulario</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>Seleccionar elemento / acción</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>Compartir</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>Las firmas no pueden estar vacías. Firme y use Guardar/Bloquear antes de enviar.</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>Después de firmar, guarde/bloquee la firma para impedir más cambios en el documento.</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>Firma guardada/bloqueada.</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>Firmas borradas.</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>Firmas guardadas.</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>Firma</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>Ordenar</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>Alfabético (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>Cronológico (más recientes)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>Cronológico (más antiguos)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>Alfabético (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Cuadrado grande</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>Cuadrado pequeño</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>Enviar</translation>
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
        <translation>• Rueda del ratón (Windows) o pellizcar/separar los dedos (teléfono) para acercar o alejar; el botón de zoom, donde se juntan las reglas, ofrece Ajustar página, 50 %, 100 % y 200 %
• Mantenga pulsada la barra espaciadora y arrastre, arrastre con el botón central del ratón o use las barras de desplazamiento para desplazarse; al arrastrar un elemento hasta el borde de la vista, esta se desplaza
• Haga clic en un elemento para seleccionarlo; Mayús+clic o Ctrl+clic añade o quita uno; arrastre sobre una parte vacía de la página o la zona gris que la rodea para trazar un marco que selecciona todos los elementos que toca; haga clic en una parte vacía de la página para quitar la selección
• Arrastre el interior de un elemento para moverlo (una selección se mueve junta); se ajusta a la página y a otros elementos, mantenga pulsada Alt para colocarlo libremente
• Pulse cerca de un borde o una esquina de un elemento y arrastre para cambiar su tamaño (marco azul continuo)
• Haga doble clic en un elemento para abrir el Menú del elemento: Editar elemento, Editar contenido, Duplicar elemento y Eliminar elemento
• Añadir elemento (+), abajo a la derecha: añade un elemento de Texto, Imagen, Campo o Firma
• Barra de título: el icono del ojo muestra la vista previa de la plantilla; ⊞ abre el menú Organizar (alinear, distribuir, mismo tamaño, copiar y pegar, Ajustar a las guías, Posición y tamaño); el icono del disco la guarda
• Menú (⋮), arriba a la derecha: Deshacer, Rehacer, Ordenar campos, Controles (esta lista), Idioma / región, Guardar también un PDF de cada documento enviado, Ayuda y Comentarios
• Teclas: Ctrl+S guarda; Ctrl+Z / Ctrl+Mayús+Z deshacen / rehacen; Ctrl+A selecciona todo; Ctrl+C / Ctrl+X / Ctrl+V copian, cortan y pegan; con la selección, las flechas la mueven (con Mayús, de 10 en 10), Ctrl+D duplica, Supr elimina, Intro edita el contenido y Esc quita la selección; Ctrl+0 ajusta la página, Ctrl+1 la muestra a tamaño real, Ctrl++ / Ctrl+- acercan / alejan
• Organizar (⊞): Alt+Mayús+flechas alinean los bordes de los widgets seleccionados y Alt+Mayús+H / Alt+Mayús+V sus centros; Ctrl+Mayús+] / Ctrl+Mayús+[ traen al frente / envían al fondo, Ctrl+] / Ctrl+[ un paso adelante / atrás</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>Controles del editor de plantillas:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>Menú de plantillas</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>Plantillas</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>Color del texto</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>Estilo del texto</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>Texto</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>Hora</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>Usar</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>Demasiado largo para su casilla en la página: el final quedará cortado.</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>Ver</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>Ver documentos completados</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>Menú del elemento</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>Ancho</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>¿Recuperar el documento no guardado?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>¿Recuperar el formulario no guardado?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>Quillbox se cerró mientras se rellenaba el documento «%1». ¿Quiere recuperarlo tal como lo dejó o descartarlo?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>Quillbox se cerró mientras se editaba el formulario «%1». ¿Quiere recuperarlo tal como lo dejó o descartarlo?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>Recuperar</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>Descartar</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>Guardar también un PDF de cada documento enviado</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>Imprimir…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>Imprimir formulario en blanco…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>Abrir PDF</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>Mostrar el PDF en la carpeta</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>No hay ninguna impresora configurada. Añada una impresora en la configuración del sistema e inténtelo de nuevo.</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>Enviado a la impresora</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>¿Llevar sus plantillas y comprobantes a %1? Muévalos allí, o cópielos y consérvelos también aquí.</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 ya contiene documentos de Quillbox, quizá de otro equipo. ¿Usarlos? Sus documentos de aquí se quedan donde están.</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Quillbox guarda ahora sus documentos en %1.</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>Los documentos se copiaron, pero no se pudieron quitar algunos archivos de la carpeta anterior %1.</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>No se encuentra la carpeta de documentos %1. Quillbox usa la carpeta predeterminada hasta que vuelva o se elija otra (menú ⋮).</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>La otra versión es ahora «%1».</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>El disco está lleno: no se pudo escribir %1.</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>No se pudo recuperar el documento sin guardar «%1» y se descartó: sus imágenes de firma son más grandes de lo que admite un documento.</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>Otro documento tiene el mismo número</translation>
    </message>
</context>
</TS>
