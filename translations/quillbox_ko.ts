<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AppLocalizations</name>
    <message id="addImage">
        <source>Add Image</source>
        <extracomment>Button in the image widget editor when no image has been chosen yet.</extracomment>
        <translation>이미지 추가</translation>
    </message>
    <message id="addWidget">
        <source>Add Widget</source>
        <extracomment>Floating button in the template designer that adds a widget to the page.</extracomment>
        <translation>위젯 추가</translation>
    </message>
    <message id="alignmentCenter">
        <source>Center</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>가운데</translation>
    </message>
    <message id="alignmentLeft">
        <source>Left</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>왼쪽</translation>
    </message>
    <message id="alignmentRight">
        <source>Right</source>
        <extracomment>Text alignment choice in the widget editors.</extracomment>
        <translation>오른쪽</translation>
    </message>
    <message id="alignLeftEdges">
        <source>Align left</source>
        <extracomment>Arrange menu: line up the selected widgets' left edges (one widget: with the page).</extracomment>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message id="alignHorizontalCentres">
        <source>Align horizontal centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres across.</extracomment>
        <translation>가로 가운데 맞춤</translation>
    </message>
    <message id="alignRightEdges">
        <source>Align right</source>
        <extracomment>Arrange menu: line up the selected widgets' right edges.</extracomment>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message id="alignTopEdges">
        <source>Align top</source>
        <extracomment>Arrange menu: line up the selected widgets' top edges.</extracomment>
        <translation>위쪽 맞춤</translation>
    </message>
    <message id="alignVerticalCentres">
        <source>Align vertical centres</source>
        <extracomment>Arrange menu: line up the selected widgets' centres up and down.</extracomment>
        <translation>세로 가운데 맞춤</translation>
    </message>
    <message id="alignBottomEdges">
        <source>Align bottom</source>
        <extracomment>Arrange menu: line up the selected widgets' bottom edges.</extracomment>
        <translation>아래쪽 맞춤</translation>
    </message>
    <message id="arrangeMenu">
        <source>Arrange</source>
        <extracomment>Tooltip of the designer's button for the arrange menu.</extracomment>
        <translation>정렬</translation>
    </message>
    <message id="copyWidgets">
        <source>Copy</source>
        <extracomment>Arrange menu: copy the selected widgets.</extracomment>
        <translation>복사</translation>
    </message>
    <message id="cutWidgets">
        <source>Cut</source>
        <extracomment>Arrange menu: cut the selected widgets.</extracomment>
        <translation>잘라내기</translation>
    </message>
    <message id="pasteWidgets">
        <source>Paste</source>
        <extracomment>Arrange menu: paste widgets, text or a picture.</extracomment>
        <translation>붙여넣기</translation>
    </message>
    <message id="pasteFailed">
        <source>Paste failed</source>
        <extracomment>Snack bar prefix, followed by ': ' and the reason.</extracomment>
        <translation>붙여넣기 실패</translation>
    </message>
    <message id="distributeHorizontally">
        <source>Distribute horizontally</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets across.</extracomment>
        <translation>가로로 균등 배치</translation>
    </message>
    <message id="distributeVertically">
        <source>Distribute vertically</source>
        <extracomment>Arrange menu: equal gaps between the selected widgets up and down.</extracomment>
        <translation>세로로 균등 배치</translation>
    </message>
    <message id="sameWidth">
        <source>Same width</source>
        <extracomment>Arrange menu: give the selected widgets the width of the primary one.</extracomment>
        <translation>너비 같게</translation>
    </message>
    <message id="sameHeight">
        <source>Same height</source>
        <extracomment>Arrange menu: give the selected widgets the height of the primary one.</extracomment>
        <translation>높이 같게</translation>
    </message>
    <message id="stackingOrderMenu">
        <source>Order</source>
        <extracomment>Arrange menu: the submenu of Bring to Front, Bring Forward, Send Backward and Send to Back (the order in which widgets are drawn over each other).</extracomment>
        <translation>쌓기 순서</translation>
    </message>
    <message id="bringToFront">
        <source>Bring to Front</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets above all others.</extracomment>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message id="bringForward">
        <source>Bring Forward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step higher in the stacking order.</extracomment>
        <translation>앞으로 가져오기</translation>
    </message>
    <message id="sendBackward">
        <source>Send Backward</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets one step lower in the stacking order.</extracomment>
        <translation>뒤로 보내기</translation>
    </message>
    <message id="sendToBack">
        <source>Send to Back</source>
        <extracomment>Arrange menu and the canvas context menu: draw the selected widgets below all others.</extracomment>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <extracomment>Arrange menu: select every widget.</extracomment>
        <translation>모두 선택</translation>
    </message>
    <message id="snapToGuides">
        <source>Snap to guides</source>
        <extracomment>Arrange menu toggle: moving widgets snap to other widgets and the page.</extracomment>
        <translation>안내선에 맞추기</translation>
    </message>
    <message id="propertyPanel">
        <source>Properties</source>
        <extracomment>Title of the designer's property panel beside the canvas and its toggle in the arrange menu.</extracomment>
        <translation>속성</translation>
    </message>
    <message id="propertyPanelHint">
        <source>Select a widget to edit its properties here.</source>
        <extracomment>Shown in the property panel while no widget is selected.</extracomment>
        <translation>위젯을 선택하면 여기에서 속성을 편집할 수 있습니다.</translation>
    </message>
    <message id="chooseImage">
        <source>Choose…</source>
        <extracomment>Button in the property panel of an image widget: picks the picture it shows.</extracomment>
        <translation>선택…</translation>
    </message>
    <message id="inputName">
        <source>Input name</source>
        <extracomment>Field in the property panel of an input: the name formulas and exported data use for it.</extracomment>
        <translation>입력란 이름</translation>
    </message>
    <message id="geometryPanel">
        <source>Position and size</source>
        <extracomment>Title of the geometry panel and its toggle in the arrange menu.</extracomment>
        <translation>위치 및 크기</translation>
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
        <translation>페이지 맞춤</translation>
    </message>
    <message id="zoomMenu">
        <source>Zoom</source>
        <extracomment>Tooltip of the zoom button.</extracomment>
        <translation>확대/축소</translation>
    </message>
    <message id="selectedWidgetsCount">
        <source>%1 widgets selected</source>
        <extracomment>%1: a number (2 or more). Title of the geometry panel.</extracomment>
        <translation>위젯 %1개 선택됨</translation>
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
        <translation>뒤로</translation>
    </message>
    <message id="backgroundColour">
        <source>Background Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>배경색</translation>
    </message>
    <message id="borderColour">
        <source>Border Colour</source>
        <extracomment>Colour palette row in the widget style dialog (Edit Widget).</extracomment>
        <translation>테두리 색</translation>
    </message>
    <message id="borderWidth">
        <source>Border Width</source>
        <extracomment>Slider label in the widget style dialog (Edit Widget); width of the widget's frame.</extracomment>
        <translation>테두리 두께</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Dialog button.</extracomment>
        <translation>취소</translation>
    </message>
    <message id="cannotOverwritePrecedentMessage">
        <source>&quot;%1&quot; is a built-in precedent template. Please save your changes under a different name.</source>
        <extracomment>%1: the template name typed by the user. Dialog text when a template is saved under the name of a built-in (precedent) template.</extracomment>
        <translation>“%1”은(는) 기본 제공 견본 템플릿입니다. 변경 내용을 다른 이름으로 저장하세요.</translation>
    </message>
    <message id="cannotOverwritePrecedentTitle">
        <source>Cannot overwrite a precedent template</source>
        <extracomment>Dialog title. A precedent template is one of the built-in sample templates that cannot be overwritten.</extracomment>
        <translation>견본 템플릿을 덮어쓸 수 없음</translation>
    </message>
    <message id="changeImage">
        <source>Change Image</source>
        <extracomment>Button in the image widget editor when an image has already been chosen.</extracomment>
        <translation>이미지 변경</translation>
    </message>
    <message id="chooseTemplate">
        <source>Choose Template</source>
        <extracomment>Title of the page that lists templates to start a new docket from.</extracomment>
        <translation>템플릿 선택</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <extracomment>Button under a signature pad: erases that one signature.</extracomment>
        <translation>지우기</translation>
    </message>
    <message id="clearForm">
        <source>Clear Form</source>
        <extracomment>Button on the docket fill page: resets all inputs and signatures.</extracomment>
        <translation>양식 초기화</translation>
    </message>
    <message id="clearSignatures">
        <source>Clear Signatures</source>
        <extracomment>Button on the docket fill page: erases all signatures.</extracomment>
        <translation>서명 지우기</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <extracomment>Dialog button.</extracomment>
        <translation>닫기</translation>
    </message>
    <message id="completedDocketsTitle">
        <source>Completed Dockets</source>
        <extracomment>Page title: list of submitted (finished) dockets.</extracomment>
        <translation>완료된 전표</translation>
    </message>
    <message id="content">
        <source>Content</source>
        <extracomment>Label of the text field holding a text widget's wording (text widget editor).</extracomment>
        <translation>내용</translation>
    </message>
    <message id="controls">
        <source>Controls</source>
        <extracomment>Menu item in the template designer that shows the list of designer controls again.</extracomment>
        <translation>조작 방법</translation>
    </message>
    <message id="controlsAccessTip">
        <source>Template Editor controls can be accessed from the top right menu when needed</source>
        <extracomment>Message shown at the bottom of the designer after the controls tip was closed with 'Do not show again' ticked.</extracomment>
        <translation>템플릿 편집기 조작 방법은 필요할 때 오른쪽 위 메뉴에서 볼 수 있습니다</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to the clipboard.</source>
        <extracomment>Status line in the share window after Copy image.</extracomment>
        <translation>클립보드에 복사했습니다.</translation>
    </message>
    <message id="copyImage">
        <source>Copy image</source>
        <extracomment>Button in the share window: copies the docket image to the clipboard.</extracomment>
        <translation>이미지 복사</translation>
    </message>
    <message id="couldNotOpenDocumentationPage">
        <source>Could not open documentation page.</source>
        <extracomment>Error message when the web browser could not open the online documentation.</extracomment>
        <translation>문서 페이지를 열 수 없습니다.</translation>
    </message>
    <message id="couldNotOpenFeedbackPage">
        <source>Could not open feedback page.</source>
        <extracomment>Error message when the web browser could not open the feedback web page.</extracomment>
        <translation>피드백 페이지를 열 수 없습니다.</translation>
    </message>
    <message id="createNewDocket">
        <source>Create New Docket</source>
        <extracomment>Button in the Dockets Menu: start a new docket from a template.</extracomment>
        <translation>새 전표 만들기</translation>
    </message>
    <message id="createTemplate">
        <source>Create Template</source>
        <extracomment>Button in the Template Menu: design a new template.</extracomment>
        <translation>템플릿 만들기</translation>
    </message>
    <message id="currency">
        <source>Currency</source>
        <extracomment>Label and drop-down in the input widget editor: the currency symbol shown with the value.</extracomment>
        <translation>통화</translation>
    </message>
    <message id="currentImage">
        <source>Current image:</source>
        <extracomment>Image widget editor; followed by the image's file name.</extracomment>
        <translation>현재 이미지:</translation>
    </message>
    <message id="currentPriority">
        <source>Current: %1</source>
        <extracomment>%1: a whole number from 0 to 9, the widget's stacking priority. Shown in the widget style dialog.</extracomment>
        <translation>현재: %1</translation>
    </message>
    <message id="custom">
        <source>Custom</source>
        <extracomment>Default value choice for an input: a fixed text chosen by the template designer.</extracomment>
        <translation>사용자 지정</translation>
    </message>
    <message id="customDefaultText">
        <source>Custom default text</source>
        <extracomment>Label of the text field for the custom default value of an input.</extracomment>
        <translation>사용자 지정 기본 텍스트</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <extracomment>Default value choice for an input: today's date.</extracomment>
        <translation>날짜</translation>
    </message>
    <message id="defaultValue">
        <source>Default Value</source>
        <extracomment>Drop-down label in the input widget editor: how a new docket pre-fills the input.</extracomment>
        <translation>기본값</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <extracomment>Button on a completed docket card; also the start of the message shown after deleting one.</extracomment>
        <translation>삭제</translation>
    </message>
    <message id="deleteCompletedDocketMessage">
        <source>This will permanently delete &quot;%1&quot;. This action cannot be undone.</source>
        <extracomment>%1: the docket name (image file name). Confirmation text before a completed docket is deleted.</extracomment>
        <translation>“%1”을(를) 영구적으로 삭제합니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deleteCompletedDocketTitle">
        <source>Delete completed docket?</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>완료된 전표를 삭제하시겠습니까?</translation>
    </message>
    <message id="deleteDraftDocketMessage">
        <source>This will delete the draft docket &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the draft name. Confirmation text before a draft docket is deleted.</extracomment>
        <translation>임시 저장 전표 “%1” 및 관련된 모든 파일을 삭제합니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deleteDraftDocketTitle">
        <source>Delete Draft Docket</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>임시 저장 전표 삭제</translation>
    </message>
    <message id="deleteTemplateMessage">
        <source>This will delete the form &quot;%1&quot; and all its files. This action cannot be undone.</source>
        <extracomment>%1: the template name. Confirmation text before a template is deleted.</extracomment>
        <translation>양식 “%1” 및 관련된 모든 파일을 삭제합니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deleteTemplateTitle">
        <source>Delete Template</source>
        <extracomment>Confirmation dialog title.</extracomment>
        <translation>템플릿 삭제</translation>
    </message>
    <message id="deleteWidget">
        <source>Delete Widget</source>
        <extracomment>Widget menu entry, title of the confirmation dialog and its confirming button.</extracomment>
        <translation>위젯 삭제</translation>
    </message>
    <message id="deleteWidgetMessage">
        <source>This will delete the selected widget. This action cannot be undone.</source>
        <extracomment>Confirmation text before a widget is removed from the template.</extracomment>
        <translation>선택한 위젯을 삭제합니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deleteWidgetUndoMessage">
        <source>This will delete the selected widget. You can undo this with Ctrl+Z.</source>
        <extracomment>Confirmation text before a widget is removed from the template in the designer, where Ctrl+Z (undo) brings it back. Keep "Ctrl+Z" as written.</extracomment>
        <translation>선택한 위젯을 삭제합니다. Ctrl+Z로 되돌릴 수 있습니다.</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <extracomment>Title of the question asked when leaving the designer or the docket fill page.</extracomment>
        <translation>변경 내용을 버리시겠습니까?</translation>
    </message>
    <message id="discardDocketChangesMessage">
        <source>Any unsaved inputs and signatures will be lost.</source>
        <extracomment>Question text when leaving the docket fill page.</extracomment>
        <translation>저장하지 않은 입력 내용과 서명이 모두 사라집니다.</translation>
    </message>
    <message id="discardTemplateChangesMessage">
        <source>Any unsaved work will be lost. Any images loaded into the temporary folder and not saved will be deleted.</source>
        <extracomment>Question text when leaving the template designer.</extracomment>
        <translation>저장하지 않은 작업이 모두 사라집니다. 임시 폴더로 불러온 후 저장하지 않은 이미지는 삭제됩니다.</translation>
    </message>
    <message id="docketName">
        <source>Docket name</source>
        <extracomment>Field label in the dialog that names a docket when it is submitted.</extracomment>
        <translation>전표 이름</translation>
    </message>
    <message id="dockets">
        <source>Dockets</source>
        <extracomment>Title of the Dockets Menu page. A docket is a filled-in business form (delivery docket, invoice, receipt...).</extracomment>
        <translation>전표</translation>
    </message>
    <message id="docketsMenu">
        <source>Dockets Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>전표 메뉴</translation>
    </message>
    <message id="dontShowAgain">
        <source>Do not show again</source>
        <extracomment>Check box on a first-use tip.</extracomment>
        <translation>다시 표시 안 함</translation>
    </message>
    <message id="draftDocketsTitle">
        <source>Draft Dockets</source>
        <extracomment>Page title: list of saved, unfinished dockets.</extracomment>
        <translation>임시 저장 전표</translation>
    </message>
    <message id="draftFolderIsLinkMessage">
        <source>The draft docket &quot;%1&quot; is a link to another folder. A draft is never saved through a link: choose another name.</source>
        <extracomment>%1: the draft name. Shown when the draft's folder is a link to somewhere else, so saving is refused.</extracomment>
        <translation>임시 저장 전표 “%1”은(는) 다른 폴더로 연결되는 링크입니다. 임시 저장 전표는 링크를 통해 저장되지 않습니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message id="draftName">
        <source>Draft name</source>
        <extracomment>Field label in the save-draft dialog.</extracomment>
        <translation>임시 저장 이름</translation>
    </message>
    <message id="draftSavedMessage">
        <source>Draft saved.</source>
        <extracomment>Message shown after a draft docket was saved.</extracomment>
        <translation>임시 저장되었습니다.</translation>
    </message>
    <message id="duplicateWidget">
        <source>Duplicate Widget</source>
        <extracomment>Widget menu entry: adds a copy of the widget.</extracomment>
        <translation>위젯 복제</translation>
    </message>
    <message id="editContent">
        <source>Edit Content</source>
        <extracomment>Widget menu entry: opens the editor for the widget's content (text, image, input or signature).</extracomment>
        <translation>내용 편집</translation>
    </message>
    <message id="editDraftDocket">
        <source>Edit Draft Docket</source>
        <extracomment>Button in the Dockets Menu: continue a saved draft.</extracomment>
        <translation>임시 저장 전표 편집</translation>
    </message>
    <message id="editForm">
        <source>Edit Form</source>
        <extracomment>Title of the template designer page.</extracomment>
        <translation>양식 편집</translation>
    </message>
    <message id="editImageWidget">
        <source>Edit Image Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>이미지 위젯 편집</translation>
    </message>
    <message id="editInputWidget">
        <source>Edit Input Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>입력란 위젯 편집</translation>
    </message>
    <message id="editSignatureWidget">
        <source>Edit Signature Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>서명 위젯 편집</translation>
    </message>
    <message id="editTemplate">
        <source>Edit Template</source>
        <extracomment>Button in the Template Menu: list of templates to open or delete.</extracomment>
        <translation>템플릿 편집</translation>
    </message>
    <message id="editTextWidget">
        <source>Edit Text Widget</source>
        <extracomment>Dialog title.</extracomment>
        <translation>텍스트 위젯 편집</translation>
    </message>
    <message id="editWidget">
        <source>Edit Widget</source>
        <extracomment>Widget menu entry and dialog title: the widget's frame, background and stacking priority.</extracomment>
        <translation>위젯 편집</translation>
    </message>
    <message id="exitHelp">
        <source>Exit Help</source>
        <extracomment>Entry at the end of the help index that leaves the help page.</extracomment>
        <translation>도움말 닫기</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <extracomment>Button on each card of the export pages.</extracomment>
        <translation>내보내기</translation>
    </message>
    <message id="exportDraftDocket">
        <source>Export Draft Docket</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>임시 저장 전표 내보내기</translation>
    </message>
    <message id="exportDraftDocketsTitle">
        <source>Export Draft Dockets</source>
        <extracomment>Page title.</extracomment>
        <translation>임시 저장 전표 내보내기</translation>
    </message>
    <message id="exportTemplate">
        <source>Export Template</source>
        <extracomment>Button in the Template Menu.</extracomment>
        <translation>템플릿 내보내기</translation>
    </message>
    <message id="exportTemplatesTitle">
        <source>Export Templates</source>
        <extracomment>Page title.</extracomment>
        <translation>템플릿 내보내기</translation>
    </message>
    <message id="feedback">
        <source>Feedback</source>
        <extracomment>Entry of the top-right menu that opens the feedback web page.</extracomment>
        <translation>피드백</translation>
    </message>
    <message id="filenameFieldLabel">
        <source>Filename</source>
        <extracomment>Field label in the Save Form and Rename dialogs.</extracomment>
        <translation>파일 이름</translation>
    </message>
    <message id="folderCouldNotBeShown">
        <source>The folder could not be shown.</source>
        <extracomment>Status line in the share window when Show in folder fails.</extracomment>
        <translation>폴더를 표시할 수 없습니다.</translation>
    </message>
    <message id="fontSize">
        <source>Font Size</source>
        <extracomment>Slider label in the text widget editor.</extracomment>
        <translation>글꼴 크기</translation>
    </message>
    <message id="formClearedMessage">
        <source>Form cleared.</source>
        <extracomment>Snack bar after Clear Form emptied the inputs and signatures; shown with Undo.</extracomment>
        <translation>양식을 지웠습니다.</translation>
    </message>
    <message id="calculated">
        <source>Calculated</source>
        <extracomment>Mark on the card of a calculated input on the fill page, and the input editor's switch that makes an input calculated.</extracomment>
        <translation>계산됨</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <extracomment>Label of the formula field in the input editor.</extracomment>
        <translation>수식</translation>
    </message>
    <message id="insertInputName">
        <source>Insert input</source>
        <extracomment>Menu button next to the formula field that inserts the name of one of the template's inputs.</extracomment>
        <translation>입력란 삽입</translation>
    </message>
    <message id="formulaIsValid">
        <source>The formula is valid.</source>
        <extracomment>Live check under the formula field when the formula can be used.</extracomment>
        <translation>수식이 올바릅니다.</translation>
    </message>
    <message id="numbering">
        <source>Numbering</source>
        <extracomment>Section of the input editor for an input that numbers dockets.</extracomment>
        <translation>번호 매기기</translation>
    </message>
    <message id="numberingPattern">
        <source>Pattern, such as INV-{0000}</source>
        <extracomment>Placeholder of the numbering pattern field; the braces hold the docket number, padded to as many digits as zeros.</extracomment>
        <translation>패턴(예: INV-{0000})</translation>
    </message>
    <message id="nextNumberField">
        <source>Next number</source>
        <extracomment>Label of the field in the input editor that sets the number the next submitted docket gets.</extracomment>
        <translation>다음 번호</translation>
    </message>
    <message id="numberingPatternInvalid">
        <source>Put the number in braces as zeros, one to twelve of them: INV-{0000}.</source>
        <extracomment>Shown under the numbering pattern in the input editor when the pattern has no group of zeros in braces.</extracomment>
        <translation>번호는 중괄호 안에 0을 1~12개로 적으세요: INV-{0000}</translation>
    </message>
    <message id="required">
        <source>Required</source>
        <extracomment>Check box in the input editor, and the tooltip of the mark on a required input's card.</extracomment>
        <translation>필수</translation>
    </message>
    <message id="formulaEmpty">
        <source>The formula is empty.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>수식이 비어 있습니다.</translation>
    </message>
    <message id="formulaTooComplex">
        <source>The formula is too long or nested too deeply.</source>
        <extracomment>Reason a formula cannot be used.</extracomment>
        <translation>수식이 너무 길거나 너무 깊게 중첩되어 있습니다.</translation>
    </message>
    <message id="formulaNumberTooLarge">
        <source>A number is too large or has too many decimals.</source>
        <extracomment>Reason a formula cannot be used or has no result.</extracomment>
        <translation>숫자가 너무 크거나 소수 자릿수가 너무 많습니다.</translation>
    </message>
    <message id="formulaUsesItself">
        <source>The formula uses its own result.</source>
        <extracomment>Reason a formula cannot be used: it refers to its own input, directly or through other calculated inputs.</extracomment>
        <translation>수식이 자신의 결과를 사용합니다.</translation>
    </message>
    <message id="formulaDivisionByZero">
        <source>Division by zero.</source>
        <extracomment>Reason a calculated input has no result.</extracomment>
        <translation>0으로 나누었습니다.</translation>
    </message>
    <message id="formulaRoundDigits">
        <source>round() needs a whole number of digits.</source>
        <extracomment>Reason a calculated input has no result: the second value of round() is not a whole number in range.</extracomment>
        <translation>round()에는 정수 자릿수가 필요합니다.</translation>
    </message>
    <message id="formulaCannotBeRead">
        <source>The formula cannot be read at character %1.</source>
        <extracomment>Reason a formula cannot be used; %1 is the position of the character at fault, counted from 1.</extracomment>
        <translation>수식의 %1번째 문자를 읽을 수 없습니다.</translation>
    </message>
    <message id="formulaUnknownFunction">
        <source>Unknown function “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the function name as written.</extracomment>
        <translation>알 수 없는 함수 “%1”입니다.</translation>
    </message>
    <message id="formulaWrongArgumentCount">
        <source>“%1” has the wrong number of values.</source>
        <extracomment>Reason a formula cannot be used; %1 is a function name.</extracomment>
        <translation>“%1”의 값 개수가 올바르지 않습니다.</translation>
    </message>
    <message id="formulaUnknownInput">
        <source>No input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is the input name the formula uses.</extracomment>
        <translation>이름이 “%1”인 입력란이 없습니다.</translation>
    </message>
    <message id="formulaAmbiguousInput">
        <source>More than one input is named “%1”.</source>
        <extracomment>Reason a formula cannot be used; %1 is an input name several inputs share.</extracomment>
        <translation>이름이 “%1”인 입력란이 여러 개 있습니다.</translation>
    </message>
    <message id="formulaInputNotANumber">
        <source>“%1” is not a number.</source>
        <extracomment>Why a calculated input has no result; %1 names the input whose value is not a number.</extracomment>
        <translation>“%1”은(는) 숫자가 아닙니다.</translation>
    </message>
    <message id="formulaInputHasNoValue">
        <source>“%1” has no value.</source>
        <extracomment>Why a calculated input has no result; %1 names the calculated input it uses, which has none.</extracomment>
        <translation>“%1”에 값이 없습니다.</translation>
    </message>
    <message id="formulaErrorsBeforeSubmit">
        <source>Correct the calculated inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because calculated inputs have no result; %1 lists their labels.</extracomment>
        <translation>제출하기 전에 계산 입력란을 수정하세요: %1</translation>
    </message>
    <message id="requiredInputsEmpty">
        <source>Fill in the required inputs before submitting: %1</source>
        <extracomment>Message when Submit is refused because required inputs are empty; %1 lists their labels.</extracomment>
        <translation>제출하기 전에 필수 입력란을 채우세요: %1</translation>
    </message>
    <message id="fillFromEarlierDocket">
        <source>Fill %1 more inputs from that docket?</source>
        <extracomment>Snack bar after choosing a suggested value while filling a docket; %1 is how many other empty inputs the earlier docket can fill.</extracomment>
        <translation>그 문서에서 입력 %1개를 더 채울까요?</translation>
    </message>
    <message id="nextNumber">
        <source>%1 (next)</source>
        <extracomment>Shown on a numbered input's card while filling a docket; %1 is the number the docket will get when submitted.</extracomment>
        <translation>%1 (다음)</translation>
    </message>
    <message id="formPreview">
        <source>Form Preview</source>
        <extracomment>Title of the template preview page.</extracomment>
        <translation>양식 미리 보기</translation>
    </message>
    <message id="formSavedMessage">
        <source>Form saved.</source>
        <extracomment>Message shown after a template was saved.</extracomment>
        <translation>양식이 저장되었습니다.</translation>
    </message>
    <message id="formTemplatesTitle">
        <source>Form Templates</source>
        <extracomment>Title of the page that lists templates for editing.</extracomment>
        <translation>양식 템플릿</translation>
    </message>
    <message id="general">
        <source>General</source>
        <extracomment>Used twice: keyboard choice in the input editor (ordinary text, as opposed to Numeric) and title of the first help section.</extracomment>
        <translation>일반</translation>
    </message>
    <message id="gotIt">
        <source>Got it</source>
        <extracomment>Button that closes a first-use tip.</extracomment>
        <translation>알겠습니다</translation>
    </message>
    <message id="heightLabel">
        <source>Height</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>높이</translation>
    </message>
    <message id="help">
        <source>Help</source>
        <extracomment>Entry of the top-right menu.</extracomment>
        <translation>도움말</translation>
    </message>
    <message id="helpDirectPageTip">
        <source>Tip: You can open a specific page directly from the top menu bar.</source>
        <extracomment>Footer line at the bottom of every help topic.</extracomment>
        <translation>팁: 상단 메뉴 표시줄에서 원하는 페이지를 바로 열 수 있습니다.</translation>
    </message>
    <message id="helpDocumentationLink">
        <source>HERE</source>
        <extracomment>Clickable link word inside the sentence made of helpDocumentationPrefix + this + helpDocumentationSuffix.</extracomment>
        <translation>여기</translation>
    </message>
    <message id="helpDocumentationPrefix">
        <source>Need more detailed help? Please click </source>
        <extracomment>First part of a sentence: prefix + link word (HERE) + suffix. Keep the trailing space if your language needs one.</extracomment>
        <translation>더 자세한 도움이 필요하면 </translation>
    </message>
    <message id="helpDocumentationSuffix">
        <source> to visit the documentation pages on our website. Note that this link leads to an external site.</source>
        <extracomment>Last part of a sentence: prefix + link word (HERE) + suffix. Keep the leading space if your language needs one.</extracomment>
        <translation>를 클릭하여 웹사이트의 문서 페이지를 방문하세요. 이 링크는 외부 사이트로 연결됩니다</translation>
    </message>
    <message id="helpIndex">
        <source>Help Index</source>
        <extracomment>Heading of the help topic list, and button that opens it.</extracomment>
        <translation>도움말 목차</translation>
    </message>
    <message id="helpPageTitle">
        <source>Help &amp; Documentation</source>
        <extracomment>Title of the help page.</extracomment>
        <translation>도움말 및 문서</translation>
    </message>
    <message id="helpSearchHint">
        <source>Type to search help topics...</source>
        <extracomment>Placeholder text of the help search field.</extracomment>
        <translation>도움말 항목 검색...</translation>
    </message>
    <message id="helpSearchTitle">
        <source>Search Help</source>
        <extracomment>Title of the help search dialog.</extracomment>
        <translation>도움말 검색</translation>
    </message>
    <message id="helpSectionDockets">
        <source>Using Dockets</source>
        <extracomment>Help section title.</extracomment>
        <translation>전표 사용</translation>
    </message>
    <message id="helpSectionDocumentation">
        <source>Documentation</source>
        <extracomment>Help section title and topic title; the topic shows a link to the online documentation.</extracomment>
        <translation>문서</translation>
    </message>
    <message id="helpSectionImportExport">
        <source>Importing &amp; Exporting</source>
        <extracomment>Help section title.</extracomment>
        <translation>가져오기 및 내보내기</translation>
    </message>
    <message id="helpSectionPlatformsWorkflow">
        <source>Platforms: Windows, Android, and iOS</source>
        <extracomment>Help section title.</extracomment>
        <translation>플랫폼: Windows, Android, iOS</translation>
    </message>
    <message id="helpSectionTemplates">
        <source>Creating &amp; Editing Templates</source>
        <extracomment>Help section title.</extracomment>
        <translation>템플릿 만들기 및 편집</translation>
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
        <translation>## 임시 저장 전표 내보내기
