<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>添加图片</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>添加控件</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>居中</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>左对齐</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>右对齐</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>左对齐</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>水平居中</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>右对齐</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>顶端对齐</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>垂直居中</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>底端对齐</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>排列</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>复制</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>剪切</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>粘贴</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>粘贴失败</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>水平分布</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>垂直分布</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>相同宽度</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>相同高度</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>叠放次序</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>置于顶层</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>上移一层</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>下移一层</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>置于底层</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>全选</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>对齐到参考线</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>属性</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>选择一个控件即可在此编辑其属性。</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>选择…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>输入框名称</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>位置和大小</translation>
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
        <translation>适合页面</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>缩放</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>已选择 %1 个控件</translation>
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
        <translation>返回</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>背景颜色</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>边框颜色</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>边框宽度</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>取消</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>“%1”是内置范例模板。请以其他名称保存您的更改。</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>无法覆盖范例模板</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>更换图片</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>选择模板</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>清除</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>清空表单</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>清除签名</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>关闭</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>已完成单据</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>内容</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>操作说明</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>如有需要，可随时通过右上角的菜单查看模板编辑器操作说明</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>已复制到剪贴板。</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>复制图片</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>无法打开文档页面。</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>无法打开反馈页面。</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>新建单据</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>创建模板</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>货币</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>当前图片：</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>当前：%1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>自定义</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>自定义默认文本</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>日期</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>默认值</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>删除</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>这将永久删除“%1”。此操作无法撤销。</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>删除已完成单据？</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>这将删除单据草稿“%1”及其所有文件。此操作无法撤销。</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>删除单据草稿</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>这将删除模板“%1”及其所有文件。此操作无法撤销。</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>删除模板</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>删除控件</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>这将删除所选控件。此操作无法撤销。</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>这将删除所选控件。您可以按 Ctrl+Z 撤销。</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>放弃更改？</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>所有未保存的输入内容和签名都将丢失。</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>所有未保存的工作都将丢失。已载入临时文件夹但未保存的图片将被删除。</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>单据名称</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>单据</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>单据菜单</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>不再显示</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>单据草稿</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>单据草稿“%1”是指向另一个文件夹的链接。草稿绝不会通过链接保存：请另选一个名称。</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>草稿名称</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>草稿已保存。</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>复制控件</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>编辑内容</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>编辑单据草稿</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>编辑表单</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>编辑图片控件</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>编辑输入框控件</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>编辑签名控件</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>编辑模板</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>编辑文本控件</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>编辑控件</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>退出帮助</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>导出</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>导出单据草稿</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>导出单据草稿</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>导出模板</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>导出模板</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>反馈</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>文件名</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>无法显示文件夹。</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>字号</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>表单已清除。</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>计算</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>公式</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>插入输入框</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>公式有效。</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>编号</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>格式,例如 INV-{0000}</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>下一个编号</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>请在花括号中用 0 表示编号，1 到 12 个：INV-{0000}。</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>必填</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>公式为空。</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>公式过长或嵌套过深。</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>数字过大或小数位过多。</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>公式使用了自身的结果。</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>除数为零。</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round() 需要整数位数。</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>公式在第 %1 个字符处无法读取。</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>未知函数“%1”。</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>“%1”的值个数不正确。</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>没有名为“%1”的输入框。</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>有多个输入框名为“%1”。</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>“%1”不是数字。</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>“%1”没有值。</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>提交前请更正计算输入框:%1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>提交前请填写必填输入框:%1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>要用那张单据再填写 %1 项吗？</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1（下一个）</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>表单预览</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>表单已保存。</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>表单模板</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>常规</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>知道了</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>高度</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>帮助</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>提示：您可以通过顶部菜单栏直接打开特定页面。</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>此处</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>如需更详细的帮助，请点击</translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation>访问我们网站上的文档页面。请注意，此链接将打开外部网站。</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>帮助索引</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>帮助与文档</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>输入关键词搜索帮助主题…</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>搜索帮助</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>使用单据</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>文档</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>导入与导出</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>平台：Windows、Android 和 iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>创建与编辑模板</translation>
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
        <translation>## 导出单据草稿
- 单据草稿的导出方式与模板相同
1. 打开“单据菜单”&gt;“导出单据草稿”。
2. 在要导出的草稿卡片上点击“导出”。
3. 在保存对话框中选择文件夹和文件名，然后点击“保存”。
ZIP 文件包含草稿中已填写的值及其显示的图片。草稿从不包含签名，因此签名不会被导出。
- 点击“刷新”可列出在打开此页面之后保存的草稿
---
## 导入单据草稿
1. 打开“单据菜单”&gt;“导入单据草稿”。
2. 在打开对话框中选择 ZIP 文件。
随后，该草稿会以原名称出现在“编辑单据草稿”中。如果已存在同名草稿，导入内容将合并到该草稿中：同名文件会被替换。
- 打开导入的草稿，检查各项值，然后签名并提交</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>在设备之间转移未完成的工作。</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>导出和导入单据草稿</translation>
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
        <translation>## 复制和删除控件
