<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>เพิ่มรูปภาพ</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>เพิ่มวิดเจ็ต</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>กึ่งกลาง</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>ซ้าย</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>ขวา</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>จัดกึ่งกลางแนวนอน</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>จัดชิดขวา</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>จัดชิดบน</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>จัดกึ่งกลางแนวตั้ง</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>จัดชิดล่าง</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>จัดเรียง</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>คัดลอก</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>ตัด</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>วาง</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>วางไม่สำเร็จ</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>กระจายแนวนอน</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>กระจายแนวตั้ง</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>ความกว้างเท่ากัน</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>ความสูงเท่ากัน</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>ลำดับชั้น</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>นำไปไว้ด้านหน้าสุด</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>นำไปข้างหน้า</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>ส่งไปข้างหลัง</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>ส่งไปด้านหลังสุด</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>ยึดกับเส้นนำ</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>คุณสมบัติ</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>เลือกวิดเจ็ตเพื่อแก้ไขคุณสมบัติได้ที่นี่</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>เลือก…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>ชื่อช่องกรอกข้อมูล</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>ตำแหน่งและขนาด</translation>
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
        <translation>พอดีหน้า</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>ซูม</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>เลือกวิดเจ็ต %1 รายการ</translation>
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
        <translation>ย้อนกลับ</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>สีพื้นหลัง</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>สีเส้นขอบ</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>ความหนาเส้นขอบ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>&quot;%1&quot; เป็นเทมเพลตตัวอย่างในตัว โปรดบันทึกการเปลี่ยนแปลงของคุณโดยใช้ชื่ออื่น</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>ไม่สามารถเขียนทับเทมเพลตตัวอย่างได้</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>เปลี่ยนรูปภาพ</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>เลือกเทมเพลต</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>ล้าง</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>ล้างฟอร์ม</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>ล้างลายเซ็น</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>ปิด</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>เอกสารที่เสร็จสมบูรณ์</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>เนื้อหา</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>การควบคุม</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>คุณสามารถเปิดดูการควบคุมของตัวแก้ไขเทมเพลตได้จากเมนูมุมขวาบนเมื่อต้องการ</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>คัดลอกรูปภาพ</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>ไม่สามารถเปิดหน้าคู่มือได้</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>ไม่สามารถเปิดหน้าข้อเสนอแนะได้</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>สร้างเอกสารใหม่</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>สร้างเทมเพลต</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>สกุลเงิน</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>รูปภาพปัจจุบัน:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>ปัจจุบัน: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>กำหนดเอง</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>ข้อความเริ่มต้นที่กำหนดเอง</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>วันที่</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>ลบ</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>ระบบจะลบ &quot;%1&quot; อย่างถาวร การดำเนินการนี้ไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>ลบเอกสารที่เสร็จสมบูรณ์หรือไม่</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>ระบบจะลบเอกสารฉบับร่าง &quot;%1&quot; และไฟล์ทั้งหมดของเอกสารนี้ การดำเนินการนี้ไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>ลบเอกสารฉบับร่าง</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>ระบบจะลบฟอร์ม &quot;%1&quot; และไฟล์ทั้งหมดของฟอร์มนี้ การดำเนินการนี้ไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>ลบเทมเพลต</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>ลบวิดเจ็ต</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>ระบบจะลบวิดเจ็ตที่เลือก การดำเนินการนี้ไม่สามารถเลิกทำได้</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>ระบบจะลบวิดเจ็ตที่เลือก คุณสามารถเลิกทำได้ด้วย Ctrl+Z</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>ละทิ้งการเปลี่ยนแปลงหรือไม่</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>ข้อมูลที่กรอกและลายเซ็นที่ยังไม่ได้บันทึกจะสูญหาย</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>งานที่ยังไม่ได้บันทึกจะสูญหาย และรูปภาพที่โหลดไว้ในโฟลเดอร์ชั่วคราวแต่ยังไม่ได้บันทึกจะถูกลบ</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>ชื่อเอกสาร</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>เอกสาร</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>เมนูเอกสาร</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>เอกสารฉบับร่าง</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>เอกสารฉบับร่าง &quot;%1&quot; เป็นลิงก์ไปยังโฟลเดอร์อื่น ระบบจะไม่บันทึกฉบับร่างผ่านลิงก์ โปรดเลือกชื่ออื่น</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>ชื่อฉบับร่าง</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>บันทึกฉบับร่างแล้ว</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>ทำสำเนาวิดเจ็ต</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>แก้ไขเนื้อหา</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>แก้ไขเอกสารฉบับร่าง</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>แก้ไขฟอร์ม</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>แก้ไขวิดเจ็ตรูปภาพ</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>แก้ไขวิดเจ็ตช่องกรอกข้อมูล</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>แก้ไขวิดเจ็ตลายเซ็น</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>แก้ไขเทมเพลต</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>แก้ไขวิดเจ็ตข้อความ</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>แก้ไขวิดเจ็ต</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>ออกจากวิธีใช้</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>ส่งออก</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>ส่งออกเอกสารฉบับร่าง</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>ส่งออกเอกสารฉบับร่าง</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>ส่งออกเทมเพลต</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>ส่งออกเทมเพลต</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>ไม่สามารถแสดงโฟลเดอร์ได้</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>ขนาดตัวอักษร</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>ล้างแบบฟอร์มแล้ว</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>คำนวณ</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>สูตร</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>แทรกช่องกรอกข้อมูล</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>สูตรถูกต้อง</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>การกำหนดเลข</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>รูปแบบ เช่น INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>หมายเลขถัดไป</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>ใส่หมายเลขเป็นเลขศูนย์ในวงเล็บปีกกา หนึ่งถึงสิบสองตัว: INV-{0000}</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>จำเป็น</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>สูตรว่างเปล่า</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>สูตรยาวเกินไปหรือซ้อนกันลึกเกินไป</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>ตัวเลขใหญ่เกินไปหรือมีทศนิยมมากเกินไป</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>สูตรใช้ผลลัพธ์ของตัวเอง</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>หารด้วยศูนย์</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() ต้องใช้จำนวนหลักที่เป็นจำนวนเต็ม</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>อ่านสูตรไม่ได้ที่อักขระที่ %1</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>ไม่รู้จักฟังก์ชัน “%1”</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>“%1” มีจำนวนค่าไม่ถูกต้อง</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>ไม่มีช่องกรอกข้อมูลชื่อ “%1”</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>มีช่องกรอกข้อมูลชื่อ “%1” มากกว่าหนึ่งช่อง</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>“%1” ไม่ใช่ตัวเลข</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>“%1” ไม่มีค่า</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>แก้ไขช่องที่คำนวณก่อนส่ง: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>กรอกช่องที่จำเป็นก่อนส่ง: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>กรอกอีก %1 ช่องจากเอกสารนั้นไหม</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (ถัดไป)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>ตัวอย่างฟอร์ม</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>บันทึกฟอร์มแล้ว</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>เทมเพลตฟอร์ม</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>ทั่วไป</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>เข้าใจแล้ว</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>ความสูง</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>วิธีใช้</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>เคล็ดลับ: คุณสามารถเปิดหน้าที่ต้องการได้โดยตรงจากแถบเมนูด้านบน</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>ที่นี่</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>หากต้องการความช่วยเหลือโดยละเอียดเพิ่มเติม โปรดคลิก </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation> เพื่อไปยังหน้าคู่มือบนเว็บไซต์ของเรา โปรดทราบว่าลิงก์นี้จะนำคุณไปยังเว็บไซต์ภายนอก</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>สารบัญวิธีใช้</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>วิธีใช้และคู่มือ</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>พิมพ์เพื่อค้นหาหัวข้อวิธีใช้...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>ค้นหาวิธีใช้</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>การใช้เอกสาร</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>คู่มือ</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>การนำเข้าและส่งออก</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>แพลตฟอร์ม: Windows, Android และ iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>การสร้างและแก้ไขเทมเพลต</translation>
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
        <translation>## การส่งออกเอกสารฉบับร่าง
- เอกสารฉบับร่างส่งออกได้ในลักษณะเดียวกับเทมเพลต
1. เปิด เมนูเอกสาร &gt; ส่งออกเอกสารฉบับร่าง
2. คลิก ส่งออก บนการ์ดของฉบับร่างที่ต้องการ
3. เลือกโฟลเดอร์และชื่อไฟล์ในกล่องโต้ตอบบันทึก แล้วคลิก บันทึก
ไฟล์ ZIP จะมีค่าที่พิมพ์ไว้ในฉบับร่างและรูปภาพที่แสดงอยู่ในฉบับร่าง ลายเซ็นไม่เคยเป็นส่วนหนึ่งของฉบับร่าง จึงไม่ถูกส่งออก
- คลิก รีเฟรช เพื่อแสดงฉบับร่างที่บันทึกไว้หลังจากเปิดหน้านี้
---
## การนำเข้าเอกสารฉบับร่าง
1. เปิด เมนูเอกสาร &gt; นำเข้าเอกสารฉบับร่าง
2. เลือกไฟล์ ZIP ในกล่องโต้ตอบเปิดไฟล์
จากนั้นฉบับร่างจะปรากฏใน แก้ไขเอกสารฉบับร่าง โดยใช้ชื่อเดิม หากมีฉบับร่างชื่อนั้นอยู่แล้ว ข้อมูลที่นำเข้าจะถูกรวมเข้าไป: ไฟล์ที่มีชื่อเดียวกันจะถูกแทนที่
- เปิดฉบับร่างที่นำเข้า ตรวจสอบค่า ลงลายเซ็น แล้วส่ง</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>ย้ายงานที่ยังไม่เสร็จไปยังอุปกรณ์อื่น</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การส่งออกและนำเข้าเอกสารฉบับร่าง</translation>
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
        <translation>## การทำสำเนาและการลบวิดเจ็ต
