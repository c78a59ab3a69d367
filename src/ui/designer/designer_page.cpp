/*
 * Runs one designer session: the constructor builds the document, undo stack and picture claim,
 * hands them to the canvas, workspace and arrange actions through one shared DesignerEnv, and
 * defers the size prompt and controls tip until after the first frame. Every edit is pushed onto
 * m_undoStack, whose clean state is what hasUnsavedChanges reports and whose changes refresh the
 * app bar through chromeChanged. Saving asks for a name, checks it, writes through the core, then
 * resets the document to the model read back, releases the claims and marks the stack clean.
 * Leaving or closing asks first, then tells SessionPictures and the recovery keeper that the
 * session ends.
 */
#include "designer_page.h"

#include "core/storage/storage_layout.h"
#include "core/storage/template_images.h"
#include "core/storage/template_save.h"
#include "edit/widget_commands.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_prompts.h"
#include "ui/designer/designer_recovery.h"
#include "ui/designer/designer_workspace.h"
#include "ui/designer/editors/content_editors.h"
#include "ui/designer/menus/arrange_actions.h"
#include "ui/designer/menus/order_inputs_page.h"
#include "ui/designer/menus/selection_actions.h"
#include "ui/designer/menus/widget_menu.h"
#include "ui/designer/new_widget.h"
#include "ui/designer/session_pictures.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/tip_overlay.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Gap between the add button and the canvas area's side edge, and between the button and the
// page's bottom.
constexpr int floatingMargin = metrics::floatingButtonMargin;

} // namespace

// Members are built in declaration order, so m_document, m_undoStack and m_claim exist before
// m_env takes their addresses; editContent and visibleCentre start empty and are filled once the
// canvas exists. A page given only a name, with no model, still counts as editing an existing
// template.
DesignerPage::DesignerPage(AppContext &context, std::optional<FormModel2> initialModel,
                           std::optional<QString> templateName, QWidget *parent)
    : Page(context, parent)
    , m_document(initialModel ? std::move(*initialModel) : FormModel2::defaultForm(templateName))
    , m_claim(context.storage.formTemplatesDir)
    , m_env{&m_document, &m_undoStack, &context, this, {}, &m_claim}
    , m_editingExisting(initialModel.has_value() || templateName.has_value())
    , m_templateName(templateName)
    , m_canvas(nullptr)
    , m_addButton(new QPushButton(this))
    , m_previewAction(new QAction(this))
    , m_saveAction(new QAction(this))
{
    setObjectName(QStringLiteral("layoutEditorPage"));
    // The size prompt depends only on the model being absent, so a name with no model still
    // prompts.
    const bool promptForSize = !initialModel.has_value();

    m_canvas = new DesignerCanvas(context.storage, m_document, m_undoStack, this);
    m_env.editContent = [this](QWidget *parent, const QString &widgetId) {
        showContentEditor(parent, m_env, widgetId);
    };
    // New widgets land in the middle of what the view shows rather than the middle of the page.
    m_env.visibleCentre = [this] { return m_canvas->visiblePageCentre(); };
    connect(m_canvas, &DesignerCanvas::widgetMenuRequested, this,
            [this](const QString &widgetId, QPoint globalPos, bool asContextMenu) {
                // A menu not asked for as a context menu opens without touching the selection.
                if (!asContextMenu) {
                    showWidgetMenu(this, m_env, widgetId);
                    return;
                }
                // The stacking entries act on the selection: the widget clicked is in it.
                if (!m_canvas->selection().contains(widgetId))
                    m_canvas->selection().select(widgetId);
                // The stacking entries act on the selection just adjusted above, so they include
                // the clicked widget.
                showWidgetMenu(this, m_env, widgetId, globalPos, m_arrange->stackingActions());
            });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_workspace = new DesignerWorkspace(m_env, m_canvas, this);
    // Stretch 1 gives the workspace all the height the banner slot leaves.
    layout->addWidget(m_workspace, 1);
    // Reserved for a banner on platforms that show one; empty on the desktop.
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("bottomBannerArea"));
    // Zero size keeps the slot in the layout without taking any space.
    banner->setFixedSize(0, 0);
    layout->addWidget(banner);

    buildChrome();

    // SessionPictures works on the same document and stack; save, canLeave and canClose later tell
    // it when the template is saved or the page closes.
    m_pictures = new SessionPictures(context.storage, m_document, m_undoStack, this);

    addEditKeys();
    addViewKeys();
    // Index and clean-state changes both refresh the app bar, so undo and redo availability and
    // the unsaved mark stay current.
    connect(&m_undoStack, &QUndoStack::indexChanged, this, [this] { emit chromeChanged(); });
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this] { emit chromeChanged(); });
    // Created only after the canvas and workspace it needs; retranslate tests for it because of
    // this late start.
    m_arrange = new ArrangeActions(this, m_env, *m_canvas, *m_workspace);
    // The add button follows the canvas area whenever the side panels change its size.
    connect(m_workspace, &DesignerWorkspace::canvasAreaChanged, this,
            &DesignerPage::placeFloatingControls);
    m_recovery = keepTemplateRecovery(this);

    // Runs with m_arrange set, so it also retranslates the arrange actions and workspace and
    // places the add button.
    retranslate();
    AppAnalytics::templateEditorOpened(m_editingExisting);
    m_canvas->setFocus();

    // After the first frame: the size prompt of a new template, then the controls tip.
    QTimer::singleShot(0, this, [this, promptForSize] {
        QPointer<DesignerPage> guard(this);
        if (promptForSize) {
            const std::optional<SizePreset> preset = promptFormSize(this, texts());
            if (!guard)
                return;
            // A cancelled prompt keeps the default form's size.
            if (preset) {
                const QSize size = presetSize(*preset);
                // Preset sizes are always accepted.
                (void)m_document.setPageSize(size.width(), size.height());
            }
            // Fitted whether or not a size was picked, so the whole page starts in view.
            m_canvas->fitPage();
            // The size of a new template is where its editing starts, nothing to recover.
            m_recovery->saved();
        }
        runOpeningPrompts();
    });
}