复制和删除控件的选项位于控件菜单中：在控件内部右键点击。对于所选控件，Ctrl+D 复制，Delete 不经询问直接删除。
---
## 复制控件
- 在原控件稍靠右下方的位置添加一个副本
- 副本保留原控件的内容、样式和优先级
- 复制的图片控件会拥有一份独立的图片文件副本
- 复制的输入框或签名会添加到填写顺序的末尾
---
## 删除控件
1. 右键单击控件，然后选择“删除控件”。
2. 在确认提示中点击“删除控件”进行确认，或点击“取消”保留该控件。
Ctrl+Z（撤销）可找回已删除的控件。不保存就离开设计器也会放弃上次保存以来的所有更改。</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>复制和删除控件</translation>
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
        <translation>## 编辑控件
要打开控件菜单，请在控件内部双击或双击点按，或右键点击控件。按 Enter 或 F2 会直接打开所选控件的“编辑内容”。
随后“控件菜单”会提供以下选项：
- 编辑控件：边框宽度、边框颜色、背景颜色、优先级和“调整控件大小”
- 编辑内容：对应控件类型的编辑器
- 复制控件和删除控件
---
## 编辑内容
- 文本：文字内容、对齐方式、粗体、斜体、下划线、字号和文字颜色
- 图片：通过“添加图片”或“更换图片”选择图片文件，以及设置不透明度
- 输入框：显示在表单上的标签及其样式、键盘、默认值、货币，以及输入内容的样式
- 签名：标签和笔迹颜色
点击“保存”保留更改，或点击“取消”使控件保持原样。
---
## 输入框设置
- 键盘：“常规”接受任意文本；“数字”仅接受数字、每行最多一个小数点以及换行
- 默认值：“无”、“日期”（今天的日期）、“时间”（当前时间）或“自定义”（您指定的文本），在开始填写单据时自动填入
- 货币：“无”、您的语言/地区对应的货币，或固定的货币符号，显示在已完成单据中数值的前面
- 默认值为“日期”或“时间”的输入框不显示货币
- 计算：输入框显示其公式由其他输入框算出的结果，不能直接输入
- 编号：每张单据按 INV-{0000} 这样的格式获得下一个编号，花括号中的零表示编号的位数；“下一个编号”是下一张单据将获得的编号
- 必填：输入框为空时单据无法提交；该输入框标有 *</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>编辑控件</translation>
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
        <translation>## 导出模板
- 模板以 ZIP 文件的形式导出
- ZIP 文件包含模板定义（一个 JSON 文件）及其使用的图片
## 如何导出
1. 打开“模板菜单”&gt;“导出模板”。
2. 在要导出的模板卡片上点击“导出”。
3. 在保存对话框中选择文件夹和文件名，然后点击“保存”。
窗口底部会显示一条消息，说明文件的保存位置。文件名始终以 .zip 结尾：如果省略扩展名，系统会自动添加。
---
## 传递文件
- 将 ZIP 文件作为电子邮件附件发送，或复制到共享文件夹、云存储或 U 盘
- 直接发送即可，无需解压
- ZIP 文件的名称无关紧要：模板导入后会保留自己的名称
- 接收方通过“模板菜单”&gt;“导入模板”进行导入</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>导出模板</translation>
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
        <translation>## 填写输入框
- 使用单据时会显示输入框
- 文本输入框和数字输入框都支持多行
- 日期和时间输入框只包含一个值
---
## 填写页面
每个输入框和每个签名都有各自的卡片，按模板中设置的顺序排列。点击输入框即可输入；输入的内容会立即保留。
- 数字输入框每行只接受数字和最多一个小数点
- 日期和时间输入框：点击输入框即可选择日期或时间
- 部分输入框会自动填入今天的日期、当前时间或默认文本
- 输入时不显示货币符号；货币符号会显示在预览和已提交的单据上
- 计算输入框显示计算结果，不能直接输入，并随您在其他输入框中输入的内容更新
- 编号输入框显示单据将获得的编号，例如 INV-0043（下一个）；只有提交单据时才会占用该编号
- 必填输入框标有 *；“提交”会列出仍为空的输入框
- 输入时，输入框下方会列出以前在此模板单据的同一输入框中输入过的值；选择其中一个后，“填写”可以用那张单据中与之相配的值填写其他输入框
- 签名一经保存，输入框即被锁定；清除签名后才能再次修改
---
## 按钮
- 眼睛图标（预览）：查看单据提交后的样子；可在其中使用“另存为 PDF…”和“打印…”
- 磁盘图标：将单据保存为草稿，以便稍后完成
- 清空表单：重置所有输入框并清除所有签名，不会询问确认
- 提交：完成单据
卡片下方显示哪些按钮取决于模板。
草稿或已完成的单据提供“以此新建单据…”：用同一模板和以前的值新建一张单据；编号、日期、时间和签名重新开始。</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>填写输入框</translation>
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
        <translation>## 导入模板
- 导入由 Quillbox 创建的 ZIP 文件
1. 打开“模板菜单”&gt;“导入模板”。
2. 在打开对话框中选择 ZIP 文件。
3. 窗口底部会显示一条消息，告诉您模板导入后使用的名称。
随后，该模板会出现在“编辑模板”中，并可通过“新建单据”使用。
---
## 须知
- 无论 ZIP 文件本身叫什么名字，模板都以其中的 JSON 文件命名
- 名称会经过整理：去除多余的空格和末尾的副本编号（如 (2)），因此 Invoice (2) 会以 Invoice 的名称导入
- 如果已存在同名模板，导入内容会直接合并到该模板中，不会询问：同名文件会被替换，其他文件保留不变
- 大于 50 MB、包含过多或过大的文件，或其中的文件会被解压到模板文件夹之外的 ZIP 文件将被拒绝，且不会写入任何文件</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>导入模板</translation>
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
        <translation>## 使用多行输入框