ตัวเลือกสำหรับทำสำเนาและลบวิดเจ็ตอยู่ในเมนูวิดเจ็ต: คลิกขวาภายในวิดเจ็ต สำหรับวิดเจ็ตที่เลือก Ctrl+D ทำสำเนา และ Delete ลบโดยไม่ถาม
---
## ทำสำเนาวิดเจ็ต
- เพิ่มสำเนาของวิดเจ็ตไว้ด้านล่างและทางขวาของต้นฉบับเล็กน้อย
- สำเนาจะมีเนื้อหา รูปแบบ และลำดับความสำคัญเหมือนต้นฉบับ
- รูปภาพที่ทำสำเนาจะได้ไฟล์รูปภาพแยกเป็นของตัวเอง
- ช่องกรอกข้อมูลหรือลายเซ็นที่ทำสำเนาจะถูกเพิ่มไว้ท้ายลำดับช่องกรอกข้อมูล
---
## ลบวิดเจ็ต
1. คลิกขวาวิดเจ็ต แล้วเลือก ลบวิดเจ็ต
2. คลิก ลบวิดเจ็ต ในกล่องคำถามเพื่อยืนยัน หรือคลิก ยกเลิก เพื่อเก็บวิดเจ็ตไว้
Ctrl+Z (เลิกทำ) นำวิดเจ็ตที่ลบกลับมา การออกจากตัวออกแบบโดยไม่บันทึกก็จะละทิ้งการเปลี่ยนแปลงทั้งหมดนับจากการบันทึกครั้งล่าสุดเช่นกัน</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การทำสำเนาและการลบวิดเจ็ต</translation>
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
        <translation>## การแก้ไขวิดเจ็ต
หากต้องการเปิดเมนูวิดเจ็ต ให้แตะสองครั้งหรือดับเบิลคลิกภายในวิดเจ็ต หรือคลิกขวาที่วิดเจ็ต Enter หรือ F2 เปิด แก้ไขเนื้อหา ของวิดเจ็ตที่เลือกได้ทันที
จากนั้นเมนูวิดเจ็ตจะมีตัวเลือกต่อไปนี้:
- แก้ไขวิดเจ็ต: ความหนาเส้นขอบ สีเส้นขอบ สีพื้นหลัง ลำดับความสำคัญ และ ปรับขนาดวิดเจ็ต
- แก้ไขเนื้อหา: ตัวแก้ไขตามประเภทของวิดเจ็ต
- ทำสำเนาวิดเจ็ต และ ลบวิดเจ็ต
---
## แก้ไขเนื้อหา
- ข้อความ: ถ้อยคำ การจัดแนว ตัวหนา ตัวเอียง ขีดเส้นใต้ ขนาดตัวอักษร และสีข้อความ
- รูปภาพ: เพิ่มรูปภาพ หรือ เปลี่ยนรูปภาพ เพื่อเลือกไฟล์รูปภาพ และความทึบ
- ช่องกรอกข้อมูล: ป้ายกำกับที่แสดงบนฟอร์มและรูปแบบของป้ายกำกับ แป้นพิมพ์ ค่าเริ่มต้น สกุลเงิน และรูปแบบของข้อมูลที่กรอก
- ลายเซ็น: ป้ายกำกับและสีปากกา
คลิก บันทึก เพื่อเก็บการเปลี่ยนแปลง หรือคลิก ยกเลิก เพื่อให้วิดเจ็ตคงเดิม
---
## การตั้งค่าช่องกรอกข้อมูล
- แป้นพิมพ์: ทั่วไป รับข้อความใดก็ได้ ส่วน ตัวเลข รับเฉพาะตัวเลข จุดทศนิยมไม่เกินหนึ่งจุดต่อบรรทัด และการขึ้นบรรทัดใหม่
- ค่าเริ่มต้น: ไม่มี, วันที่ (วันที่ของวันนี้), เวลา (เวลาปัจจุบัน) หรือ กำหนดเอง (ข้อความที่คุณเลือก) ซึ่งจะกรอกให้เมื่อเริ่มเอกสาร
- สกุลเงิน: ไม่มี, สกุลเงินตามภาษา / ภูมิภาคของคุณ หรือสัญลักษณ์ที่กำหนดตายตัว ซึ่งจะแสดงหน้าค่าบนเอกสารที่เสร็จสมบูรณ์
- ช่องกรอกข้อมูลที่มีค่าเริ่มต้นเป็นวันที่หรือเวลาจะไม่แสดงสกุลเงิน
- คำนวณ: ช่องจะแสดงผลลัพธ์ของสูตรที่คำนวณจากช่องอื่น และพิมพ์ลงไปไม่ได้
- การกำหนดเลข: เอกสารแต่ละฉบับจะได้หมายเลขถัดไปตามรูปแบบ เช่น INV-{0000} โดยเลขศูนย์ในวงเล็บปีกกาคือตำแหน่งของหมายเลข ส่วน หมายเลขถัดไป คือหมายเลขที่เอกสารฉบับถัดไปจะได้รับ
- จำเป็น: ส่งเอกสารไม่ได้ขณะที่ช่องยังว่าง และช่องจะมีเครื่องหมาย *</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การแก้ไขวิดเจ็ต</translation>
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
        <translation>## การส่งออกเทมเพลต
- เทมเพลตจะถูกส่งออกเป็นไฟล์ ZIP
- ไฟล์ ZIP ประกอบด้วยข้อกำหนดของเทมเพลต (ไฟล์ JSON) และรูปภาพที่เทมเพลตใช้
## วิธีส่งออก
1. เปิด เมนูเทมเพลต &gt; ส่งออกเทมเพลต
2. คลิก ส่งออก บนการ์ดของเทมเพลตที่ต้องการ
3. เลือกโฟลเดอร์และชื่อไฟล์ในกล่องโต้ตอบบันทึก แล้วคลิก บันทึก
ข้อความที่ด้านล่างของหน้าต่างจะแสดงตำแหน่งที่บันทึกไฟล์ ชื่อไฟล์จะลงท้ายด้วย .zip เสมอ: หากคุณไม่ได้ใส่ ระบบจะเติมให้เอง
---
## การส่งต่อไฟล์
- ส่งไฟล์ ZIP เป็นไฟล์แนบทางอีเมล หรือคัดลอกไปยังโฟลเดอร์ที่แชร์ พื้นที่จัดเก็บบนคลาวด์ หรือไดรฟ์ USB
- ส่งไฟล์ไปตามเดิม: ไม่จำเป็นต้องแตกไฟล์
- ชื่อของไฟล์ ZIP ไม่มีผล: เทมเพลตจะใช้ชื่อของตัวเองเมื่อถูกนำเข้า
- ผู้รับนำเข้าไฟล์ได้ด้วย เมนูเทมเพลต &gt; นำเข้าเทมเพลต</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การส่งออกเทมเพลต</translation>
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
        <translation>## การกรอกข้อมูล
- ช่องกรอกข้อมูลจะปรากฏเมื่อใช้เอกสาร
- ช่องกรอกข้อความและช่องกรอกตัวเลขรองรับหลายบรรทัด
- ช่องวันที่และเวลาเก็บค่าได้เพียงค่าเดียว
---
## หน้ากรอกข้อมูล
ช่องกรอกข้อมูลและลายเซ็นแต่ละรายการจะมีการ์ดของตัวเอง เรียงตามลำดับที่กำหนดไว้ในเทมเพลต คลิกช่องแล้วพิมพ์ สิ่งที่คุณพิมพ์จะถูกเก็บไว้ทันที
- ช่องกรอกตัวเลขรับเฉพาะตัวเลขและจุดทศนิยมไม่เกินหนึ่งจุดต่อบรรทัด
- ช่องวันที่และเวลา: คลิกช่องเพื่อเลือกวันที่หรือเวลา
- ช่องกรอกข้อมูลบางช่องจะถูกกรอกให้อัตโนมัติด้วยวันที่ของวันนี้ เวลาปัจจุบัน หรือข้อความเริ่มต้น
- สัญลักษณ์สกุลเงินจะไม่แสดงขณะพิมพ์ แต่จะปรากฏในตัวอย่างและบนเอกสารที่ส่งแล้ว
- ช่องคำนวณจะแสดงผลลัพธ์ซึ่งพิมพ์ทับไม่ได้ และจะเปลี่ยนตามสิ่งที่คุณพิมพ์ในช่องอื่น
- ช่องที่กำหนดเลขจะแสดงหมายเลขที่เอกสารจะได้รับ เช่น INV-0043 (ถัดไป) หมายเลขจะถูกใช้เมื่อส่งเอกสารเท่านั้น
- ช่องที่จำเป็นจะมีเครื่องหมาย * และปุ่ม ส่ง จะแสดงรายการช่องที่ยังว่างอยู่
- ขณะพิมพ์ ค่าที่เคยพิมพ์ในช่องเดียวกันของเอกสารจากเทมเพลตนี้จะแสดงเป็นตัวเลือกใต้ช่อง เมื่อเลือกค่าหนึ่ง ปุ่ม กรอก จะกรอกช่องอื่นด้วยค่าที่มาพร้อมกันในเอกสารนั้นได้
- เมื่อบันทึกลายเซ็นแล้ว ช่องกรอกข้อมูลจะถูกล็อก ให้ล้างลายเซ็นหากต้องการแก้ไขอีกครั้ง
---
## ปุ่ม
- ไอคอนรูปตา (แสดงตัวอย่าง): ดูเอกสารตามที่จะถูกส่ง จากตรงนั้นมี บันทึกเป็น PDF… และ พิมพ์…
- ไอคอนรูปดิสก์: บันทึกเอกสารเป็นฉบับร่างเพื่อทำต่อภายหลัง
- ล้างฟอร์ม: รีเซ็ตช่องกรอกข้อมูลทุกช่องและล้างลายเซ็นทั้งหมดโดยไม่ถาม
- ส่ง: ทำเอกสารให้เสร็จสมบูรณ์
ปุ่มที่ปรากฏใต้การ์ดจะขึ้นอยู่กับเทมเพลต
ฉบับร่างหรือเอกสารที่เสร็จสมบูรณ์มีคำสั่ง สร้างเอกสารใหม่แบบนี้… ซึ่งสร้างเอกสารใหม่จากเทมเพลตเดียวกันพร้อมค่าเดิม ส่วนหมายเลข วันที่ เวลา และลายเซ็นจะเริ่มใหม่</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การกรอกข้อมูล</translation>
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
        <translation>## การนำเข้าเทมเพลต
