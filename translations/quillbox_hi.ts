<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>छवि जोड़ें</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>विजेट जोड़ें</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>मध्य</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>बाएँ</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>दाएँ</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>बाएँ संरेखित करें</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>क्षैतिज केंद्र में करें</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>दाएँ संरेखित करें</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>ऊपर संरेखित करें</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>लंबवत केंद्र में करें</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>नीचे संरेखित करें</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>व्यवस्थित करें</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>कॉपी करें</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>काटें</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>चिपकाएँ</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>चिपकाना विफल रहा</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>क्षैतिज रूप से बाँटें</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>लंबवत रूप से बाँटें</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>समान चौड़ाई</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>समान ऊँचाई</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>परतों का क्रम</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>सबसे आगे लाएँ</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>आगे लाएँ</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>पीछे भेजें</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>सबसे पीछे भेजें</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>सभी चुनें</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>गाइड पर स्नैप करें</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>गुण</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>यहाँ उसके गुण बदलने के लिए कोई विजेट चुनें।</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>चुनें…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>इनपुट का नाम</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>स्थिति और आकार</translation>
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
        <translation>पेज फ़िट करें</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>ज़ूम</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>%1 विजेट चुने गए</translation>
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
        <translation>वापस</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>पृष्ठभूमि का रंग</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>बॉर्डर का रंग</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>बॉर्डर की चौड़ाई</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>&quot;%1&quot; एक अंतर्निहित नमूना टेम्पलेट है। कृपया अपने बदलाव किसी दूसरे नाम से सहेजें।</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>नमूना टेम्पलेट को ओवरराइट नहीं किया जा सकता</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>छवि बदलें</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>टेम्पलेट चुनें</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>साफ़ करें</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>फ़ॉर्म साफ़ करें</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>हस्ताक्षर साफ़ करें</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>पूर्ण दस्तावेज़</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>सामग्री</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>नियंत्रण</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>टेम्पलेट एडिटर के नियंत्रण ज़रूरत पड़ने पर ऊपर दाईं ओर के मेनू से खोले जा सकते हैं</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>क्लिपबोर्ड पर कॉपी किया गया।</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>छवि कॉपी करें</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>प्रलेखन पेज नहीं खोला जा सका।</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>फ़ीडबैक पेज नहीं खोला जा सका।</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>नया दस्तावेज़ बनाएँ</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>टेम्पलेट बनाएँ</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>मुद्रा</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>वर्तमान छवि:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>वर्तमान: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>कस्टम</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>कस्टम डिफ़ॉल्ट टेक्स्ट</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>दिनांक</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>डिफ़ॉल्ट मान</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>हटाएँ</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>इससे &quot;%1&quot; स्थायी रूप से हट जाएगा। यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>पूर्ण दस्तावेज़ हटाएँ?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>इससे ड्राफ़्ट दस्तावेज़ &quot;%1&quot; और उसकी सभी फ़ाइलें हट जाएँगी। यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ हटाएँ</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>इससे फ़ॉर्म &quot;%1&quot; और उसकी सभी फ़ाइलें हट जाएँगी। यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>टेम्पलेट हटाएँ</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>विजेट हटाएँ</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>इससे चुना गया विजेट हट जाएगा। यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>इससे चुना गया विजेट हट जाएगा। आप Ctrl+Z से इसे पूर्ववत कर सकते हैं।</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>बदलाव छोड़ दें?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>बिना सहेजे सभी इनपुट और हस्ताक्षर खो जाएँगे।</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>बिना सहेजा गया सारा काम खो जाएगा। अस्थायी फ़ोल्डर में लोड की गई और बिना सहेजी छवियाँ हटा दी जाएँगी।</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>दस्तावेज़ का नाम</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>दस्तावेज़</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>दस्तावेज़ मेनू</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>दोबारा न दिखाएँ</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ &quot;%1&quot; किसी दूसरे फ़ोल्डर का लिंक है। ड्राफ़्ट कभी किसी लिंक के ज़रिए सहेजा नहीं जाता: कोई दूसरा नाम चुनें।</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>ड्राफ़्ट का नाम</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>ड्राफ़्ट सहेजा गया।</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>विजेट डुप्लिकेट करें</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>सामग्री संपादित करें</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ संपादित करें</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>फ़ॉर्म संपादित करें</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>छवि विजेट संपादित करें</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>इनपुट विजेट संपादित करें</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>हस्ताक्षर विजेट संपादित करें</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>टेम्पलेट संपादित करें</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>टेक्स्ट विजेट संपादित करें</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>विजेट संपादित करें</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>सहायता से बाहर निकलें</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>निर्यात करें</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ निर्यात करें</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ निर्यात करें</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>टेम्पलेट निर्यात करें</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>टेम्पलेट निर्यात करें</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>फ़ीडबैक</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>फ़ोल्डर दिखाया नहीं जा सका।</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>फ़ॉर्म साफ़ किया गया।</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>गणना किया गया</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>सूत्र</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>इनपुट डालें</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>सूत्र मान्य है।</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>क्रमांकन</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>पैटर्न, जैसे INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>अगली संख्या</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>संख्या को कोष्ठक में शून्य के रूप में लिखें, एक से बारह तक: INV-{0000}।</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>आवश्यक</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>सूत्र खाली है।</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>सूत्र बहुत लंबा है या बहुत गहराई तक नेस्टेड है।</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>कोई संख्या बहुत बड़ी है या उसमें बहुत अधिक दशमलव हैं।</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>सूत्र अपने ही परिणाम का उपयोग करता है।</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>शून्य से भाग।</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() को अंकों की पूर्ण संख्या चाहिए।</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>सूत्र वर्ण %1 पर पढ़ा नहीं जा सकता।</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>अज्ञात फ़ंक्शन “%1”।</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>“%1” में मानों की संख्या गलत है।</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>“%1” नाम का कोई इनपुट नहीं है।</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>एक से अधिक इनपुट का नाम “%1” है।</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>“%1” संख्या नहीं है।</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>“%1” का कोई मान नहीं है।</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>सबमिट करने से पहले गणना वाले इनपुट ठीक करें: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>सबमिट करने से पहले आवश्यक इनपुट भरें: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>उस डॉकेट से %1 और इनपुट भरें?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (अगला)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>फ़ॉर्म पूर्वावलोकन</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>फ़ॉर्म सहेजा गया।</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>फ़ॉर्म टेम्पलेट</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>सामान्य</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>समझ आ गया</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>ऊँचाई</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>सहायता</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>सुझाव: आप ऊपर के मेनू बार से किसी भी पेज को सीधे खोल सकते हैं।</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>यहाँ</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>अधिक विस्तृत सहायता चाहिए? हमारी वेबसाइट पर प्रलेखन पेज देखने के लिए </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation> क्लिक करें। ध्यान दें, यह लिंक आपको एक बाहरी साइट पर ले जाएगा</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>सहायता अनुक्रमणिका</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>सहायता और प्रलेखन</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>सहायता विषय खोजने के लिए टाइप करें...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>सहायता खोजें</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>दस्तावेज़ों का उपयोग</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>प्रलेखन</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>आयात और निर्यात</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>प्लैटफ़ॉर्म: Windows, Android और iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>टेम्पलेट बनाना और संपादित करना</translation>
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
        <translation>## ड्राफ़्ट दस्तावेज़ों का निर्यात
- ड्राफ़्ट दस्तावेज़ों को टेम्पलेट की तरह ही निर्यात किया जा सकता है
1. दस्तावेज़ मेनू &gt; ड्राफ़्ट दस्तावेज़ निर्यात करें खोलें।
2. जिस ड्राफ़्ट की ज़रूरत है, उसके कार्ड पर निर्यात करें पर क्लिक करें।
3. सहेजने वाले डायलॉग में फ़ोल्डर और फ़ाइल का नाम चुनें और सहेजें पर क्लिक करें।
ZIP फ़ाइल में ड्राफ़्ट के टाइप किए गए मान और उसमें दिखने वाली छवियाँ होती हैं। हस्ताक्षर कभी भी ड्राफ़्ट का हिस्सा नहीं होते, इसलिए वे निर्यात नहीं होते।
- पेज खुलने के बाद सहेजे गए ड्राफ़्ट भी सूची में देखने के लिए रीफ़्रेश करें पर क्लिक करें
---
## ड्राफ़्ट दस्तावेज़ों का आयात
1. दस्तावेज़ मेनू &gt; ड्राफ़्ट दस्तावेज़ आयात करें खोलें।
2. खोलने वाले डायलॉग में ZIP फ़ाइल चुनें।
इसके बाद ड्राफ़्ट अपने मूल नाम के साथ ड्राफ़्ट दस्तावेज़ संपादित करें में दिखाई देता है। यदि उस नाम का ड्राफ़्ट पहले से मौजूद है, तो आयात उसी में मिला दिया जाता है: समान नाम वाली फ़ाइलें बदल दी जाती हैं।
- आयात किया गया ड्राफ़्ट खोलें, मान जाँचें, हस्ताक्षर करें और उसे सबमिट करें</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>अधूरे काम को एक डिवाइस से दूसरे डिवाइस पर ले जाएँ।</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ों का निर्यात और आयात</translation>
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
        <translation>## विजेट डुप्लिकेट करना और हटाना