- 每个文本输入框都支持多行，便于输入较长的内容
- 数字输入框也支持多行，每行一个数字
---
## 文本输入框
- 按 Enter 键换行
- 输入框最多可扩展到十行，超出后可滚动查看
## 数字输入框
- 按 Enter 键，或点击“插入新行”按钮（输入框下方的回车箭头）换行
- 使用“插入新行”按钮最多可添加到共十行
- 每行只接受数字和最多一个小数点，因此可以逐行列出多个数量或价格
在已完成的单据上，各行会按您输入的样子显示；如果输入框显示货币，货币符号会放在每个有值的行前面。</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>使用多行输入框</translation>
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
        <translation>## 浏览模板画布
- 移动：按住空格键拖动、用鼠标中键在任意位置拖动，或使用滚动条
- 放大 / 缩小：在画布上滚动鼠标滚轮，或按 Ctrl++ / Ctrl+-
- 标尺交汇处的缩放按钮显示当前缩放比例，并提供“适合页面”、50 %、100 % 和 200 %；Ctrl+0 适合页面，Ctrl+1 显示实际大小
- 在页面空白处或页面周围的灰色区域拖动会画出选择框（请参阅“选择控件”）；拖动控件会移动该控件，停在视图边缘时视图会随之滚动
- 顶部和侧边的标尺以页面像素为单位，并标出指针所在位置
---
## 网格
- 浅色网格每隔 40 像素有一条线，帮助您对齐控件
- 两条红线在页面中心相交
- 网格和红线不会出现在预览或单据上；控件会吸附到页面和其他控件，而不是网格（请参阅“参考线与吸附”）
---
## 标题栏
- 眼睛图标（预览）：以示例值显示模板的最终效果
- ⊞（排列）：“排列”菜单，请参阅““排列”菜单”
- 磁盘图标（保存）：以指定名称保存模板
- 菜单按钮（⋮）：撤销、重做、填写顺序、操作说明、语言/地区、同时为每张提交的单据保留一份 PDF、帮助和反馈
- 通过“操作说明”可随时再次查看编辑器操作列表</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>浏览画布</translation>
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
        <translation>## 调整填写顺序
填写单据时，输入框按照每个输入框控件的顺序值显示。
签名共用同一顺序，因此输入框和签名会排成一个序列。新添加的输入框和签名会排在末尾。
---
## 更改顺序
1. 在模板编辑器中，打开右上角的菜单（⋮），然后选择“填写顺序”。
2. 按住某一行右侧的拖动手柄，将该行拖到列表中的新位置。
3. 点击“保存”保留新顺序，或点击“取消”保留原顺序。
4. 点击磁盘图标保存模板，新顺序才会随模板一起保存。
- 每行显示输入框的标签（或其名称）或签名的标签
- 顺序只决定填写页面上的先后次序，不会移动页面上的任何内容</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>设置填写顺序，使填写单据时各字段按清晰的次序出现。</translation>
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
- 最适合：

  - 在大屏幕上设计和编辑模板
  - 用鼠标精确放置控件并输入精确尺寸
  - 预览、导出和保留模板副本
---
## Android 和 iOS
- 最适合：

  - 在现场填写单据
  - 用手指或触控笔签名
  - 立即提交和分享已完成的单据
---
## 推荐工作流程
1. 在 Windows 上设计模板。
2. 将每个模板导出为 ZIP 文件（“模板菜单”&gt;“导出模板”）。
3. 将 ZIP 文件传到手机或平板电脑上（例如通过电子邮件或云存储），然后在该设备上导入（“模板菜单”&gt;“导入模板”）。
4. 在手机或平板电脑上填写、签署并提交单据。
未完成的单据也可以用同样的方式传递：使用“单据菜单”中的“导出单据草稿”和“导入单据草稿”。</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>推荐工作流程</translation>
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
        <translation>## 保存/锁定签名
- 签名后请保存签名
- 点击签名框下方的“保存/锁定”
- 只有已保存的签名才会出现在预览和已提交的单据上：保存后再添加的笔画，需要再次点击“保存/锁定”才会生效
---
## 锁定的作用
- 只要保存了一个签名，单据的所有输入框就会被锁定，签名后数值便无法再更改
- 每张签名卡片上都会显示红色的“已锁定”
- 签名框仍可使用：您仍然可以清除签名框并重新签名
---
## 解锁
- 点击卡片上的“清除”会删除该签名；当没有任何已保存的签名时，输入框即会解锁
- “清除签名”和“清空表单”会删除所有签名并解锁输入框
点击“提交”时会先检查签名，如有签名尚未签署或保存，会提示您。</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>保存/锁定签名</translation>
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
        <translation>## 签名
- 签名必须保存并锁定
- 锁定可防止意外修改
- 每个签名都是必需的：只要有任何签名为空或未保存，就无法提交单据
---
## 签名方法
1. 在签名框中签名：按住鼠标左键书写，或使用手写笔。
2. 点击签名框下方的“保存/锁定”。
3. 随后会显示一条简短消息进行确认，签名卡片上会显示红色的“已锁定”。
- “清除”会清空一个签名框，以便重新签名
- “清除签名”（如果模板提供此按钮）会清空所有签名框
- 必须签署模板中的每个签名框，才能提交单据
- 草稿不保存签名：重新打开草稿后需再次签名</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>签名</translation>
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
        <translation>## 提交和分享