- 임시 저장 전표는 템플릿과 같은 방법으로 내보낼 수 있습니다
1. [전표 메뉴] &gt; [임시 저장 전표 내보내기]를 엽니다.
2. 원하는 임시 저장 전표의 카드에서 [내보내기]를 클릭합니다.
3. 저장 대화 상자에서 폴더와 파일 이름을 선택하고 [저장]을 클릭합니다.
ZIP 파일에는 임시 저장 전표에 입력한 값과 전표에 표시되는 이미지가 들어 있습니다. 서명은 임시 저장 전표에 포함되지 않으므로 내보내지 않습니다.
- 페이지를 연 후에 저장된 임시 저장 전표를 목록에 표시하려면 [새로 고침]을 클릭합니다
---
## 임시 저장 전표 가져오기
1. [전표 메뉴] &gt; [임시 저장 전표 가져오기]를 엽니다.
2. 열기 대화 상자에서 ZIP 파일을 선택합니다.
그러면 임시 저장 전표가 원래 이름으로 [임시 저장 전표 편집]에 표시됩니다. 같은 이름의 임시 저장 전표가 이미 있으면 가져온 내용이 병합되며, 이름이 같은 파일은 교체됩니다.
- 가져온 임시 저장 전표를 열어 값을 확인한 다음 서명하고 제출합니다</translation>
    </message>
    <message id="helpTopicDraftDocketsSubtitle">
        <source>Move unfinished work between devices.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>작성 중인 작업을 다른 기기로 옮깁니다.</translation>
    </message>
    <message id="helpTopicDraftDocketsTitle">
        <source>Exporting and importing draft dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>임시 저장 전표 내보내기 및 가져오기</translation>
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
        <translation>## 위젯 복제 및 삭제