विजेट की प्रतिलिपि बनाने और उसे हटाने के विकल्प विजेट मेनू में हैं: विजेट के अंदर राइट क्लिक करें। चुने गए विजेट के लिए Ctrl+D प्रतिलिपि बनाता है और Delete बिना पूछे हटाता है।
---
## विजेट डुप्लिकेट करें
- मूल विजेट से थोड़ा नीचे और दाईं ओर उसकी एक प्रतिलिपि जोड़ता है
- प्रतिलिपि में मूल विजेट की सामग्री, शैली और प्राथमिकता बनी रहती है
- कॉपी की गई छवि को चित्र फ़ाइल की अपनी अलग प्रतिलिपि मिलती है
- कॉपी किया गया इनपुट या हस्ताक्षर इनपुट क्रम के अंत में जोड़ा जाता है
---
## विजेट हटाएँ
1. विजेट पर राइट क्लिक करें और विजेट हटाएँ चुनें।
2. पुष्टि के लिए प्रश्न में विजेट हटाएँ पर क्लिक करें, या विजेट रखने के लिए रद्द करें पर क्लिक करें।
Ctrl+Z (पूर्ववत करें) हटाए गए विजेट को वापस लाता है। बिना सहेजे डिज़ाइनर छोड़ने से भी पिछली बार सहेजने के बाद के सभी बदलाव रद्द हो जाते हैं।</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>विजेट डुप्लिकेट करना और हटाना</translation>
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
        <translation>## विजेट संपादित करना
विजेट मेनू खोलने के लिए विजेट के अंदर डबल टैप या डबल क्लिक करें, या उस पर राइट क्लिक करें। Enter या F2 चुने गए विजेट का सामग्री संपादित करें सीधे खोलता है।
इसके बाद विजेट मेनू में ये विकल्प मिलते हैं:
- विजेट संपादित करें: बॉर्डर की चौड़ाई, बॉर्डर का रंग, पृष्ठभूमि का रंग, प्राथमिकता और विजेट का आकार बदलें
- सामग्री संपादित करें: विजेट के प्रकार के अनुसार एडिटर
- विजेट डुप्लिकेट करें और विजेट हटाएँ
---
## सामग्री संपादित करें
- टेक्स्ट: शब्द, संरेखण, बोल्ड, इटैलिक, रेखांकन, फ़ॉन्ट आकार और टेक्स्ट का रंग
- छवि: चित्र फ़ाइल चुनने के लिए छवि जोड़ें या छवि बदलें, और अपारदर्शिता
- इनपुट: फ़ॉर्म पर दिखने वाला लेबल और उसकी शैली, कीबोर्ड, डिफ़ॉल्ट मान, मुद्रा और टाइप किए गए मान की शैली
- हस्ताक्षर: लेबल और पेन का रंग
बदलाव रखने के लिए सहेजें पर क्लिक करें, या विजेट को पहले जैसा छोड़ने के लिए रद्द करें पर क्लिक करें।
---
## इनपुट सेटिंग्स
- कीबोर्ड: सामान्य कोई भी टेक्स्ट स्वीकार करता है; संख्यात्मक केवल अंक, हर पंक्ति में अधिकतम एक दशमलव बिंदु और पंक्ति विराम स्वीकार करता है
- डिफ़ॉल्ट मान: कोई नहीं, दिनांक (आज की तारीख़), समय (वर्तमान समय) या कस्टम (आपकी पसंद का टेक्स्ट), जो दस्तावेज़ शुरू होने पर भर दिया जाता है
- मुद्रा: कोई नहीं, आपकी भाषा / क्षेत्र की मुद्रा, या कोई निश्चित चिह्न, जो पूर्ण दस्तावेज़ पर मान से पहले दिखाया जाता है
- दिनांक या समय डिफ़ॉल्ट वाले इनपुट में कोई मुद्रा नहीं दिखती
- गणना किया गया: इनपुट अपने सूत्र का परिणाम दिखाता है, जो दूसरे इनपुट से निकाला जाता है, और उसमें टाइप नहीं किया जा सकता
- क्रमांकन: हर दस्तावेज़ को INV-{0000} जैसे पैटर्न में अगली संख्या मिलती है, जहाँ कोष्ठक { } में शून्य संख्या की जगह हैं; अगली संख्या वह संख्या है जो अगले दस्तावेज़ को मिलेगी
- आवश्यक: इनपुट खाली रहने तक दस्तावेज़ सबमिट नहीं किया जा सकता; इनपुट पर * लगा होता है</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>विजेट संपादित करना</translation>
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
        <translation>## टेम्पलेट का निर्यात
- टेम्पलेट ZIP फ़ाइल के रूप में निर्यात किए जाते हैं
- ZIP फ़ाइल में टेम्पलेट की परिभाषा (एक JSON फ़ाइल) और उसमें उपयोग की गई छवियाँ होती हैं
## निर्यात कैसे करें
1. टेम्पलेट मेनू &gt; टेम्पलेट निर्यात करें खोलें।
2. जिस टेम्पलेट की ज़रूरत है, उसके कार्ड पर निर्यात करें पर क्लिक करें।
3. सहेजने वाले डायलॉग में फ़ोल्डर और फ़ाइल का नाम चुनें और सहेजें पर क्लिक करें।
विंडो के नीचे एक संदेश दिखाता है कि फ़ाइल कहाँ सहेजी गई। फ़ाइल का नाम हमेशा .zip पर समाप्त होता है: यदि आप इसे नहीं लिखते, तो यह अपने-आप जोड़ दिया जाता है।
---
## फ़ाइल आगे भेजना
- ZIP फ़ाइल को ई-मेल अटैचमेंट के रूप में भेजें, या उसे किसी साझा फ़ोल्डर, क्लाउड स्टोरेज या USB ड्राइव में कॉपी करें
- फ़ाइल को जैसी है वैसी ही भेजें: उसे अनज़िप करने की ज़रूरत नहीं है
- ZIP फ़ाइल के नाम से कोई फ़र्क नहीं पड़ता: आयात होने पर टेम्पलेट अपना ही नाम रखता है
- प्राप्तकर्ता इसे टेम्पलेट मेनू &gt; टेम्पलेट आयात करें से आयात करता है</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>टेम्पलेट का निर्यात</translation>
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
        <translation>## इनपुट भरना
- दस्तावेज़ का उपयोग करने पर इनपुट दिखाई देते हैं
- टेक्स्ट और संख्यात्मक इनपुट में कई पंक्तियाँ लिखी जा सकती हैं
- दिनांक और समय इनपुट में एक ही मान होता है
---
## भरने वाला पेज
हर इनपुट और हर हस्ताक्षर का अपना कार्ड होता है, टेम्पलेट में तय क्रम में। किसी फ़ील्ड पर क्लिक करके टाइप करें; आप जो टाइप करते हैं, वह तुरंत रख लिया जाता है।
- संख्यात्मक इनपुट हर पंक्ति में अंक और अधिकतम एक दशमलव बिंदु स्वीकार करते हैं
- दिनांक और समय इनपुट: दिनांक या समय चुनने के लिए फ़ील्ड पर क्लिक करें
- कुछ इनपुट आज की तारीख़, वर्तमान समय या किसी डिफ़ॉल्ट टेक्स्ट से अपने-आप भर जाते हैं
- टाइप करते समय मुद्रा चिह्न नहीं दिखते; वे पूर्वावलोकन में और सबमिट किए गए दस्तावेज़ पर दिखते हैं
- गणना वाले इनपुट अपना परिणाम दिखाते हैं, जिसे टाइप करके बदला नहीं जा सकता, और दूसरे इनपुट में आप जो टाइप करते हैं उसके साथ बदलते हैं
- क्रमांकित इनपुट वह संख्या दिखाते हैं जो दस्तावेज़ को मिलेगी, जैसे INV-0043 (अगला); संख्या तभी ली जाती है जब दस्तावेज़ सबमिट किया जाता है
- आवश्यक इनपुट पर * लगा होता है; सबमिट करें अभी भी खाली इनपुट की सूची दिखाता है
- टाइप करते समय, इस टेम्पलेट के दस्तावेज़ों के उसी इनपुट में पहले टाइप किए गए मान फ़ील्ड के नीचे सुझाए जाते हैं; किसी एक को चुनने पर, भरें उस दस्तावेज़ में उसके साथ आए मानों से दूसरे इनपुट भी भर सकता है
- हस्ताक्षर सहेजते ही इनपुट लॉक हो जाते हैं; उन्हें फिर से बदलने के लिए हस्ताक्षर साफ़ करें
---
## बटन
- आँख आइकन (पूर्वावलोकन): दस्तावेज़ को वैसा ही देखें जैसा वह सबमिट होगा; वहाँ से PDF के रूप में सहेजें… और प्रिंट करें…
- डिस्क आइकन: दस्तावेज़ को ड्राफ़्ट के रूप में सहेजें, ताकि उसे बाद में पूरा कर सकें
- फ़ॉर्म साफ़ करें: बिना पूछे हर इनपुट को रीसेट करता है और सभी हस्ताक्षर साफ़ करता है
- सबमिट करें: दस्तावेज़ को पूरा करता है
कार्डों के नीचे कौन-से बटन दिखेंगे, यह टेम्पलेट पर निर्भर करता है।
ड्राफ़्ट या पूर्ण दस्तावेज़ में इसके जैसा नया डॉकेट… मिलता है: उसी टेम्पलेट का नया दस्तावेज़, पहले वाले मानों के साथ; संख्याएँ, तारीख़ें, समय और हस्ताक्षर नए सिरे से शुरू होते हैं।</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>इनपुट भरना</translation>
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
        <translation>## टेम्पलेट का आयात