提交时：
1. 如果单据包含签名，会先检查签名：每个签名都必须已签署并保存。
2. 系统会要求您为单据命名，并建议一个类似 docket_ 加数字的名称。
3. 单据会转换为 PNG 图片，与预览中显示的完全一致。
4. 图片保存在“已完成单据”中；开启“同时为每张提交的单据保留一份 PDF”时，旁边还会保存一份 PDF。如果名称已被使用，覆盖前会先询问你。
5. 随后会打开 Windows 共享窗口，方便您发送图片；即使关闭该窗口，单据也照样会保存。
6. 返回主页。
名称中文件名不允许使用的字符（如 / \ : * ? &quot; &lt; &gt; |）会被替换为 _。
---
## 已完成单据
打开“单据菜单”&gt;“查看已完成单据”，即可查看所有已提交的单据及其保存日期和时间。
- 查看：以完整大小查看图片；用鼠标滚轮缩放，拖动可四处移动；“打印…”打印图片，保留了 PDF 时“打开 PDF”可打开它
- 分享：再次发送图片（及其 PDF）
- 重命名：为图片（及其 PDF）取新名称
- 删除：永久删除图片（及其 PDF）
- 排序：最新、最早、A-Z 或 Z-A；“刷新”会重新读取列表
- 列表按最新在前排列，每张单据带有小图、所用模板和编号；“所有模板”可缩小为单个模板，搜索框可查找名称和输入的内容，不区分大小写和重音符号
已完成的单据无法编辑。如果您保存过它的草稿，该草稿会保留，因此可以重新打开草稿并提交更正后的单据。
每张单据都会连同一份小记录一起保存：其模板、提交时间、编号和输入的内容。</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>提交和分享单据</translation>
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
        <translation>## 什么是模板？
模板定义了单据的结构和布局。
模板是一个固定尺寸的页面，您可以在上面放置文本、图片、输入框和签名框。模板本身不包含任何填写的值：它是一张可以反复使用的空白表单。
- 通过“模板菜单”&gt;“创建模板”创建模板
- 通过“模板菜单”&gt;“编辑模板”修改模板
- 内置范例模板（名称以 z 开头，例如 zInvoice）可以直接使用，也可以修改后以新名称保存
---
## 什么是单据？
单据就是填写好的模板：其输入框包含您填写的值，签名框包含已保存的签名。
- 通过“单据菜单”&gt;“新建单据”并选择一个模板，即可开始填写单据
- 将单据保存为草稿，以便稍后完成（“单据菜单”&gt;“编辑单据草稿”）
- 提交单据，将其作为完成的图片保存，可在“单据菜单”&gt;“查看已完成单据”中找到
填写单据绝不会更改其模板，因此一个模板可以生成任意数量的单据。</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>了解模板（结构）与已提交单据（完成的记录）之间的区别。</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>什么是模板和单据？</translation>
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
        <translation>## 生命周期概览
1. 创建或编辑模板（布局 + 静态内容）。
2. 点击磁盘图标，以指定名称保存模板。
3. 基于模板开始填写单据：“单据菜单”&gt;“新建单据”，然后点击“使用”。
4. 填写输入框并签名。
5. 可选：将单据保存为草稿，稍后从“编辑单据草稿”继续。
6. 提交：为单据命名，将其保存为 PNG 图片，并提供分享选项。
---
## 注意事项
- 单据是一份副本：之后修改模板，不会影响已开始填写的单据
- 草稿会保留已填写的值和图片，但不保留签名：重新打开草稿后需再次签名
- 签名一经保存，输入框即被锁定，直到清除签名为止
- 必须签署每个签名框，才能提交单据
- 已提交的单据是一张完成的图片：可以查看、分享、重命名或删除，但不能编辑
- 提交不会删除其来源草稿</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>生命周期速览：模板 -&gt; 草稿（可选）-&gt; 已提交单据。</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>模板如何变成已提交的单据</translation>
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
        <translation>## 选择和更改模板尺寸
创建新模板时，可以选择：
- 纵向
- 横向
- 正方形
---
## 尺寸
宽 x 高，单位为像素：
  - 纵向：640 x 1180
  - 横向：1180 x 640
  - 小正方形：640 x 640
  - 大正方形：1180 x 1180
点击“模板菜单”&gt;“创建模板”时，会打开“选择表单尺寸”对话框。点击一个尺寸，然后点击“选择”。如果点击“取消”，模板将使用纵向。

之后无法在模板编辑器中更改尺寸。如需使用其他尺寸，请新建模板并选择该尺寸。
- 现有模板始终以其自身的尺寸打开
- 点击眼睛图标（预览）可查看整个页面的最终效果</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>模板尺寸和方向</translation>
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
        <translation>## 放置控件