위젯을 복제하거나 삭제하는 옵션은 위젯 메뉴에 있습니다. 위젯 안쪽을 마우스 오른쪽 버튼으로 클릭하세요. 선택한 위젯은 Ctrl+D로 복제하고 Delete로 묻지 않고 삭제합니다.
---
## 위젯 복제
- 원본보다 약간 오른쪽 아래에 위젯의 복사본을 추가합니다
- 복사본은 원본의 내용, 스타일, 우선순위를 그대로 유지합니다
- 이미지를 복사하면 그림 파일도 별도로 복사됩니다
- 입력란이나 서명을 복사하면 입력 순서의 맨 끝에 추가됩니다
---
## 위젯 삭제
1. 위젯을 마우스 오른쪽 버튼으로 클릭하고 [위젯 삭제]를 선택합니다.
2. 확인 메시지에서 [위젯 삭제]를 클릭하여 확정하거나, [취소]를 클릭하여 위젯을 유지합니다.
Ctrl+Z(실행 취소)로 삭제한 위젯을 되살릴 수 있습니다. 저장하지 않고 디자이너를 나가도 마지막 저장 이후의 모든 변경이 취소됩니다.</translation>
    </message>
    <message id="helpTopicDuplicatingDeletingTitle">
        <source>Duplicating and Deleting Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>위젯 복제 및 삭제</translation>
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
        <translation>## 위젯 편집
위젯 메뉴를 열려면 위젯 안쪽을 두 번 탭하거나 더블 클릭하거나, 마우스 오른쪽 버튼으로 클릭합니다. Enter 또는 F2를 누르면 선택한 위젯의 내용 편집이 바로 열립니다.
그러면 [위젯 메뉴]에 다음 항목이 표시됩니다.
- 위젯 편집: 테두리 두께, 테두리 색, 배경색, 우선순위, 위젯 크기 조정
- 내용 편집: 위젯 종류에 맞는 편집기
- 위젯 복제 및 위젯 삭제
---
## 내용 편집
- 텍스트: 문구, 정렬, 굵게, 기울임꼴, 밑줄, 글꼴 크기, 텍스트 색
- 이미지: [이미지 추가] 또는 [이미지 변경]으로 그림 파일 선택, 불투명도
- 입력란: 양식에 표시되는 레이블과 그 스타일, 키보드, 기본값, 통화, 입력값의 스타일
- 서명: 레이블과 펜 색
변경 내용을 유지하려면 [저장]을, 위젯을 원래대로 두려면 [취소]를 클릭합니다.
---
## 입력란 설정
- 키보드: [일반]은 모든 텍스트를, [숫자]는 숫자, 줄마다 최대 한 개의 소수점, 줄 바꿈만 입력받습니다
- 기본값: 없음, 날짜(오늘 날짜), 시간(현재 시간), 사용자 지정(원하는 텍스트) 중 하나이며, 전표를 시작할 때 입력됩니다
- 통화: 없음, 선택한 언어 / 지역의 통화, 고정 기호 중 하나이며, 완성된 전표에서 값 앞에 표시됩니다
- 기본값이 날짜 또는 시간인 입력란에는 통화가 표시되지 않습니다
- 계산됨: 입력란에 다른 입력란으로 구한 수식의 결과가 표시되며 직접 입력할 수 없습니다
- 번호 매기기: 각 전표는 INV-{0000} 같은 패턴으로 다음 번호를 받습니다. 중괄호 안의 0이 번호 자리입니다. [다음 번호]는 다음 전표가 받을 번호입니다
- 필수: 입력란이 비어 있으면 전표를 제출할 수 없으며, 입력란에 *가 표시됩니다</translation>
    </message>
    <message id="helpTopicEditingWidgetsTitle">
        <source>Editing Widgets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>위젯 편집</translation>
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
        <translation>## 템플릿 내보내기
- 템플릿은 ZIP 파일로 내보냅니다
- ZIP 파일에는 템플릿 정의(JSON 파일)와 템플릿에서 사용하는 이미지가 들어 있습니다
## 내보내는 방법
1. [템플릿 메뉴] &gt; [템플릿 내보내기]를 엽니다.
2. 원하는 템플릿의 카드에서 [내보내기]를 클릭합니다.
3. 저장 대화 상자에서 폴더와 파일 이름을 선택하고 [저장]을 클릭합니다.
파일이 저장된 위치는 창 아래쪽의 메시지에 표시됩니다. 파일 이름은 항상 .zip으로 끝나며, 생략하면 자동으로 추가됩니다.
---
## 파일 전달하기
- ZIP 파일을 이메일에 첨부하여 보내거나 공유 폴더, 클라우드 저장소, USB 드라이브에 복사합니다
- 압축을 풀지 말고 그대로 보내면 됩니다
- ZIP 파일의 이름은 상관없습니다. 템플릿을 가져오면 템플릿 고유의 이름이 유지됩니다
- 받는 사람은 [템플릿 메뉴] &gt; [템플릿 가져오기]로 가져옵니다</translation>
    </message>
    <message id="helpTopicExportTemplatesTitle">
        <source>Exporting templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>템플릿 내보내기</translation>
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
        <translation>## 입력란 채우기
- 입력란은 전표를 사용할 때 표시됩니다
- 텍스트 입력란과 숫자 입력란에는 여러 줄을 입력할 수 있습니다
- 날짜 및 시간 입력란에는 값 하나만 들어갑니다
---
## 입력 페이지
입력란과 서명마다 카드가 있으며, 템플릿에서 정한 순서대로 표시됩니다. 필드를 클릭하고 입력하면 입력한 내용이 바로 유지됩니다.
- 숫자 입력란에는 숫자와 줄마다 최대 한 개의 소수점을 입력할 수 있습니다
- 날짜 및 시간 입력란: 필드를 클릭하여 날짜나 시간을 선택합니다
- 일부 입력란에는 오늘 날짜, 현재 시간 또는 기본 텍스트가 미리 입력됩니다
- 통화 기호는 입력하는 동안에는 표시되지 않으며, 미리 보기와 제출된 전표에 표시됩니다
- 계산됨 입력란은 결과를 보여 주며 직접 입력할 수 없고, 다른 입력란에 입력하는 내용을 따라 바뀝니다
- 번호 매기기 입력란은 전표가 받을 번호를 INV-0043 (다음)처럼 보여 줍니다. 번호는 전표를 제출할 때만 사용됩니다
- 필수 입력란에는 *가 표시됩니다. [제출]은 아직 비어 있는 입력란을 알려 줍니다
- 입력하는 동안 이 템플릿 전표의 같은 입력란에 전에 입력한 값이 필드 아래에 제안됩니다. 하나를 고르면 [채우기]로 그 전표에서 함께 입력된 값을 다른 입력란에도 채울 수 있습니다
- 서명을 저장하면 입력란이 잠깁니다. 다시 변경하려면 서명을 지우세요
---
## 버튼
- 눈 아이콘(미리 보기): 제출될 모습 그대로 전표를 봅니다. 거기서 PDF로 저장…과 인쇄…를 쓸 수 있습니다
- 디스크 아이콘: 전표를 임시 저장하여 나중에 마무리합니다
- 양식 초기화: 확인 없이 모든 입력란을 초기화하고 모든 서명을 지웁니다
- 제출: 전표를 완료합니다
카드 아래에 어떤 버튼이 표시되는지는 템플릿에 따라 다릅니다.
임시 저장한 전표나 완료된 전표에서는 [이것과 같은 새 문서…]를 쓸 수 있습니다. 같은 템플릿으로 이전 값이 들어간 새 전표를 만들며, 번호, 날짜, 시간, 서명은 새로 시작합니다.</translation>
    </message>
    <message id="helpTopicFillingInputsTitle">
        <source>Filling in inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>입력란 채우기</translation>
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
        <translation>## 템플릿 가져오기
- Quillbox에서 만든 ZIP 파일을 가져옵니다
1. [템플릿 메뉴] &gt; [템플릿 가져오기]를 엽니다.
2. 열기 대화 상자에서 ZIP 파일을 선택합니다.
3. 템플릿을 어떤 이름으로 가져왔는지 창 아래쪽의 메시지에 표시됩니다.
그러면 템플릿이 [템플릿 편집]에 표시되며 [새 전표 만들기]에서 사용할 수 있습니다.
---
## 알아 두기
- 템플릿 이름은 ZIP 파일 자체의 이름과 관계없이 ZIP 파일 안에 있는 JSON 파일의 이름을 따릅니다
- 이름은 정리됩니다. 불필요한 공백과 끝에 붙은 (2) 같은 복사본 번호가 제거되므로, 청구서 (2)는 청구서로 가져옵니다
- 같은 이름의 템플릿이 이미 있으면 묻지 않고 병합됩니다. 이름이 같은 파일은 교체되고 다른 파일은 그대로 남습니다
- 50MB보다 큰 ZIP 파일, 파일이 너무 많거나 너무 큰 ZIP 파일, 템플릿 폴더 밖에 풀리는 파일이 들어 있는 ZIP 파일은 거부되며 아무것도 저장되지 않습니다</translation>
    </message>
    <message id="helpTopicImportTemplatesTitle">
        <source>Importing templates</source>
        <extracomment>Help topic title.</extracomment>
        <translation>템플릿 가져오기</translation>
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
        <translation>## 여러 줄 입력란 사용
- 모든 텍스트 입력란은 긴 내용을 입력할 수 있도록 여러 줄을 지원합니다
- 숫자 입력란도 여러 줄을 지원하며, 줄마다 숫자 하나를 입력합니다
---
## 텍스트 입력란
- Enter 키를 누르면 새 줄이 시작됩니다
- 필드는 최대 10줄까지 늘어나며, 그 이상은 스크롤됩니다
## 숫자 입력란
- Enter 키를 누르거나 [줄 바꿈 삽입] 버튼(필드 아래의 줄 바꿈 화살표)을 클릭하면 새 줄이 시작됩니다
- [줄 바꿈 삽입] 버튼으로 모두 10줄까지 추가할 수 있습니다
- 각 줄에는 숫자와 최대 한 개의 소수점을 입력할 수 있으므로 여러 수량이나 가격을 나열할 수 있습니다
완성된 전표에는 입력한 그대로 줄이 표시됩니다. 입력란에 통화가 표시되는 경우 값이 있는 모든 줄 앞에 통화 기호가 붙습니다.</translation>
    </message>
    <message id="helpTopicMultilineInputsTitle">
        <source>Using multi-line inputs</source>
        <extracomment>Help topic title.</extracomment>
        <translation>여러 줄 입력란 사용</translation>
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
        <translation>## 템플릿 캔버스 탐색
- 이동: Space 키를 누른 채 드래그하거나, 마우스 가운데 버튼으로 아무 곳이나 드래그하거나, 스크롤 막대를 사용합니다
- 확대 / 축소: 캔버스 위에서 마우스 휠을 돌리거나 Ctrl++ / Ctrl+-를 누릅니다
- 눈금자가 만나는 곳의 확대/축소 버튼은 배율을 보여 주고 페이지 맞춤, 50 %, 100 %, 200 %를 제공합니다. Ctrl+0은 페이지에 맞추고 Ctrl+1은 실제 크기로 보여 줍니다
- 페이지의 빈 부분이나 주변의 회색 영역을 드래그하면 선택 테두리가 그려집니다(위젯 선택 참고). 위젯을 드래그하면 위젯이 이동하고, 보기의 가장자리에 두면 보기가 스크롤됩니다
- 위쪽과 옆쪽의 눈금자는 페이지 픽셀을 보여 주고 포인터 위치를 표시합니다
---
## 격자
- 위젯을 정렬하기 쉽도록 흐린 격자선이 40픽셀마다 표시됩니다
- 두 개의 빨간 선은 페이지 중앙에서 교차합니다
- 격자와 빨간 선은 미리 보기나 전표에 나타나지 않습니다. 위젯은 격자가 아니라 페이지와 다른 위젯에 달라붙습니다(안내선과 맞춤 참고)
---
## 제목 표시줄
- 눈 아이콘(미리 보기): 샘플 값을 넣어 템플릿의 완성된 모습을 보여 줍니다
- ⊞(정렬): 정렬 메뉴입니다. 정렬 메뉴 항목을 참고하세요
- 디스크 아이콘(저장): 템플릿에 이름을 지정하여 저장합니다
- 메뉴 버튼(⋮): 실행 취소, 다시 실행, 입력 순서, 조작 방법, 언어 / 지역, 제출한 전표마다 PDF도 보관, 도움말, 피드백
- [조작 방법]을 선택하면 언제든지 편집기 조작 방법 목록을 다시 볼 수 있습니다</translation>
    </message>
    <message id="helpTopicNavigatingCanvasTitle">
        <source>Navigating the canvas</source>
        <extracomment>Help topic title. The canvas is the template page in the designer.</extracomment>
        <translation>캔버스 탐색</translation>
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
        <translation>## 입력 순서 지정