- Quillbox से बनाई गई ZIP फ़ाइल आयात करें
1. टेम्पलेट मेनू &gt; टेम्पलेट आयात करें खोलें।
2. खोलने वाले डायलॉग में ZIP फ़ाइल चुनें।
3. विंडो के नीचे एक संदेश बताता है कि टेम्पलेट किस नाम से आयात हुआ।
इसके बाद टेम्पलेट, टेम्पलेट संपादित करें में दिखाई देता है और नया दस्तावेज़ बनाएँ के साथ उपयोग किया जा सकता है।
---
## ध्यान देने योग्य बातें
- ZIP फ़ाइल का नाम चाहे कुछ भी हो, टेम्पलेट का नाम ZIP के अंदर की JSON फ़ाइल के नाम पर रखा जाता है
- नाम को व्यवस्थित किया जाता है: अतिरिक्त स्पेस और अंत में प्रतिलिपि संख्या, जैसे (2), हटा दी जाती है, इसलिए Invoice (2) को Invoice के रूप में आयात किया जाता है
- यदि उस नाम का टेम्पलेट पहले से मौजूद है, तो आयात बिना पूछे उसी में मिला दिया जाता है: समान नाम वाली फ़ाइलें बदल दी जाती हैं, बाकी फ़ाइलें बनी रहती हैं
- 50 MB से बड़ी ZIP फ़ाइलें, बहुत अधिक या बहुत बड़ी फ़ाइलों वाली ZIP फ़ाइलें, या ऐसी फ़ाइलों वाली ZIP फ़ाइलें जो टेम्पलेट के फ़ोल्डर से बाहर पहुँच जाएँ, अस्वीकार कर दी जाती हैं और कुछ भी सहेजा नहीं जाता</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>टेम्पलेट का आयात</translation>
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
        <translation>## बहु-पंक्ति इनपुट का उपयोग
- लंबे उत्तरों के लिए हर टेक्स्ट इनपुट में कई पंक्तियाँ लिखी जा सकती हैं
- संख्यात्मक इनपुट में भी कई पंक्तियाँ लिखी जा सकती हैं, हर पंक्ति में एक संख्या
---
## टेक्स्ट इनपुट
- नई पंक्ति शुरू करने के लिए Enter दबाएँ
- फ़ील्ड दस पंक्तियों तक बढ़ता है और उसके बाद स्क्रॉल होता है
## संख्यात्मक इनपुट
- नई पंक्ति शुरू करने के लिए Enter दबाएँ, या नई पंक्ति डालें बटन (फ़ील्ड के नीचे रिटर्न वाला तीर) पर क्लिक करें
- नई पंक्ति डालें बटन कुल दस पंक्तियों तक जोड़ता है
- हर पंक्ति में अंक और अधिकतम एक दशमलव बिंदु लिखा जा सकता है, ताकि आप कई मात्राएँ या कीमतें सूचीबद्ध कर सकें
पूर्ण दस्तावेज़ पर पंक्तियाँ वैसी ही दिखती हैं जैसी आपने टाइप की थीं; जब इनपुट में मुद्रा दिखाई जाती है, तो मान वाली हर पंक्ति से पहले मुद्रा चिह्न लगाया जाता है।</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>बहु-पंक्ति इनपुट का उपयोग</translation>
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
        <translation>## टेम्पलेट कैनवास पर नेविगेट करना
- इधर-उधर जाना: Space दबाए रखकर ड्रैग करें, माउस के बीच वाले बटन से कहीं भी ड्रैग करें, या स्क्रॉल बार का उपयोग करें
- ज़ूम इन / आउट: कैनवास पर माउस व्हील घुमाएँ, या Ctrl++ / Ctrl+- दबाएँ
- जहाँ रूलर मिलते हैं वहाँ का ज़ूम बटन ज़ूम दिखाता है और पेज फ़िट करें, 50 %, 100 % और 200 % देता है; Ctrl+0 पेज फ़िट करता है, Ctrl+1 असली आकार दिखाता है
- पेज के किसी खाली हिस्से पर, या उसके आसपास के धूसर क्षेत्र पर, ड्रैग करने से चयन फ़्रेम बनता है (विजेट चुनना देखें); किसी विजेट को ड्रैग करने पर वह विजेट खिसकता है, और उसे व्यू के किनारे पर रोके रखने से व्यू स्क्रॉल होता है
- ऊपर और किनारे के रूलर पेज पिक्सेल दिखाते हैं और पॉइंटर की जगह पर निशान लगाते हैं
---
## ग्रिड
- हल्के ग्रिड में हर 40 पिक्सेल पर एक रेखा होती है, ताकि आप विजेट को सीध में रख सकें
- दोनों लाल रेखाएँ पेज के केंद्र पर एक-दूसरे को काटती हैं
- ग्रिड और लाल रेखाएँ पूर्वावलोकन या दस्तावेज़ पर कभी दिखाई नहीं देतीं; विजेट पेज और दूसरे विजेट से चिपकते हैं, ग्रिड से नहीं (गाइड और स्नैपिंग देखें)
---
## टाइटल बार
- आँख आइकन (पूर्वावलोकन): टेम्पलेट को नमूना मानों के साथ वैसा ही दिखाता है जैसा वह दिखेगा
- ⊞ (व्यवस्थित करें): व्यवस्थित करें मेनू, व्यवस्थित करें मेनू विषय देखें
- डिस्क आइकन (सहेजें): टेम्पलेट को किसी नाम से सहेजता है
- मेनू बटन (⋮): पूर्ववत करें, फिर से करें, इनपुट का क्रम, नियंत्रण, भाषा / क्षेत्र, हर सबमिट किए गए दस्तावेज़ की PDF भी रखें, सहायता और फ़ीडबैक
- नियंत्रण किसी भी समय डिज़ाइनर के नियंत्रणों की सूची फिर से दिखाता है</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>कैनवास पर नेविगेट करना</translation>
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
        <translation>## इनपुट का क्रम
दस्तावेज़ भरते समय इनपुट हर इनपुट विजेट के क्रम मान के अनुसार दिखाए जाते हैं।
हस्ताक्षर भी इसी क्रम का हिस्सा होते हैं, इसलिए इनपुट और हस्ताक्षर एक ही क्रम में दिखते हैं। नए इनपुट और हस्ताक्षर अंत में जोड़े जाते हैं।
---
## क्रम बदलना
1. डिज़ाइनर में ऊपर दाईं ओर का मेनू (⋮) खोलें और इनपुट का क्रम चुनें।
2. किसी पंक्ति को उसके दाईं ओर के हैंडल से पकड़कर सूची में नई जगह पर ड्रैग करें।
3. नया क्रम रखने के लिए सहेजें पर क्लिक करें, या पुराना क्रम रखने के लिए रद्द करें पर।
4. डिस्क आइकन से टेम्पलेट सहेजें, ताकि नया क्रम उसके साथ संग्रहीत हो जाए।
- हर पंक्ति इनपुट का लेबल (या उसका नाम) या हस्ताक्षर का लेबल दिखाती है
- क्रम केवल भरने वाले पेज पर अनुक्रम तय करता है; यह पेज पर कुछ भी नहीं खिसकाता</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>इनपुट का क्रम तय करें, ताकि दस्तावेज़ भरते समय फ़ील्ड स्पष्ट क्रम में दिखें।</translation>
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
- इनके लिए सबसे अच्छा प्लैटफ़ॉर्म:

  - बड़ी स्क्रीन पर टेम्पलेट डिज़ाइन और संपादित करना
  - माउस से विजेट को सटीक जगह पर रखना और सटीक आकार टाइप करना
  - अपने टेम्पलेट का पूर्वावलोकन, निर्यात और उनकी प्रतियाँ सुरक्षित रखना
---
## Android और iOS
- इनके लिए सबसे अच्छा प्लैटफ़ॉर्म:

  - कार्यस्थल पर ही दस्तावेज़ भरना
  - उंगली या स्टाइलस से हस्ताक्षर करना
  - पूर्ण दस्तावेज़ तुरंत सबमिट और साझा करना
---
## अनुशंसित कार्यप्रवाह
1. अपने टेम्पलेट Windows पर डिज़ाइन करें।
2. हर टेम्पलेट को ZIP फ़ाइल के रूप में निर्यात करें (टेम्पलेट मेनू &gt; टेम्पलेट निर्यात करें)।
3. ZIP फ़ाइल को फ़ोन या टैबलेट पर भेजें, उदाहरण के लिए ई-मेल या क्लाउड स्टोरेज से, और वहाँ उसे आयात करें (टेम्पलेट मेनू &gt; टेम्पलेट आयात करें)।
4. फ़ोन या टैबलेट पर दस्तावेज़ भरें, हस्ताक्षर करें और सबमिट करें।
अधूरे दस्तावेज़ भी दस्तावेज़ मेनू में ड्राफ़्ट दस्तावेज़ निर्यात करें और ड्राफ़्ट दस्तावेज़ आयात करें से इसी तरह भेजे जा सकते हैं।</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>अनुशंसित कार्यप्रवाह</translation>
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
        <translation>## हस्ताक्षर सहेजना / लॉक करना
- हस्ताक्षर करने के बाद उसे सहेजें
- हस्ताक्षर बॉक्स के नीचे सहेजें/लॉक करें पर क्लिक करें
- पूर्वावलोकन में और सबमिट किए गए दस्तावेज़ पर केवल सहेजा गया हस्ताक्षर दिखता है: सहेजने के बाद जोड़ी गई रेखाएँ तभी गिनी जाती हैं जब आप फिर से सहेजें/लॉक करें पर क्लिक करते हैं
---
## लॉक करने से क्या होता है
- जैसे ही एक हस्ताक्षर सहेजा जाता है, दस्तावेज़ का हर इनपुट लॉक हो जाता है, ताकि हस्ताक्षर के बाद मान न बदल सकें
- हर हस्ताक्षर कार्ड पर लाल रंग में लॉक किया गया दिखाई देता है
- हस्ताक्षर बॉक्स उपयोग में बने रहते हैं: आप अब भी बॉक्स साफ़ करके दोबारा हस्ताक्षर कर सकते हैं
---
## अनलॉक करना
- किसी कार्ड पर साफ़ करें उस हस्ताक्षर को हटा देता है; जब कोई सहेजा गया हस्ताक्षर नहीं बचता, तो इनपुट अनलॉक हो जाते हैं
- हस्ताक्षर साफ़ करें और फ़ॉर्म साफ़ करें सभी हस्ताक्षर हटाकर इनपुट अनलॉक कर देते हैं
सबमिट करें पहले हस्ताक्षरों की जाँच करता है और बताता है कि कौन-सा हस्ताक्षर अभी करना या सहेजना बाकी है।</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>हस्ताक्षर सहेजना / लॉक करना</translation>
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
        <translation>## हस्ताक्षर