- นำเข้าไฟล์ ZIP ที่สร้างโดย Quillbox
1. เปิด เมนูเทมเพลต &gt; นำเข้าเทมเพลต
2. เลือกไฟล์ ZIP ในกล่องโต้ตอบเปิดไฟล์
3. ข้อความที่ด้านล่างของหน้าต่างจะแจ้งชื่อที่ใช้นำเข้าเทมเพลต
จากนั้นเทมเพลตจะปรากฏใน แก้ไขเทมเพลต และนำไปใช้ได้ด้วย สร้างเอกสารใหม่
---
## ข้อควรทราบ
- เทมเพลตจะได้ชื่อตามไฟล์ JSON ภายในไฟล์ ZIP ไม่ว่าไฟล์ ZIP จะชื่ออะไรก็ตาม
- ชื่อจะถูกจัดให้เรียบร้อย: ช่องว่างส่วนเกินและหมายเลขสำเนาที่ท้ายชื่อ เช่น (2) จะถูกลบออก ดังนั้น Invoice (2) จะถูกนำเข้าเป็น Invoice
- หากมีเทมเพลตชื่อนั้นอยู่แล้ว ข้อมูลที่นำเข้าจะถูกรวมเข้าไปโดยไม่ถาม: ไฟล์ที่มีชื่อเดียวกันจะถูกแทนที่ ไฟล์อื่นยังคงอยู่
- ไฟล์ ZIP ที่ใหญ่กว่า 50 MB มีไฟล์มากเกินไปหรือใหญ่เกินไป หรือมีไฟล์ที่จะไปอยู่นอกโฟลเดอร์ของเทมเพลต จะถูกปฏิเสธโดยไม่มีการบันทึกสิ่งใดเลย</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การนำเข้าเทมเพลต</translation>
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
        <translation>## การใช้ช่องกรอกข้อมูลหลายบรรทัด
- ช่องกรอกข้อความทุกช่องรองรับหลายบรรทัดสำหรับคำตอบที่ยาวขึ้น
- ช่องกรอกตัวเลขก็รองรับหลายบรรทัดเช่นกัน บรรทัดละหนึ่งตัวเลข
---
## ช่องกรอกข้อความ
- กด Enter เพื่อขึ้นบรรทัดใหม่
- ช่องจะขยายได้สูงสุดสิบบรรทัด และเลื่อนดูได้เมื่อเกินกว่านั้น
## ช่องกรอกตัวเลข
- กด Enter หรือคลิกปุ่ม แทรกบรรทัดใหม่ (ลูกศรขึ้นบรรทัดใต้ช่อง) เพื่อขึ้นบรรทัดใหม่
- ปุ่ม แทรกบรรทัดใหม่ เพิ่มบรรทัดได้รวมสูงสุดสิบบรรทัด
- แต่ละบรรทัดรับตัวเลขและจุดทศนิยมไม่เกินหนึ่งจุด คุณจึงระบุจำนวนหรือราคาได้หลายรายการ
บนเอกสารที่เสร็จสมบูรณ์ บรรทัดต่างๆ จะแสดงตามที่คุณพิมพ์ และเมื่อช่องกรอกข้อมูลแสดงสกุลเงิน สัญลักษณ์จะถูกวางไว้หน้าทุกบรรทัดที่มีค่า</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การใช้ช่องกรอกข้อมูลหลายบรรทัด</translation>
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
        <translation>## การเลื่อนดูแคนวาสของเทมเพลต
- เลื่อนไปรอบๆ: กด Space ค้างไว้แล้วลาก ลากที่ใดก็ได้ด้วยปุ่มกลางของเมาส์ หรือใช้แถบเลื่อน
- ซูมเข้า / ออก: หมุนล้อเมาส์บนแคนวาส หรือกด Ctrl++ / Ctrl+-
- ปุ่มซูมตรงที่ไม้บรรทัดมาบรรจบกันแสดงระดับซูม และมี พอดีหน้า, 50 %, 100 % และ 200 % ให้เลือก Ctrl+0 ปรับให้พอดีหน้า Ctrl+1 แสดงขนาดจริง
- การลากบนส่วนว่างของหน้า หรือบนพื้นที่สีเทารอบหน้า จะวาดกรอบเลือก (ดู การเลือกวิดเจ็ต) การลากวิดเจ็ตจะย้ายวิดเจ็ต และการค้างไว้ที่ขอบของมุมมองจะเลื่อนมุมมอง
- ไม้บรรทัดด้านบนและด้านข้างแสดงพิกเซลของหน้า และทำเครื่องหมายตำแหน่งของตัวชี้
---
## เส้นตาราง
- ตารางจางๆ มีเส้นทุก 40 พิกเซลเพื่อช่วยจัดแนววิดเจ็ต
- เส้นสีแดงสองเส้นตัดกันที่กึ่งกลางหน้า
- เส้นตารางและเส้นสีแดงไม่ปรากฏในตัวอย่างหรือบนเอกสาร วิดเจ็ตจะยึดกับหน้าและวิดเจ็ตอื่น ไม่ใช่เส้นตาราง (ดู เส้นนำและการยึด)
---
## แถบชื่อเรื่อง
- ไอคอนรูปตา (แสดงตัวอย่าง): แสดงเทมเพลตตามที่จะปรากฏจริง พร้อมค่าตัวอย่าง
- ⊞ (จัดเรียง): เมนูจัดเรียง ดู เมนูจัดเรียง
- ไอคอนรูปดิสก์ (บันทึก): บันทึกเทมเพลตโดยตั้งชื่อ
- ปุ่มเมนู (⋮): เลิกทำ, ทำซ้ำ, จัดลำดับช่องกรอกข้อมูล, การควบคุม, ภาษา / ภูมิภาค, เก็บ PDF ของเอกสารที่ส่งแต่ละฉบับไว้ด้วย, วิธีใช้ และ ข้อเสนอแนะ
- การควบคุม จะแสดงรายการการควบคุมของหน้าออกแบบอีกครั้งได้ทุกเมื่อ</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>การเลื่อนดูแคนวาส</translation>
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
        <translation>## การจัดลำดับช่องกรอกข้อมูล
เมื่อกรอกเอกสาร ช่องกรอกข้อมูลจะแสดงตามค่าลำดับของวิดเจ็ตช่องกรอกข้อมูลแต่ละรายการ
ลายเซ็นใช้ลำดับเดียวกัน ช่องกรอกข้อมูลและลายเซ็นจึงปรากฏต่อเนื่องกันในลำดับเดียว ช่องกรอกข้อมูลและลายเซ็นใหม่จะถูกเพิ่มไว้ท้ายสุด
---
## การเปลี่ยนลำดับ
1. ในหน้าออกแบบ เปิดเมนู (⋮) ที่มุมขวาบน แล้วเลือก จัดลำดับช่องกรอกข้อมูล
2. ลากแถวโดยจับที่จุดจับทางขวาของแถวไปยังตำแหน่งใหม่ในรายการ
3. คลิก บันทึก เพื่อใช้ลำดับใหม่ หรือ ยกเลิก เพื่อคงลำดับเดิม
4. บันทึกเทมเพลตด้วยไอคอนรูปดิสก์ เพื่อให้ลำดับใหม่ถูกจัดเก็บไปพร้อมกับเทมเพลต
- แต่ละแถวแสดงป้ายกำกับของช่องกรอกข้อมูล (หรือชื่อ) หรือป้ายกำกับของลายเซ็น
- ลำดับนี้กำหนดเฉพาะลำดับในหน้ากรอกข้อมูลเท่านั้น ไม่ได้ย้ายสิ่งใดบนหน้า</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>กำหนดลำดับช่องกรอกข้อมูลเพื่อให้ช่องต่างๆ ปรากฏตามลำดับที่ชัดเจนขณะกรอกเอกสาร</translation>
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
- แพลตฟอร์มที่เหมาะที่สุดสำหรับ:

  - การออกแบบและแก้ไขเทมเพลตบนหน้าจอขนาดใหญ่
  - การวางวิดเจ็ตอย่างแม่นยำด้วยเมาส์และการพิมพ์ขนาดที่แน่นอน
  - การแสดงตัวอย่าง การส่งออก และการเก็บสำเนาเทมเพลตของคุณ
---
## Android และ iOS
- แพลตฟอร์มที่เหมาะที่สุดสำหรับ:

  - การกรอกเอกสารที่หน้างาน
  - การลงลายเซ็นด้วยนิ้วหรือปากกาสไตลัส
  - การส่งและแชร์เอกสารที่เสร็จสมบูรณ์ได้ทันที
---
## ขั้นตอนการทำงานที่แนะนำ
1. ออกแบบเทมเพลตบน Windows
2. ส่งออกแต่ละเทมเพลตเป็นไฟล์ ZIP (เมนูเทมเพลต &gt; ส่งออกเทมเพลต)
3. ส่งไฟล์ ZIP ไปยังโทรศัพท์หรือแท็บเล็ต เช่น ทางอีเมลหรือพื้นที่จัดเก็บบนคลาวด์ แล้วนำเข้าบนอุปกรณ์นั้น (เมนูเทมเพลต &gt; นำเข้าเทมเพลต)
4. กรอก ลงลายเซ็น และส่งเอกสารบนโทรศัพท์หรือแท็บเล็ต
เอกสารที่ยังไม่เสร็จก็ย้ายไปมาได้ในลักษณะเดียวกันด้วย ส่งออกเอกสารฉบับร่าง และ นำเข้าเอกสารฉบับร่าง ในเมนูเอกสาร</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>ขั้นตอนการทำงานที่แนะนำ</translation>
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
        <translation>## การบันทึก / ล็อกลายเซ็น
- บันทึกลายเซ็นหลังจากเซ็นแล้ว
- คลิก บันทึก/ล็อก ใต้กรอบลายเซ็น
- เฉพาะลายเซ็นที่บันทึกแล้วเท่านั้นที่จะปรากฏในตัวอย่างและบนเอกสารที่ส่ง: เส้นที่เพิ่มหลังการบันทึกจะนับก็ต่อเมื่อคุณคลิก บันทึก/ล็อก อีกครั้ง
---
## การล็อกมีผลอย่างไร
- ทันทีที่บันทึกลายเซ็นหนึ่งรายการ ช่องกรอกข้อมูลทุกช่องของเอกสารจะถูกล็อก เพื่อไม่ให้ค่าเปลี่ยนแปลงหลังการลงลายเซ็น
- ข้อความ ล็อกแล้ว จะปรากฏเป็นสีแดงบนการ์ดลายเซ็นทุกใบ
- กรอบลายเซ็นยังคงใช้งานได้: คุณยังล้างกรอบและเซ็นใหม่ได้
---
## การปลดล็อก
- ล้าง บนการ์ดจะลบลายเซ็นนั้น เมื่อไม่มีลายเซ็นที่บันทึกไว้เหลืออยู่ ช่องกรอกข้อมูลจะถูกปลดล็อก
- ล้างลายเซ็น และ ล้างฟอร์ม จะลบลายเซ็นทั้งหมดและปลดล็อกช่องกรอกข้อมูล
ปุ่ม ส่ง จะตรวจสอบลายเซ็นก่อน และแจ้งให้ทราบเมื่อยังมีลายเซ็นที่ต้องเซ็นหรือบันทึก</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การบันทึก / ล็อกลายเซ็น</translation>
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
        <translation>## ลายเซ็น
