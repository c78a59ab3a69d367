#pragma once

#include "core/l10n/app_localizations.h"
#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QUndoStack;

namespace quillbox {

struct AppContext;
class PictureClaim;

// What the designer's menus and dialogs work with: the document, the page's undo stack (every
// change is pushed there as one step), the application context (folders, texts) and the page,
// which shows the snack bar and whose disappearance ends any work after a dialog.
struct DesignerEnv
{
    TemplateDocument *document = nullptr;
    QUndoStack *undoStack = nullptr;
    AppContext *context = nullptr;
    QPointer<QWidget> page;
    // Opens the content editor of the widget's type; the editors fill it in. Unset: the
    // widget menu's "Edit Content" does nothing.
    std::function<void(QWidget *parent, const QString &widgetId)> editContent;
    // Records the pictures brought into the templates folder while the template has no name,
    // so that no running copy of the program removes them as orphans meanwhile.
    PictureClaim *claim = nullptr;
    // The page point in the middle of what the view shows of the page, where new widgets land;
    // unset: the middle of the page.
    std::function<QPointF()> visibleCentre;

    const StorageLayout &storage() const;
    AppLocalizations texts() const;
    // The folder of the template's images (the templates folder while it has no name).
    QString assetFolder() const;
    bool pageShown() const { return page && page->isVisible(); }
    // Shows `text` in the page's snack bar while the page is shown.
    void showSnack(const QString &text) const;
};

} // namespace quillbox