- हस्ताक्षर सहेजे और लॉक किए जाने चाहिए
- लॉक करने से गलती से होने वाले बदलाव रुकते हैं
- हर हस्ताक्षर आवश्यक है: यदि कोई हस्ताक्षर खाली है या सहेजा नहीं गया है, तो दस्तावेज़ सबमिट नहीं किया जा सकता
---
## हस्ताक्षर करना
1. हस्ताक्षर बॉक्स में हस्ताक्षर करें: माउस का बायाँ बटन दबाए रखकर लिखें, या पेन का उपयोग करें।
2. बॉक्स के नीचे सहेजें/लॉक करें पर क्लिक करें।
3. एक छोटा संदेश इसकी पुष्टि करता है, और हस्ताक्षर कार्डों पर लाल रंग में लॉक किया गया दिखाई देता है।
- साफ़ करें एक हस्ताक्षर बॉक्स को खाली करता है, ताकि आप फिर से हस्ताक्षर कर सकें
- हस्ताक्षर साफ़ करें, यदि टेम्पलेट में उपलब्ध हो, तो हर हस्ताक्षर बॉक्स को खाली करता है
- दस्तावेज़ सबमिट करने से पहले टेम्पलेट के हर हस्ताक्षर बॉक्स में हस्ताक्षर होना ज़रूरी है
- ड्राफ़्ट में हस्ताक्षर नहीं रखे जाते: ड्राफ़्ट दोबारा खोलने के बाद फिर से हस्ताक्षर करें</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>हस्ताक्षर</translation>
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
        <translation>## सबमिट करना और साझा करना
सबमिट करते समय:
1. यदि दस्तावेज़ में हस्ताक्षर हैं, तो उनकी जाँच होती है: हर हस्ताक्षर किया हुआ और सहेजा हुआ होना चाहिए।
2. आपसे दस्तावेज़ का नाम पूछा जाता है; docket_ के बाद एक संख्या जैसा नाम सुझाया जाता है।
3. दस्तावेज़ को ठीक वैसी ही PNG छवि में बदला जाता है जैसा वह पूर्वावलोकन में दिखता है।
4. छवि पूर्ण दस्तावेज़ में सहेजी जाती है, और हर सबमिट किए गए दस्तावेज़ की PDF भी रखें चालू होने पर उसके साथ एक PDF भी; अगर नाम पहले से लिया गया है, तो ओवरराइट करने से पहले आपसे पूछा जाता है।
5. Windows की साझा करने वाली विंडो खुलती है, ताकि आप छवि भेज सकें; यदि आप उसे बंद कर देते हैं, तब भी दस्तावेज़ सहेजा जाता है।
6. आप होम पेज पर लौट आते हैं।
जो वर्ण फ़ाइल नामों में नहीं हो सकते, जैसे / \ : * ? &quot; &lt; &gt; |, उन्हें नाम में _ से बदल दिया जाता है।
---
## पूर्ण दस्तावेज़
हर सबमिट किए गए दस्तावेज़ को उसके सहेजे जाने की तारीख़ और समय के साथ देखने के लिए दस्तावेज़ मेनू &gt; पूर्ण दस्तावेज़ देखें खोलें।
- देखें: छवि को पूरे आकार में देखें; माउस व्हील से ज़ूम करें और इधर-उधर जाने के लिए ड्रैग करें; प्रिंट करें… उसे प्रिंट करता है, और PDF रखी गई हो तो PDF खोलें उसे खोलता है
- साझा करें: छवि (और उसकी PDF) फिर से भेजें
- नाम बदलें: छवि (और उसकी PDF) को नया नाम दें
- हटाएँ: उसे (उसकी PDF के साथ) हमेशा के लिए हटाएँ
- क्रमबद्ध करें: नवीनतम, सबसे पुराना, A-Z या Z-A; रीफ़्रेश करें सूची फिर से पढ़ता है
- सूची में सबसे नए पहले दिखते हैं, हर दस्तावेज़ के साथ एक छोटी तस्वीर, उसका टेम्पलेट और उसकी संख्या; सभी टेम्पलेट को एक टेम्पलेट तक सीमित किया जा सकता है, और खोज बॉक्स नाम और टाइप किए गए मान ढूँढता है, चाहे अक्षर छोटे हों या बड़े, और एक्सेंट चिह्नों को अनदेखा करके
पूर्ण दस्तावेज़ को संपादित नहीं किया जा सकता। यदि आपने उसका ड्राफ़्ट सहेजा था, तो वह बना रहता है, इसलिए आप उसे फिर से खोलकर सुधारा हुआ दस्तावेज़ सबमिट कर सकते हैं।
हर दस्तावेज़ एक छोटे रिकॉर्ड के साथ सहेजा जाता है: उसका टेम्पलेट, सबमिट होने का समय, उसकी संख्या और उसके टाइप किए गए मान।</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>दस्तावेज़ सबमिट करना और साझा करना</translation>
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
        <translation>## टेम्पलेट क्या है?
टेम्पलेट किसी दस्तावेज़ की संरचना और लेआउट तय करता है।
यह एक निश्चित आकार का पेज है, जिस पर आप टेक्स्ट, छवियाँ, इनपुट फ़ील्ड और हस्ताक्षर बॉक्स रखते हैं। इसमें अपने कोई भरे हुए मान नहीं होते: यह वह खाली फ़ॉर्म है जिसे आप बार-बार उपयोग करते हैं।
- टेम्पलेट मेनू &gt; टेम्पलेट बनाएँ से टेम्पलेट बनाएँ
- टेम्पलेट मेनू &gt; टेम्पलेट संपादित करें से टेम्पलेट बदलें
- अंतर्निहित नमूना टेम्पलेट (जिनके नाम z से शुरू होते हैं, जैसे zInvoice) उपयोग के लिए तैयार हैं, या उन्हें अपने अनुसार बदलकर नए नाम से सहेजा जा सकता है
---
## दस्तावेज़ क्या है?
दस्तावेज़ एक भरा हुआ टेम्पलेट है: इसके इनपुट में आपके मान होते हैं और इसके हस्ताक्षर बॉक्स में सहेजे गए हस्ताक्षर।
- दस्तावेज़ मेनू &gt; नया दस्तावेज़ बनाएँ से नया दस्तावेज़ शुरू करें और एक टेम्पलेट चुनें
- बाद में पूरा करने के लिए इसे ड्राफ़्ट के रूप में सहेजें (दस्तावेज़ मेनू &gt; ड्राफ़्ट दस्तावेज़ संपादित करें)
- इसे सबमिट करें, ताकि यह दस्तावेज़ मेनू &gt; पूर्ण दस्तावेज़ देखें में एक तैयार छवि के रूप में रखा जाए
दस्तावेज़ भरने से उसका टेम्पलेट कभी नहीं बदलता, इसलिए एक टेम्पलेट से आप कितने भी दस्तावेज़ बना सकते हैं।</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>टेम्पलेट (संरचना) और सबमिट किए गए दस्तावेज़ों (पूर्ण रिकॉर्ड) के बीच का अंतर समझें।</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>टेम्पलेट और दस्तावेज़ क्या हैं?</translation>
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
        <translation>## जीवनचक्र का अवलोकन
1. टेम्पलेट बनाएँ या संपादित करें (लेआउट + स्थिर सामग्री)।
2. डिस्क आइकन से टेम्पलेट को किसी नाम से सहेजें।
3. उससे दस्तावेज़ शुरू करें: दस्तावेज़ मेनू &gt; नया दस्तावेज़ बनाएँ, फिर उपयोग करें।
4. इनपुट भरें और हस्ताक्षर करें।
5. चाहें तो दस्तावेज़ को ड्राफ़्ट के रूप में सहेजें और बाद में ड्राफ़्ट दस्तावेज़ संपादित करें से जारी रखें।
6. सबमिट करें: दस्तावेज़ को नाम दिया जाता है, PNG छवि के रूप में सहेजा जाता है और साझा करने के लिए पेश किया जाता है।
---
## याद रखने योग्य नियम
- दस्तावेज़ एक प्रति है: बाद में टेम्पलेट बदलने से पहले से शुरू किए गए दस्तावेज़ नहीं बदलते
- ड्राफ़्ट में टाइप किए गए मान और छवियाँ रहती हैं, लेकिन हस्ताक्षर नहीं: ड्राफ़्ट दोबारा खोलने के बाद फिर से हस्ताक्षर करें
- हस्ताक्षर सहेजते ही इनपुट तब तक लॉक रहते हैं जब तक हस्ताक्षर साफ़ नहीं किए जाते
- दस्तावेज़ सबमिट करने से पहले हर हस्ताक्षर बॉक्स में हस्ताक्षर होना ज़रूरी है
- सबमिट किया गया दस्तावेज़ एक तैयार छवि है: उसे देखा, साझा किया, नया नाम दिया या हटाया जा सकता है, लेकिन संपादित नहीं किया जा सकता
- सबमिट करने से वह ड्राफ़्ट नहीं हटता जिससे दस्तावेज़ बना था</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>जीवनचक्र की एक झलक: टेम्पलेट -&gt; ड्राफ़्ट (वैकल्पिक) -&gt; सबमिट किया गया दस्तावेज़।</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>टेम्पलेट से सबमिट किए गए दस्तावेज़ कैसे बनते हैं</translation>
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
        <translation>## टेम्पलेट का आकार चुनना और बदलना