// The add button over the canvas and the app bar's preview and save.
void DesignerPage::buildChrome()
{
    // The button's text comes later from retranslate.
    m_addButton->setObjectName(QStringLiteral("addWidgetButton"));
    m_addButton->setProperty("role", "primary");
    m_addButton->setAutoDefault(false);
    // Clicking the button leaves keyboard focus on the canvas.
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_addButton->setCursor(Qt::PointingHandCursor);
    connect(m_addButton, &QPushButton::clicked, this, &DesignerPage::showAddWidgetPicker);
    // Raised above the workspace, a sibling under the same page, so the canvas does not cover it.
    m_addButton->raise();

    m_previewAction->setObjectName(QStringLiteral("previewAction"));
    m_previewAction->setText(QStringLiteral("👁"));
    connect(m_previewAction, &QAction::triggered, this, &DesignerPage::openPreview);
    m_saveAction->setObjectName(QStringLiteral("saveTemplateAction"));
    m_saveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_saveAction->setText(QStringLiteral("💾"));
    connect(m_saveAction, &QAction::triggered, this, &DesignerPage::save);
}

DesignerPage::~DesignerPage()
{
    // The stack clears itself as it goes, which would report a change of a page half gone.
    m_undoStack.disconnect(this);
    // The canvas and the panel read the document: let them go first.
    delete m_workspace;
    // Both pointers are cleared so any later teardown sees no dangling widget.
    m_workspace = nullptr;
    m_canvas = nullptr;
}

void DesignerPage::runOpeningPrompts()
{
    // Without platform services the tip counts as dismissed; a preference never written reads as
    // not dismissed, so the tip shows.
    const std::optional<bool> dismissed =
        context().platform
            ? context().platform->preferences().boolean(QString::fromLatin1(controlsDismissedKey))
            : std::optional<bool>(true);
    // A tip that comes unasked offers "don't show again"; a hidden page only focuses the canvas.
    if (!dismissed.value_or(false) && isVisible())
        showControlsOverlay(true);
    else
        m_canvas->setFocus();
    // Emitted on every path, whether or not the tip was shown.
    emit openingPromptsDone();
}

QString DesignerPage::title() const
{
    return texts().editForm();
}

// Falls back from the model's name to the name opened with, then to the page title; an empty model
// name counts as none.
QString DesignerPage::documentName() const
{
    const std::optional<QString> &name = m_document.model().name;
    if (name && !name->isEmpty())
        return *name;
    return m_templateName.value_or(texts().editForm());
}

bool DesignerPage::hasUnsavedChanges() const
{
    // Undoing back to the state of the last setClean makes the page clean again.
    return !m_undoStack.isClean();
}