전표를 입력할 때 입력란은 각 입력란 위젯의 순서 값에 따라 표시됩니다.
서명도 같은 순서를 공유하므로 입력란과 서명이 하나의 순서로 표시됩니다. 새 입력란과 서명은 맨 끝에 추가됩니다.
---
## 순서 변경
1. 편집기에서 오른쪽 위의 메뉴(⋮)를 열고 [입력 순서]를 선택합니다.
2. 행 오른쪽의 핸들을 드래그하여 목록의 새 위치로 옮깁니다.
3. 새 순서를 유지하려면 [저장]을, 이전 순서를 유지하려면 [취소]를 클릭합니다.
4. 새 순서가 템플릿과 함께 저장되도록 디스크 아이콘으로 템플릿을 저장합니다.
- 각 행에는 입력란의 레이블(또는 이름)이나 서명의 레이블이 표시됩니다
- 순서는 입력 페이지에서의 순서만 정하며, 페이지 위의 배치는 바뀌지 않습니다</translation>
    </message>
    <message id="helpTopicOrderingInputsSubtitle">
        <source>Set input order so fields appear in a clear sequence while filling a docket.</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>전표를 입력할 때 필드가 알기 쉬운 순서로 표시되도록 입력 순서를 지정합니다.</translation>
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
- 다음 작업에 가장 적합합니다:

  - 큰 화면에서 템플릿 디자인 및 편집
  - 마우스로 위젯을 정밀하게 배치하고 정확한 크기 입력
  - 템플릿 미리 보기, 내보내기, 사본 보관
---
## Android 및 iOS
- 다음 작업에 가장 적합합니다:

  - 현장에서 전표 입력
  - 손가락이나 스타일러스로 서명
  - 완료된 전표를 즉시 제출 및 공유
---
## 권장 워크플로
1. Windows에서 템플릿을 디자인합니다.
2. 각 템플릿을 ZIP 파일로 내보냅니다([템플릿 메뉴] &gt; [템플릿 내보내기]).
3. 이메일이나 클라우드 저장소 등을 통해 ZIP 파일을 휴대폰이나 태블릿으로 옮긴 다음 그곳에서 가져옵니다([템플릿 메뉴] &gt; [템플릿 가져오기]).
4. 휴대폰이나 태블릿에서 전표를 입력하고 서명한 후 제출합니다.
작성 중인 전표도 [전표 메뉴]의 [임시 저장 전표 내보내기]와 [임시 저장 전표 가져오기]를 사용하여 같은 방법으로 옮길 수 있습니다.</translation>
    </message>
    <message id="helpTopicPlatformsWorkflowTitle">
        <source>Recommended Workflow</source>
        <extracomment>Help topic title.</extracomment>
        <translation>권장 워크플로</translation>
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
        <translation>## 서명 저장 / 잠금
- 서명한 후에는 서명을 저장합니다
- 서명란 아래의 [저장/잠금]을 클릭합니다
- 미리 보기와 제출된 전표에는 저장된 서명만 표시됩니다. 저장한 후에 추가한 획은 [저장/잠금]을 다시 클릭해야 반영됩니다
---
## 잠금의 역할
- 서명을 하나라도 저장하면 전표의 모든 입력란이 잠기므로 서명 후에는 값을 변경할 수 없습니다
- 모든 서명 카드에 ‘잠김’이 빨간색으로 표시됩니다
- 서명란은 계속 사용할 수 있으므로 서명란을 지우고 다시 서명할 수 있습니다
---
## 잠금 해제
- 카드의 [지우기]를 누르면 해당 서명이 삭제됩니다. 저장된 서명이 하나도 남지 않으면 입력란의 잠금이 해제됩니다
- [서명 지우기]와 [양식 초기화]는 모든 서명을 삭제하고 입력란의 잠금을 해제합니다
[제출]을 누르면 먼저 서명을 확인하고, 아직 서명하지 않았거나 저장하지 않은 서명이 있으면 알려 줍니다.</translation>
    </message>
    <message id="helpTopicSavingLockingSignaturesTitle">
        <source>Saving / locking signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>서명 저장 / 잠금</translation>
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
        <translation>## 서명
- 서명은 저장하고 잠가야 합니다
- 잠그면 실수로 수정되는 것을 막을 수 있습니다
- 모든 서명은 필수입니다. 서명이 하나라도 비어 있거나 저장되지 않았으면 전표를 제출할 수 없습니다
---
## 서명하기
1. 서명란에 서명합니다. 마우스 왼쪽 버튼을 누른 채로 쓰거나 펜을 사용합니다.
2. 서명란 아래의 [저장/잠금]을 클릭합니다.
3. 짧은 확인 메시지가 표시되고 서명 카드에 ‘잠김’이 빨간색으로 표시됩니다.
- [지우기]를 누르면 서명란 하나가 비워져 다시 서명할 수 있습니다
- [서명 지우기]는 템플릿에서 제공하는 경우 모든 서명란을 비웁니다
- 전표를 제출하려면 템플릿의 모든 서명란에 서명해야 합니다
- 서명은 임시 저장 전표에 보관되지 않습니다. 임시 저장 전표를 다시 연 후에는 다시 서명하세요</translation>
    </message>
    <message id="helpTopicSignaturesTitle">
        <source>Signatures</source>
        <extracomment>Help topic title.</extracomment>
        <translation>서명</translation>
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
        <translation>## 제출 및 공유
제출하면 다음과 같이 진행됩니다.
1. 전표에 서명이 있으면 서명을 확인합니다. 모든 서명은 서명된 후 저장되어 있어야 합니다.
2. 전표 이름을 지정하라는 메시지가 표시됩니다. docket_ 뒤에 번호가 붙은 이름이 제안됩니다.
3. 전표가 미리 보기에 보이는 그대로 PNG 이미지로 변환됩니다.
4. 이미지는 완료된 전표에 저장되며, 제출한 전표마다 PDF도 보관이 켜져 있으면 옆에 PDF도 저장됩니다. 이름이 이미 있으면 덮어쓰기 전에 묻습니다.
5. 이미지를 보낼 수 있도록 Windows 공유 창이 열립니다. 창을 닫아도 전표는 저장됩니다.
6. 홈 화면으로 돌아갑니다.
파일 이름에 사용할 수 없는 문자(/ \ : * ? &quot; &lt; &gt; | 등)는 이름에서 _로 바뀝니다.
---
## 완료된 전표
[전표 메뉴] &gt; [완료된 전표 보기]를 열면 제출된 모든 전표가 저장된 날짜 및 시간과 함께 표시됩니다.
- 보기: 이미지를 원래 크기로 봅니다. 마우스 휠로 확대/축소하고 드래그하여 이동합니다. 인쇄…로 인쇄하고, PDF를 보관했다면 PDF 열기로 엽니다
- 공유: 이미지(와 PDF)를 다시 보냅니다
- 이름 바꾸기: 이미지(와 PDF)에 새 이름을 붙입니다
- 삭제: 이미지(와 PDF)를 영구히 삭제합니다
- 정렬: 최신순, 오래된순, A-Z, Z-A. [새로 고침]은 목록을 다시 읽어 옵니다
- 목록은 최신순으로 표시되며, 각 전표에 작은 그림, 템플릿, 번호가 함께 나옵니다. [모든 템플릿]을 한 템플릿으로 좁힐 수 있고, 검색 상자는 대소문자와 악센트에 관계없이 이름과 입력한 값을 찾습니다
완료된 전표는 편집할 수 없습니다. 임시 저장한 전표가 있으면 그대로 남아 있으므로, 다시 열어 수정한 전표를 제출할 수 있습니다.
각 전표는 템플릿, 제출 시간, 번호, 입력한 값을 담은 작은 기록과 함께 저장됩니다.</translation>
    </message>
    <message id="helpTopicSubmittingSharingTitle">
        <source>Submitting and sharing dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>전표 제출 및 공유</translation>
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
        <translation>## 템플릿이란?
템플릿은 전표의 구조와 레이아웃을 정의합니다.
크기가 고정된 페이지에 텍스트, 이미지, 입력 필드, 서명란을 배치한 것입니다. 템플릿 자체에는 입력된 값이 없으며, 반복해서 사용하는 빈 양식입니다.
- [템플릿 메뉴] &gt; [템플릿 만들기]로 템플릿을 만듭니다
- [템플릿 메뉴] &gt; [템플릿 편집]으로 템플릿을 변경합니다
- 기본 제공 견본 템플릿(zInvoice처럼 이름이 z로 시작)은 바로 사용하거나, 수정한 후 새 이름으로 저장할 수 있습니다
---
## 전표란?
전표는 내용을 채운 템플릿입니다. 입력란에는 사용자가 입력한 값이, 서명란에는 저장된 서명이 들어갑니다.
- [전표 메뉴] &gt; [새 전표 만들기]에서 템플릿을 선택하여 시작합니다
- 나중에 마무리하려면 임시 저장합니다([전표 메뉴] &gt; [임시 저장 전표 편집])
- 제출하면 완성된 이미지로 [전표 메뉴] &gt; [완료된 전표 보기]에 보관됩니다
전표를 작성해도 템플릿은 바뀌지 않으므로, 템플릿 하나로 전표를 몇 개든 만들 수 있습니다.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsSubtitle">
        <source>Understand the difference between templates (structure) and submitted dockets (completed records).</source>
        <extracomment>Help topic subtitle.</extracomment>
        <translation>템플릿(구조)과 제출된 전표(완성된 기록)의 차이를 알아봅니다.</translation>
    </message>
    <message id="helpTopicTemplatesAndDocketsTitle">
        <source>What are Templates and Dockets?</source>
        <extracomment>Help topic title.</extracomment>
        <translation>템플릿과 전표란?</translation>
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
        <translation>## 전체 흐름
1. 템플릿을 만들거나 편집합니다(레이아웃 + 고정 내용).
2. 디스크 아이콘으로 템플릿에 이름을 지정하여 저장합니다.
3. 템플릿에서 전표를 시작합니다. [전표 메뉴] &gt; [새 전표 만들기]에서 [사용]을 클릭합니다.
4. 입력란을 채우고 서명합니다.
5. 필요하면 전표를 임시 저장하고 나중에 [임시 저장 전표 편집]에서 이어서 작성합니다.
6. 제출: 전표에 이름이 지정되고 PNG 이미지로 저장된 후 공유할 수 있게 됩니다.
---
## 기억할 규칙
- 전표는 복사본입니다. 나중에 템플릿을 변경해도 이미 시작한 전표는 바뀌지 않습니다
- 임시 저장 전표에는 입력한 값과 이미지가 보관되지만 서명은 보관되지 않습니다. 임시 저장 전표를 다시 연 후에는 다시 서명하세요
- 서명을 저장하면 서명을 지울 때까지 입력란이 잠깁니다
- 전표를 제출하려면 모든 서명란에 서명해야 합니다
- 제출된 전표는 완성된 이미지입니다. 보기, 공유, 이름 바꾸기, 삭제는 할 수 있지만 편집은 할 수 없습니다
- 제출해도 원래의 임시 저장 전표는 삭제되지 않습니다</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedSubtitle">
        <source>A quick lifecycle view: Template -&gt; Draft (optional) -&gt; Submitted docket.</source>
        <extracomment>Help topic subtitle. Keep the arrows (-&gt;).</extracomment>
        <translation>전체 흐름 한눈에 보기: 템플릿 -&gt; 임시 저장(선택 사항) -&gt; 제출된 전표</translation>
    </message>
    <message id="helpTopicTemplatesBecomeSubmittedTitle">
        <source>How templates become submitted dockets</source>
        <extracomment>Help topic title.</extracomment>
        <translation>템플릿이 제출된 전표가 되는 과정</translation>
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
        <translation>## 템플릿 크기 선택 및 변경
새 템플릿을 만들 때 다음 중에서 선택할 수 있습니다.
- 세로
- 가로
- 정사각형
---
## 크기
너비 x 높이(픽셀):
  - 세로: 640 x 1180
  - 가로: 1180 x 640
  - 정사각형(소): 640 x 640
  - 정사각형(대): 1180 x 1180
[템플릿 메뉴] &gt; [템플릿 만들기]를 클릭하면 [양식 크기 선택] 대화 상자가 열립니다. 크기를 클릭한 다음 [선택]을 클릭합니다. [취소]를 클릭하면 템플릿은 세로로 만들어집니다.

크기는 나중에 편집기에서 변경할 수 없습니다. 다른 크기를 사용하려면 새 템플릿을 만들고 해당 크기를 선택하세요.
- 기존 템플릿은 항상 원래 크기로 열립니다
- 눈 아이콘(미리 보기)을 클릭하면 페이지 전체의 완성된 모습을 볼 수 있습니다</translation>
    </message>
    <message id="helpTopicTemplateSizeTitle">
        <source>Template size &amp; orientation</source>
        <extracomment>Help topic title.</extracomment>
        <translation>템플릿 크기 및 방향</translation>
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
        <translation>## 위젯 배치
- 캔버스에서 위젯을 드래그합니다. 여러 개를 선택하면 함께 움직입니다
- 위젯의 가장자리에서 떨어진 안쪽을 누른 채 새 위치로 드래그합니다. 가장자리 근처를 누르면 대신 크기가 조정됩니다
- 위젯은 페이지 가장자리에서 멈추며 페이지 밖으로 나가지 않습니다
- 드래그하는 동안 위젯은 페이지와 다른 위젯에 달라붙습니다. Alt를 누르고 있으면 자유롭게 놓을 수 있습니다(안내선과 맞춤 참고)
---
## 우선순위
위젯이 겹치면 우선순위에 따라 어느 위젯이 위에 놓일지 결정됩니다.
- 우선순위는 0부터 9까지이며, 숫자가 클수록 위에 놓입니다
- 새 위젯의 우선순위는 4입니다
- 우선순위가 같은 두 위젯 중에서는 나중에 추가한 위젯이 위에 놓입니다
우선순위를 변경하려면:
1. 위젯을 마우스 오른쪽 버튼으로 클릭하고 [위젯 편집]을 선택합니다.
2. [우선순위] 아래에서 위쪽 화살표(앞으로 이동) 또는 아래쪽 화살표(뒤로 이동)를 클릭합니다.
3. [저장]을 클릭합니다.
- 캔버스 옆의 위치 및 크기 패널에서도 선택한 위젯의 우선순위를 정할 수 있습니다</translation>
    </message>
    <message id="helpTopicWidgetPositioningTitle">
        <source>Widget positioning &amp; priority</source>
        <extracomment>Help topic title. Priority decides which widget lies on top.</extracomment>
        <translation>위젯 위치 및 우선순위</translation>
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
        <translation>## 위젯 크기 조정