- ต้องบันทึกและล็อกลายเซ็น
- การล็อกช่วยป้องกันการแก้ไขโดยไม่ตั้งใจ
- ต้องมีลายเซ็นครบทุกช่อง: ไม่สามารถส่งเอกสารได้หากมีลายเซ็นใดยังว่างอยู่หรือยังไม่ได้บันทึก
---
## การลงลายเซ็น
1. เซ็นในกรอบลายเซ็น: กดปุ่มซ้ายของเมาส์ค้างไว้แล้วเขียน หรือใช้ปากกา
2. คลิก บันทึก/ล็อก ใต้กรอบ
3. ข้อความสั้นๆ จะยืนยันการบันทึก และ ล็อกแล้ว จะปรากฏเป็นสีแดงบนการ์ดลายเซ็น
- ล้าง จะล้างกรอบลายเซ็นหนึ่งกรอบเพื่อให้คุณเซ็นใหม่ได้
- ล้างลายเซ็น (หากเทมเพลตมีปุ่มนี้) จะล้างกรอบลายเซ็นทุกกรอบ
- ต้องเซ็นในกรอบลายเซ็นทุกกรอบของเทมเพลตก่อนจึงจะส่งเอกสารได้
- ฉบับร่างจะไม่เก็บลายเซ็น: ต้องเซ็นใหม่หลังจากเปิดฉบับร่างอีกครั้ง</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>ลายเซ็น</translation>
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
        <translation>## การส่งและการแชร์
เมื่อส่งเอกสาร:
1. หากเอกสารมีลายเซ็น ระบบจะตรวจสอบลายเซ็น: ทุกลายเซ็นต้องเซ็นและบันทึกแล้ว
2. ระบบจะให้คุณตั้งชื่อเอกสาร โดยเสนอชื่อในรูปแบบ docket_ ตามด้วยตัวเลข
3. เอกสารจะถูกแปลงเป็นรูปภาพ PNG ตรงตามที่แสดงในตัวอย่างทุกประการ
4. รูปภาพจะถูกบันทึกใน เอกสารที่เสร็จสมบูรณ์ พร้อม PDF ข้างๆ เมื่อเปิด เก็บ PDF ของเอกสารที่ส่งแต่ละฉบับไว้ด้วย หากมีชื่อนี้อยู่แล้ว ระบบจะถามก่อนเขียนทับ
5. หน้าต่างแชร์ของ Windows จะเปิดขึ้นเพื่อให้คุณส่งรูปภาพ หากคุณปิดหน้าต่างนี้ เอกสารก็ยังคงถูกบันทึก
6. คุณจะกลับไปยังหน้าหลัก
อักขระที่ใช้ในชื่อไฟล์ไม่ได้ เช่น / \ : * ? &quot; &lt; &gt; | จะถูกแทนที่ด้วย _ ในชื่อ
---
## เอกสารที่เสร็จสมบูรณ์
เปิด เมนูเอกสาร &gt; ดูเอกสารที่เสร็จสมบูรณ์ เพื่อดูเอกสารทั้งหมดที่ส่งแล้ว พร้อมวันที่และเวลาที่บันทึก
- ดู: ดูรูปภาพขนาดเต็ม ซูมด้วยล้อเมาส์และลากเพื่อเลื่อน พิมพ์… พิมพ์รูปภาพ และ เปิด PDF เปิด PDF ของเอกสารหากเก็บไว้
- แชร์: ส่งรูปภาพ (และ PDF) อีกครั้ง
- เปลี่ยนชื่อ: ตั้งชื่อใหม่ให้รูปภาพ (และ PDF)
- ลบ: ลบรูปภาพ (พร้อม PDF) อย่างถาวร
- เรียงลำดับ: ใหม่สุด เก่าสุด A-Z หรือ Z-A ส่วน รีเฟรช จะอ่านรายการใหม่อีกครั้ง
- รายการจะแสดงเอกสารล่าสุดก่อน แต่ละเอกสารมีภาพขนาดเล็ก เทมเพลต และหมายเลข เลือกจาก เทมเพลตทั้งหมด เพื่อแสดงเฉพาะเทมเพลตเดียวได้ และช่องค้นหาจะค้นหาชื่อและค่าที่พิมพ์ไว้ โดยไม่สนใจตัวพิมพ์เล็กใหญ่หรือเครื่องหมายเน้นเสียง
เอกสารที่เสร็จสมบูรณ์แก้ไขไม่ได้ แต่ฉบับร่างของเอกสาร (หากคุณบันทึกไว้) จะยังคงอยู่ คุณจึงเปิดฉบับร่างอีกครั้งและส่งเอกสารที่แก้ไขแล้วได้
เอกสารแต่ละฉบับจะถูกบันทึกพร้อมระเบียนเล็ก ๆ ของเทมเพลต เวลาที่ส่ง หมายเลข และค่าที่พิมพ์ไว้</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การส่งและแชร์เอกสาร</translation>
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
        <translation>## เทมเพลตคืออะไร
เทมเพลตกำหนดโครงสร้างและเลย์เอาต์ของเอกสาร
เทมเพลตคือหน้าขนาดคงที่ที่คุณใช้วางข้อความ รูปภาพ ช่องกรอกข้อมูล และกรอบลายเซ็น เทมเพลตไม่มีค่าที่กรอกไว้ในตัวเอง: เป็นฟอร์มเปล่าที่คุณใช้ซ้ำได้เรื่อยๆ
- สร้างเทมเพลตด้วย เมนูเทมเพลต &gt; สร้างเทมเพลต
- แก้ไขเทมเพลตด้วย เมนูเทมเพลต &gt; แก้ไขเทมเพลต
- เทมเพลตตัวอย่างในตัว (ชื่อขึ้นต้นด้วย z เช่น zInvoice) พร้อมใช้งานทันที หรือนำไปปรับแล้วบันทึกเป็นชื่อใหม่ได้
---
## เอกสารคืออะไร
เอกสารคือเทมเพลตที่กรอกแล้ว: ช่องกรอกข้อมูลมีค่าของคุณ และกรอบลายเซ็นมีลายเซ็นที่บันทึกไว้
- เริ่มเอกสารด้วย เมนูเอกสาร &gt; สร้างเอกสารใหม่ แล้วเลือกเทมเพลต
- บันทึกเป็นฉบับร่างเพื่อทำต่อภายหลัง (เมนูเอกสาร &gt; แก้ไขเอกสารฉบับร่าง)
- ส่งเอกสารเพื่อเก็บเป็นรูปภาพที่เสร็จสมบูรณ์ใน เมนูเอกสาร &gt; ดูเอกสารที่เสร็จสมบูรณ์
การกรอกเอกสารไม่เคยเปลี่ยนเทมเพลต เทมเพลตเดียวจึงสร้างเอกสารได้ไม่จำกัดจำนวน</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>ทำความเข้าใจความแตกต่างระหว่างเทมเพลต (โครงสร้าง) กับเอกสารที่ส่งแล้ว (บันทึกที่เสร็จสมบูรณ์)</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>เทมเพลตและเอกสารคืออะไร</translation>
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
        <translation>## ภาพรวมวงจรการทำงาน
1. สร้างหรือแก้ไขเทมเพลต (เลย์เอาต์ + เนื้อหาคงที่)
2. บันทึกเทมเพลตโดยตั้งชื่อด้วยไอคอนรูปดิสก์
3. เริ่มเอกสารจากเทมเพลตนั้น: เมนูเอกสาร &gt; สร้างเอกสารใหม่ แล้วคลิก ใช้
4. กรอกข้อมูลในช่องและลงลายเซ็น
5. บันทึกเอกสารเป็นฉบับร่างได้ตามต้องการ และทำต่อภายหลังจาก แก้ไขเอกสารฉบับร่าง
6. ส่ง: เอกสารจะถูกตั้งชื่อ บันทึกเป็นรูปภาพ PNG และพร้อมให้แชร์
---
## กฎที่ควรจำ
- เอกสารเป็นสำเนา: การเปลี่ยนเทมเพลตในภายหลังไม่ส่งผลต่อเอกสารที่เริ่มไปแล้ว
- ฉบับร่างเก็บค่าที่พิมพ์และรูปภาพไว้ แต่ไม่เก็บลายเซ็น: ต้องเซ็นใหม่หลังจากเปิดฉบับร่างอีกครั้ง
- เมื่อบันทึกลายเซ็นแล้ว ช่องกรอกข้อมูลจะถูกล็อกจนกว่าจะล้างลายเซ็น
- ต้องเซ็นในกรอบลายเซ็นทุกกรอบก่อนจึงจะส่งเอกสารได้
- เอกสารที่ส่งแล้วเป็นรูปภาพที่เสร็จสมบูรณ์: ดู แชร์ เปลี่ยนชื่อ หรือลบได้ แต่แก้ไขไม่ได้
- การส่งเอกสารจะไม่ลบฉบับร่างที่ใช้สร้างเอกสารนั้น</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>ภาพรวมวงจรโดยย่อ: เทมเพลต -&gt; ฉบับร่าง (ไม่บังคับ) -&gt; เอกสารที่ส่งแล้ว</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>เทมเพลตกลายเป็นเอกสารที่ส่งแล้วได้อย่างไร</translation>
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
        <translation>## การเลือกและการเปลี่ยนขนาดเทมเพลต
เมื่อสร้างเทมเพลตใหม่ คุณสามารถเลือก:
- แนวตั้ง
- แนวนอน
- สี่เหลี่ยมจัตุรัส
---
## ขนาด
กว้าง x สูง เป็นพิกเซล:
  - แนวตั้ง: 640 x 1180
  - แนวนอน: 1180 x 640
  - จัตุรัสเล็ก: 640 x 640
  - จัตุรัสใหญ่: 1180 x 1180
กล่องโต้ตอบ เลือกขนาดฟอร์ม จะเปิดขึ้นเมื่อคุณคลิก เมนูเทมเพลต &gt; สร้างเทมเพลต คลิกขนาดที่ต้องการ แล้วคลิก เลือก หากคุณคลิก ยกเลิก เทมเพลตจะเป็นแนวตั้ง