नया टेम्पलेट बनाते समय आप इनमें से चुन सकते हैं:
- पोर्ट्रेट
- लैंडस्केप
- वर्गाकार
---
## आकार
चौड़ाई x ऊँचाई, पिक्सेल में:
  - पोर्ट्रेट: 640 x 1180
  - लैंडस्केप: 1180 x 640
  - छोटा वर्गाकार: 640 x 640
  - बड़ा वर्गाकार: 1180 x 1180
फ़ॉर्म का आकार चुनें डायलॉग तब खुलता है जब आप टेम्पलेट मेनू &gt; टेम्पलेट बनाएँ पर क्लिक करते हैं। कोई आकार चुनें, फिर चुनें पर क्लिक करें। यदि आप रद्द करें पर क्लिक करते हैं, तो टेम्पलेट पोर्ट्रेट होता है।

डिज़ाइनर में आकार बाद में नहीं बदला जा सकता। कोई दूसरा आकार उपयोग करने के लिए नया टेम्पलेट बनाएँ और वह आकार चुनें।
- मौजूदा टेम्पलेट हमेशा अपने ही आकार में खुलता है
- पूरा पेज वैसा ही देखने के लिए जैसा वह दिखेगा, आँख आइकन (पूर्वावलोकन) पर क्लिक करें</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>टेम्पलेट का आकार और ओरिएंटेशन</translation>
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
        <translation>## विजेट की स्थिति तय करना
- कैनवास पर विजेट ड्रैग करें; कई चुने हुए विजेट एक साथ खिसकते हैं
- विजेट के अंदर, उसके किनारों से दूर, दबाएँ और उसे नई जगह पर ड्रैग करें; किनारे के पास दबाने पर उसका आकार बदलता है
- विजेट पेज के किनारों पर रुक जाता है और पेज से कभी बाहर नहीं जाता
- ड्रैग करते समय विजेट पेज और दूसरे विजेट से चिपकता है; उसे स्वतंत्र रूप से रखने के लिए Alt दबाए रखें (गाइड और स्नैपिंग देखें)
---
## प्राथमिकता
जब विजेट एक-दूसरे पर आते हैं, तो प्राथमिकता तय करती है कि कौन-सा ऊपर रहेगा।
- प्राथमिकता 0 से 9 तक होती है: बड़ी संख्या वाला ऊपर रहता है
- नए विजेट प्राथमिकता 4 से शुरू होते हैं
- समान प्राथमिकता वाले दो विजेट में से बाद में जोड़ा गया विजेट ऊपर रहता है
प्राथमिकता बदलने के लिए:
1. विजेट पर राइट क्लिक करें और विजेट संपादित करें चुनें।
2. प्राथमिकता के नीचे ऊपर वाले तीर (आगे लाएँ) या नीचे वाले तीर (पीछे भेजें) पर क्लिक करें।
3. सहेजें पर क्लिक करें।
- कैनवास के पास वाला स्थिति और आकार पैनल भी चुने गए विजेट की प्राथमिकता तय करता है</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>विजेट की स्थिति और प्राथमिकता</translation>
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
        <translation>## विजेट का आकार बदलना
विजेट का आकार दो तरीकों से बदला जा सकता है:
1. माउस से किसी किनारे या कोने को ड्रैग करके।
2. सटीक चौड़ाई और ऊँचाई टाइप करके (विजेट का आकार बदलें, या स्थिति और आकार पैनल)।
---
## किनारे को ड्रैग करना
- विजेट के किसी किनारे के पास दबाएँ और ड्रैग करें; कोने के पास आप चौड़ाई और ऊँचाई दोनों एक साथ बदलते हैं
- सामने वाला किनारा अपनी जगह पर रहता है
- विजेट को 40 x 40 पिक्सेल से छोटा नहीं किया जा सकता और न ही पेज के किनारे से आगे ड्रैग किया जा सकता है
- ड्रैग किए गए किनारे पेज और दूसरे विजेट से चिपकते हैं; स्वतंत्र रूप से आकार बदलने के लिए Alt दबाए रखें
- किनारे के पास दबाने से विजेट आकार बदलने के मोड में आ जाता है, जिसे पूरी रेखा वाला नीला फ़्रेम दिखाता है; किसी विजेट के अंदर या पेज के किसी खाली हिस्से पर क्लिक करने से यह मोड ख़त्म होता है
- जब कई विजेट चुने हों, तो उनमें से एक को ड्रैग करने पर सभी खिसकते हैं: आकार बदलने के लिए पहले केवल उसी विजेट पर क्लिक करें
---
## सटीक आकार टाइप करना
1. विजेट पर राइट क्लिक करें और विजेट संपादित करें चुनें।
2. विजेट का आकार बदलें पर क्लिक करें।
3. चौड़ाई और ऊँचाई पिक्सेल में टाइप करें; टाइप करते ही कैनवास बदलता जाता है।
4. ठीक है पर क्लिक करें।
- 0 से लेकर पेज के आकार तक कोई भी आकार स्वीकार किया जाता है; विजेट का केंद्र अपनी जगह पर रहता है
- टाइप करते ही आकार बदल जाता है, इसलिए रद्द करें केवल डायलॉग बंद करता है
- टाइप करते समय विजेट देखने के लिए डायलॉग को एक ओर ड्रैग करें
- विजेट का आकार बदलें पर क्लिक करने पर विजेट संपादित करें में किए गए अन्य बदलाव नहीं रखे जाते: उन्हें पहले सहेजें</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>विजेट का आकार बदलना</translation>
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
        <translation>## विजेट का अवलोकन
उपलब्ध विजेट:
- टेक्स्ट
- छवि
- इनपुट
- हस्ताक्षर
विजेट तय करते हैं कि अंतिम दस्तावेज़ पर क्या दिखेगा।
---
## कौन-सा विजेट किसलिए
- टेक्स्ट: निश्चित शब्द, जैसे शीर्षक, आपके व्यवसाय का विवरण या आपकी शर्तें
- छवि: कोई चित्र, जैसे आपका लोगो, BMP, GIF, JPEG, PNG या WebP फ़ाइल से
- इनपुट: एक फ़ील्ड जो हर बार दस्तावेज़ के उपयोग पर भरा जाता है, जैसे नाम, दिनांक, समय या राशि
- हस्ताक्षर: एक बॉक्स जिसमें दस्तावेज़ पर हस्ताक्षर किए जाते हैं
---
## विजेट जोड़ना
1. डिज़ाइनर के नीचे दाईं ओर विजेट जोड़ें (+) पर क्लिक करें।
2. टेक्स्ट, छवि, इनपुट या हस्ताक्षर चुनें।
3. नया विजेट पेज के केंद्र में दिखाई देता है, खिसकाने, आकार बदलने और संपादित करने के लिए तैयार।</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>विजेट का अवलोकन</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>कमांड लाइन</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>विजेट चुनना</translation>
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
        <translation>## विजेट चुनना
- किसी विजेट को चुनने के लिए उस पर क्लिक करें: टूटी रेखा वाला नीला फ़्रेम चयन दिखाता है
- Shift+क्लिक या Ctrl+क्लिक किसी विजेट को चयन में जोड़ता है, या उसे फिर से निकाल देता है
- फ़्रेम बनाने के लिए पेज के किसी खाली हिस्से पर ड्रैग करें: जिस-जिस विजेट को वह छूता है, वह चुना जाता है; Shift या Ctrl दबाए रखने पर वे चयन में जुड़ जाते हैं
- Ctrl+A पेज के सभी विजेट चुनता है
- चयन हटाने के लिए पेज के किसी खाली हिस्से पर क्लिक करें या Esc दबाएँ
---
## चयन के साथ काम करना
- पूरे चयन को खिसकाने के लिए कोई भी चुना हुआ विजेट ड्रैग करें; समूह के रूप में वह पेज के किनारों पर रुक जाता है
- किसी चुने हुए विजेट पर बिना खिसकाए क्लिक करने से केवल वही चुना रहता है
- तीर कुंजियाँ चयन को 1 पिक्सेल खिसकाती हैं, Shift के साथ 10
- Ctrl+D चुने गए विजेट की प्रतिलिपि बनाता है और Delete उन्हें हटाता है; Ctrl+Z दोनों को पूर्ववत करता है
- Enter या F2 सबसे आख़िर में चुने गए विजेट के लिए सामग्री संपादित करें खोलता है
- व्यवस्थित करें मेनू और स्थिति और आकार पैनल चयन पर काम करते हैं
इसके बजाय किसी विजेट के किनारे के पास दबाने पर वह आकार बदलने के मोड में आ जाता है, जिसे पूरी रेखा वाला नीला फ़्रेम दिखाता है: विजेट का आकार बदलना देखें।</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>गाइड और स्नैपिंग</translation>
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
        <translation>## गाइड और स्नैपिंग
विजेट को ड्रैग करते समय उसके किनारे और उसका केंद्र पास की रेखाओं से चिपक जाते हैं: पेज के किनारे और केंद्र रेखाएँ, और दूसरे विजेट के किनारे और केंद्र।
- एक पतली रेखा हर वह रेखा दिखाती है जिस तक विजेट पहुँचा है
- खिसकाते समय विजेट अपने पड़ोसियों के बीच बराबर दूरी पर भी चिपकता है, और निशान बराबर दूरियाँ दिखाते हैं
- आकार बदलते समय केवल वे किनारे चिपकते हैं जिन्हें आप ड्रैग करते हैं
- ज़ूम चाहे जो हो, स्नैपिंग किसी रेखा से 6 स्क्रीन पिक्सेल पर शुरू होती है
---
## स्नैपिंग बंद करना
- किसी विजेट को स्वतंत्र रूप से रखने के लिए ड्रैग करते समय Alt दबाए रखें
- व्यवस्थित करें मेनू &gt; गाइड पर स्नैप करें (Ctrl+;) स्नैपिंग बंद या चालू करता है; आपकी पसंद याद रखी जाती है
- तीर कुंजियाँ और स्थिति और आकार पैनल कभी स्नैप नहीं करते
गाइड रेखाएँ केवल ड्रैग करते समय दिखती हैं; वे पूर्वावलोकन या दस्तावेज़ पर कभी दिखाई नहीं देतीं।</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>व्यवस्थित करें मेनू</translation>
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
        <translation>## व्यवस्थित करें मेनू