위젯 크기는 두 가지 방법으로 조정할 수 있습니다.
1. 마우스로 가장자리나 모서리를 드래그합니다.
2. 정확한 너비와 높이를 입력하여(위젯 크기 조정 또는 위치 및 크기 패널).
---
## 가장자리 드래그
- 위젯의 가장자리 근처를 누른 채 드래그합니다. 모서리 근처에서는 너비와 높이가 함께 바뀝니다
- 반대쪽 가장자리는 그 자리에 그대로 있습니다
- 위젯을 40 x 40픽셀보다 작게 만들거나 페이지 가장자리 밖으로 드래그할 수 없습니다
- 드래그하는 가장자리는 페이지와 다른 위젯에 달라붙습니다. Alt를 누르고 있으면 자유롭게 크기를 조정할 수 있습니다
- 가장자리 근처를 누르면 위젯이 크기 조정 모드가 되며 파란 실선 테두리로 표시됩니다. 위젯 안쪽이나 페이지의 빈 부분을 클릭하면 끝납니다
- 여러 위젯을 선택한 동안에는 하나를 드래그하면 모두 움직입니다. 크기를 바꾸려면 먼저 그 위젯만 클릭하세요
---
## 정확한 크기 입력
1. 위젯을 마우스 오른쪽 버튼으로 클릭하고 [위젯 편집]을 선택합니다.
2. [위젯 크기 조정]을 클릭합니다.
3. 너비와 높이를 픽셀 단위로 입력합니다. 입력하는 대로 캔버스에 반영됩니다.
4. [확인]을 클릭합니다.
- 0부터 페이지 크기까지 어떤 크기든 입력할 수 있으며, 위젯의 중심은 유지됩니다
- 입력하는 즉시 크기가 바뀌므로 [취소]는 대화 상자를 닫기만 합니다
- 입력하는 동안 위젯을 보려면 대화 상자를 옆으로 드래그하세요
- [위젯 편집]에서 변경한 다른 내용은 [위젯 크기 조정]을 클릭하면 유지되지 않으므로 먼저 저장하세요</translation>
    </message>
    <message id="helpTopicWidgetResizingTitle">
        <source>Widget resizing</source>
        <extracomment>Help topic title.</extracomment>
        <translation>위젯 크기 조정</translation>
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
        <translation>## 위젯 개요
사용할 수 있는 위젯:
- 텍스트
- 이미지
- 입력란
- 서명
위젯은 최종 전표에 표시되는 내용을 정합니다.
---
## 위젯별 용도
- 텍스트: 제목, 회사 정보, 거래 조건 등 고정된 문구
- 이미지: BMP, GIF, JPEG, PNG, WebP 파일로 된 로고 등의 그림
- 입력란: 이름, 날짜, 시간, 금액 등 전표를 사용할 때마다 입력하는 필드
- 서명: 전표에 서명하는 칸
---
## 위젯 추가
1. 편집기 오른쪽 아래의 [위젯 추가](+)를 클릭합니다.
2. [텍스트], [이미지], [입력란], [서명] 중 하나를 선택합니다.
3. 새 위젯이 페이지 중앙에 나타나며, 바로 이동, 크기 조정, 편집할 수 있습니다.</translation>
    </message>
    <message id="helpTopicWidgetsOverviewTitle">
        <source>Widgets overview</source>
        <extracomment>Help topic title.</extracomment>
        <translation>위젯 개요</translation>
    </message>
    <message id="helpSectionCommandLine">
        <source>Command Line</source>
        <extracomment>Help index section title: the command-line program.</extracomment>
        <translation>명령줄</translation>
    </message>
    <message id="helpTopicSelectingWidgetsTitle">
        <source>Selecting widgets</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>위젯 선택</translation>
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
        <translation>## 위젯 선택
- 위젯을 클릭하면 선택됩니다. 선택된 위젯은 파란 점선 테두리로 표시됩니다
- Shift+클릭 또는 Ctrl+클릭으로 위젯을 선택에 추가하거나 다시 뺄 수 있습니다
- 페이지의 빈 부분을 드래그하면 테두리가 그려지고, 테두리에 닿는 모든 위젯이 선택됩니다. Shift나 Ctrl을 누른 채 드래그하면 선택에 추가됩니다
- Ctrl+A는 페이지의 모든 위젯을 선택합니다
- 페이지의 빈 부분을 클릭하거나 Esc를 누르면 선택이 해제됩니다
---
## 선택한 위젯 다루기
- 선택한 위젯 중 아무것이나 드래그하면 선택 전체가 움직이며, 그룹으로 페이지 가장자리에서 멈춥니다
- 선택한 위젯을 움직이지 않고 클릭하면 그 위젯만 선택됩니다
- 화살표 키는 선택을 1픽셀씩, Shift와 함께 누르면 10픽셀씩 옮깁니다
- Ctrl+D는 선택한 위젯을 복제하고 Delete는 삭제합니다. 둘 다 Ctrl+Z로 되돌릴 수 있습니다
- Enter 또는 F2는 마지막으로 선택한 위젯의 내용 편집을 엽니다
- 정렬 메뉴와 위치 및 크기 패널은 선택한 위젯에 적용됩니다
위젯의 가장자리 근처를 누르면 대신 크기 조정 모드가 되며, 파란 실선 테두리로 표시됩니다. 위젯 크기 조정을 참고하세요.</translation>
    </message>
    <message id="helpTopicGuidesSnappingTitle">
        <source>Guides and snapping</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>안내선과 맞춤</translation>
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
        <translation>## 안내선과 맞춤
위젯을 드래그하는 동안 위젯의 가장자리와 가운데가 가까운 선에 달라붙습니다. 대상은 페이지의 가장자리와 가운데 선, 그리고 다른 위젯의 가장자리와 가운데입니다.
- 위젯이 맞닿은 선은 가는 선으로 표시됩니다
- 이동할 때는 이웃한 위젯과의 간격이 같아지는 위치에도 달라붙으며, 같은 간격이 표시로 나타납니다
- 크기를 조정할 때는 드래그하는 가장자리만 달라붙습니다
- 맞춤은 확대/축소와 관계없이 선에서 화면 6픽셀 거리에서 시작됩니다
---
## 맞춤 끄기
- 드래그하는 동안 Alt를 누르고 있으면 위젯을 자유롭게 놓을 수 있습니다
- 정렬 메뉴 &gt; 안내선에 맞추기(Ctrl+;)로 맞춤을 끄거나 켭니다. 선택은 기억됩니다
- 화살표 키와 위치 및 크기 패널은 달라붙지 않습니다
안내선은 드래그하는 동안에만 보이며, 미리 보기나 전표에는 나타나지 않습니다.</translation>
    </message>
    <message id="helpTopicArrangeMenuTitle">
        <source>The Arrange menu</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>정렬 메뉴</translation>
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
        <translation>## 정렬 메뉴
디자이너의 제목 표시줄에서 ⊞를 클릭합니다. 각 항목에는 키가 표시되며, 선택한 위젯에 한 단계로 적용되고 Ctrl+Z로 되돌릴 수 있습니다.
- 모두 선택, 복사, 잘라내기, 붙여넣기: 위젯 선택과 복사와 붙여넣기를 참고하세요
- 왼쪽 맞춤, 가로 가운데 맞춤, 오른쪽 맞춤, 위쪽 맞춤, 세로 가운데 맞춤, 아래쪽 맞춤은 선택한 위젯을 그 위젯들을 둘러싼 상자의 한쪽 또는 가운데에 맞춥니다. 위젯이 하나뿐이면 페이지에 맞춥니다
- 가로로 균등 배치와 세로로 균등 배치는 위젯 세 개 이상의 간격을 같게 합니다. 가장 바깥쪽 두 위젯은 움직이지 않습니다
- 너비 같게와 높이 같게는 선택한 모든 위젯을 마지막으로 선택한 위젯의 너비나 높이로 맞춥니다
- 안내선에 맞추기는 맞춤을 켜거나 끕니다
- 위치 및 크기는 캔버스 옆의 패널을 표시하거나 숨깁니다
- 속성은 선택한 위젯의 설정을 편집하는 속성 패널을 표시하거나 숨깁니다(Ctrl+Shift+P)
---
## 키
- Alt+Shift+←/→/↑/↓: 왼쪽, 오른쪽, 위쪽, 아래쪽 맞춤
- Alt+Shift+H와 Alt+Shift+V: 가로 가운데 맞춤, 세로 가운데 맞춤
- Ctrl+Alt+Shift+H와 Ctrl+Alt+Shift+V: 가로로 균등 배치, 세로로 균등 배치
- Ctrl+Alt+W와 Ctrl+Alt+Shift+W: 너비 같게, 높이 같게
- Ctrl+;는 맞춤을, Ctrl+Shift+G는 패널을 켜고 끕니다</translation>
    </message>
    <message id="helpTopicPositionPanelTitle">
        <source>The position panel</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>위치 패널</translation>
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
        <translation>## 위치 및 크기 패널
캔버스 옆의 패널에는 선택한 위젯의 X와 Y(왼쪽 위 모서리), 너비와 높이가 페이지 픽셀 단위로 표시되고, 우선순위도 표시됩니다.
1. 위젯을 선택합니다.
2. 값을 입력하고 Enter를 누르거나 다음 칸으로 이동합니다.
3. 위젯이 바로 이동하거나 크기가 바뀝니다. Ctrl+Z로 되돌릴 수 있습니다.
- 입력한 상자는 페이지 안에 유지되며 최소 40 x 40픽셀입니다
- 여러 위젯을 선택하면 패널 제목에 개수가 표시됩니다. X와 Y는 그룹 전체를 옮기며, 너비와 높이는 입력할 수 없습니다
- 우선순위(0-9)는 선택한 모든 위젯의 겹침 순서를 정합니다
- 정렬 메뉴 &gt; 위치 및 크기(Ctrl+Shift+G)로 패널을 표시하거나 숨깁니다. 창이 좁으면 캔버스 공간을 위해 숨겨집니다
---
## 속성 패널
정렬 메뉴 &gt; 속성(Ctrl+Shift+P)으로 캔버스 옆의 두 번째 패널을 표시하거나 숨깁니다. 선택한 위젯의 설정을 바로 편집하며, 각 변경은 페이지에 즉시 나타나고 Ctrl+Z로 취소할 수 있는 한 단계가 됩니다.</translation>
    </message>
    <message id="helpTopicCopyPasteTitle">
        <source>Copy and paste</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>복사와 붙여넣기</translation>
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
        <translation>## 위젯 복사와 붙여넣기
- Ctrl+C는 선택한 위젯을 복사하고, Ctrl+X는 잘라내고, Ctrl+V는 붙여넣습니다. 정렬 메뉴에도 같은 항목이 있습니다
- 붙여넣은 위젯은 선택된 상태가 되어 바로 옮길 수 있습니다
- 같은 템플릿에서는 사본이 원본에서 오른쪽과 아래로 20픽셀 떨어진 곳에 놓이고, 다른 템플릿에서는 같은 위치에 놓입니다
- 복사한 이미지는 그림 파일도 함께 가져갑니다
- 붙여넣기는 한 단계이며 Ctrl+Z로 되돌릴 수 있습니다
---
## 다른 프로그램에서 붙여넣기
- 다른 프로그램에서 복사한 그림은 페이지 가운데의 이미지 위젯이 됩니다
- 파일 관리자에서 복사한 그림 파일도 이미지 위젯이 됩니다
- 복사한 텍스트는 텍스트 위젯이 됩니다
클립보드에 쓸 수 있는 것이 없으면 아무 일도 일어나지 않으며, 붙여넣기에 실패하면 메시지로 이유를 알려 줍니다.</translation>
    </message>
    <message id="helpTopicPdfTitle">
        <source>PDF files</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>PDF 파일</translation>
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
        <translation>## PDF 파일
전표는 PDF로도 보관할 수 있습니다. 같은 페이지가 선택할 수 있는 글자로, 어떤 크기에서도 선명하게 표시됩니다.
---
## PDF로 저장
1. 입력 페이지에서 눈 아이콘(미리 보기)을 클릭합니다.
2. 제목 표시줄에서 PDF로 저장…을 클릭합니다.
3. 폴더와 파일 이름을 고르고 저장을 클릭합니다. .pdf를 빼면 자동으로 붙습니다.
파일이 기록되면 PDF를 저장했습니다라는 메시지가 나타납니다.
---
## 제출한 전표마다 PDF 보관하기
- 어느 페이지에서든 오른쪽 위의 메뉴(⋮)에서 제출한 전표마다 PDF도 보관을 켭니다. 끌 때까지 켜진 상태로 유지됩니다
- 그때부터 제출한 모든 전표가 PDF로도 저장되며, 완료된 전표의 pdf 폴더(문서 폴더의 quillbox/completeforms/pdf)에 보관됩니다
- 이때 공유 창에는 두 파일이 모두 표시되고 폴더에서 PDF 보기도 제공됩니다
- 완료된 전표 보기에서 전표의 제목 표시줄에 있는 PDF 열기를 누르면 그 PDF가 열립니다. 전표의 이름을 바꾸거나 삭제하면 PDF도 함께 바뀌거나 삭제됩니다
이 설정이 꺼져 있을 때 제출한 전표에는 PDF가 없습니다.</translation>
    </message>
    <message id="helpTopicPrintingTitle">
        <source>Printing</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>인쇄</translation>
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
        <translation>## 인쇄
Quillbox는 한 페이지를 용지에 맞게 크기를 조정하고 가운데에 놓아 인쇄합니다.
- 전표: 입력 페이지에서 눈 아이콘(미리 보기)을 클릭한 뒤 인쇄…를 클릭합니다
- 제출한 전표: 완료된 전표 보기에서 보기를 클릭한 뒤 인쇄…를 클릭합니다
- 빈 양식: 디자이너에서 눈 아이콘(미리 보기)을 클릭하거나 새 전표 만들기에서 템플릿의 미리 보기를 클릭한 뒤 빈 양식 인쇄…를 클릭합니다. 입력란이 비어 있어 손으로 작성할 수 있습니다
---
## 인쇄 방법
1. 제목 표시줄에서 인쇄… 또는 빈 양식 인쇄…를 클릭합니다.
2. 인쇄 대화 상자에서 프린터와 설정을 고르고 인쇄를 클릭합니다.
3. 프린터로 보냈습니다라는 메시지나 인쇄에 실패한 이유가 표시됩니다.
설정된 프린터가 없으면 시스템 설정에서 프린터를 추가하라는 메시지가 표시됩니다.</translation>
    </message>
    <message id="helpTopicRecoveryTitle">
        <source>Recovering an unsaved docket</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>저장하지 않은 전표 복구</translation>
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
        <translation>## 저장하지 않은 전표 복구