- 在画布上拖动控件；多个选中的控件会一起移动
- 在控件内部远离边缘处按住并拖动，即可将其移到新位置；在边缘附近按住则会调整其大小
- 控件会停在页面边缘，绝不会移出页面
- 拖动时，控件会吸附到页面和其他控件；按住 Alt 可自由放置（请参阅“参考线与吸附”）
---
## 优先级
当控件重叠时，由优先级决定哪个控件位于上层。
- 优先级范围为 0 到 9：数值越大越靠上层
- 新控件的初始优先级为 4
- 两个优先级相同的控件，后添加的位于上层
更改优先级的方法：
1. 右键单击控件，然后选择“编辑控件”。
2. 在“优先级”下，点击向上箭头（上移一层）或向下箭头（下移一层）。
3. 点击“保存”。
- 画布旁的“位置和大小”面板也可以设置所选控件的优先级</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>控件位置和优先级</translation>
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
        <translation>## 调整控件大小
可以通过两种方式调整控件大小：
1. 用鼠标拖动边缘或角。
2. 输入精确的宽度和高度（“调整控件大小”或“位置和大小”面板）。
---
## 拖动边缘
- 在控件边缘附近按住并拖动；在角附近拖动可同时更改宽度和高度
- 对侧边缘保持不动
- 控件不能小于 40 x 40 像素，也不能拖出页面边缘
- 拖动的边缘会吸附到页面和其他控件；按住 Alt 可自由调整大小
- 在边缘附近按下会使控件进入调整大小模式，以蓝色实线框表示；点击控件内部或页面空白处即可结束
- 选中多个控件时，拖动其中一个会移动全部：要调整大小，请先只点击该控件
---
## 输入精确尺寸
1. 右键单击控件，然后选择“编辑控件”。
2. 点击“调整控件大小”。
3. 以像素为单位输入宽度和高度；画布会随输入实时更新。
4. 点击“确定”。
- 可接受从 0 到页面尺寸之间的任意大小；控件的中心位置保持不变
- 尺寸会随输入即时改变，因此“取消”只会关闭对话框
- 可将对话框拖到一旁，以便在输入时查看控件
- 点击“调整控件大小”时，在“编辑控件”中所做的其他更改不会保留：请先保存这些更改</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>调整控件大小</translation>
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
        <translation>## 控件概览
可用的控件：
- 文本
- 图片
- 输入框
- 签名
控件决定了最终单据上显示的内容。
---
## 各控件的用途
- 文本：固定文字，例如标题、您的公司信息或条款
- 图片：一张图片（例如您的徽标），支持 BMP、GIF、JPEG、PNG 或 WebP 文件
- 输入框：每次使用单据时都要填写的字段，例如姓名、日期、时间或金额
- 签名：用于签署单据的方框
---
## 添加控件
1. 点击模板编辑器右下角的“添加控件”（+）。
2. 选择“文本”、“图片”、“输入框”或“签名”。
3. 新控件会出现在页面中央，随后即可移动、调整大小和编辑。</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>控件概览</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>命令行</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>选择控件</translation>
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
        <translation>## 选择控件
- 点击控件即可选中：蓝色虚线框表示选择
- Shift+点击或 Ctrl+点击可将控件加入选择，或再将其移出
- 在页面空白处拖动可画出一个框：框碰到的所有控件都会被选中；按住 Shift 或 Ctrl 时，它们会加入现有选择
- Ctrl+A 选中页面上的所有控件
- 点击页面空白处或按 Esc 可取消选择
---
## 操作所选控件
- 拖动任一选中的控件即可移动整个选择；整组会在页面边缘停下
- 点击选中的控件而不移动，则只保留该控件的选择
- 方向键将选择移动 1 像素，按住 Shift 移动 10 像素
- Ctrl+D 复制所选控件，Delete 删除它们；两者都可用 Ctrl+Z 撤销
- Enter 或 F2 打开最后选中控件的“编辑内容”
- “排列”菜单和“位置和大小”面板作用于所选控件
如果在控件边缘附近按下，控件会改为进入调整大小模式，以蓝色实线框表示：请参阅“调整控件大小”。</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>参考线与吸附</translation>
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
        <translation>## 参考线与吸附
拖动控件时，其边缘和中心会吸附到附近的线：页面的边缘和中线，以及其他控件的边缘和中心。
- 控件碰到的每条线都会以细线显示
- 移动时，控件还会吸附到与相邻控件间距相等的位置，并以标记显示相等的间距
- 调整大小时，只有正在拖动的边缘会吸附
- 无论缩放比例如何，吸附都在距线 6 个屏幕像素时开始
---
## 关闭吸附
- 拖动时按住 Alt 可自由放置控件
- “排列”菜单 &gt; “对齐到参考线”（Ctrl+;）可关闭或开启吸附；该选择会被记住
- 方向键和“位置和大小”面板从不吸附
参考线只在拖动时显示，不会出现在预览或单据上。</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>“排列”菜单</translation>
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
        <translation>## “排列”菜单