डिज़ाइनर के टाइटल बार में ⊞ पर क्लिक करें। हर प्रविष्टि अपनी कुंजी दिखाती है और चुने गए विजेट पर एक ही चरण में काम करती है, जिसे Ctrl+Z पूर्ववत करता है।
- सभी चुनें, कॉपी करें, काटें और चिपकाएँ: विजेट चुनना और कॉपी और पेस्ट देखें
- बाएँ संरेखित करें, क्षैतिज केंद्र में करें, दाएँ संरेखित करें, ऊपर संरेखित करें, लंबवत केंद्र में करें और नीचे संरेखित करें चुने गए विजेट को उन्हें घेरने वाले बॉक्स की किसी एक ओर या केंद्र की सीध में लाते हैं; अकेला विजेट पेज की सीध में आता है
- क्षैतिज रूप से बाँटें और लंबवत रूप से बाँटें तीन या अधिक विजेट के बीच की दूरियाँ बराबर करते हैं; दोनों सबसे बाहरी विजेट अपनी जगह रहते हैं
- समान चौड़ाई और समान ऊँचाई हर चुने गए विजेट को सबसे आख़िर में चुने गए विजेट की चौड़ाई या ऊँचाई देते हैं
- गाइड पर स्नैप करें स्नैपिंग चालू या बंद करता है
- स्थिति और आकार कैनवास के पास वाला पैनल दिखाता या छिपाता है
- गुण, गुण पैनल दिखाता या छिपाता है (Ctrl+Shift+P), जो चुने गए विजेट की सेटिंग्स बदलता है
---
## कुंजियाँ
- Alt+Shift+Left / Right / Up / Down: बाएँ, दाएँ, ऊपर या नीचे संरेखित करें
- Alt+Shift+H और Alt+Shift+V: क्षैतिज या लंबवत केंद्र में करें
- Ctrl+Alt+Shift+H और Ctrl+Alt+Shift+V: क्षैतिज या लंबवत रूप से बाँटें
- Ctrl+Alt+W और Ctrl+Alt+Shift+W: समान चौड़ाई या समान ऊँचाई
- Ctrl+; स्नैपिंग और Ctrl+Shift+G पैनल चालू-बंद करता है</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>स्थिति पैनल</translation>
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
        <translation>## स्थिति और आकार पैनल
कैनवास के पास वाला पैनल चुने गए विजेट का X और Y (ऊपर बायाँ कोना), चौड़ाई और ऊँचाई पेज पिक्सेल में, और उसकी प्राथमिकता दिखाता है।
1. कोई विजेट चुनें।
2. कोई मान टाइप करें और Enter दबाएँ, या अगले फ़ील्ड पर जाएँ।
3. विजेट तुरंत खिसकता है या उसका आकार बदलता है; Ctrl+Z उसे पूर्ववत करता है।
- टाइप किया गया बॉक्स पेज पर ही रहता है और कम से कम 40 x 40 पिक्सेल का होता है
- कई विजेट चुने होने पर पैनल का शीर्षक बताता है कि कितने हैं; X और Y पूरे समूह को खिसकाते हैं, और चौड़ाई व ऊँचाई टाइप नहीं की जा सकती
- प्राथमिकता (0-9) सभी चुने गए विजेट की परतों का क्रम तय करती है
- व्यवस्थित करें मेनू &gt; स्थिति और आकार (Ctrl+Shift+G) पैनल दिखाता या छिपाता है; संकरी विंडो में कैनवास को जगह देने के लिए यह छिपा रहता है
---
## गुण पैनल
व्यवस्थित करें मेनू &gt; गुण (Ctrl+Shift+P) कैनवास के पास दूसरा पैनल दिखाता या छिपाता है। यह चुने गए विजेट की सेटिंग्स सीधे बदलता है: हर बदलाव पेज पर तुरंत दिखता है और एक चरण होता है, जिसे Ctrl+Z पूर्ववत करता है।</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>कॉपी और पेस्ट</translation>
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
        <translation>## विजेट कॉपी और पेस्ट करना
- Ctrl+C चुने गए विजेट कॉपी करता है, Ctrl+X उन्हें काटता है और Ctrl+V उन्हें चिपकाता है; व्यवस्थित करें मेनू में भी यही प्रविष्टियाँ हैं
- चिपकाए गए विजेट चुने हुए रहते हैं, ताकि आप उन्हें तुरंत खिसका सकें
- उसी टेम्पलेट में प्रतियाँ मूल से 20 पिक्सेल दाईं ओर और नीचे आती हैं; किसी दूसरे टेम्पलेट में उसी जगह
- कॉपी की गई छवियाँ अपनी चित्र फ़ाइलें साथ ले जाती हैं
- चिपकाना एक ही चरण है, जिसे Ctrl+Z पूर्ववत करता है
---
## दूसरे प्रोग्राम से चिपकाना
- किसी दूसरे प्रोग्राम में कॉपी किया गया चित्र पेज के केंद्र में छवि विजेट बन जाता है
- फ़ाइल मैनेजर में कॉपी की गई चित्र फ़ाइल भी छवि विजेट बन जाती है
- कॉपी किया गया टेक्स्ट टेक्स्ट विजेट बन जाता है
अगर क्लिपबोर्ड पर कुछ भी काम का नहीं है, तो कुछ नहीं होता; अगर चिपकाना विफल हो, तो एक संदेश कारण बताता है।</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>PDF फ़ाइलें</translation>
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
        <translation>## PDF फ़ाइलें
दस्तावेज़ को PDF के रूप में भी रखा जा सकता है: वही पेज, ऐसे टेक्स्ट के साथ जिसे चुना जा सकता है और जो हर आकार में साफ़ दिखता है।
---
## PDF के रूप में सहेजें
1. भरने वाले पेज पर आँख आइकन (पूर्वावलोकन) पर क्लिक करें।
2. टाइटल बार में PDF के रूप में सहेजें… पर क्लिक करें।
3. फ़ोल्डर और फ़ाइल का नाम चुनें और सहेजें पर क्लिक करें; .pdf छोड़ देने पर वह जोड़ दिया जाता है।
फ़ाइल लिखी जाने पर PDF सहेजा गया संदेश दिखता है।
---
## हर सबमिट किए गए दस्तावेज़ की PDF रखना
- किसी भी पेज के ऊपर दाईं ओर के मेनू (⋮) में हर सबमिट किए गए दस्तावेज़ की PDF भी रखें चालू करें; जब तक आप इसे बंद नहीं करते, यह चालू रहता है
- तब से हर सबमिट किया गया दस्तावेज़ PDF के रूप में भी सहेजा जाता है, पूर्ण दस्तावेज़ों के pdf फ़ोल्डर में (आपके दस्तावेज़ फ़ोल्डर में quillbox/completeforms/pdf)
- तब साझा करने वाली विंडो दोनों फ़ाइलें दिखाती है और PDF फ़ोल्डर में दिखाएँ देती है
- पूर्ण दस्तावेज़ देखें में, किसी दस्तावेज़ के टाइटल बार का PDF खोलें उसकी PDF खोलता है; दस्तावेज़ का नाम बदलने या उसे हटाने पर उसकी PDF का भी नाम बदलता है या वह भी हटती है
जिन दस्तावेज़ों को यह सेटिंग बंद रहते सबमिट किया गया, उनकी कोई PDF नहीं है।</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>प्रिंट करना</translation>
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
        <translation>## प्रिंट करना
Quillbox एक पेज प्रिंट करता है, जो कागज़ में फ़िट और उसके बीच में होता है।
- दस्तावेज़: भरने वाले पेज पर आँख आइकन (पूर्वावलोकन) पर, फिर प्रिंट करें… पर क्लिक करें
- सबमिट किया गया दस्तावेज़: पूर्ण दस्तावेज़ देखें में देखें पर, फिर प्रिंट करें… पर क्लिक करें
- खाली फ़ॉर्म: डिज़ाइनर में आँख आइकन (पूर्वावलोकन) पर, या नया दस्तावेज़ बनाएँ में किसी टेम्पलेट के पूर्वावलोकन पर, फिर खाली फ़ॉर्म प्रिंट करें… पर क्लिक करें; इनपुट खाली रहते हैं ताकि फ़ॉर्म हाथ से भरा जा सके
---
## प्रिंट कैसे करें
1. टाइटल बार में प्रिंट करें… या खाली फ़ॉर्म प्रिंट करें… पर क्लिक करें।
2. प्रिंट डायलॉग में प्रिंटर और उसकी सेटिंग चुनें और प्रिंट पर क्लिक करें।
3. एक संदेश प्रिंटर को भेजा गया कहता है, या बताता है कि प्रिंट क्यों विफल हुआ।
अगर कोई प्रिंटर सेट नहीं है, तो एक संदेश आपसे सिस्टम सेटिंग में प्रिंटर जोड़ने को कहता है।</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>बिना सहेजा दस्तावेज़ वापस लाना</translation>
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
        <translation>## बिना सहेजा दस्तावेज़ वापस लाना