std::optional<QString> DesignerPage::helpTopicId() const
{
    return QStringLiteral("templates.template_size_orientation");
}

QList<AppTopMenuItem> DesignerPage::leadingMenuItems() const
{
    const AppLocalizations texts = this->texts();
    // The const method hands out closures that change the stack, so they hold a non-const pointer.
    auto *self = const_cast<DesignerPage *>(this);
    QList<AppTopMenuItem> items;
    items.append({texts.undo(), [self] { self->m_undoStack.undo(); }, QStringLiteral("menuUndo"),
                  QKeySequence(QKeySequence::Undo),
                  [self] { return self->m_undoStack.canUndo(); }});
    // Redo is bound to Ctrl+Shift+Z itself rather than the platform's standard redo key.
    items.append({texts.redo(), [self] { self->m_undoStack.redo(); }, QStringLiteral("menuRedo"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                  [self] { return self->m_undoStack.canRedo(); }});
    items.append({texts.orderInputs(),
                  [self] { self->openOrderInputs(); },
                  QStringLiteral("menuOrderInputs"),
                  QKeySequence(),
                  {}});
    items.append({texts.controls(),
                  [self] { self->showControls(); },
                  QStringLiteral("menuControls"),
                  QKeySequence(),
                  {}});
    return items;
}

QList<QAction *> DesignerPage::appBarActions() const
{
    return {m_previewAction, m_arrange->menuAction(), m_saveAction};
}

void DesignerPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_addButton->setText(QStringLiteral("+  ") + texts.addWidget());
    m_addButton->adjustSize();
    m_previewAction->setToolTip(texts.preview());
    m_saveAction->setToolTip(texts.save());
    // The workspace is tested together with the arrange actions, as both exist only once the
    // constructor has built them.
    if (m_arrange) {
        m_arrange->retranslate();
        m_workspace->retranslate();
    }
    // The overlay's text is fixed when it is built, so it is rebuilt in the new language with the
    // offer read back from its stored property.
    if (m_overlay) {
        const bool offer = m_overlay->property("offerDontShowAgain").toBool();
        delete m_overlay;
        m_overlay = nullptr;
        showControlsOverlay(offer);
    }
    placeFloatingControls();
    emit chromeChanged();
}

void DesignerPage::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    // Keys go to the canvas whenever the page comes (back) into view.
    if (!m_overlay)
        m_canvas->setFocus();
}

void DesignerPage::changeEvent(QEvent *event)
{
    Page::changeEvent(event);
    // The add button's corner flips with the layout direction.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeFloatingControls();
}

void DesignerPage::resizeEvent(QResizeEvent *event)
{
    Page::resizeEvent(event);
    placeFloatingControls();
}

void DesignerPage::placeFloatingControls()
{
    // With a canvas area from x 200, width 800, margin 16 and a button 120 wide, left-to-right
    // gives x = 200 + 800 − 16 − 120 = 864; right-to-left gives x = 216.
    const QSize size = m_addButton->sizeHint();
    // At the canvas's trailing corner, clear of the side panels: bottom right, bottom left in
    // right-to-left languages.
    const QRect area = m_workspace->canvasArea().translated(m_workspace->pos());
    const int x = layoutDirection() == Qt::RightToLeft
                      ? area.left() + floatingMargin
                      : area.left() + area.width() - floatingMargin - size.width();
    // The vertical position is taken from the page's bottom, not the canvas area's.
    m_addButton->setGeometry(x, height() - floatingMargin - size.height(), size.width(),
                             size.height());
    // Raised again after each move so it stays above the canvas, and the overlay above the button.
    m_addButton->raise();
    if (m_overlay)
        m_overlay->raise();
}

void DesignerPage::addWidget(FormWidgetType type)
{
    const FormWidgetModel widget = newWidget(m_env, type);
    m_undoStack.push(new AddWidgetCommand(&m_document, widget));
    // Selected only if the command really put the widget into the document.
    if (m_document.widget(widget.id))
        m_canvas->selection().select(widget.id);
}

void DesignerPage::showAddWidgetPicker()
{
    QPointer<DesignerPage> guard(this);
    // The picker is modal; the guard and the visibility check cover the page being deleted or
    // hidden while it is open.
    const std::optional<FormWidgetType> type = pickWidgetType(this, texts());
    if (!guard || !type || !isVisible())
        return;
    addWidget(*type);
}