点击设计器标题栏中的 ⊞。每一项都显示其快捷键，并以一个步骤作用于所选控件，可用 Ctrl+Z 撤销。
- “全选”“复制”“剪切”和“粘贴”：请参阅“选择控件”和“复制与粘贴”
- “左对齐”“水平居中”“右对齐”“顶端对齐”“垂直居中”和“底端对齐”将所选控件对齐到包围它们的框的某一边或中心；只有一个控件时与页面对齐
- “水平分布”和“垂直分布”使三个或更多控件之间的间距相等；最外侧的两个控件保持不动
- “相同宽度”和“相同高度”使每个所选控件的宽度或高度与最后选中的控件相同
- “对齐到参考线”开启或关闭吸附
- “位置和大小”显示或隐藏画布旁的面板
- “属性”显示或隐藏“属性”面板（Ctrl+Shift+P），用于编辑所选控件的设置
---
## 快捷键
- Alt+Shift+←/→/↑/↓：左对齐、右对齐、顶端对齐、底端对齐
- Alt+Shift+H 和 Alt+Shift+V：水平居中、垂直居中
- Ctrl+Alt+Shift+H 和 Ctrl+Alt+Shift+V：水平分布、垂直分布
- Ctrl+Alt+W 和 Ctrl+Alt+Shift+W：相同宽度、相同高度
- Ctrl+; 切换吸附，Ctrl+Shift+G 切换面板</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>位置面板</translation>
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
        <translation>## “位置和大小”面板
画布旁的面板以页面像素显示所选控件的 X 和 Y（左上角）、宽度和高度，以及其优先级。
1. 选择一个控件。
2. 输入数值后按 Enter，或转到下一个输入框。
3. 控件立即移动或改变大小；可用 Ctrl+Z 撤销。
- 输入的框会保持在页面内，且至少为 40 x 40 像素
- 选中多个控件时，面板标题显示其数量；X 和 Y 移动整组控件，宽度和高度无法输入
- 优先级（0-9）设置所有所选控件的叠放次序
- “排列”菜单 &gt; “位置和大小”（Ctrl+Shift+G）显示或隐藏面板；窗口较窄时面板会隐藏，为画布留出空间
---
## “属性”面板
“排列”菜单 &gt; “属性”（Ctrl+Shift+P）显示或隐藏画布旁的第二个面板。它直接编辑所选控件的设置：每次更改都会立即显示在页面上，且为一个步骤，可用 Ctrl+Z 撤消。</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>复制与粘贴</translation>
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
        <translation>## 复制与粘贴控件
- Ctrl+C 复制所选控件，Ctrl+X 剪切，Ctrl+V 粘贴；“排列”菜单中也有相同的项
- 粘贴的控件处于选中状态，可直接移动
- 在同一模板中，副本出现在原控件右下方 20 像素处；在其他模板中，出现在相同位置
- 复制的图片会带上其图片文件
- 粘贴是一个步骤，可用 Ctrl+Z 撤销
---
## 从其他程序粘贴
- 在其他程序中复制的图片会成为页面中央的图片控件
- 在文件管理器中复制的图片文件也会成为图片控件
- 复制的文本会成为文本控件
剪贴板中没有可用内容时不会发生任何事；粘贴失败时会有消息说明原因。</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>PDF 文件</translation>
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
        <translation>## PDF 文件
单据也可以保存为 PDF：同样的页面，文字可以选取，任何大小下都清晰。
---
## 另存为 PDF
1. 在填写页面上，点击眼睛图标（预览）。
2. 点击标题栏中的“另存为 PDF…”。
3. 选择文件夹和文件名，然后点击“保存”；省略 .pdf 时会自动加上。
文件写入后会显示“PDF 已保存”。
---
## 为每张提交的单据保留 PDF
- 在任意页面右上角的菜单（⋮）中开启“同时为每张提交的单据保留一份 PDF”；在你关闭之前它一直保持开启
- 此后，每张提交的单据也会保存为 PDF，存放在已完成单据的 pdf 文件夹中（文档文件夹中的 quillbox/completeforms/pdf）
- 此时分享窗口会列出两个文件，并提供“在文件夹中显示 PDF”
- 在“查看已完成单据”中，单据标题栏中的“打开 PDF”会打开其 PDF；重命名或删除单据时，其 PDF 也会一并重命名或删除
此设置关闭时提交的单据没有 PDF。</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>打印</translation>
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
        <translation>## 打印
Quillbox 打印一页，按纸张大小缩放并居中放置。
- 单据：在填写页面上点击眼睛图标（预览），再点击“打印…”
- 已提交的单据：在“查看已完成单据”中点击“查看”，再点击“打印…”
- 空白表单：在设计器中点击眼睛图标（预览），或在“新建单据”中点击模板的“预览”，再点击“打印空白表单…”；输入框保持空白，以便手写填写
---
## 如何打印
1. 点击标题栏中的“打印…”或“打印空白表单…”。
2. 在打印对话框中选择打印机及其设置，然后点击“打印”。
3. 消息会显示“已发送到打印机”，或说明打印失败的原因。
如果没有设置打印机，消息会请你在系统设置中添加一台。</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>恢复未保存的单据</translation>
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
        <translation>## 恢复未保存的单据
填写单据时，Quillbox 会在每次更改后不久保存一份副本：输入的值、已保存的签名以及签名框中画的内容。
- 如果 Quillbox 意外关闭，或在单据打开时关闭了窗口，下次启动时会询问“恢复未保存的单据？”
- “恢复”会在填写页面上按你离开时的样子打开单据
- “放弃”会永久删除该副本
- 关闭该询问会保留副本，下次启动时会再次询问
当你将单据保存为草稿、提交单据或自行离开填写页面时，副本会被删除。模板没有这样的副本：请用磁盘图标保存模板。</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>使用 quillbox-cli</translation>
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
        <translation>## 命令行