คุณไม่สามารถเปลี่ยนขนาดในหน้าออกแบบภายหลังได้ หากต้องการใช้ขนาดอื่น ให้สร้างเทมเพลตใหม่และเลือกขนาดนั้น
- เทมเพลตที่มีอยู่จะเปิดด้วยขนาดของตัวเองเสมอ
- คลิกไอคอนรูปตา (แสดงตัวอย่าง) เพื่อดูทั้งหน้าตามที่จะปรากฏจริง</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>ขนาดและแนวของเทมเพลต</translation>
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
        <translation>## การจัดตำแหน่งวิดเจ็ต
- ลากวิดเจ็ตบนแคนวาส วิดเจ็ตที่เลือกไว้หลายตัวจะเคลื่อนที่ไปด้วยกัน
- กดภายในวิดเจ็ตโดยห่างจากขอบ แล้วลากไปยังตำแหน่งใหม่ การกดใกล้ขอบจะเป็นการปรับขนาดแทน
- วิดเจ็ตจะหยุดที่ขอบหน้าและไม่ออกนอกหน้าเลย
- ขณะลาก วิดเจ็ตจะยึดกับหน้าและวิดเจ็ตอื่น กด Alt ค้างไว้เพื่อวางได้อย่างอิสระ (ดู เส้นนำและการยึด)
---
## ลำดับความสำคัญ
เมื่อวิดเจ็ตซ้อนทับกัน ลำดับความสำคัญจะกำหนดว่าวิดเจ็ตใดอยู่ด้านบน
- ลำดับความสำคัญมีค่าตั้งแต่ 0 ถึง 9: ค่าที่สูงกว่าจะอยู่ด้านบน
- วิดเจ็ตใหม่เริ่มต้นที่ลำดับความสำคัญ 4
- หากวิดเจ็ตสองตัวมีลำดับความสำคัญเท่ากัน ตัวที่เพิ่มทีหลังจะอยู่ด้านบน
วิธีเปลี่ยนลำดับความสำคัญ:
1. คลิกขวาวิดเจ็ต แล้วเลือก แก้ไขวิดเจ็ต
2. ใต้ ลำดับความสำคัญ คลิกลูกศรขึ้น (เลื่อนไปข้างหน้า) หรือลูกศรลง (เลื่อนไปข้างหลัง)
3. คลิก บันทึก
- แผง ตำแหน่งและขนาด ข้างแคนวาสก็กำหนดลำดับความสำคัญของวิดเจ็ตที่เลือกได้เช่นกัน</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>การจัดตำแหน่งและลำดับความสำคัญของวิดเจ็ต</translation>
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
        <translation>## การปรับขนาดวิดเจ็ต
ปรับขนาดวิดเจ็ตได้สองวิธี:
1. ลากขอบหรือมุมด้วยเมาส์
2. พิมพ์ความกว้างและความสูงที่แน่นอน (ปรับขนาดวิดเจ็ต หรือแผง ตำแหน่งและขนาด)
---
## การลากขอบ
- กดใกล้ขอบของวิดเจ็ตแล้วลาก หากกดใกล้มุมจะเปลี่ยนทั้งความกว้างและความสูงพร้อมกัน
- ขอบด้านตรงข้ามจะอยู่ที่เดิม
- วิดเจ็ตมีขนาดเล็กกว่า 40 x 40 พิกเซลไม่ได้ และลากเลยขอบหน้าไม่ได้
- ขอบที่ลากจะยึดกับหน้าและวิดเจ็ตอื่น กด Alt ค้างไว้เพื่อปรับขนาดอย่างอิสระ
- การกดใกล้ขอบทำให้วิดเจ็ตเข้าสู่โหมดปรับขนาด ซึ่งแสดงด้วยกรอบเส้นทึบสีน้ำเงิน การคลิกภายในวิดเจ็ตหรือส่วนว่างของหน้าจะออกจากโหมดนี้
- ขณะที่เลือกหลายวิดเจ็ต การลากตัวหนึ่งจะย้ายทั้งหมด: ให้คลิกเฉพาะวิดเจ็ตนั้นก่อนเพื่อปรับขนาด
---
## การพิมพ์ขนาดที่แน่นอน
1. คลิกขวาวิดเจ็ต แล้วเลือก แก้ไขวิดเจ็ต
2. คลิก ปรับขนาดวิดเจ็ต
3. พิมพ์ ความกว้าง และ ความสูง เป็นพิกเซล แคนวาสจะเปลี่ยนตามขณะที่คุณพิมพ์
4. คลิก ตกลง
- รับขนาดใดก็ได้ตั้งแต่ 0 จนถึงขนาดของหน้า โดยวิดเจ็ตจะคงจุดกึ่งกลางไว้
- ขนาดจะเปลี่ยนทันทีขณะพิมพ์ ดังนั้น ยกเลิก จะเพียงปิดกล่องโต้ตอบเท่านั้น
- ลากกล่องโต้ตอบออกไปด้านข้างเพื่อดูวิดเจ็ตขณะพิมพ์
- การเปลี่ยนแปลงอื่นที่ทำใน แก้ไขวิดเจ็ต จะไม่ถูกเก็บไว้เมื่อคุณคลิก ปรับขนาดวิดเจ็ต: ให้บันทึกก่อน</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>การปรับขนาดวิดเจ็ต</translation>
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
        <translation>## ภาพรวมวิดเจ็ต
วิดเจ็ตที่มีให้ใช้:
- ข้อความ
- รูปภาพ
- ช่องกรอกข้อมูล
- ลายเซ็น
วิดเจ็ตกำหนดสิ่งที่จะปรากฏบนเอกสารฉบับสุดท้าย
---
## วิดเจ็ตแต่ละแบบใช้ทำอะไร
- ข้อความ: ถ้อยคำคงที่ เช่น หัวเรื่อง รายละเอียดธุรกิจ หรือข้อกำหนดของคุณ
- รูปภาพ: ภาพ เช่น โลโก้ของคุณ จากไฟล์ BMP, GIF, JPEG, PNG หรือ WebP
- ช่องกรอกข้อมูล: ช่องที่ต้องกรอกทุกครั้งที่ใช้เอกสาร เช่น ชื่อ วันที่ เวลา หรือจำนวนเงิน
- ลายเซ็น: กรอบสำหรับลงลายเซ็นบนเอกสาร
---
## การเพิ่มวิดเจ็ต
1. คลิก เพิ่มวิดเจ็ต (+) ที่มุมขวาล่างของหน้าออกแบบ
2. เลือก ข้อความ, รูปภาพ, ช่องกรอกข้อมูล หรือ ลายเซ็น
3. วิดเจ็ตใหม่จะปรากฏที่กึ่งกลางหน้า พร้อมให้ย้าย ปรับขนาด และแก้ไข</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>ภาพรวมวิดเจ็ต</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>บรรทัดคำสั่ง</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>การเลือกวิดเจ็ต</translation>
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
        <translation>## การเลือกวิดเจ็ต
- คลิกวิดเจ็ตเพื่อเลือก: กรอบเส้นประสีน้ำเงินแสดงการเลือก
- Shift+คลิก หรือ Ctrl+คลิก เพิ่มวิดเจ็ตเข้าในการเลือก หรือนำออกอีกครั้ง
- ลากบนส่วนว่างของหน้าเพื่อวาดกรอบ: วิดเจ็ตทุกตัวที่กรอบแตะจะถูกเลือก หากกด Shift หรือ Ctrl ค้างไว้ วิดเจ็ตเหล่านั้นจะถูกเพิ่มเข้าในการเลือก
- Ctrl+A เลือกวิดเจ็ตทั้งหมดในหน้า
- คลิกส่วนว่างของหน้า หรือกด Esc เพื่อยกเลิกการเลือก
---
## การทำงานกับวิดเจ็ตที่เลือก
- ลากวิดเจ็ตที่เลือกตัวใดก็ได้เพื่อย้ายทั้งกลุ่มที่เลือก กลุ่มจะหยุดที่ขอบหน้าพร้อมกัน
- คลิกวิดเจ็ตที่เลือกอยู่โดยไม่ขยับ จะเหลือเลือกเฉพาะวิดเจ็ตนั้น
- ปุ่มลูกศรเลื่อนสิ่งที่เลือกทีละ 1 พิกเซล กด Shift ด้วยเพื่อเลื่อนทีละ 10
- Ctrl+D ทำสำเนาวิดเจ็ตที่เลือก และ Delete ลบวิดเจ็ตเหล่านั้น Ctrl+Z เลิกทำได้ทั้งสองอย่าง
- Enter หรือ F2 เปิด แก้ไขเนื้อหา ของวิดเจ็ตที่เลือกล่าสุด
- เมนู จัดเรียง และแผง ตำแหน่งและขนาด ทำงานกับสิ่งที่เลือก
แต่ถ้ากดใกล้ขอบของวิดเจ็ต วิดเจ็ตจะเข้าสู่โหมดปรับขนาดแทน ซึ่งแสดงด้วยกรอบเส้นทึบสีน้ำเงิน: ดู การปรับขนาดวิดเจ็ต</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>เส้นนำและการยึด</translation>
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
        <translation>## เส้นนำและการยึด
ขณะลากวิดเจ็ต ขอบและจุดกึ่งกลางของวิดเจ็ตจะยึดกับเส้นที่อยู่ใกล้: ขอบและเส้นกึ่งกลางของหน้า และขอบและจุดกึ่งกลางของวิดเจ็ตอื่น
- เส้นบางๆ แสดงแต่ละเส้นที่วิดเจ็ตไปถึง
- ขณะย้าย วิดเจ็ตจะยึดกับระยะห่างที่เท่ากันระหว่างวิดเจ็ตข้างเคียงด้วย และมีเครื่องหมายแสดงระยะห่างที่เท่ากัน
- ขณะปรับขนาด เฉพาะขอบที่คุณลากเท่านั้นที่ยึด
- การยึดเริ่มทำงานเมื่ออยู่ห่างจากเส้น 6 พิกเซลบนหน้าจอ ไม่ว่าจะซูมเท่าใด
---
## การปิดการยึด
- กด Alt ค้างไว้ขณะลากเพื่อวางวิดเจ็ตได้อย่างอิสระ
- เมนู จัดเรียง &gt; ยึดกับเส้นนำ (Ctrl+;) ปิดหรือเปิดการยึด และระบบจะจำตัวเลือกไว้
- ปุ่มลูกศรและแผง ตำแหน่งและขนาด ไม่ยึดเลย
เส้นนำแสดงเฉพาะขณะลาก และไม่ปรากฏในตัวอย่างหรือบนเอกสาร</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>เมนูจัดเรียง</translation>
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
        <translation>## เมนูจัดเรียง