जब आप कोई दस्तावेज़ भरते हैं, तो Quillbox हर बदलाव के थोड़ी देर बाद उसकी एक प्रति रखता है: टाइप किए गए मान, सहेजे गए हस्ताक्षर और हस्ताक्षर बॉक्स में बनाया गया सब कुछ।
- अगर Quillbox अचानक बंद हो जाए, या दस्तावेज़ खुला रहते विंडो बंद कर दी जाए, तो अगली बार शुरू होने पर यह पूछा जाता है: बिना सहेजा दस्तावेज़ वापस लाएँ?
- वापस लाएँ दस्तावेज़ को भरने वाले पेज पर वैसा ही खोलता है जैसा आपने छोड़ा था
- छोड़ दें प्रति को हमेशा के लिए हटा देता है
- प्रश्न बंद करने पर प्रति बनी रहती है और अगली बार शुरू होने पर फिर पूछा जाता है
जब आप दस्तावेज़ को ड्राफ़्ट के रूप में सहेजते हैं, सबमिट करते हैं या ख़ुद भरने वाला पेज छोड़ते हैं, तो प्रति हटा दी जाती है। टेम्पलेट की ऐसी कोई प्रति नहीं होती: उन्हें डिस्क आइकन से सहेजें।</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>quillbox-cli का उपयोग</translation>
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
        <translation>## कमांड लाइन
quillbox-cli, Quillbox के साथ आता है और स्क्रिप्ट और बैच काम के लिए बिना विंडो के काम करता है। quillbox-cli --help कमांड की सूची देता है, और quillbox-cli COMMAND --help किसी एक को समझाता है।
---
## कमांड
- init --documents DIR: DIR/quillbox को उसके फ़ोल्डरों और अंतर्निहित टेम्पलेट के साथ बनाता है
- templates --documents DIR: बिना उपयोग की अलग पड़ी छवियाँ हटाता है, फिर मान्य टेम्पलेट की सूची देता है
- render FILE --out OUT.png या OUT.pdf: दस्तावेज़ (टेम्पलेट या ड्राफ़्ट JSON) को ठीक वैसा ही बनाता है जैसा सबमिट करने पर सहेजा जाता है; --documents, --draft, --locale, --signature ID=PNG और, केवल PNG के लिए, --scale उसे बदलते हैं
- render-template FILE --out OUT.png या OUT.pdf: टेम्पलेट का पूर्वावलोकन बनाता है
- export-template NAME --documents DIR --out ZIP और import-template ZIP --documents DIR: टेम्पलेट निर्यात करें और टेम्पलेट आयात करें वाली ही ZIP फ़ाइलें
- export-draft और import-draft: ड्राफ़्ट दस्तावेज़ों के लिए यही
- format FILE: टेम्पलेट या ड्राफ़्ट JSON को उसके व्यवस्थित रूप में दिखाता है
- text KEY --locale L और currency TEXT --locale L: इंटरफ़ेस का कोई टेक्स्ट या मुद्रा चिह्न दिखाते हैं
DIR वह फ़ोल्डर है जिसमें quillbox फ़ोल्डर है, आम तौर पर आपका दस्तावेज़ फ़ोल्डर। त्रुटियाँ मानक त्रुटि आउटपुट पर लिखी जाती हैं, और निकास कोड 0 नहीं होता।</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>कंप्यूटरों के बीच साझा करना</translation>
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
        <translation>## कंप्यूटरों के बीच दस्तावेज़ फ़ोल्डर साझा करना
जब Syncthing या कोई क्लाउड ड्राइव सभी कंप्यूटरों पर एक फ़ोल्डर को एक जैसा रखता है, तो कई कंप्यूटर एक ही टेम्पलेट और दस्तावेज़ों पर काम कर सकते हैं। इसके लिए Quillbox को किसी सर्वर की ज़रूरत नहीं है।
---
## सेट अप करना
1. Syncthing या क्लाउड ड्राइव से कंप्यूटरों के बीच एक फ़ोल्डर साझा करें।
2. पहले कंप्यूटर पर होम पेज के मेनू (⋮) में दस्तावेज़ फ़ोल्डर… चुनें, साझा फ़ोल्डर चुनें और अपने दस्तावेज़ वहाँ ले जाएँ या उनकी प्रतिलिपि बनाएँ।
3. हर दूसरे कंप्यूटर पर दस्तावेज़ फ़ोल्डर… चुनें, वही फ़ोल्डर चुनें और उपयोग करें पर क्लिक करें।
आपकी प्राथमिकताएँ और पुनर्प्राप्ति प्रतियाँ हर कंप्यूटर पर अलग रहती हैं।
---
## नंबर
- उसी मेनू में क्रमांकन श्रृंखला… से हर कंप्यूटर को उसकी अपनी श्रृंखला दें; यह कंप्यूटर के नाम से बनती है, जैसे OFF या VAN
- किसी टेम्पलेट के क्रमांकन पैटर्न में {series} रखें, जैसे INV-{series}-{0000}: हर कंप्यूटर अपनी श्रृंखला गिनता है, इसलिए INV-OFF-0043 और INV-VAN-0043 ऑफ़लाइन होने पर भी कभी नहीं टकराते
- {series} के बिना दो कंप्यूटर एक ही नंबर दे सकते हैं; तब पूर्ण दस्तावेज़ देखें दोनों दस्तावेज़ों पर यह निशान लगाता है: किसी अन्य दस्तावेज़ का भी यही नंबर है
---
## टकराव
अगर किसी टेम्पलेट या ड्राफ़्ट को सिंक होने से पहले दो कंप्यूटरों पर बदला गया, तो सिंक टूल दोनों संस्करण रखता है। तब सूची में उस आइटम के कार्ड पर दो कंप्यूटरों पर बदला गया लिखा होता है, और आपके चुनने तक कुछ भी नहीं हटाया जाता:
- यह रखें: दिखाया गया संस्करण रहता है और दूसरा हटा दिया जाता है
- दूसरा रखें: दूसरा संस्करण इसकी जगह ले लेता है
- दोनों रखें: दूसरा संस्करण एक अलग आइटम बन जाता है, NAME (2)
---
## सफ़ाई
Quillbox दूसरे कंप्यूटर से आई किसी चीज़ को कभी नहीं हटाता: टेम्पलेट सूची केवल वे अलग पड़ी छवियाँ हटाती है जिन्हें इसी कंप्यूटर ने खुद सहेजा था और जिनका कोई टेम्पलेट उपयोग नहीं करता। सिंक टूल की फ़ाइलें (.stfolder, .syncthing.*.tmp आदि) कभी सूची में नहीं आतीं, न आयात होती हैं, न हटाई जाती हैं।</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>शुरू करने के लिए, टेम्पलेट मेनू से अपने व्यवसाय के लिए नया टेम्पलेट बनाएँ, या टेम्पलेट संपादित करें में उपलब्ध नमूनों में से किसी एक के आधार पर टेम्पलेट तैयार करें।

किसी नमूने को अपने अनुसार बदलने के लिए उसे खोलें, बदलाव करें और नए नाम से सहेजें: मूल नमूनों को ओवरराइट नहीं किया जा सकता और न ही हटाया जा सकता है।

जब आपका टेम्पलेट तैयार हो जाए, तो दस्तावेज़ मेनू खोलें और नया दस्तावेज़ बनाएँ चुनें, ताकि उसे भर सकें, उस पर हस्ताक्षर कर सकें और उसे सबमिट कर सकें। अधूरे दस्तावेज़ ड्राफ़्ट के रूप में सहेजे जा सकते हैं और ड्राफ़्ट दस्तावेज़ संपादित करें में जारी रखे जा सकते हैं; सबमिट किए गए दस्तावेज़ पूर्ण दस्तावेज़ देखें में रखे जाते हैं।