quillbox-cli 随 Quillbox 一起提供，无需窗口即可工作，适用于脚本和批处理。quillbox-cli --help 列出所有命令，quillbox-cli COMMAND --help 说明单个命令。
---
## 命令
- init --documents DIR：创建 DIR/quillbox 及其文件夹和内置模板
- templates --documents DIR：删除未使用的零散图片，然后列出有效的模板
- render FILE --out OUT.png 或 OUT.pdf：按提交时保存的样子绘制单据（模板或草稿 JSON）；可用 --documents、--draft、--locale、--signature ID=PNG 以及仅限 PNG 的 --scale 调整
- render-template FILE --out OUT.png 或 OUT.pdf：绘制模板预览
- export-template NAME --documents DIR --out ZIP 和 import-template ZIP --documents DIR：与“导出模板”“导入模板”相同的 ZIP 文件
- export-draft 和 import-draft：对单据草稿执行同样的操作
- format FILE：以整理后的格式输出模板或草稿 JSON
- text KEY --locale L 和 currency TEXT --locale L：输出界面文字或货币符号
DIR 是包含 quillbox 文件夹的文件夹，通常是你的文档文件夹。错误会写到标准错误输出，退出码不为 0。</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>在多台计算机之间共享</translation>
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
        <translation>## 在多台计算机之间共享文档文件夹
当 Syncthing 或云盘让一个文件夹在所有计算机上保持一致时，多台计算机就可以使用同一套模板和单据。Quillbox 不需要为此使用服务器。
---
## 设置方法
1. 用 Syncthing 或云盘在这些计算机之间共享一个文件夹。
2. 在第一台计算机上，从主页的菜单（⋮）中选择“文档文件夹…”，选中共享文件夹，然后把你的文档移动或复制到那里。
3. 在其他每台计算机上选择“文档文件夹…”，选中同一个文件夹，然后点击“使用它们”。
你的偏好设置和恢复副本仍保留在各自的计算机上。
---
## 编号
- 在同一菜单的“编号系列…”中为每台计算机设置自己的系列；默认取自计算机名称，例如 OFF 或 VAN
- 在模板的编号格式中加入 {series}，例如 INV-{series}-{0000}：每台计算机各自计数，因此即使离线，INV-OFF-0043 和 INV-VAN-0043 也不会冲突
- 没有 {series} 时，两台计算机可能发出相同的编号；这时“查看已完成单据”会在两张单据上都标出“另有单据使用相同编号”
---
## 冲突
如果一个模板或草稿在同步之前在两台计算机上都被修改，同步工具会保留两个版本。列表中该项目的卡片会显示“已在两台计算机上更改”，在你做出选择之前不会删除任何内容：
- “保留此版本”：保留当前显示的版本，删除另一个
- “保留另一版本”：用另一个版本替换当前版本
- “两者都保留”：另一个版本成为单独的项目 NAME (2)
---
## 清理
Quillbox 从不删除来自其他计算机的内容：模板列表只删除本机自己保存且没有任何模板使用的零散图片。同步工具的文件（.stfolder、.syncthing.*.tmp 等）永远不会被列出、导入或删除。</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>首先，请使用“模板菜单”创建一个适合您业务的新模板，或者在“编辑模板”中选择一个现有的范例模板作为基础。

要修改范例模板，请打开它、进行更改，然后以新名称保存：范例模板本身无法被覆盖或删除。

模板准备就绪后，打开“单据菜单”并选择“新建单据”，即可填写、签名并提交。未完成的单据可以保存为草稿，稍后在“编辑单据草稿”中继续；已提交的单据保存在“查看已完成单据”中。

通过每个页面右上角的菜单按钮（⋮），您可以更改语言、打开帮助或向我们发送反馈。</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>提示：</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>无法读取图片。</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>图片</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>无法绘制以下图片，单据将在没有这些图片的情况下保存：
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>在缺少部分图片的情况下提交？</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>导入单据草稿</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>导入模板</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>输入内容字号</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>插入新行</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>只能输入数字、换行，每行一个小数点（. 或 ,）</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>输入框和签名</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>输入内容对齐方式</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>输入内容颜色</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>输入内容样式</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>输入框</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>键盘</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>标签</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>标签对齐方式</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>标签字号</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>标签（显示在表单上）</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>标签文字颜色</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>标签文字样式</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>横向</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>语言/地区</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>离开</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>语言/地区</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>选择语言/地区</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>已锁定</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>菜单</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>下移一层</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>上移一层</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>名称不能包含控制字符。</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>名称不能包含改变文字方向的字符。</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>名称不能是“.”或“..”。</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>名称为空。</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>名称不能包含以下任一字符：&lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>名称“%1”已被 Windows 保留。</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>为单据命名</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>名称过长。</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>名称不能以句点或空格结尾。</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>暂无已完成的单据</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>搜索名称和内容</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>所有模板</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>显示某一模板的单据</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>没有匹配的已完成单据</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>已提交：%1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>暂无单据草稿</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>没有可导出的单据草稿</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>无法启动电子邮件程序。</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>文档文件夹…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>编号系列…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>本计算机的系列，用于含 {series} 的编号（例如 INV-A-0043）</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>系列为 1 到 8 个字母 A–Z 或数字。</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>已在两台计算机上更改</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>保留此版本</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>保留另一版本</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>两者都保留</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>移动</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>复制</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>使用它们</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>通过电子邮件发送给客户…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>已在您的电子邮件程序中打开一封附有 PDF 的新邮件。</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>请自行将 PDF 附加到邮件中：它在此文件夹中。</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>（无）</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>此模板中没有输入框或签名。</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>没有程序能打开该文件。</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>无</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>未检测到签名。</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>没有可用的模板</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>没有可导出的模板</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>暂无模板</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>数字</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>确定</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>不透明度</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>打开</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>以此新建单据…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>填写</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>将在浏览器中打开以下网址：https://quillbox.example.com/feedback</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>打开反馈页面？</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>填写顺序</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>笔迹颜色</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>纵向</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>预览</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>预览：%1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>优先级（0-9，数值越大越靠上层）</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>刷新</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>重命名</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>重做</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>调整控件大小</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>另存为 PDF…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF 已保存</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>保存</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>已保存：%1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>保存单据草稿</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>保存表单</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>保存/锁定</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>提交前请先保存/锁定签名。</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>保存签名</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>搜索</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>选择</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>选择表单尺寸</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>选择控件/操作</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>分享</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>签名不能为空。请先签名并保存/锁定，然后再提交。</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>签名后，请保存/锁定签名，以防单据被再次修改。</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>签名已保存/锁定。</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>签名已清除。</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>签名已保存。</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>签名</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>排序</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>按字母顺序（A-Z）</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>按时间（最新在前）</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>按时间（最早在前）</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>按字母顺序（Z-A）</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>大正方形</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>小正方形</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>提交</translation>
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
        <translation>• 滚动鼠标滚轮（Windows）或双指捏合/张开（手机）可缩放；标尺交汇处的缩放按钮提供“适合页面”、50 %、100 % 和 200 %