คลิก ⊞ ในแถบชื่อเรื่องของตัวออกแบบ แต่ละรายการแสดงแป้นลัดของตัวเอง และทำงานกับวิดเจ็ตที่เลือกในขั้นตอนเดียว ซึ่ง Ctrl+Z เลิกทำได้
- เลือกทั้งหมด, คัดลอก, ตัด และ วาง: ดู การเลือกวิดเจ็ต และ คัดลอกและวาง
- จัดชิดซ้าย, จัดกึ่งกลางแนวนอน, จัดชิดขวา, จัดชิดบน, จัดกึ่งกลางแนวตั้ง และ จัดชิดล่าง จัดวิดเจ็ตที่เลือกให้ตรงกับด้านหนึ่งหรือกึ่งกลางของกรอบที่ล้อมรอบวิดเจ็ตเหล่านั้น วิดเจ็ตเดียวจะจัดให้ตรงกับหน้า
- กระจายแนวนอน และ กระจายแนวตั้ง ทำให้ระยะห่างระหว่างวิดเจ็ตตั้งแต่สามตัวขึ้นไปเท่ากัน วิดเจ็ตสองตัวที่อยู่ด้านนอกสุดจะอยู่ที่เดิม
- ความกว้างเท่ากัน และ ความสูงเท่ากัน ให้วิดเจ็ตที่เลือกทุกตัวมีความกว้างหรือความสูงเท่ากับวิดเจ็ตที่เลือกล่าสุด
- ยึดกับเส้นนำ เปิดหรือปิดการยึด
- ตำแหน่งและขนาด แสดงหรือซ่อนแผงข้างแคนวาส
- คุณสมบัติ แสดงหรือซ่อนแผงคุณสมบัติ (Ctrl+Shift+P) ซึ่งใช้แก้ไขการตั้งค่าของวิดเจ็ตที่เลือก
---
## แป้นลัด
- Alt+Shift+ซ้าย / ขวา / ขึ้น / ลง: จัดชิดซ้าย ขวา บน หรือล่าง
- Alt+Shift+H และ Alt+Shift+V: จัดกึ่งกลางแนวนอนหรือแนวตั้ง
- Ctrl+Alt+Shift+H และ Ctrl+Alt+Shift+V: กระจายแนวนอนหรือแนวตั้ง
- Ctrl+Alt+W และ Ctrl+Alt+Shift+W: ความกว้างเท่ากันหรือความสูงเท่ากัน
- Ctrl+; สลับการยึด และ Ctrl+Shift+G สลับแผง</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>แผงตำแหน่ง</translation>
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
        <translation>## แผงตำแหน่งและขนาด
แผงข้างแคนวาสแสดง X และ Y (มุมซ้ายบน) ความกว้าง และความสูงของวิดเจ็ตที่เลือกเป็นพิกเซลของหน้า รวมทั้งลำดับความสำคัญ
1. เลือกวิดเจ็ต
2. พิมพ์ค่าแล้วกด Enter หรือไปยังช่องถัดไป
3. วิดเจ็ตจะย้ายหรือเปลี่ยนขนาดทันที Ctrl+Z เลิกทำได้
- กรอบที่พิมพ์จะอยู่ในหน้าเสมอ และมีขนาดอย่างน้อย 40 x 40 พิกเซล
- เมื่อเลือกหลายวิดเจ็ต ชื่อแผงจะบอกจำนวน X และ Y ย้ายทั้งกลุ่ม และพิมพ์ความกว้างกับความสูงไม่ได้
- ลำดับความสำคัญ (0-9) กำหนดการซ้อนของวิดเจ็ตที่เลือกทั้งหมด
- เมนู จัดเรียง &gt; ตำแหน่งและขนาด (Ctrl+Shift+G) แสดงหรือซ่อนแผง ในหน้าต่างแคบแผงจะถูกซ่อนเพื่อเว้นที่ให้แคนวาส
---
## แผงคุณสมบัติ
เมนู จัดเรียง &gt; คุณสมบัติ (Ctrl+Shift+P) แสดงหรือซ่อนแผงที่สองข้างแคนวาส แผงนี้แก้ไขการตั้งค่าของวิดเจ็ตที่เลือกได้โดยตรง การเปลี่ยนแต่ละครั้งจะปรากฏบนหน้าทันทีและนับเป็นหนึ่งขั้นตอน ซึ่งยกเลิกได้ด้วย Ctrl+Z</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>คัดลอกและวาง</translation>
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
        <translation>## การคัดลอกและวางวิดเจ็ต
- Ctrl+C คัดลอกวิดเจ็ตที่เลือก Ctrl+X ตัด และ Ctrl+V วาง เมนู จัดเรียง ก็มีรายการเดียวกัน
- วิดเจ็ตที่วางจะถูกเลือกไว้ พร้อมให้ย้าย
- ในเทมเพลตเดียวกัน สำเนาจะอยู่ทางขวาและด้านล่างของต้นฉบับ 20 พิกเซล ในเทมเพลตอื่นจะอยู่ที่ตำแหน่งเดียวกัน
- รูปภาพที่คัดลอกจะนำไฟล์รูปภาพไปด้วย
- การวางเป็นขั้นตอนเดียว ซึ่ง Ctrl+Z เลิกทำได้
---
## การวางจากโปรแกรมอื่น
- รูปภาพที่คัดลอกจากโปรแกรมอื่นจะกลายเป็นวิดเจ็ตรูปภาพที่กลางหน้า
- ไฟล์รูปภาพที่คัดลอกในตัวจัดการไฟล์ก็จะกลายเป็นวิดเจ็ตรูปภาพเช่นกัน
- ข้อความที่คัดลอกจะกลายเป็นวิดเจ็ตข้อความ
ถ้าไม่มีสิ่งที่ใช้ได้ในคลิปบอร์ด จะไม่มีอะไรเกิดขึ้น ถ้าการวางล้มเหลว จะมีข้อความบอกสาเหตุ</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>ไฟล์ PDF</translation>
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
        <translation>## ไฟล์ PDF
เอกสารสามารถเก็บเป็น PDF ได้ด้วย: หน้าเดียวกัน พร้อมข้อความที่เลือกได้และคมชัดทุกขนาด
---
## บันทึกเป็น PDF
1. ในหน้ากรอกข้อมูล คลิกไอคอนรูปตา (แสดงตัวอย่าง)
2. คลิก บันทึกเป็น PDF… ในแถบชื่อเรื่อง
3. เลือกโฟลเดอร์และชื่อไฟล์ แล้วคลิก บันทึก หากไม่ใส่ .pdf ระบบจะเติมให้
ข้อความ บันทึก PDF แล้ว จะปรากฏเมื่อเขียนไฟล์เสร็จ
---
## เก็บ PDF ของเอกสารที่ส่งทุกฉบับ
- เปิด เก็บ PDF ของเอกสารที่ส่งแต่ละฉบับไว้ด้วย ในเมนู (⋮) ที่มุมขวาบนของหน้าใดก็ได้ ตัวเลือกจะเปิดอยู่จนกว่าคุณจะปิด
- หลังจากนั้น เอกสารที่ส่งทุกฉบับจะถูกบันทึกเป็น PDF ด้วย ในโฟลเดอร์ pdf ของเอกสารที่เสร็จสมบูรณ์ (quillbox/completeforms/pdf ในโฟลเดอร์เอกสารของคุณ)
- หน้าต่างแชร์จะแสดงทั้งสองไฟล์ และมี แสดง PDF ในโฟลเดอร์ ให้ใช้
- ใน ดูเอกสารที่เสร็จสมบูรณ์ ปุ่ม เปิด PDF ในแถบชื่อเรื่องของเอกสารจะเปิด PDF ของเอกสารนั้น การเปลี่ยนชื่อหรือลบเอกสารจะเปลี่ยนชื่อหรือลบ PDF ด้วย
เอกสารที่ส่งขณะปิดตัวเลือกนี้จะไม่มี PDF</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>การพิมพ์</translation>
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
        <translation>## การพิมพ์
Quillbox พิมพ์หนึ่งหน้า โดยย่อขยายให้พอดีกับกระดาษและวางไว้กึ่งกลาง
- เอกสาร: ในหน้ากรอกข้อมูล คลิกไอคอนรูปตา (แสดงตัวอย่าง) แล้วคลิก พิมพ์…
- เอกสารที่ส่งแล้ว: ใน ดูเอกสารที่เสร็จสมบูรณ์ คลิก ดู แล้วคลิก พิมพ์…
- แบบฟอร์มเปล่า: ในตัวออกแบบ คลิกไอคอนรูปตา (แสดงตัวอย่าง) หรือคลิก แสดงตัวอย่าง ของเทมเพลตใน สร้างเอกสารใหม่ แล้วคลิก พิมพ์แบบฟอร์มเปล่า… ช่องกรอกข้อมูลจะว่างไว้เพื่อให้กรอกด้วยมือได้
---
## วิธีพิมพ์
1. คลิก พิมพ์… หรือ พิมพ์แบบฟอร์มเปล่า… ในแถบชื่อเรื่อง
2. เลือกเครื่องพิมพ์และการตั้งค่าในกล่องโต้ตอบการพิมพ์ แล้วคลิก พิมพ์
3. ข้อความจะแจ้งว่า ส่งไปยังเครื่องพิมพ์แล้ว หรือบอกสาเหตุที่พิมพ์ไม่สำเร็จ
ถ้ายังไม่ได้ตั้งค่าเครื่องพิมพ์ จะมีข้อความให้เพิ่มเครื่องพิมพ์ในการตั้งค่าระบบ</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>การกู้คืนเอกสารที่ยังไม่ได้บันทึก</translation>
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
        <translation>## การกู้คืนเอกสารที่ยังไม่ได้บันทึก
ขณะที่คุณกรอกเอกสาร Quillbox จะเก็บสำเนาไว้ครู่หนึ่งหลังการเปลี่ยนแปลงแต่ละครั้ง ได้แก่ ค่าที่พิมพ์ ลายเซ็นที่บันทึกแล้ว และสิ่งที่วาดในช่องลายเซ็น
- ถ้า Quillbox ปิดไปโดยไม่คาดคิด หรือหน้าต่างถูกปิดขณะเอกสารเปิดอยู่ การเริ่มครั้งถัดไปจะถามว่า กู้คืนเอกสารที่ยังไม่ได้บันทึกหรือไม่
- กู้คืน เปิดเอกสารในหน้ากรอกข้อมูลตามที่คุณทิ้งไว้
- ละทิ้ง ลบสำเนาอย่างถาวร
- การปิดคำถามจะเก็บสำเนาไว้ และจะถามอีกครั้งเมื่อเริ่มครั้งถัดไป
สำเนาจะถูกลบเมื่อคุณบันทึกเอกสารเป็นฉบับร่าง ส่งเอกสาร หรือออกจากหน้ากรอกข้อมูลเอง เทมเพลตไม่มีสำเนาแบบนี้ ให้บันทึกด้วยไอคอนรูปดิสก์</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>การใช้ quillbox-cli</translation>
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
        <translation>## บรรทัดคำสั่ง