हर पेज के ऊपर दाईं ओर का मेनू बटन (⋮) आपको भाषा बदलने, सहायता खोलने या हमें फ़ीडबैक भेजने की सुविधा देता है।</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>सुझाव:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>छवि पढ़ी नहीं जा सकी।</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>छवि</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>ये छवियाँ बनाई नहीं जा सकतीं, इसलिए डॉकेट इनके बिना सहेजा जाएगा:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>कुछ छवियों के बिना सबमिट करें?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ आयात करें</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>टेम्पलेट आयात करें</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>इनपुट फ़ॉन्ट आकार</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>नई पंक्ति डालें</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>केवल अंक, नई पंक्तियाँ और प्रति पंक्ति एक दशमलव चिह्न (. या ,)</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>इनपुट और हस्ताक्षर</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>इनपुट टेक्स्ट संरेखण</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>इनपुट टेक्स्ट का रंग</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>इनपुट टेक्स्ट शैली</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>इनपुट</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>कीबोर्ड</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>लेबल</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>लेबल संरेखण</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>लेबल फ़ॉन्ट आकार</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>लेबल (फ़ॉर्म पर दिखता है)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>लेबल टेक्स्ट का रंग</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>लेबल टेक्स्ट शैली</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>लैंडस्केप</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>भाषा / क्षेत्र</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>भाषा / क्षेत्र</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>भाषा / क्षेत्र चुनें</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>लॉक किया गया</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>मेनू</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>पीछे भेजें</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>आगे लाएँ</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>नाम में नियंत्रण वर्ण नहीं हो सकते।</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>नाम में ऐसे वर्ण नहीं हो सकते जो पाठ की दिशा बदलते हैं।</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>नाम "." या ".." नहीं हो सकता।</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>नाम खाली है।</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>नाम में इनमें से कोई वर्ण नहीं हो सकता: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>नाम "%1" Windows द्वारा आरक्षित है।</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>इस दस्तावेज़ को नाम दें</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>नाम बहुत लंबा है।</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>नाम बिंदु या रिक्त स्थान पर समाप्त नहीं हो सकता।</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>कोई पूर्ण दस्तावेज़ उपलब्ध नहीं</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>नाम और मान खोजें</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>सभी टेम्पलेट</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>एक टेम्पलेट के दस्तावेज़ दिखाएँ</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>कोई पूर्ण दस्तावेज़ मेल नहीं खाता</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>जमा किया गया: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>कोई ड्राफ़्ट दस्तावेज़ उपलब्ध नहीं</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>निर्यात के लिए कोई ड्राफ़्ट दस्तावेज़ नहीं</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>कोई ई-मेल प्रोग्राम शुरू नहीं हो सका।</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>दस्तावेज़ फ़ोल्डर…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>क्रमांकन श्रृंखला…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>इस कंप्यूटर की श्रृंखला, {series} वाले नंबरों में (जैसे INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>श्रृंखला में 1 से 8 अक्षर A–Z या अंक होते हैं।</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>दो कंप्यूटरों पर बदला गया</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>यह रखें</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>दूसरा रखें</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>दोनों रखें</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>ले जाएँ</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>प्रतिलिपि बनाएँ</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>उपयोग करें</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>ग्राहक को ईमेल करें…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>PDF के साथ एक नया संदेश आपके ईमेल प्रोग्राम में खुला है।</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>PDF को स्वयं किसी संदेश में संलग्न करें: यह इस फ़ोल्डर में है।</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(कोई नहीं)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>इस टेम्पलेट में कोई इनपुट या हस्ताक्षर नहीं है।</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>कोई प्रोग्राम फ़ाइल नहीं खोल सका।</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>कोई नहीं</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>कोई हस्ताक्षर नहीं मिला।</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>कोई टेम्पलेट उपलब्ध नहीं</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>निर्यात के लिए कोई टेम्पलेट नहीं</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>अभी तक कोई टेम्पलेट नहीं</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>संख्यात्मक</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>अपारदर्शिता</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>खोलें</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>इसके जैसा नया डॉकेट…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>भरें</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>इससे आपके ब्राउज़र में https://quillbox.example.com/feedback खुलेगा।</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>फ़ीडबैक पेज खोलें?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>इनपुट का क्रम</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>पेन का रंग</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>पोर्ट्रेट</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>पूर्वावलोकन: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>प्राथमिकता (0-9, बड़ी संख्या ऊपर)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>नाम बदलें</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>फिर से करें</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>विजेट का आकार बदलें</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>PDF के रूप में सहेजें…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF सहेजा गया</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>सहेजें</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>सहेजा गया: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>ड्राफ़्ट दस्तावेज़ सहेजें</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>फ़ॉर्म सहेजें</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>सहेजें/लॉक करें</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>कृपया सबमिट करने से पहले हस्ताक्षर को सहेजें/लॉक करें।</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>हस्ताक्षर सहेजें</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>खोजें</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>चुनें</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>फ़ॉर्म का आकार चुनें</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>विजेट / क्रिया चुनें</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>साझा करें</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>हस्ताक्षर खाली नहीं हो सकते। कृपया सबमिट करने से पहले हस्ताक्षर करें और सहेजें/लॉक करें।</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>हस्ताक्षर करने के बाद, दस्तावेज़ में आगे कोई बदलाव न हो, इसके लिए कृपया हस्ताक्षर को सहेजें/लॉक करें।</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>हस्ताक्षर सहेजा/लॉक किया गया।</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>हस्ताक्षर साफ़ किए गए।</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>हस्ताक्षर सहेजे गए।</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>हस्ताक्षर</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>क्रमबद्ध करें</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>वर्णानुक्रम (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>कालानुक्रम (नवीनतम पहले)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>कालानुक्रम (सबसे पुराना पहले)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>वर्णानुक्रम (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>बड़ा वर्गाकार</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>छोटा वर्गाकार</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>सबमिट करें</translation>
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
        <translation>• ज़ूम इन/आउट के लिए माउस व्हील (Windows) या पिंच/फैलाएँ (फ़ोन); जहाँ रूलर मिलते हैं वहाँ का ज़ूम बटन पेज फ़िट करें, 50 %, 100 % और 200 % देता है
• इधर-उधर जाने के लिए Space दबाए रखकर ड्रैग करें, माउस के बीच वाले बटन से ड्रैग करें, या स्क्रॉल बार का उपयोग करें; किसी विजेट को व्यू के किनारे तक ड्रैग करने पर व्यू स्क्रॉल होता है
• विजेट चुनने के लिए उस पर क्लिक करें; Shift+क्लिक या Ctrl+क्लिक किसी को जोड़ता या निकालता है; पेज के खाली हिस्से या उसके आसपास के धूसर क्षेत्र पर ड्रैग करके फ़्रेम बनाएँ, जो छुए गए हर विजेट को चुनता है; चयन हटाने के लिए पेज के खाली हिस्से पर क्लिक करें
• विजेट को खिसकाने के लिए उसे अंदर से ड्रैग करें (चयन एक साथ खिसकता है); वह पेज और दूसरे विजेट से चिपकता है, स्वतंत्र रूप से रखने के लिए Alt दबाए रखें
• आकार बदलने के लिए विजेट के किसी किनारे या कोने के पास दबाएँ और ड्रैग करें (पूरी रेखा वाला नीला फ़्रेम)
• विजेट मेनू खोलने के लिए विजेट पर डबल क्लिक करें: विजेट संपादित करें, सामग्री संपादित करें, विजेट डुप्लिकेट करें और विजेट हटाएँ
• नीचे दाईं ओर विजेट जोड़ें (+): टेक्स्ट, छवि, इनपुट या हस्ताक्षर विजेट जोड़ें
• टाइटल बार: आँख आइकन टेम्पलेट का पूर्वावलोकन दिखाता है; ⊞ व्यवस्थित करें मेनू खोलता है (संरेखित करना, बाँटना, समान आकार, कॉपी और पेस्ट, गाइड पर स्नैप करें, स्थिति और आकार); डिस्क आइकन उसे सहेजता है
• ऊपर दाईं ओर मेनू (⋮): पूर्ववत करें, फिर से करें, इनपुट का क्रम, नियंत्रण (यह सूची), भाषा / क्षेत्र, हर सबमिट किए गए दस्तावेज़ की PDF भी रखें, सहायता और फ़ीडबैक
• कुंजियाँ: Ctrl+S सहेजता है; Ctrl+Z / Ctrl+Shift+Z पूर्ववत / फिर से करते हैं; Ctrl+A सब चुनता है; Ctrl+C / Ctrl+X / Ctrl+V कॉपी करते, काटते और चिपकाते हैं; चयन को तीर कुंजियाँ खिसकाती हैं (Shift के साथ 10 से), Ctrl+D प्रतिलिपि बनाता है, Delete हटाता है, Enter सामग्री संपादित करता है और Esc चयन हटाता है; Ctrl+0 पूरा पेज दिखाता है, Ctrl+1 असली आकार, Ctrl++ / Ctrl+- ज़ूम इन / आउट करते हैं
• व्यवस्थित करें (⊞): Alt+Shift+तीर कुंजियाँ चुने गए विजेट के किनारे संरेखित करती हैं, Alt+Shift+H / Alt+Shift+V उनके केंद्र; Ctrl+Shift+] / Ctrl+Shift+[ सबसे आगे / सबसे पीछे, Ctrl+] / Ctrl+[ एक कदम आगे / पीछे</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>टेम्पलेट एडिटर के नियंत्रण:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>टेम्पलेट मेनू</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>टेम्पलेट</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>टेक्स्ट का रंग</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>टेक्स्ट शैली</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>समय</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>पूर्ववत करें</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>उपयोग करें</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>पृष्ठ पर इसके बॉक्स के लिए बहुत लंबा है: अंत का हिस्सा कट जाएगा।</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>देखें</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>पूर्ण दस्तावेज़ देखें</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>विजेट मेनू</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>चौड़ाई</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>बिना सहेजा दस्तावेज़ वापस लाएँ?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>बिना सहेजा फ़ॉर्म वापस लाएँ?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>दस्तावेज़ &quot;%1&quot; भरते समय Quillbox बंद हो गया। क्या आप उसे वैसे ही वापस लाना चाहते हैं जैसा आपने छोड़ा था, या उसे छोड़ देना चाहते हैं?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>फ़ॉर्म &quot;%1&quot; संपादित करते समय Quillbox बंद हो गया। क्या आप उसे वैसे ही वापस लाना चाहते हैं जैसा आपने छोड़ा था, या उसे छोड़ देना चाहते हैं?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>वापस लाएँ</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>छोड़ दें</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>हर सबमिट किए गए दस्तावेज़ की PDF भी रखें</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>प्रिंट करें…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>खाली फ़ॉर्म प्रिंट करें…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>PDF खोलें</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>PDF फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>कोई प्रिंटर सेट नहीं है। सिस्टम सेटिंग में प्रिंटर जोड़ें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>प्रिंटर को भेजा गया</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>प्रिंट नहीं हो सका: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>अपने टेम्पलेट और डॉकेट %1 में ले जाएँ? उन्हें वहाँ ले जाएँ, या उनकी प्रतिलिपि बनाकर यहाँ भी रखें।</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 में पहले से Quillbox दस्तावेज़ हैं, शायद किसी दूसरे कंप्यूटर के। उनका उपयोग करें? यहाँ के आपके दस्तावेज़ जहाँ हैं वहीं रहेंगे।</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Quillbox अब अपने दस्तावेज़ %1 में रखता है।</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>दस्तावेज़ कॉपी हो गए, पर पुराने फ़ोल्डर %1 की कुछ फ़ाइलें हटाई नहीं जा सकीं।</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>दस्तावेज़ फ़ोल्डर %1 नहीं मिला। जब तक वह वापस न आए या कोई दूसरा न चुना जाए (⋮ मेनू), Quillbox डिफ़ॉल्ट फ़ोल्डर का उपयोग करता है।</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>दूसरा संस्करण अब “%1” है।</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>डिस्क भरी हुई है: %1 को लिखा नहीं जा सका।</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>बिना सहेजा दस्तावेज़ &quot;%1&quot; वापस नहीं लाया जा सका और हटा दिया गया: उसकी हस्ताक्षर छवियाँ किसी दस्तावेज़ की सीमा से बड़ी हैं।</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>किसी अन्य दस्तावेज़ का भी यही नंबर है</translation>
    </message>
</context>
</TS>