• 按住空格键拖动、用鼠标中键拖动或使用滚动条，可四处移动；把控件拖到视图边缘时视图会随之滚动
• 点击控件即可选中；Shift+点击或 Ctrl+点击可加入或移出一个控件；在页面空白处或页面周围的灰色区域拖动可画出一个框，选中框碰到的所有控件；点击页面空白处可取消选择
• 拖动控件内部可移动它（选中的控件一起移动）；控件会吸附到页面和其他控件，按住 Alt 可自由放置
• 在控件的边缘或角附近按住并拖动可调整其大小（蓝色实线框）
• 双击控件可打开控件菜单：编辑控件、编辑内容、复制控件和删除控件
• 右下角的“添加控件”（+）：添加文本、图片、输入框或签名控件
• 标题栏：眼睛图标预览模板；⊞ 打开“排列”菜单（对齐、分布、相同大小、复制与粘贴、对齐到参考线、位置和大小）；磁盘图标保存模板
• 右上角的菜单（⋮）：撤销、重做、填写顺序、操作说明（即此列表）、语言/地区、同时为每张提交的单据保留一份 PDF、帮助和反馈
• 快捷键：Ctrl+S 保存；Ctrl+Z / Ctrl+Shift+Z 撤销 / 重做；Ctrl+A 全选；Ctrl+C / Ctrl+X / Ctrl+V 复制、剪切和粘贴；所选控件可用方向键移动（按住 Shift 每次移动 10），Ctrl+D 复制，Delete 删除，Enter 编辑内容，Esc 取消选择；Ctrl+0 显示整页，Ctrl+1 实际大小，Ctrl++ / Ctrl+- 放大 / 缩小
• 排列（⊞）：Alt+Shift+方向键对齐选中控件的边缘，Alt+Shift+H / Alt+Shift+V 对齐中心；Ctrl+Shift+] / Ctrl+Shift+[ 置于顶层 / 底层，Ctrl+] / Ctrl+[ 上移 / 下移一层</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>模板编辑器操作说明：</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>模板菜单</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>模板</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>文字颜色</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>文字样式</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>文本</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>时间</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>撤销</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>使用</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>超出页面上方框的长度：末尾将被截断。</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>查看</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>查看已完成单据</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>控件菜单</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>宽度</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>恢复未保存的单据？</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>恢复未保存的模板？</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>填写单据“%1”时 Quillbox 意外关闭。要恢复到您离开时的状态，还是放弃它？</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>编辑模板“%1”时 Quillbox 意外关闭。要恢复到您离开时的状态，还是放弃它？</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>恢复</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>放弃</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>同时为每张提交的单据保留一份 PDF</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>打印…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>打印空白表单…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>打开 PDF</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>在文件夹中显示 PDF</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>尚未设置打印机。请在系统设置中添加打印机，然后重试。</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>已发送到打印机</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>打印失败：%1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>将模板和单据一起带到 %1？移动到那里，或复制过去并在此处保留一份。</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1 中已有 Quillbox 文档，可能来自另一台计算机。使用它们吗？您此处的文档保持不变。</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>Quillbox 现在将文档保存在 %1 中。</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>文档已复制，但旧文件夹 %1 中的部分文件无法删除。</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>找不到文档文件夹 %1。在它恢复或选择其他文件夹（⋮ 菜单）之前，Quillbox 使用默认文件夹。</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>另一版本现在名为“%1”。</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>磁盘已满：无法写入 %1。</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>无法恢复未保存的单据“%1”，已将其丢弃：其中的签名图片超出了单据允许的大小。</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>另有单据使用相同编号</translation>
    </message>
</context>
</TS>