quillbox-cli มาพร้อมกับ Quillbox และทำงานโดยไม่มีหน้าต่าง สำหรับสคริปต์และงานแบบกลุ่ม quillbox-cli --help แสดงรายการคำสั่ง และ quillbox-cli COMMAND --help อธิบายคำสั่งนั้น
---
## คำสั่ง
- init --documents DIR: สร้าง DIR/quillbox พร้อมโฟลเดอร์และเทมเพลตในตัว
- templates --documents DIR: ลบรูปภาพที่ไม่ได้ใช้ แล้วแสดงรายการเทมเพลตที่ใช้ได้
- render FILE --out OUT.png หรือ OUT.pdf: วาดเอกสาร (JSON ของเทมเพลตหรือฉบับร่าง) ตรงตามที่การส่งบันทึกไว้ ปรับได้ด้วย --documents, --draft, --locale, --signature ID=PNG และ --scale (เฉพาะ PNG)
- render-template FILE --out OUT.png หรือ OUT.pdf: วาดตัวอย่างของเทมเพลต
- export-template NAME --documents DIR --out ZIP และ import-template ZIP --documents DIR: ไฟล์ ZIP แบบเดียวกับ ส่งออกเทมเพลต และ นำเข้าเทมเพลต
- export-draft และ import-draft: แบบเดียวกันสำหรับเอกสารฉบับร่าง
- format FILE: แสดง JSON ของเทมเพลตหรือฉบับร่างในรูปแบบที่จัดระเบียบแล้ว
- text KEY --locale L และ currency TEXT --locale L: แสดงข้อความของหน้าจอหรือสัญลักษณ์สกุลเงิน
DIR คือโฟลเดอร์ที่มีโฟลเดอร์ quillbox ซึ่งโดยปกติคือโฟลเดอร์เอกสารของคุณ ข้อผิดพลาดจะเขียนไปยังเอาต์พุตข้อผิดพลาดมาตรฐาน และรหัสออกจะไม่ใช่ 0</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>การแชร์ระหว่างคอมพิวเตอร์</translation>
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
        <translation>## การแชร์โฟลเดอร์เอกสารระหว่างคอมพิวเตอร์
คอมพิวเตอร์หลายเครื่องทำงานกับเทมเพลตและเอกสารชุดเดียวกันได้ เมื่อ Syncthing หรือไดรฟ์คลาวด์ทำให้โฟลเดอร์หนึ่งเหมือนกันในทุกเครื่อง Quillbox ไม่ต้องใช้เซิร์ฟเวอร์สำหรับเรื่องนี้
---
## การตั้งค่า
1. แชร์โฟลเดอร์หนึ่งระหว่างคอมพิวเตอร์ด้วย Syncthing หรือไดรฟ์คลาวด์
2. บนคอมพิวเตอร์เครื่องแรก เลือก โฟลเดอร์เอกสาร… ในเมนู (⋮) ของหน้าหลัก เลือกโฟลเดอร์ที่แชร์ แล้วย้ายหรือคัดลอกเอกสารของคุณไปไว้ที่นั่น
3. บนคอมพิวเตอร์เครื่องอื่นแต่ละเครื่อง เลือก โฟลเดอร์เอกสาร… เลือกโฟลเดอร์เดียวกัน แล้วคลิก ใช้เอกสารเหล่านั้น
การตั้งค่าและสำเนากู้คืนของคุณจะอยู่บนคอมพิวเตอร์แต่ละเครื่อง
---
## หมายเลข
- กำหนดชุดเลขที่ของตนเองให้คอมพิวเตอร์แต่ละเครื่องด้วย ชุดเลขที่… ในเมนูเดียวกัน ค่าเริ่มต้นมาจากชื่อคอมพิวเตอร์ เช่น OFF หรือ VAN
- ใส่ {series} ในรูปแบบเลขที่ของเทมเพลต เช่น INV-{series}-{0000} คอมพิวเตอร์แต่ละเครื่องจะนับชุดของตัวเอง INV-OFF-0043 และ INV-VAN-0043 จึงไม่ชนกัน แม้ขณะออฟไลน์
- หากไม่มี {series} คอมพิวเตอร์สองเครื่องอาจออกหมายเลขเดียวกัน แล้ว ดูเอกสารที่เสร็จสมบูรณ์ จะทำเครื่องหมายเอกสารทั้งสองฉบับว่า มีเอกสารอื่นที่ใช้หมายเลขเดียวกัน
---
## ความขัดแย้ง
หากเทมเพลตหรือฉบับร่างถูกแก้ไขบนคอมพิวเตอร์สองเครื่องก่อนที่จะซิงค์กัน เครื่องมือซิงค์จะเก็บไว้ทั้งสองเวอร์ชัน การ์ดของรายการนั้นในรายการจะแสดง มีการแก้ไขบนคอมพิวเตอร์สองเครื่อง และจะไม่มีอะไรถูกลบจนกว่าคุณจะเลือก:
- เก็บอันนี้: เวอร์ชันที่แสดงอยู่จะคงไว้ และอีกเวอร์ชันจะถูกลบ
- เก็บอีกอัน: อีกเวอร์ชันจะเข้ามาแทนที่
- เก็บทั้งสองอัน: อีกเวอร์ชันจะกลายเป็นรายการแยกชื่อ NAME (2)
---
## การล้างไฟล์
Quillbox ไม่เคยลบสิ่งที่มาจากคอมพิวเตอร์เครื่องอื่น รายการเทมเพลตจะลบเฉพาะรูปภาพที่คอมพิวเตอร์เครื่องนี้บันทึกไว้เองและไม่มีเทมเพลตใดใช้ ไฟล์ของเครื่องมือซิงค์ (.stfolder, .syncthing.*.tmp และไฟล์ทำนองเดียวกัน) จะไม่ถูกแสดง นำเข้า หรือลบเลย</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>เริ่มต้นด้วยการใช้ เมนูเทมเพลต เพื่อสร้างเทมเพลตใหม่สำหรับธุรกิจของคุณโดยเฉพาะ หรือสร้างจากเทมเพลตตัวอย่างที่มีอยู่ใน แก้ไขเทมเพลต

หากต้องการปรับเทมเพลตตัวอย่าง ให้เปิดขึ้นมา แก้ไขตามต้องการ แล้วบันทึกเป็นชื่อใหม่: เทมเพลตตัวอย่างเองไม่สามารถเขียนทับหรือลบได้

เมื่อเทมเพลตพร้อมแล้ว ให้เปิด เมนูเอกสาร แล้วเลือก สร้างเอกสารใหม่ เพื่อกรอก ลงลายเซ็น และส่ง เอกสารที่ยังไม่เสร็จสามารถบันทึกเป็นฉบับร่างและทำต่อได้ใน แก้ไขเอกสารฉบับร่าง ส่วนเอกสารที่ส่งแล้วจะเก็บไว้ใน ดูเอกสารที่เสร็จสมบูรณ์

