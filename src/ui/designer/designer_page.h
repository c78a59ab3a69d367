#pragma once

#include "core/model/template_document.h"
#include "core/model/template_recovery.h"
#include "core/storage/picture_claims.h"
#include "ui/designer/designer_env.h"
#include "ui/shell/page.h"

#include <QUndoStack>

#include <optional>

class QAction;
class QPushButton;

namespace quillbox {

class ArrangeActions;
class RecoveryKeeper;
class SessionPictures;
class DesignerCanvas;
class DesignerWorkspace;
class TipOverlay;

// The template designer: one template on a pannable, zoomable canvas, the "Add Widget"
// button, preview and the page's menu. Every edit goes through the page's undo stack. The
// page asks before it is left; the pictures it brought in that the stored template does not
// refer to then go (see SessionPictures).
class DesignerPage : public Page
{
    Q_OBJECT

public:
    static constexpr const char *controlsDismissedKey = "template_editor_controls_dismissed";

    // A new template when `initialModel` is absent: the size prompt comes first.
    DesignerPage(AppContext &context, std::optional<FormModel2> initialModel,
                 std::optional<QString> templateName, QWidget *parent = nullptr);
    ~DesignerPage() override;

    QString title() const override;
    QString documentName() const override;
    bool hasUnsavedChanges() const override;
    std::optional<QString> helpTopicId() const override;
    QList<AppTopMenuItem> leadingMenuItems() const override;
    QList<QAction *> appBarActions() const override;
    bool canLeave() override;
    bool canClose() override;
    bool closeOverlay() override;
    void retranslate() override;

    TemplateDocument &document() { return m_document; }
    QUndoStack &undoStack() { return m_undoStack; }
    const DesignerEnv &env() const { return m_env; }
    DesignerCanvas *canvas() const { return m_canvas; }
    DesignerWorkspace *workspace() const { return m_workspace; }
    ArrangeActions *arrangeActions() const { return m_arrange; }
    bool isEditingExistingTemplate() const { return m_editingExisting; }

    void addWidget(FormWidgetType type);
    void showAddWidgetPicker();
    void showControls();
    void openPreview();
    // Asks for the name (and before overwriting), saves through the core and goes on editing
    // the template as it was read back.
    void save();
    void openOrderInputs();
    // Keyboard commands on the selection (the widget in resize mode is part of it).
    void deleteSelected();
    void duplicateSelected();
    void nudgeSelected(double dx, double dy);

    // The page's state for its recovery copy.
    TemplateRecoveryCopy recoveryCopy() const;
    // The page was opened from a recovery copy: its changes count as unsaved and it keeps a copy
    // of its own at once; false when that copy could not be written.
    bool restoreRecoveryCopy();
    RecoveryKeeper *recovery() const { return m_recovery; }

signals:
    // The prompts that follow the first frame are done (tests wait for it).
    void openingPromptsDone();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildChrome();
    void addEditKeys();
    void addViewKeys();
    void runOpeningPrompts();
    void showControlsOverlay(bool offerDontShowAgain);
    void closeControlsOverlay(bool dontShowAgain);
    void placeFloatingControls();
    void applyFieldOrder(const std::vector<QString> &ids);
    QAction *addShortcut(const QString &objectName, const QList<QKeySequence> &keys,
                         std::function<void()> run);

    TemplateDocument m_document;
    QUndoStack m_undoStack;
    // The loose pictures this page brought into the templates folder, claimed while it lives.
    PictureClaim m_claim;
    // What the widget menu and its dialogs work with.
    DesignerEnv m_env;
    bool m_editingExisting;
    // The name the page was opened with: the save dialog keeps offering it.
    std::optional<QString> m_templateName;
    DesignerCanvas *m_canvas;
    DesignerWorkspace *m_workspace = nullptr;
    ArrangeActions *m_arrange = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    QPushButton *m_addButton;
    TipOverlay *m_overlay = nullptr;
    QAction *m_previewAction;
    QAction *m_saveAction;
    SessionPictures *m_pictures = nullptr;
};

} // namespace quillbox