void DesignerPage::showControls()
{
    // An overlay already shown is replaced; one opened from the menu does not offer "don't show
    // again".
    if (m_overlay) {
        delete m_overlay;
        m_overlay = nullptr;
    }
    showControlsOverlay(false);
}

void DesignerPage::showControlsOverlay(bool offerDontShowAgain)
{
    const AppLocalizations texts = this->texts();
    m_overlay =
        new TipOverlay(this,
                       {texts.templateEditorControlsTitle(), texts.templateEditorControlsBody(),
                        texts.dontShowAgain(), texts.gotIt()},
                       offerDontShowAgain);
    m_overlay->setObjectName(QStringLiteral("controlsOverlay"));
    // Stored on the overlay so retranslate can rebuild it with the same offer.
    m_overlay->setProperty("offerDontShowAgain", offerDontShowAgain);
    connect(m_overlay, &TipOverlay::closed, this, &DesignerPage::closeControlsOverlay);
    m_overlay->show();
    m_overlay->raise();
}

void DesignerPage::closeControlsOverlay(bool dontShowAgain)
{
    // A preference that cannot be written only means the tip comes again next time.
    if (dontShowAgain && context().platform)
        (void)context().platform->preferences().setBoolean(
            QString::fromLatin1(controlsDismissedKey), true);
    // The preference is written even when the page is hidden, but the overlay is then left as it
    // is.
    if (!isVisible())
        return;
    if (m_overlay) {
        m_overlay->hide();
        // deleteLater, because this runs from the overlay's own closed signal.
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    if (dontShowAgain)
        SnackBar::show(this, texts().controlsAccessTip());
    m_canvas->setFocus();
}

void DesignerPage::openPreview()
{
    // The preview shows the model as it stands now, saved or not.
    if (context().pages)
        context().pages->push(new FormPreviewPage(context(), m_document.model()));
}

void DesignerPage::deleteSelected()
{
    deleteSelection(m_env, m_canvas->selection());
}

void DesignerPage::duplicateSelected()
{
    duplicateSelection(m_env, m_canvas->selection());
}

void DesignerPage::nudgeSelected(double dx, double dy)
{
    nudgeSelection(m_env, m_canvas->selection(), dx, dy);
}

bool DesignerPage::closeOverlay()
{
    // Escape ends resize mode and the selection first; only then does it go back like the
    // Back arrow.
    if (m_canvas->selection().isEmpty() && !ResizeModeMarker::instance().widgetId())
        return false;
    m_canvas->selection().clear();
    return true;
}

void DesignerPage::save()
{
    // Dialogs below run their own event loops; the guard tells whether the page survived them.
    QPointer<DesignerPage> guard(this);
    const AppLocalizations texts = this->texts();
    const StorageLayout &layout = context().storage;
    const QString errorPrefix = QStringLiteral("Error saving form: ");
    AppAnalytics::templateEditorOpened(m_editingExisting);
    // The offered name is built from the opened name, the model and the current time.
    const std::optional<QString> typed =
        askTemplateName(this, texts, layout,
                        proposedTemplateName(m_templateName, m_document.model(),
                                             QDateTime::currentMSecsSinceEpoch()));
    // A cancelled or empty name, or a page hidden while the dialog was open, ends the save without
    // a message.
    if (!guard || !typed || typed->isEmpty() || !isVisible())
        return;
    const TemplateNameCheck check = checkTemplateSaveName(layout, *typed);
    // A precedent refusal gets its own dialog; any other failed check shows its reason in the
    // snack bar.
    if (check.refusal == TemplateNameRefusal::precedent) {
        showPrecedentRefusal(this, texts, check.name);
        return;
    }
    if (!check.target) {
        SnackBar::show(this, errorPrefix + check.reason);
        return;
    }
    // Declining the overwrite, or the page being deleted during that dialog, stops the save.
    if (!confirmOverwriteDirectoryIfExists(this, check.target->folderPath,
                                           QStringLiteral("template")) ||
        !guard)
        return;
    // Kept so SessionPictures can be told the name the template had before this save.
    const std::optional<QString> previousName = m_document.model().name;
    // The claim's id and the pictures SessionPictures keeps for the save go to the core with the
    // model and the typed name.
    const Result<SavedTemplate> saved = quillbox::saveTemplate(
        layout, m_document.model(), *typed, true, m_claim.id(), m_pictures->keptBySave());
    // On failure nothing below runs: the claims stay held and the stack stays dirty.
    if (!saved) {
        SnackBar::show(this, errorPrefix + saved.error());
        return;
    }
    // The pictures now lie in the template's own folder.
    m_claim.releaseAll();
    // From here on the page edits exactly what a later opening reads.
    m_document.reset(saved->model);
    m_pictures->saved(previousName);
    // From here hasUnsavedChanges is false until the next edit or undo.
    m_undoStack.setClean();
    m_recovery->saved();
    AppAnalytics::templateEditorOpened(m_editingExisting);
    SnackBar::show(this, texts.formSavedMessage());
}

void DesignerPage::openOrderInputs()
{
    if (!context().pages)
        return;
    // The order page works from the model as it is at this moment; only a save returns the ids,
    // applied as one undo step.
    auto *order = new OrderInputsPage(context(), m_document.model());
    connect(order, &OrderInputsPage::finished, this,
            [this](bool saved, const std::vector<QString> &ids) {
                if (saved)
                    applyFieldOrder(ids);
            });
    context().pages->push(order);
}

void DesignerPage::applyFieldOrder(const std::vector<QString> &ids)
{
    // Numbered as they are already: no step to undo.
    bool changes = false;
    // With ids [a, b], a's order 0 and b's 1 match their positions, so nothing is pushed; if b had
    // order 3 the loop stops at i = 1 and one command is pushed.
    for (size_t i = 0; i < ids.size() && !changes; ++i) {
        const FormWidgetModel *widget = m_document.widget(ids[i]);
        // A missing widget, or one with neither input nor signature, gets −1, which never equals
        // an index and so always counts as a change.
        const std::int64_t order = !widget             ? -1
                                   : widget->input     ? widget->input->order
                                   : widget->signature ? widget->signature->order
                                                       : -1;
        changes = order != std::int64_t(i);
    }
    if (changes)
        m_undoStack.push(new FieldOrderCommand(&m_document, ids, texts().orderInputs()));
}

bool DesignerPage::canLeave()
{
    const FormModel2 &model = m_document.model();
    // Asked even right after a save: the question also warns about images picked and not saved.
    if (!model.widgets.empty() || model.name) {
        const AppLocalizations texts = this->texts();
        Question question{texts.discardChangesTitle(), texts.discardTemplateChangesMessage(),
                          texts.cancel(), texts.leave(), false};
        question.cancelIsDefault = true;
        if (!askQuestion(this, question))
            return false;
    }
    // Reaching here ends the session for SessionPictures and the recovery keeper, whatever was
    // asked.
    m_pictures->closing();
    m_recovery->saved(); // left on purpose: nothing to recover
    return true;
}

bool DesignerPage::canClose()
{
    // A clean stack closes without asking.
    if (!hasUnsavedChanges()) {
        m_pictures->closing();
        m_recovery->saved();
        return true;
    }
    switch (askSaveBeforeClosing(this, texts())) {
    case CloseAnswer::save:
        // save can be cancelled or fail without returning anything; a stack still dirty afterwards
        // means it did not finish, so closing is refused.
        save();
        if (hasUnsavedChanges())
            return false;
        // The recovery keeper is not told here, since a save that finished has told it already.
        m_pictures->closing();
        return true;
    case CloseAnswer::discard:
        m_pictures->closing();
        m_recovery->saved();
        return true;
    case CloseAnswer::cancel:
        break;
    }
    return false;
}

TemplateRecoveryCopy DesignerPage::recoveryCopy() const
{
    return {m_templateName, m_document.model()};
}

bool DesignerPage::restoreRecoveryCopy()
{
    // The loose pictures of a template never saved belonged to the session that ended: this
    // page claims them now, so no clean-up takes them while it edits.
    if (!m_document.model().name) {
        for (const FormWidgetModel &widget : m_document.model().widgets) {
            // Only bare file names, which name files directly in the templates folder, are
            // claimed.
            if (widget.image && isPlainFileName(widget.image->assetPath))
                (void)m_claim.hold(context().storage.formTemplatesDir, widget.image->assetPath);
        }
    }
    // resetClean leaves the stack with no clean state, so the page reports unsaved changes even
    // after everything is undone.
    m_undoStack.resetClean();
    emit chromeChanged();
    // A recovery copy of the restored state is written at once, not left for the next edit.
    const Result<void> written = m_recovery->writeNow(true);
    return written.ok();
}

} // namespace quillbox