ปุ่มเมนู (⋮) ที่มุมขวาบนของทุกหน้าช่วยให้คุณเปลี่ยนภาษา เปิดวิธีใช้ หรือส่งข้อเสนอแนะถึงเรา</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>เคล็ดลับ:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>ไม่สามารถอ่านรูปภาพได้</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>รูปภาพ</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>ไม่สามารถวาดรูปภาพเหล่านี้ได้ เอกสารจะถูกบันทึกโดยไม่มีรูปภาพเหล่านี้:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>ส่งโดยไม่มีรูปภาพบางรูปหรือไม่</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>นำเข้าเอกสารฉบับร่าง</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>นำเข้าเทมเพลต</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>ขนาดตัวอักษรข้อมูลที่กรอก</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>แทรกบรรทัดใหม่</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>ใส่ได้เฉพาะตัวเลข การขึ้นบรรทัดใหม่ และจุดทศนิยม (. หรือ ,) หนึ่งตัวต่อบรรทัด</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>ช่องกรอกข้อมูลและลายเซ็น</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>การจัดแนวข้อมูลที่กรอก</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>สีข้อมูลที่กรอก</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>รูปแบบข้อมูลที่กรอก</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>ช่องกรอกข้อมูล</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>ป้ายกำกับ</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>การจัดแนวป้ายกำกับ</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>ขนาดตัวอักษรป้ายกำกับ</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>ป้ายกำกับ (แสดงบนฟอร์ม)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>สีข้อความป้ายกำกับ</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>รูปแบบข้อความป้ายกำกับ</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>แนวนอน</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>ภาษา / ภูมิภาค</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>ออก</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>ภาษา / ภูมิภาค</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>เลือกภาษา / ภูมิภาค</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>ล็อกแล้ว</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>เมนู</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>เลื่อนไปข้างหลัง</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>เลื่อนไปข้างหน้า</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>ชื่อต้องไม่มีอักขระควบคุม</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>ชื่อต้องไม่มีอักขระที่เปลี่ยนทิศทางของข้อความ</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>ชื่อต้องไม่เป็น "." หรือ ".."</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>ชื่อว่างเปล่า</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>ชื่อต้องไม่มีอักขระเหล่านี้: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>ชื่อ "%1" ถูกสงวนไว้โดย Windows</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>ตั้งชื่อเอกสารนี้</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>ชื่อยาวเกินไป</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>ชื่อต้องไม่ลงท้ายด้วยจุดหรือช่องว่าง</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ไม่มีเอกสารที่เสร็จสมบูรณ์</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>ค้นหาชื่อและค่า</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>เทมเพลตทั้งหมด</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>แสดงเอกสารของเทมเพลตเดียว</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>ไม่มีเอกสารที่เสร็จสมบูรณ์ที่ตรงกัน</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>ส่งแล้ว: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ไม่มีเอกสารฉบับร่าง</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ไม่มีเอกสารฉบับร่างให้ส่งออก</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>ไม่สามารถเปิดโปรแกรมอีเมลได้</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>โฟลเดอร์เอกสาร…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>ชุดเลขที่…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>ชุดของคอมพิวเตอร์เครื่องนี้ ในเลขที่ที่มี {series} (เช่น INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>ชุดประกอบด้วยตัวอักษร A–Z หรือตัวเลข 1 ถึง 8 ตัว</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>มีการแก้ไขบนคอมพิวเตอร์สองเครื่อง</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>เก็บอันนี้</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>เก็บอีกอัน</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>เก็บทั้งสองอัน</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>ย้าย</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>คัดลอก</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>ใช้เอกสารเหล่านั้น</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>ส่งอีเมลถึงลูกค้า…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>เปิดข้อความใหม่พร้อม PDF ในโปรแกรมอีเมลของคุณแล้ว</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>แนบ PDF กับข้อความด้วยตนเอง: ไฟล์อยู่ในโฟลเดอร์นี้</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(ไม่มี)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>เทมเพลตนี้ไม่มีช่องกรอกข้อมูลหรือลายเซ็น</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>ไม่มีโปรแกรมที่เปิดไฟล์นี้ได้</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>ไม่มี</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>ไม่พบลายเซ็น</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ไม่มีเทมเพลต</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ไม่มีเทมเพลตให้ส่งออก</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>ยังไม่มีเทมเพลต</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>ตัวเลข</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>ตกลง</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>ความทึบ</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>เปิด</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>สร้างเอกสารใหม่แบบนี้…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>กรอก</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>ระบบจะเปิด https://quillbox.example.com/feedback ในเบราว์เซอร์ของคุณ</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>เปิดหน้าข้อเสนอแนะหรือไม่</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>จัดลำดับช่องกรอกข้อมูล</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>สีปากกา</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>แนวตั้ง</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>ตัวอย่าง: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>ลำดับความสำคัญ (0-9 ค่าสูงอยู่ด้านบน)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>รีเฟรช</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>ทำซ้ำ</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>ปรับขนาดวิดเจ็ต</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>บันทึกเป็น PDF…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>บันทึก PDF แล้ว</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>บันทึก</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>บันทึกแล้ว: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>บันทึกเอกสารฉบับร่าง</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>บันทึกฟอร์ม</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>บันทึก/ล็อก</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>โปรดบันทึก/ล็อกลายเซ็นก่อนส่ง</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>บันทึกลายเซ็น</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>ค้นหา</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>เลือก</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>เลือกขนาดฟอร์ม</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>เลือกวิดเจ็ต / การทำงาน</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>แชร์</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>ลายเซ็นต้องไม่ว่างเปล่า โปรดลงลายเซ็นและบันทึก/ล็อกก่อนส่ง</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>เมื่อเซ็นแล้ว โปรดบันทึก/ล็อกลายเซ็นเพื่อป้องกันการแก้ไขเอกสารเพิ่มเติม</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>บันทึก/ล็อกลายเซ็นแล้ว</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>ล้างลายเซ็นแล้ว</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>บันทึกลายเซ็นแล้ว</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>ลายเซ็น</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>เรียงลำดับ</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>ตามตัวอักษร (A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>ตามเวลา (ใหม่สุดก่อน)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>ตามเวลา (เก่าสุดก่อน)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>ตามตัวอักษร (Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>จัตุรัสใหญ่</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>จัตุรัสเล็ก</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>ส่ง</translation>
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
        <translation>• หมุนล้อเมาส์ (Windows) หรือหุบนิ้ว/ถ่างนิ้ว (โทรศัพท์) เพื่อซูมเข้า/ออก ปุ่มซูมตรงที่ไม้บรรทัดมาบรรจบกันมี พอดีหน้า, 50 %, 100 % และ 200 %
• กด Space ค้างไว้แล้วลาก ลากด้วยปุ่มกลางของเมาส์ หรือใช้แถบเลื่อน เพื่อเลื่อนไปรอบๆ การลากวิดเจ็ตไปที่ขอบของมุมมองจะเลื่อนมุมมอง
• คลิกวิดเจ็ตเพื่อเลือก Shift+คลิก หรือ Ctrl+คลิก เพิ่มหรือนำออกทีละตัว ลากบนส่วนว่างของหน้าหรือพื้นที่สีเทารอบหน้าเพื่อวาดกรอบที่เลือกวิดเจ็ตทุกตัวที่แตะ คลิกส่วนว่างของหน้าเพื่อยกเลิกการเลือก
• ลากภายในวิดเจ็ตเพื่อย้าย (สิ่งที่เลือกจะย้ายไปด้วยกัน) วิดเจ็ตจะยึดกับหน้าและวิดเจ็ตอื่น กด Alt ค้างไว้เพื่อวางอย่างอิสระ
• กดใกล้ขอบหรือมุมของวิดเจ็ตแล้วลากเพื่อปรับขนาด (กรอบเส้นทึบสีน้ำเงิน)
• ดับเบิลคลิกวิดเจ็ตเพื่อเปิดเมนูวิดเจ็ต: แก้ไขวิดเจ็ต, แก้ไขเนื้อหา, ทำสำเนาวิดเจ็ต และ ลบวิดเจ็ต
• เพิ่มวิดเจ็ต (+) ที่มุมขวาล่าง: เพิ่มวิดเจ็ตข้อความ รูปภาพ ช่องกรอกข้อมูล หรือลายเซ็น
• แถบชื่อเรื่อง: ไอคอนรูปตาแสดงตัวอย่างเทมเพลต ⊞ เปิดเมนู จัดเรียง (จัดแนว กระจาย ขนาดเท่ากัน คัดลอกและวาง ยึดกับเส้นนำ ตำแหน่งและขนาด) ไอคอนรูปดิสก์บันทึกเทมเพลต
• เมนู (⋮) ที่มุมขวาบน: เลิกทำ, ทำซ้ำ, จัดลำดับช่องกรอกข้อมูล, การควบคุม (รายการนี้), ภาษา / ภูมิภาค, เก็บ PDF ของเอกสารที่ส่งแต่ละฉบับไว้ด้วย, วิธีใช้ และ ข้อเสนอแนะ
• แป้นพิมพ์: Ctrl+S บันทึก; Ctrl+Z / Ctrl+Shift+Z เลิกทำ / ทำซ้ำ; Ctrl+A เลือกทั้งหมด; Ctrl+C / Ctrl+X / Ctrl+V คัดลอก ตัด และวาง; ปุ่มลูกศรเลื่อนสิ่งที่เลือก (กด Shift ค้างเพื่อเลื่อนทีละ 10), Ctrl+D ทำสำเนา, Delete ลบ, Enter แก้ไขเนื้อหา และ Esc ยกเลิกการเลือก; Ctrl+0 แสดงทั้งหน้า, Ctrl+1 ขนาดจริง, Ctrl++ / Ctrl+- ซูมเข้า / ซูมออก
• จัดเรียง (⊞): Alt+Shift+ปุ่มลูกศร จัดขอบของวิดเจ็ตที่เลือกให้ตรงกัน, Alt+Shift+H / Alt+Shift+V จัดกึ่งกลาง; Ctrl+Shift+] / Ctrl+Shift+[ นำไปด้านหน้าสุด / ส่งไปด้านหลังสุด, Ctrl+] / Ctrl+[ เลื่อนไปข้างหน้า / ข้างหลังหนึ่งขั้น</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>การควบคุมของตัวแก้ไขเทมเพลต:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>เมนูเทมเพลต</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>เทมเพลต</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>สีข้อความ</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>รูปแบบข้อความ</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>ข้อความ</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>เวลา</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>เลิกทำ</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>ใช้</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>ยาวเกินกว่าช่องบนหน้า: ส่วนท้ายจะถูกตัดออก</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>ดู</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>ดูเอกสารที่เสร็จสมบูรณ์</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>เมนูวิดเจ็ต</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>ความกว้าง</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>กู้คืนเอกสารที่ยังไม่ได้บันทึกหรือไม่</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>กู้คืนฟอร์มที่ยังไม่ได้บันทึกหรือไม่</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>Quillbox ปิดลงระหว่างที่กำลังกรอกเอกสาร &quot;%1&quot; ต้องการกู้คืนให้เหมือนตอนที่คุณออกไป หรือละทิ้งเอกสารนี้</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>Quillbox ปิดลงระหว่างที่กำลังแก้ไขฟอร์ม &quot;%1&quot; ต้องการกู้คืนให้เหมือนตอนที่คุณออกไป หรือละทิ้งฟอร์มนี้</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>กู้คืน</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>ละทิ้ง</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>เก็บ PDF ของเอกสารที่ส่งแต่ละฉบับไว้ด้วย</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>พิมพ์…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>พิมพ์แบบฟอร์มเปล่า…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>เปิด PDF</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>แสดง PDF ในโฟลเดอร์</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>ยังไม่ได้ตั้งค่าเครื่องพิมพ์ เพิ่มเครื่องพิมพ์ในการตั้งค่าระบบ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>ส่งไปยังเครื่องพิมพ์แล้ว</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>พิมพ์ไม่สำเร็จ: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>นำเทมเพลตและเอกสารของคุณไปที่ %1 หรือไม่ ย้ายไปที่นั่น หรือคัดลอกและเก็บไว้ที่นี่ด้วย</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 มีเอกสาร Quillbox อยู่แล้ว อาจเป็นของคอมพิวเตอร์เครื่องอื่น ใช้เอกสารเหล่านั้นหรือไม่ เอกสารของคุณที่นี่จะยังอยู่ที่เดิม</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>ตอนนี้ Quillbox เก็บเอกสารไว้ที่ %1</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>คัดลอกเอกสารแล้ว แต่ไม่สามารถลบบางไฟล์ในโฟลเดอร์เดิม %1 ได้</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>ไม่พบโฟลเดอร์เอกสาร %1 Quillbox จะใช้โฟลเดอร์เริ่มต้นจนกว่าโฟลเดอร์นั้นจะกลับมาหรือเลือกโฟลเดอร์อื่น (เมนู ⋮)</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>ตอนนี้อีกเวอร์ชันคือ “%1”</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>ดิสก์เต็ม: ไม่สามารถเขียน %1 ได้</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>ไม่สามารถกู้คืนเอกสารที่ยังไม่ได้บันทึก &quot;%1&quot; จึงละทิ้งไปแล้ว เนื่องจากภาพลายเซ็นมีขนาดใหญ่เกินกว่าที่เอกสารรองรับได้</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>มีเอกสารอื่นที่ใช้หมายเลขเดียวกัน</translation>
    </message>
</context>
</TS>