전표를 작성하는 동안 Quillbox는 변경할 때마다 잠시 후 사본을 보관합니다. 입력한 값, 저장한 서명, 서명란에 그린 내용이 포함됩니다.
- Quillbox가 예기치 않게 종료되거나 전표가 열린 채로 창이 닫히면, 다음에 시작할 때 저장하지 않은 전표를 복구하시겠습니까?라고 묻습니다
- 복구는 전표를 입력 페이지에서 두고 간 그대로 엽니다
- 버리기는 사본을 완전히 삭제합니다
- 질문을 닫으면 사본이 남고 다음에 시작할 때 다시 묻습니다
전표를 임시 저장하거나 제출하거나 직접 입력 페이지를 나가면 사본이 삭제됩니다. 템플릿에는 이런 사본이 없으므로 디스크 아이콘으로 저장하세요.</translation>
    </message>
    <message id="helpTopicCommandLineTitle">
        <source>Using quillbox-cli</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>quillbox-cli 사용</translation>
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
        <translation>## 명령줄
quillbox-cli는 Quillbox와 함께 제공되며 창 없이 작업하므로 스크립트와 일괄 작업에 쓸 수 있습니다. quillbox-cli --help는 명령 목록을, quillbox-cli COMMAND --help는 각 명령의 설명을 보여 줍니다.
---
## 명령
- init --documents DIR: DIR/quillbox를 하위 폴더와 기본 제공 템플릿과 함께 만듭니다
- templates --documents DIR: 쓰지 않는 이미지를 지운 뒤 올바른 템플릿 목록을 보여 줍니다
- render FILE --out OUT.png 또는 OUT.pdf: 전표(템플릿 또는 임시 저장 JSON)를 제출할 때 저장되는 그대로 그립니다. --documents, --draft, --locale, --signature ID=PNG와 PNG 전용 --scale로 조정합니다
- render-template FILE --out OUT.png 또는 OUT.pdf: 템플릿 미리 보기를 그립니다
- export-template NAME --documents DIR --out ZIP과 import-template ZIP --documents DIR: 템플릿 내보내기, 템플릿 가져오기와 같은 ZIP 파일을 다룹니다
- export-draft와 import-draft: 임시 저장 전표에 대해 같은 일을 합니다
- format FILE: 템플릿 또는 임시 저장 JSON을 정돈된 형태로 출력합니다
- text KEY --locale L과 currency TEXT --locale L: 화면 문구나 통화 기호를 출력합니다
DIR은 quillbox 폴더가 들어 있는 폴더로, 보통 문서 폴더입니다. 오류는 표준 오류 출력에 기록되며 종료 코드는 0이 아닙니다.</translation>
    </message>
    <message id="helpTopicSharingComputersTitle">
        <source>Sharing between computers</source>
        <extracomment>Help topic title (help index and page heading).</extracomment>
        <translation>여러 컴퓨터에서 공유하기</translation>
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
        <translation>## 여러 컴퓨터에서 문서 폴더 공유하기
Syncthing이나 클라우드 드라이브가 모든 컴퓨터에서 폴더 하나를 똑같이 유지하면, 여러 컴퓨터에서 같은 템플릿과 전표로 작업할 수 있습니다. 이를 위한 서버는 필요 없습니다.
---
## 설정 방법
1. Syncthing이나 클라우드 드라이브로 컴퓨터 간에 폴더 하나를 공유합니다.
2. 첫 번째 컴퓨터에서 홈 화면의 메뉴(⋮)에서 문서 폴더…를 선택하고 공유 폴더를 고른 다음 문서를 그곳으로 이동하거나 복사합니다.
3. 나머지 각 컴퓨터에서 문서 폴더…를 선택하고 같은 폴더를 고른 다음 사용을 클릭합니다.
환경 설정과 복구용 사본은 각 컴퓨터에 따로 남습니다.
---
## 번호
- 같은 메뉴의 번호 시리즈…에서 컴퓨터마다 고유한 시리즈를 정합니다. 기본값은 컴퓨터 이름에서 만들어집니다(예: OFF, VAN)
- 템플릿의 번호 패턴에 {series}를 넣습니다(예: INV-{series}-{0000}). 컴퓨터마다 자기 시리즈를 세므로 오프라인에서도 INV-OFF-0043과 INV-VAN-0043이 겹치지 않습니다
- {series}가 없으면 두 컴퓨터가 같은 번호를 매길 수 있습니다. 이때 완료된 전표 보기에서 두 전표 모두에 ‘같은 번호의 전표가 또 있습니다’ 표시가 붙습니다
---
## 충돌
동기화되기 전에 템플릿이나 임시 저장 전표가 두 컴퓨터에서 변경되면 동기화 도구는 두 버전을 모두 보관합니다. 그러면 목록에서 해당 항목의 카드에 ‘두 컴퓨터에서 변경됨’이 표시되며, 선택하기 전까지는 아무것도 삭제되지 않습니다.
- 이것 유지: 표시된 버전이 남고 다른 버전은 제거됩니다
- 다른 것 유지: 다른 버전이 이 버전을 대신합니다
- 둘 다 유지: 다른 버전이 별도 항목 NAME (2)가 됩니다
---
## 정리
Quillbox는 다른 컴퓨터에서 온 것을 절대 삭제하지 않습니다. 템플릿 목록은 이 컴퓨터가 직접 저장했고 어떤 템플릿도 쓰지 않는 이미지만 지웁니다. 동기화 도구의 파일(.stfolder, .syncthing.*.tmp 등)은 목록에 나타나지 않으며, 가져오거나 삭제하지도 않습니다.</translation>
    </message>
    <message id="homeMenuTipBody">
        <source>To start use the Template Menu to create a new template specific to your business or build one using one of the available precedents found under Edit Template.

To adapt a precedent, open it, make your changes and save it under a new name: the precedents themselves cannot be overwritten or deleted.

When your template is ready, open the Dockets Menu and choose Create New Docket to fill it in, sign it and submit it. Unfinished dockets can be saved as drafts and continued under Edit Draft Docket; submitted dockets are kept under View Completed Dockets.

The menu button (⋮) at the top right of every page lets you change the language, open Help or send us feedback.</source>
        <extracomment>Body of the first-use tip on the home page. Plain text (no markup); keep the blank lines between paragraphs. Button names should match their own translations.</extracomment>
        <translation>먼저 [템플릿 메뉴]에서 업무에 맞는 새 템플릿을 만들거나, [템플릿 편집]에 있는 견본 중 하나를 활용하여 템플릿을 만드세요.

견본을 수정하려면 견본을 열어 변경한 후 새 이름으로 저장하세요. 견본 자체는 덮어쓰거나 삭제할 수 없습니다.

템플릿이 준비되면 [전표 메뉴]를 열고 [새 전표 만들기]를 선택하여 전표를 작성하고 서명한 후 제출하세요. 작성 중인 전표는 임시 저장한 후 [임시 저장 전표 편집]에서 이어서 작성할 수 있으며, 제출한 전표는 [완료된 전표 보기]에 보관됩니다.

모든 페이지 오른쪽 위의 메뉴 버튼(⋮)으로 언어를 변경하거나, 도움말을 열거나, 피드백을 보낼 수 있습니다.</translation>
    </message>
    <message id="homeMenuTipTitle">
        <source>Tip:</source>
        <extracomment>Heading of the first-use tip on the home page.</extracomment>
        <translation>팁:</translation>
    </message>
    <message id="imageCouldNotBeRead">
        <source>The image could not be read.</source>
        <extracomment>Status line in the share window when Copy image fails.</extracomment>
        <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
    <message id="imageWidgetType">
        <source>Image</source>
        <extracomment>Widget type name (Add Widget dialog; also the initial caption of a new widget).</extracomment>
        <translation>이미지</translation>
    </message>
    <message id="imagesNotDrawableMessage">
        <source>These images cannot be drawn, so the docket will be saved without them:
%1</source>
        <extracomment>%1: one line per image file, naming the file and why it cannot be drawn.</extracomment>
        <translation>다음 이미지를 그릴 수 없으므로 문서가 이미지 없이 저장됩니다:
%1</translation>
    </message>
    <message id="imagesNotDrawableTitle">
        <source>Submit without some images?</source>
        <extracomment>Question title when Submit finds images that cannot be drawn on the docket.</extracomment>
        <translation>일부 이미지 없이 제출할까요?</translation>
    </message>
    <message id="importDraftDocket">
        <source>Import Draft Docket</source>
        <extracomment>Button in the Dockets Menu: pick a ZIP file to import.</extracomment>
        <translation>임시 저장 전표 가져오기</translation>
    </message>
    <message id="importTemplate">
        <source>Import Template</source>
        <extracomment>Button in the Template Menu: pick a ZIP file to import.</extracomment>
        <translation>템플릿 가져오기</translation>
    </message>
    <message id="inputFontSize">
        <source>Input Font Size</source>
        <extracomment>Input widget editor: font size of the value typed into the input.</extracomment>
        <translation>입력 글꼴 크기</translation>
    </message>
    <message id="inputInsertNewLine">
        <source>Insert new line</source>
        <extracomment>Tooltip of the button under a numeric input that adds a line break.</extracomment>
        <translation>줄 바꿈 삽입</translation>
    </message>
    <message id="inputNumberCharactersOnly">
        <source>Only digits, line breaks and one decimal mark (. or ,) per line</source>
        <extracomment>Hint under a numeric input after typing dropped a character it cannot hold.</extracomment>
        <translation>숫자, 줄 바꿈, 줄마다 소수점(. 또는 ,) 하나만 입력할 수 있습니다</translation>
    </message>
    <message id="inputsAndSignatures">
        <source>Inputs and Signatures</source>
        <extracomment>Heading on the docket fill page, above the input and signature cards.</extracomment>
        <translation>입력란 및 서명</translation>
    </message>
    <message id="inputTextAlignment">
        <source>Input Text Alignment</source>
        <extracomment>Input widget editor: alignment of the value typed into the input.</extracomment>
        <translation>입력 텍스트 정렬</translation>
    </message>
    <message id="inputTextColour">
        <source>Input Text Colour</source>
        <extracomment>Input widget editor: colour of the value typed into the input.</extracomment>
        <translation>입력 텍스트 색</translation>
    </message>
    <message id="inputTextStyle">
        <source>Input Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the value typed into the input.</extracomment>
        <translation>입력 텍스트 스타일</translation>
    </message>
    <message id="inputWidgetType">
        <source>Input</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of an input without a label.</extracomment>
        <translation>입력란</translation>
    </message>
    <message id="keyboard">
        <source>Keyboard</source>
        <extracomment>Input widget editor: kind of entry offered when filling in (General or Numeric).</extracomment>
        <translation>키보드</translation>
    </message>
    <message id="label">
        <source>Label</source>
        <extracomment>Field label in the signature widget editor: the caption shown on the signature box.</extracomment>
        <translation>레이블</translation>
    </message>
    <message id="labelAlignment">
        <source>Label Alignment</source>
        <extracomment>Text and input widget editors: alignment of the caption.</extracomment>
        <translation>레이블 정렬</translation>
    </message>
    <message id="labelFontSize">
        <source>Label Font Size</source>
        <extracomment>Input widget editor: font size of the caption.</extracomment>
        <translation>레이블 글꼴 크기</translation>
    </message>
    <message id="labelShownOnForm">
        <source>Label (shown on form)</source>
        <extracomment>Input widget editor: field for the caption printed on the page.</extracomment>
        <translation>레이블(양식에 표시)</translation>
    </message>
    <message id="labelTextColour">
        <source>Label Text Colour</source>
        <extracomment>Input widget editor: colour of the caption.</extracomment>
        <translation>레이블 텍스트 색</translation>
    </message>
    <message id="labelTextStyle">
        <source>Label Text Style</source>
        <extracomment>Input widget editor: bold/italic/underline of the caption.</extracomment>
        <translation>레이블 텍스트 스타일</translation>
    </message>
    <message id="landscape">
        <source>Landscape</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>가로</translation>
    </message>
    <message id="languageLocale">
        <source>Language / Locale</source>
        <extracomment>Entry of the top-right menu that opens the language picker.</extracomment>
        <translation>언어 / 지역</translation>
    </message>
    <message id="leave">
        <source>Leave</source>
        <extracomment>Button in the 'Discard changes?' question: leave the page without saving.</extracomment>
        <translation>나가기</translation>
    </message>
    <message id="localeCurrencyOption">
        <source>%1</source>
        <extracomment>%1: the currency symbol of the chosen language / locale (e.g. $ or €). Entry of the currency drop-down. Normally just %1.</extracomment>
        <translation>%1</translation>
    </message>
    <message id="localeDialogFieldLabel">
        <source>Language / locale</source>
        <extracomment>Drop-down label in the language picker dialog.</extracomment>
        <translation>언어 / 지역</translation>
    </message>
    <message id="localeDialogTitle">
        <source>Choose language / locale</source>
        <extracomment>Title of the language picker dialog.</extracomment>
        <translation>언어 / 지역 선택</translation>
    </message>
    <message id="locked">
        <source>Locked</source>
        <extracomment>Red marker on the signature cards once a signature has been saved (the inputs can no longer be edited).</extracomment>
        <translation>잠김</translation>
    </message>
    <message id="menu">
        <source>Menu</source>
        <extracomment>Tooltip of the three-dot menu button in the title bar.</extracomment>
        <translation>메뉴</translation>
    </message>
    <message id="moveBehind">
        <source>Move Behind</source>
        <extracomment>Tooltip of the down-arrow button that lowers a widget's priority.</extracomment>
        <translation>뒤로 이동</translation>
    </message>
    <message id="moveForward">
        <source>Move Forward</source>
        <extracomment>Tooltip of the up-arrow button that raises a widget's priority.</extracomment>
        <translation>앞으로 이동</translation>
    </message>
    <message id="nameControlCharacters">
        <source>The name cannot contain control characters.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>이름에 제어 문자를 사용할 수 없습니다.</translation>
    </message>
    <message id="nameDirectionCharacters">
        <source>The name cannot contain characters that change the direction of text.</source>
        <extracomment>Name check under the draft or docket name field (invisible bidirectional control characters).</extracomment>
        <translation>이름에 텍스트 방향을 바꾸는 문자를 사용할 수 없습니다.</translation>
    </message>
    <message id="nameDotOrDotDot">
        <source>The name cannot be "." or "..".</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>이름은 "." 또는 ".."일 수 없습니다.</translation>
    </message>
    <message id="nameEmpty">
        <source>The name is empty.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>이름이 비어 있습니다.</translation>
    </message>
    <message id="nameForbiddenCharacters">
        <source>The name cannot contain any of these characters: &lt; &gt; : " / \ | ? *</source>
        <extracomment>Name check under the draft or docket name field. Keep the list of characters as it is.</extracomment>
        <translation>이름에 다음 문자를 사용할 수 없습니다: &lt; &gt; : " / \ | ? *</translation>
    </message>
    <message id="nameReservedByWindows">
        <source>The name "%1" is reserved by Windows.</source>
        <extracomment>Name check under the draft or docket name field. %1: the typed name (CON, NUL, COM1...).</extracomment>
        <translation>"%1" 이름은 Windows에서 예약되어 있습니다.</translation>
    </message>
    <message id="nameThisDocket">
        <source>Name this docket</source>
        <extracomment>Title of the dialog that names a docket when it is submitted.</extracomment>
        <translation>전표 이름 지정</translation>
    </message>
    <message id="nameTooLong">
        <source>The name is too long.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>이름이 너무 깁니다.</translation>
    </message>
    <message id="nameTrailingDotOrSpace">
        <source>The name cannot end with a dot or a space.</source>
        <extracomment>Name check under the draft or docket name field.</extracomment>
        <translation>이름은 마침표나 공백으로 끝날 수 없습니다.</translation>
    </message>
    <message id="noCompletedDocketsAvailable">
        <source>No completed dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>완료된 전표가 없습니다</translation>
    </message>
    <message id="searchCompletedDockets">
        <source>Search names and values</source>
        <extracomment>Placeholder of the search field above the completed dockets: finds dockets by name, template, number or typed values.</extracomment>
        <translation>이름과 값 검색</translation>
    </message>
    <message id="allTemplates">
        <source>All templates</source>
        <extracomment>First choice of the template filter above the completed dockets: no filter.</extracomment>
        <translation>모든 템플릿</translation>
    </message>
    <message id="templateFilter">
        <source>Show the dockets of one template</source>
        <extracomment>Tooltip of the template filter above the completed dockets.</extracomment>
        <translation>한 템플릿의 전표 표시</translation>
    </message>
    <message id="noMatchingCompletedDockets">
        <source>No completed dockets match</source>
        <extracomment>Empty list text when the search or the template filter leaves no completed docket.</extracomment>
        <translation>일치하는 완료된 전표가 없습니다</translation>
    </message>
    <message id="submittedOn">
        <source>Submitted: %1</source>
        <extracomment>%1: the date and time (2025-01-31 14:05:09.000) a completed docket was submitted, under its name.</extracomment>
        <translation>제출됨: %1</translation>
    </message>
    <message id="noDraftDocketsAvailable">
        <source>No draft dockets available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>임시 저장 전표가 없습니다</translation>
    </message>
    <message id="noDraftDocketsToExport">
        <source>No draft dockets to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>내보낼 임시 저장 전표가 없습니다</translation>
    </message>
    <message id="noEmailProgram">
        <source>No e-mail program could be started.</source>
        <extracomment>Status line in the share window when Send by e-mail fails.</extracomment>
        <translation>이메일 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message id="documentsFolderMenu">
        <source>Documents folder…</source>
        <extracomment>Top menu entry: choose the folder that holds the quillbox folder tree.</extracomment>
        <translation>문서 폴더…</translation>
    </message>
    <message id="numberingSeriesMenu">
        <source>Numbering series…</source>
        <extracomment>Top menu entry: this computer's numbering series.</extracomment>
        <translation>번호 시리즈…</translation>
    </message>
    <message id="numberingSeriesLabel">
        <source>This computer's series, in numbers with {series} (e.g. INV-A-0043)</source>
        <extracomment>Field label in the numbering series dialog; {series} stays as it is.</extracomment>
        <translation>이 컴퓨터의 시리즈, {series}가 있는 번호에 사용 (예: INV-A-0043)</translation>
    </message>
    <message id="numberingSeriesInvalid">
        <source>A series is 1 to 8 letters A–Z or digits.</source>
        <extracomment>Shown under the series field when the typed series cannot be taken.</extracomment>
        <translation>시리즈는 A–Z 문자 또는 숫자 1~8자입니다.</translation>
    </message>
    <message id="changedOnTwoComputers">
        <source>Changed on two computers</source>
        <extracomment>List card note: the item was changed on two computers and both versions are kept.</extracomment>
        <translation>두 컴퓨터에서 변경됨</translation>
    </message>
    <message id="keepThisVersion">
        <source>Keep this</source>
        <extracomment>Button on a changed-on-two-computers card: keep the version in place.</extracomment>
        <translation>이것 유지</translation>
    </message>
    <message id="keepOtherVersion">
        <source>Keep the other</source>
        <extracomment>Button: the other computer's version replaces this one.</extracomment>
        <translation>다른 것 유지</translation>
    </message>
    <message id="keepBothVersions">
        <source>Keep both</source>
        <extracomment>Button: keep both; the other becomes an item of its own.</extracomment>
        <translation>둘 다 유지</translation>
    </message>
    <message id="moveDocuments">
        <source>Move</source>
        <extracomment>Button: move the documents to the new folder.</extracomment>
        <translation>이동</translation>
    </message>
    <message id="copyDocuments">
        <source>Copy</source>
        <extracomment>Button: copy the documents to the new folder.</extracomment>
        <translation>복사</translation>
    </message>
    <message id="useThem">
        <source>Use them</source>
        <extracomment>Button: use the documents already in the chosen folder.</extracomment>
        <translation>사용</translation>
    </message>
    <message id="emailToCustomer">
        <source>Email to customer…</source>
        <extracomment>Share window button: opens a new e-mail to the customer with the docket's PDF attached.</extracomment>
        <translation>고객에게 이메일 보내기…</translation>
    </message>
    <message id="emailOpened">
        <source>A new message with the PDF is open in your e-mail program.</source>
        <extracomment>Share window status after the e-mail program opened a new message.</extracomment>
        <translation>PDF가 첨부된 새 메시지가 이메일 프로그램에 열렸습니다.</translation>
    </message>
    <message id="attachPdfYourself">
        <source>Attach the PDF to a message yourself: it is in this folder.</source>
        <extracomment>Share window status when no e-mail program could be started; a Show in folder button follows.</extracomment>
        <translation>PDF를 직접 메시지에 첨부하세요. 이 폴더에 있습니다.</translation>
    </message>
    <message id="noImageChosen">
        <source>(none)</source>
        <extracomment>Shown in italics after 'Current image:' in the image widget editor while no image is chosen.</extracomment>
        <translation>(없음)</translation>
    </message>
    <message id="noInputsOrSignaturesTemplate">
        <source>No inputs or signatures in this template.</source>
        <extracomment>Empty list text on the fill page and the Order Inputs page.</extracomment>
        <translation>이 템플릿에는 입력란이나 서명이 없습니다.</translation>
    </message>
    <message id="noProgramToOpenFile">
        <source>No program could open the file.</source>
        <extracomment>Status line in the share window when Open finds no program for the image.</extracomment>
        <translation>파일을 열 수 있는 프로그램이 없습니다.</translation>
    </message>
    <message id="none">
        <source>None</source>
        <extracomment>Choice meaning 'no default value' or 'no currency'.</extracomment>
        <translation>없음</translation>
    </message>
    <message id="noSignatureDetected">
        <source>No signature detected.</source>
        <extracomment>Message when Save/Lock is pressed on an empty signature pad.</extracomment>
        <translation>서명이 감지되지 않았습니다.</translation>
    </message>
    <message id="noTemplatesAvailable">
        <source>No templates available</source>
        <extracomment>Empty list text.</extracomment>
        <translation>사용할 수 있는 템플릿이 없습니다</translation>
    </message>
    <message id="noTemplatesToExport">
        <source>No templates to export</source>
        <extracomment>Empty list text.</extracomment>
        <translation>내보낼 템플릿이 없습니다</translation>
    </message>
    <message id="noTemplatesYet">
        <source>No templates yet</source>
        <extracomment>Empty list text.</extracomment>
        <translation>아직 템플릿이 없습니다</translation>
    </message>
    <message id="numeric">
        <source>Numeric</source>
        <extracomment>Keyboard choice in the input widget editor: numbers only.</extracomment>
        <translation>숫자</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <extracomment>Dialog button.</extracomment>
        <translation>확인</translation>
    </message>
    <message id="opacity">
        <source>Opacity</source>
        <extracomment>Slider label in the image widget editor.</extracomment>
        <translation>불투명도</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <extracomment>Button: open a template or a draft; also confirms opening the feedback web page.</extracomment>
        <translation>열기</translation>
    </message>
    <message id="newDocketLikeThis">
        <source>New docket like this…</source>
        <extracomment>Action on a draft or a completed docket: starts a new docket of the same template with the values typed into this one (numbers, dates and signatures start afresh).</extracomment>
        <translation>이것과 같은 새 문서…</translation>
    </message>
    <message id="fill">
        <source>Fill</source>
        <extracomment>Button of the snack bar that fills the other inputs from the earlier docket.</extracomment>
        <translation>채우기</translation>
    </message>
    <message id="openFeedbackPageMessage">
        <source>This will open https://quillbox.example.com/feedback in your browser.</source>
        <extracomment>Text of the question before the feedback web page opens in the browser. Keep the web address unchanged.</extracomment>
        <translation>브라우저에서 https://quillbox.example.com/feedback 페이지를 엽니다.</translation>
    </message>
    <message id="openFeedbackPageTitle">
        <source>Open Feedback Page?</source>
        <extracomment>Title of the question before the feedback web page opens.</extracomment>
        <translation>피드백 페이지를 여시겠습니까?</translation>
    </message>
    <message id="orderInputs">
        <source>Order Inputs</source>
        <extracomment>Designer menu entry, page title and help topic title: the order in which inputs and signatures are filled in.</extracomment>
        <translation>입력 순서</translation>
    </message>
    <message id="penColour">
        <source>Pen Colour</source>
        <extracomment>Signature widget editor: colour of the signature strokes.</extracomment>
        <translation>펜 색</translation>
    </message>
    <message id="portrait">
        <source>Portrait</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>세로</translation>
    </message>
    <message id="preview">
        <source>Preview</source>
        <extracomment>Tooltip of the eye icon button.</extracomment>
        <translation>미리 보기</translation>
    </message>
    <message id="previewTitle">
        <source>Preview: %1</source>
        <extracomment>%1: the name of the docket (template or draft name). Title of the docket preview page.</extracomment>
        <translation>미리 보기: %1</translation>
    </message>
    <message id="priorityLabel">
        <source>Priority (0-9, higher on top)</source>
        <extracomment>Widget style dialog: stacking priority from 0 to 9; a higher number is drawn on top.</extracomment>
        <translation>우선순위(0-9, 높을수록 위)</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <extracomment>Tooltip of the refresh button.</extracomment>
        <translation>새로 고침</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <extracomment>Button on a completed docket card and title of the rename dialog.</extracomment>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <extracomment>Template designer menu entry: makes the last undone change again (Ctrl+Shift+Z).</extracomment>
        <translation>다시 실행</translation>
    </message>
    <message id="resizeWidget">
        <source>Resize Widget</source>
        <extracomment>Button in the widget style dialog and title of the dialog for an exact width and height.</extracomment>
        <translation>위젯 크기 조정</translation>
    </message>
    <message id="saveAsPdf">
        <source>Save as PDF…</source>
        <extracomment>App bar button of the docket preview: saves the docket as a PDF file.</extracomment>
        <translation>PDF로 저장…</translation>
    </message>
    <message id="pdfSavedMessage">
        <source>PDF saved</source>
        <extracomment>Snack bar message after the docket preview saved its PDF.</extracomment>
        <translation>PDF를 저장했습니다</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <extracomment>Dialog button and tooltip of the disk icon in the designer.</extracomment>
        <translation>저장</translation>
    </message>
    <message id="savedOn">
        <source>Saved: %1</source>
        <extracomment>%1: a date and time (2025-01-31 14:05:09.000) under a completed docket, or the file path after a rename.</extracomment>
        <translation>저장됨: %1</translation>
    </message>
    <message id="saveDraftDocketTitle">
        <source>Save Draft Docket</source>
        <extracomment>Tooltip of the disk icon on the fill page and title of the save-draft dialog.</extracomment>
        <translation>전표 임시 저장</translation>
    </message>
    <message id="saveFormTitle">
        <source>Save Form</source>
        <extracomment>Title of the dialog that names a template when it is saved.</extracomment>
        <translation>양식 저장</translation>
    </message>
    <message id="saveLock">
        <source>Save/Lock</source>
        <extracomment>Button under a signature pad: saves the signature and locks the docket's inputs.</extracomment>
        <translation>저장/잠금</translation>
    </message>
    <message id="saveLockBeforeSubmitMessage">
        <source>Please Save/Lock the signature(s) before submitting.</source>
        <extracomment>Message when Submit is pressed before the signatures were saved.</extracomment>
        <translation>제출하기 전에 서명을 저장/잠금하세요.</translation>
    </message>
    <message id="saveSignature">
        <source>Save Signature</source>
        <extracomment>Name of a template action button type (save all signatures).</extracomment>
        <translation>서명 저장</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <extracomment>Tooltip of the search button on the help page.</extracomment>
        <translation>검색</translation>
    </message>
    <message id="select">
        <source>Select</source>
        <extracomment>Button that confirms the page size choice.</extracomment>
        <translation>선택</translation>
    </message>
    <message id="selectFormSize">
        <source>Select form size</source>
        <extracomment>Title of the page size dialog for a new template.</extracomment>
        <translation>양식 크기 선택</translation>
    </message>
    <message id="selectWidgetAction">
        <source>Select widget / action</source>
        <extracomment>Title of the dialog that chooses the kind of widget to add.</extracomment>
        <translation>위젯 / 작업 선택</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <extracomment>Button on a completed docket card: opens the system share window.</extracomment>
        <translation>공유</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the file.</extracomment>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="signatureEmptyBeforeSubmitMessage">
        <source>Signature(s) cannot be empty. Please sign and Save/Lock before submitting.</source>
        <extracomment>Message when Submit is pressed while a signature box is empty.</extracomment>
        <translation>서명이 비어 있습니다. 서명하고 저장/잠금한 후 제출하세요.</translation>
    </message>
    <message id="signatureLockHint">
        <source>Once signed, please save/lock signature to prevent further alterations to the docket.</source>
        <extracomment>Small hint under each signature pad on the fill page.</extracomment>
        <translation>서명한 후에는 전표가 더 이상 변경되지 않도록 서명을 저장/잠금하세요.</translation>
    </message>
    <message id="signatureSavedLockedMessage">
        <source>Signature saved/locked.</source>
        <extracomment>Message after Save/Lock on one signature.</extracomment>
        <translation>서명이 저장/잠금되었습니다.</translation>
    </message>
    <message id="signaturesClearedMessage">
        <source>Signatures cleared.</source>
        <extracomment>Snack bar after Clear Signatures; shown with Undo.</extracomment>
        <translation>서명을 지웠습니다.</translation>
    </message>
    <message id="signaturesSavedMessage">
        <source>Signatures saved.</source>
        <extracomment>Message after all signatures were saved at once.</extracomment>
        <translation>서명이 저장되었습니다.</translation>
    </message>
    <message id="signatureWidgetType">
        <source>Signature</source>
        <extracomment>Widget type name (Add Widget dialog); also the fallback caption of a signature box.</extracomment>
        <translation>서명</translation>
    </message>
    <message id="sort">
        <source>Sort</source>
        <extracomment>Tooltip of the sort menu on the completed dockets page.</extracomment>
        <translation>정렬</translation>
    </message>
    <message id="sortAToZ">
        <source>Alphabetical (A-Z)</source>
        <extracomment>Sort order of completed dockets: by name.</extracomment>
        <translation>이름순(A-Z)</translation>
    </message>
    <message id="sortNewest">
        <source>Chronological (newest)</source>
        <extracomment>Sort order of completed dockets: by date, newest first.</extracomment>
        <translation>날짜순(최신순)</translation>
    </message>
    <message id="sortOldest">
        <source>Chronological (oldest)</source>
        <extracomment>Sort order of completed dockets: by date, oldest first.</extracomment>
        <translation>날짜순(오래된순)</translation>
    </message>
    <message id="sortZToA">
        <source>Alphabetical (Z-A)</source>
        <extracomment>Sort order of completed dockets: by name, reversed.</extracomment>
        <translation>이름 역순(Z-A)</translation>
    </message>
    <message id="squareLarge">
        <source>Square large</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>정사각형(대)</translation>
    </message>
    <message id="squareSmall">
        <source>Square small</source>
        <extracomment>Page size choice for a new template.</extracomment>
        <translation>정사각형(소)</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <extracomment>Button on the fill page that finishes the docket and saves it as an image.</extracomment>
        <translation>제출</translation>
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
        <translation>• 마우스 휠(Windows) 또는 핀치/스프레드(휴대폰)로 확대/축소. 눈금자가 만나는 곳의 확대/축소 버튼에서 페이지 맞춤, 50 %, 100 %, 200 % 선택
• Space 키를 누른 채 드래그하거나, 마우스 가운데 버튼으로 드래그하거나, 스크롤 막대를 사용하여 이동. 위젯을 보기의 가장자리로 드래그하면 보기가 스크롤됨
• 위젯을 클릭하여 선택. Shift+클릭 또는 Ctrl+클릭으로 추가하거나 빼기. 페이지의 빈 부분이나 주변의 회색 영역을 드래그하면 테두리가 그려지고 닿은 위젯이 모두 선택됨. 페이지의 빈 부분을 클릭하면 선택 해제
• 위젯 안쪽을 드래그하여 이동(선택한 위젯은 함께 이동). 페이지와 다른 위젯에 달라붙으며, Alt를 누르고 있으면 자유롭게 배치
• 위젯의 가장자리나 모서리 근처를 누른 채 드래그하여 크기 조정(파란 실선 테두리)
• 위젯을 더블 클릭하여 위젯 메뉴 열기: 위젯 편집, 내용 편집, 위젯 복제, 위젯 삭제
• 오른쪽 아래의 위젯 추가(+): 텍스트, 이미지, 입력란 또는 서명 위젯 추가
• 제목 표시줄: 눈 아이콘은 템플릿 미리 보기, ⊞는 정렬 메뉴(맞춤, 균등 배치, 크기 같게, 복사와 붙여넣기, 안내선에 맞추기, 위치 및 크기), 디스크 아이콘은 저장
• 오른쪽 위의 메뉴(⋮): 실행 취소, 다시 실행, 입력 순서, 조작 방법(이 목록), 언어 / 지역, 제출한 전표마다 PDF도 보관, 도움말, 피드백
• 키: Ctrl+S 저장, Ctrl+Z / Ctrl+Shift+Z 실행 취소 / 다시 실행, Ctrl+A 모두 선택, Ctrl+C / Ctrl+X / Ctrl+V 복사, 잘라내기, 붙여넣기. 선택한 위젯은 화살표 키로 이동(Shift와 함께 10씩), Ctrl+D로 복제, Delete로 삭제, Enter로 내용 편집, Esc로 선택 해제. Ctrl+0 페이지 전체 보기, Ctrl+1 실제 크기, Ctrl++ / Ctrl+- 확대 / 축소
• 정렬(⊞): Alt+Shift+화살표 키로 선택한 위젯의 가장자리 맞춤, Alt+Shift+H / Alt+Shift+V로 가운데 맞춤. Ctrl+Shift+] / Ctrl+Shift+[ 맨 앞으로 / 맨 뒤로, Ctrl+] / Ctrl+[ 한 단계 앞으로 / 뒤로</translation>
    </message>
    <message id="templateEditorControlsTitle">
        <source>Template Editor Controls:</source>
        <extracomment>Heading of the first-use tip in the template designer.</extracomment>
        <translation>템플릿 편집기 조작 방법:</translation>
    </message>
    <message id="templateMenu">
        <source>Template Menu</source>
        <extracomment>Big button on the home page.</extracomment>
        <translation>템플릿 메뉴</translation>
    </message>
    <message id="templates">
        <source>Templates</source>
        <extracomment>Title of the Template Menu page. A template is a reusable blank business form.</extracomment>
        <translation>템플릿</translation>
    </message>
    <message id="textColour">
        <source>Text Colour</source>
        <extracomment>Text widget editor: colour of the text.</extracomment>
        <translation>텍스트 색</translation>
    </message>
    <message id="textStyle">
        <source>Text Style</source>
        <extracomment>Text widget editor: bold/italic/underline buttons.</extracomment>
        <translation>텍스트 스타일</translation>
    </message>
    <message id="textWidgetType">
        <source>Text</source>
        <extracomment>Widget type name (Add Widget dialog); also the initial wording of a new text widget.</extracomment>
        <translation>텍스트</translation>
    </message>
    <message id="time">
        <source>Time</source>
        <extracomment>Default value choice for an input: the current time.</extracomment>
        <translation>시간</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <extracomment>Snack bar action after clearing the form or the signatures, and the template designer's menu entry: takes back the last change (Ctrl+Z).</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message id="use">
        <source>Use</source>
        <extracomment>Button on a template card: start a new docket from this template.</extracomment>
        <translation>사용</translation>
    </message>
    <message id="valueTooLongForBox">
        <source>Too long for its box on the page: the end will be cut off.</source>
        <extracomment>Warning under a field on the fill page when its value does not fit its box on the docket.</extracomment>
        <translation>페이지의 상자에 비해 너무 깁니다. 끝부분이 잘립니다.</translation>
    </message>
    <message id="view">
        <source>View</source>
        <extracomment>Button on a completed docket card: shows the image full size.</extracomment>
        <translation>보기</translation>
    </message>
    <message id="viewCompletedDockets">
        <source>View Completed Dockets</source>
        <extracomment>Button in the Dockets Menu.</extracomment>
        <translation>완료된 전표 보기</translation>
    </message>
    <message id="widgetMenuTitle">
        <source>Widget Menu</source>
        <extracomment>Title of the menu opened by double clicking a widget in the designer.</extracomment>
        <translation>위젯 메뉴</translation>
    </message>
    <message id="widthLabel">
        <source>Width</source>
        <extracomment>Resize dialog; followed by a field and 'px'.</extracomment>
        <translation>너비</translation>
    </message>
    <message id="recoverDocketTitle">
        <source>Recover unsaved docket?</source>
        <extracomment>Title of the question at start when a docket was left unsaved by a crash or power cut.</extracomment>
        <translation>저장하지 않은 전표를 복구하시겠습니까?</translation>
    </message>
    <message id="recoverTemplateTitle">
        <source>Recover unsaved template?</source>
        <extracomment>Title of the question at start when a template being edited was left unsaved by a crash or power cut.</extracomment>
        <translation>저장하지 않은 양식을 복구하시겠습니까?</translation>
    </message>
    <message id="recoverDocketMessage">
        <source>Quillbox closed while the docket &quot;%1&quot; was being filled in. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the docket's name as shown on its fill page. Text of the question at start that offers to recover a docket left unsaved by a crash.</extracomment>
        <translation>전표 &quot;%1&quot;을(를) 작성하는 중에 Quillbox가 종료되었습니다. 작성하던 상태로 복구하시겠습니까, 아니면 버리시겠습니까?</translation>
    </message>
    <message id="recoverTemplateMessage">
        <source>Quillbox closed while the template &quot;%1&quot; was being edited. Recover it as you left it, or discard it?</source>
        <extracomment>%1: the template's name. Text of the question at start that offers to recover a template left unsaved by a crash.</extracomment>
        <translation>양식 &quot;%1&quot;을(를) 편집하는 중에 Quillbox가 종료되었습니다. 편집하던 상태로 복구하시겠습니까, 아니면 버리시겠습니까?</translation>
    </message>
    <message id="recover">
        <source>Recover</source>
        <extracomment>Button in the recovery question at start: reopen the unsaved docket.</extracomment>
        <translation>복구</translation>
    </message>
    <message id="discard">
        <source>Discard</source>
        <extracomment>Button in the recovery question at start: delete the unsaved docket.</extracomment>
        <translation>버리기</translation>
    </message>
    <message id="keepDocketPdf">
        <source>Also keep a PDF of each submitted docket</source>
        <extracomment>Checkable entry of the top menu: submitting a docket also writes a PDF of it beside the image.</extracomment>
        <translation>제출한 전표마다 PDF도 보관</translation>
    </message>
    <message id="print">
        <source>Print…</source>
        <extracomment>App bar button: prints the docket (or the stored image of a completed docket) on one sheet.</extracomment>
        <translation>인쇄…</translation>
    </message>
    <message id="printBlankForm">
        <source>Print blank form…</source>
        <extracomment>App bar button of the template preview: prints the template without sample values, for filling in by hand.</extracomment>
        <translation>빈 양식 인쇄…</translation>
    </message>
    <message id="openPdf">
        <source>Open PDF</source>
        <extracomment>App bar button of the completed docket viewer: opens the PDF kept with the docket.</extracomment>
        <translation>PDF 열기</translation>
    </message>
    <message id="showPdfInFolder">
        <source>Show PDF in folder</source>
        <extracomment>Button in the share window: opens the folder that holds the docket's PDF.</extracomment>
        <translation>폴더에서 PDF 보기</translation>
    </message>
    <message id="noPrinterMessage">
        <source>No printer is set up. Add a printer in the system settings, then try again.</source>
        <extracomment>Snack bar message when printing finds no printer.</extracomment>
        <translation>설정된 프린터가 없습니다. 시스템 설정에서 프린터를 추가한 후 다시 시도하세요.</translation>
    </message>
    <message id="printSentMessage">
        <source>Sent to the printer</source>
        <extracomment>Snack bar message after a page was handed to the printer.</extracomment>
        <translation>프린터로 보냈습니다</translation>
    </message>
    <message id="printFailed">
        <source>Printing failed: %1</source>
        <extracomment>%1: the reason. Snack bar message when printing could not be done.</extracomment>
        <translation>인쇄하지 못했습니다: %1</translation>
    </message>
    <message id="moveOrCopyDocuments">
        <source>Take your templates and dockets along to %1? Move them there, or copy them and keep them here as well.</source>
        <extracomment>Question after choosing a new documents folder; %1 is the folder.</extracomment>
        <translation>템플릿과 전표를 %1(으)로 가져갈까요? 그곳으로 이동하거나, 복사해서 여기에도 남겨 둘 수 있습니다.</translation>
    </message>
    <message id="useDocumentsThere">
        <source>%1 holds Quillbox documents already, perhaps another computer's. Use them? Your documents here stay where they are.</source>
        <extracomment>Question when the chosen folder already holds documents; %1 is the folder.</extracomment>
        <translation>%1에 이미 Quillbox 문서가 있습니다. 다른 컴퓨터의 것일 수 있습니다. 그것을 사용할까요? 여기 있는 문서는 그대로 남습니다.</translation>
    </message>
    <message id="documentsFolderChanged">
        <source>Quillbox keeps its documents in %1 now.</source>
        <extracomment>Snack bar after the documents folder changed; %1 is the folder.</extracomment>
        <translation>이제 Quillbox는 문서를 %1에 보관합니다.</translation>
    </message>
    <message id="oldDocumentsLeft">
        <source>The documents were copied, but some files of the old folder %1 could not be removed.</source>
        <extracomment>Snack bar when a move left files in the old folder; %1 is the old folder.</extracomment>
        <translation>문서는 복사되었지만 이전 폴더 %1의 일부 파일을 제거하지 못했습니다.</translation>
    </message>
    <message id="documentsFolderMissing">
        <source>The documents folder %1 cannot be found. Quillbox uses the default folder until it is back or another is chosen (⋮ menu).</source>
        <extracomment>Shown at start when the chosen documents folder is missing; %1 is the folder.</extracomment>
        <translation>문서 폴더 %1을(를) 찾을 수 없습니다. 폴더가 돌아오거나 다른 폴더를 선택할 때까지(⋮ 메뉴) Quillbox는 기본 폴더를 사용합니다.</translation>
    </message>
    <message id="otherVersionKeptAs">
        <source>The other version is now “%1”.</source>
        <extracomment>Snack bar after Keep both; %1 is the new item's name.</extracomment>
        <translation>다른 버전은 이제 “%1”입니다.</translation>
    </message>
    <message id="diskFull">
        <source>The disk is full: %1 could not be written.</source>
        <extracomment>%1: the file that could not be written (a path). Snack bar message when a save, export or import stopped because the disk has no space left; it may follow the action's own words.</extracomment>
        <translation>디스크가 가득 찼습니다: %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message id="recoveryDiscardedOverLimits">
        <source>The unsaved docket &quot;%1&quot; could not be recovered and was discarded: its signature images are larger than a docket may hold.</source>
        <extracomment>%1: the docket's name as shown on its fill page. Snack bar message at start when a docket left unsaved by a crash was deleted instead of being offered, because its signature images were too large to open safely.</extracomment>
        <translation>저장되지 않은 전표 &quot;%1&quot;을(를) 복구할 수 없어 버렸습니다. 서명 이미지가 전표에 담을 수 있는 크기보다 큽니다.</translation>
    </message>
    <message id="numberOnTwoDockets">
        <source>Another docket has the same number</source>
        <extracomment>On a card of the completed dockets list, after the docket&#x27;s number: another completed docket of the same template carries the same number (numbered on two computers sharing the documents folder).</extracomment>
        <translation>같은 번호의 전표가 또 있습니다</translation>
    </message>
</context>
</TS>
